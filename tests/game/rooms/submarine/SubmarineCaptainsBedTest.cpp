// The captain's bunk: the pillow and the lid lifted and put back at will, the phoenix coin and the
// wire cutters taken once, what answers where while each stands either way, and the way back.
#include "SubmarineFixture.hpp"

namespace vellorin {
namespace {

using testing::Record;

class Bunk : public testing::SubmarinePlay {
protected:
    // Seeds the record before entering, since the bunk sets up its pictures from it. With no
    // argument everything is in its place.
    void enterWith(Record kv = {}) {
        seedRecord("SubmarineCaptainsBed", kv);
        enter("SubmarineCaptainsBed");
    }
};

// A stored record and what the bunk must show for it. The two flags say whether the coin's and the
// cutters' places answer, which also tells whether the pillow is lifted and the lid is off.
struct Restore {
    const char* what;
    Record record;
    std::vector<std::string> shown;
    bool coinHit, cuttersHit;
};
void PrintTo(const Restore& c, std::ostream* os) { *os << c.what; }

class BunkRestores : public Bunk, public ::testing::WithParamInterface<Restore> {};

TEST_P(BunkRestores, FromTheRecord) {
    const Restore& c = GetParam();
    enterWith(c.record);
    std::vector<std::string> shown;
    // Collected in this fixed order, so the expected lists in the cases must keep it too.
    for (const char* k : {"coin", "cutters", "pillow", "lid"})
        if (shows(k)) shown.push_back(k);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(live("hit_coin"), c.coinHit);
    // The place stays live as long as the lid is off, even when the cutters are gone, as in
    // lid_off_cutters_taken.
    EXPECT_EQ(live("hit_wirecutters"), c.cuttersHit);
    EXPECT_EQ(form("hit_pillow"), c.coinHit ? "lifted" : "in place");
    EXPECT_EQ(form("hit_lid"), c.cuttersHit ? "off" : "on");
    // Goes through all four pictures in every case, so the hidden ones must exist as well as the
    // visible ones.
    for (const char* k : {"coin", "cutters", "pillow", "lid"})
        EXPECT_FALSE(static_cast<vel::Image*>(pictureOf(k))->smoothing) << k;
}

// The stored words are compared with their case: "off" and "OFF" do not count as Off, so the
// pillow and the lid are in place. A missing key also means in place.
INSTANTIATE_TEST_SUITE_P(
    Records, BunkRestores,
    ::testing::Values(Restore{"untouched", {}, {"pillow", "lid"}, false, false},
                      Restore{"pillow_off_coin_there", {{"Pillow", "Off"}}, {"coin", "lid"}, true, false},
                      Restore{"lid_off_cutters_taken", {{"Lid", "Off"}, {"WireCutters", "PickedUp"}}, {"pillow"}, false,
                              true},
                      Restore{"both_put_back", {{"Pillow", "On"}, {"Lid", "On"}, {"Coin", "PickedUp"}}, {"pillow", "lid"},
                              false, false},
                      Restore{"words_in_another_case", {{"Pillow", "off"}, {"Lid", "OFF"}}, {"pillow", "lid"}, false,
                              false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Bunk, WithNothingLiftedATapWhereTheCoinLiesLiftsThePillow) {
    enterWith();
    // This point lies over the coin, but while the pillow covers it the tap goes to the pillow.
    game->tap({520, 340});
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_EQ(text("Pillow"), "Off");
    EXPECT_TRUE(shows("coin"));
    EXPECT_TRUE(live("hit_coin"));
}

TEST_F(Bunk, ThePillowAndTheLidAlternateWithTheirEffects) {
    enterWith();
    // The third tap shows that the pillow can be lifted again after it has been put back.
    for (const char* word : {"Off", "On", "Off"}) {
        tapOn("hit_pillow");
        EXPECT_TRUE(sounds("sfx", "Thump"));
        EXPECT_EQ(text("Pillow"), word);
        game->wait(1.2);
    }
    for (const char* word : {"Off", "On"}) {
        tapOn("hit_lid");
        // The sound follows the new state: opening when the lid comes off, closing when it goes
        // back on.
        EXPECT_TRUE(sounds("sfx", std::string(word) == "Off" ? "FridgeOpen" : "FridgeClose"));
        EXPECT_EQ(text("Lid"), word);
        game->wait(1.2);
    }
}

TEST_F(Bunk, TheCoinIsTakenOnceAndHidesWithThePillow) {
    enterWith({{"Pillow", "Off"}});
    tapOn("hit_coin");
    EXPECT_TRUE(sounds("sfx", "ItemPlace"));
    EXPECT_TRUE(sounds("sfx", "ItemPickUp"));
    EXPECT_FALSE(shows("coin"));
    EXPECT_EQ(text("Coin"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_CoinPhoenix");
    closeCloseUp();
    // The coin's place still answers taps with the coin gone, but must not give a second one.
    tapOn("hit_coin");
    EXPECT_EQ(bag().entries().size(), 1u);
    tapOn("hit_pillow");  // back on
    EXPECT_TRUE(shows("pillow"));
    EXPECT_FALSE(live("hit_coin"));
    game->wait(1.2);
    // Lifting the pillow again uncovers the place, and the record of the taken coin keeps it
    // empty.
    tapOn("hit_pillow");
    EXPECT_FALSE(shows("coin")) << "taken: no coin under the pillow";
    EXPECT_EQ(text("Coin"), "PickedUp");
}

TEST_F(Bunk, TheCuttersAreTakenOnceAndTheirPlaceIsThenTheFans) {
    enterWith({{"Lid", "Off"}});
    tapOn("hit_wirecutters");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("cutters"));
    EXPECT_EQ(text("WireCutters"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_WireCutters");
    closeCloseUp();
    hushLine();
    // The two places overlap here. With the cutters taken, the tap goes through to the fan, which
    // speaks.
    game->tap({522, 140});  // cutters and fan
    EXPECT_NE(line(), "");
    hushLine();
    // Outside the fan the emptied place stays silent, and no second pair of cutters reaches the
    // bag.
    game->tap({490, 170});  // the cutters' place alone
    EXPECT_EQ(line(), "");
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Bunk, ThePhotosAndTheHatAnswerOnlyWhileThePillowIsInPlace) {
    enterWith();
    // Both points are found while the pillow is in place, when the photos and the hat can be
    // tapped.
    const vel::Point photos = at("hit_photos"), hat = at("hit_hat");
    std::vector<std::string> lines;
    for (const vel::Point p : {photos, hat}) {
        game->tap(p);
        lines.push_back(line());
        hushLine();
    }
    EXPECT_NE(lines[0], "");
    EXPECT_NE(lines[0], lines[1]);
    tapOn("hit_pillow");
    game->wait(1.2);
    // The lifted pillow lies over the hat, so the same place now puts the pillow back and the hat
    // says nothing.
    game->tap({200, 330});  // the hat's place, under the lifted pillow: it goes back
    EXPECT_EQ(text("Pillow"), "On");
    EXPECT_EQ(line(), "");
}

TEST_F(Bunk, TheFanAnswersWithTheLidOffAndTheLampWithItOn) {
    enterWith();
    tapOn("hit_lamp");
    // Kept so that the fan's line, heard after the lid comes off, can be shown to be a different
    // one.
    const std::string lamp = line();
    EXPECT_NE(lamp, "");
    hushLine();
    tapOn("hit_lid");
    game->wait(1.2);
    tapFirst("hit_fan", {});
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), lamp);
}

TEST_F(Bunk, TheJetTheInscriptionAndTheSheetsHaveLooks) {
    enterWith();
    const auto lines = linesOf({"hit_mig", "hit_akuza", "hit_bed"});
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
}

TEST_F(Bunk, TheBackButtonLeadsToTheCabin) {
    enterWith();
    expectBackArrowTo("SubmarineCaptains");
}

}  // namespace
}  // namespace vellorin
