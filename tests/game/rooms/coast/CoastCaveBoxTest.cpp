// The box in the sea cave: locked until the Celtic medallion is set in its lid, then opened and shut
// at each tap, with a red stone inside to take once; and the cave's view of it afterwards.

#include "../RoomFixture.hpp"
#include "engine/display/Image.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Taps the cave's box through its locked, shut and open states and follows the same record into
// the cave. Two words in CoastCaveBox steer the lid: Celtic must be Attached before Lid has any
// effect, and Stone tells whether the inside is bare. The first tap with the medallion only fits
// it; a later tap opens the lid. tapLid hushes the old line first, so whatever line is read
// afterwards was caused by that tap, and then waits briefly for the tap to take effect.
class CaveBox : public testing::RoomPlay {
protected:
    void tapLid() {
        hushLine();
        tapOn("hit_lid");
        game->wait(0.2);
    }
};

// A saved record with the pictures and the form of the lid's hotspot it must give. The form, shut
// or open, is checked apart from the lid's picture.
struct BoxCase {
    const char* what;
    Record box;
    bool lid, celtic, stone;
    const char* lidForm;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.what; }

class CaveBoxRestores : public CaveBox, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(CaveBoxRestores, FromItsRecord) {
    const BoxCase& c = GetParam();
    seedRecord("CoastCaveBox", c.box);
    enter("CoastCaveBox");
    EXPECT_EQ(shows("lid"), c.lid);
    EXPECT_EQ(shows("celtic"), c.celtic);
    EXPECT_EQ(shows("stone"), c.stone);
    EXPECT_EQ(form("hit_lid"), c.lidForm);
    // The stone's hotspot follows the lid and not the stone: in open_and_emptied it stays live
    // although there is nothing left to draw.
    EXPECT_EQ(live("hit_stone"), std::string(c.lidForm) == "open");
    for (const char* prop : {"lid", "celtic", "stone"}) {
        ASSERT_TRUE(pictureOf(prop)) << prop;
        EXPECT_FALSE(dynamic_cast<vel::Image*>(pictureOf(prop))->smoothing) << prop;
    }
}

// The medallion is drawn along with the shut lid, so it disappears when the lid opens and returns
// in shut_again. The last case shows that Lid set to open is ignored without Celtic: the box
// restores shut, with no medallion and no stone.
INSTANTIATE_TEST_SUITE_P(
    Records, CaveBoxRestores,
    ::testing::Values(BoxCase{"locked", {}, true, false, false, "shut"},
                      BoxCase{"unlocked", {{"Celtic", "Attached"}}, true, true, false, "shut"},
                      BoxCase{"open", {{"Celtic", "Attached"}, {"Lid", "open"}}, false, false, true, "open"},
                      BoxCase{"open_and_emptied", {{"Celtic", "Attached"}, {"Lid", "open"}, {"Stone", "PickedUp"}}, false,
                              false, false, "open"},
                      BoxCase{"shut_again", {{"Celtic", "Attached"}, {"Lid", "close"}}, true, true, false, "shut"},
                      BoxCase{"open_without_the_medallion", {{"Lid", "open"}}, true, false, false, "shut"}),
    [](const auto& info) { return std::string(info.param.what); });

// What is armed for the second tap; a null pointer leaves the hand empty.
struct LockedCase {
    const char* what;
    const char* armed;
    bool refusal;  // the refusal of the rocks, not the locked line
};
void PrintTo(const LockedCase& c, std::ostream* os) { *os << c.what; }

class CaveBoxLocked : public CaveBox, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(CaveBoxLocked, KnocksAndStaysLockedForAnythingButTheMedallion) {
    const LockedCase& c = GetParam();
    // All three items are in the bag for every case, so the count of 3 at the end shows that none
    // was used up.
    seedItems({"item_RedStoneOne", "item_RedStoneTwo", "item_Shell"});
    enter("CoastCaveBox");
    tapLid();
    // The line for an empty hand serves as the reference for the armed tap.
    const std::string locked = line();
    ASSERT_NE(locked, "");
    if (c.armed) arm(c.armed);
    tapLid();
    EXPECT_TRUE(sounds("sfx", "ThakOne"));
    EXPECT_NE(line(), "");
    // Checks both directions at once: where refusal is false the line must be the locked one
    // again, and where it is true it must differ from it.
    EXPECT_EQ(line() != locked, c.refusal);
    EXPECT_EQ(bag().entries().size(), 3u);
    // Knocking leaves no trace; the record is still absent after two taps.
    EXPECT_FALSE(recordOf("CoastCaveBox"));
    EXPECT_TRUE(shows("lid"));
    EXPECT_FALSE(shows("celtic"));
}

INSTANTIATE_TEST_SUITE_P(Items, CaveBoxLocked,
                         ::testing::Values(LockedCase{"nothing", nullptr, false},
                                           LockedCase{"a_shell", "item_Shell", false},
                                           LockedCase{"the_round_stone", "item_RedStoneOne", true},
                                           LockedCase{"the_odd_stone", "item_RedStoneTwo", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(CaveBox, OnceUnlockedTheLidOpensAndShutsWhateverIsArmed) {
    // The stone is already gone, so the opening and shutting is tested with an empty box.
    seedRecord("CoastCaveBox", {{"Celtic", "Attached"}, {"Stone", "PickedUp"}});
    seedItems({"item_RedStoneTwo"});
    enter("CoastCaveBox");
    arm("item_RedStoneTwo");
    tapLid();
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("lid"));
    EXPECT_EQ(form("hit_lid"), "open");
    EXPECT_EQ(text("Lid"), "open");
    tapLid();
    EXPECT_TRUE(shows("lid"));
    EXPECT_TRUE(shows("celtic"));
    EXPECT_EQ(form("hit_lid"), "shut");
    EXPECT_FALSE(live("hit_stone"));
    // Shutting stores the word close instead of removing the key, which is the form the shut_again
    // case restores from.
    EXPECT_EQ(text("Lid"), "close");
    // The stone that is refused while the box is locked is ignored now: it stays armed and draws
    // no line.
    EXPECT_TRUE(bag().isArmed("item_RedStoneTwo"));
    EXPECT_EQ(line(), "");
}

TEST_F(CaveBox, TheStoneIsTakenOnceAndItsPlaceIsBareEverAfter) {
    seedRecord("CoastCaveBox", {{"Celtic", "Attached"}, {"Lid", "open"}});
    enter("CoastCaveBox");
    tapOn("hit_stone");
    EXPECT_FALSE(shows("stone"));
    EXPECT_EQ(text("Stone"), "PickedUp");
    EXPECT_TRUE(holds("item_RedStoneOne"));
    EXPECT_EQ(armedItem(), "item_RedStoneOne");
    EXPECT_TRUE(sounds("sfx", "ItemPickUp"));
    closeCloseUp();

    // The box was seeded open, so the first of these taps shuts it and the second opens it again,
    // which redraws the inside.
    tapLid();
    tapLid();
    EXPECT_FALSE(shows("stone"));
    // Needed for the last tap to mean anything: it lands on a live hotspot and still yields
    // neither sound nor item.
    ASSERT_TRUE(live("hit_stone"));
    game->wait(1);
    tapOn("hit_stone");
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_EQ(bag().entries().size(), 1u);
    EXPECT_EQ(line(), "");
}

TEST_F(CaveBox, TheBackButtonReturnsToTheCave) {
    enter("CoastCaveBox");
    expectWayOut(*game->backButtonPoint(), "CoastCave");
    EXPECT_TRUE(sounds("sfx", "Powm"));
}

TEST_F(CaveBox, WithTheFireLitItsBedStartsAtOnceAndTheSurfASecondLater) {
    seedRecord("CoastCave", {{"Fire", "Lit"}});
    enter("CoastCaveDoor");
    // The fire alone is heard at the door, so the surf that turns up later comes from the rooms
    // after it.
    ASSERT_EQ(sounding("ambient"), std::vector<std::string>{"BurningFireOne"});
    tapBack();
    game->wait(1.6);
    tapOn("hit_box");
    untilBuilt("coastCaveBox_bg");
    ambient().soundManager.stopSound("Waves_01");  // the cave's surf, to hear the box start its own
    // The two waits bracket the surf's start: still silent 0.8 seconds after the box is built,
    // heard at 1.1.
    game->wait(0.8);
    EXPECT_TRUE(sounds("ambient", "BurningFireOne"));
    EXPECT_FALSE(sounds("ambient", "Waves_01"));
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "Waves_01"));
}

TEST_F(CaveBox, WithNoFireOnlyTheSurf) {
    enter("CoastCaveBox");
    // Long enough to pass the surf's delay of about a second.
    game->wait(1.5);
    EXPECT_EQ(sounding("ambient"), std::vector<std::string>{"Waves_01"});
    EXPECT_TRUE(sounding("music").empty());
}

// The medallion from the bag into the lid, the lid opened, the stone taken, and the cave's view of it.
TEST_F(CaveBox, ScenarioTheCelticPieceUnlocksTheBoxAndTheCaveSeesIt) {
    seedItems({"item_Celtic"});
    enter("CoastCaveBox");
    arm("item_Celtic");
    tapLid();
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_FALSE(holds("item_Celtic"));
    EXPECT_EQ(armedItem(), "");
    EXPECT_TRUE(shows("celtic"));
    EXPECT_TRUE(shows("lid"));
    // Fitting the medallion does not open the box; that takes a second tap, and no Lid word is
    // stored until then.
    EXPECT_EQ(form("hit_lid"), "shut");
    EXPECT_EQ(text("Celtic"), "Attached");
    EXPECT_EQ(text("Lid"), "");

    // Lets the sounds of the fitting end, so that the next checks hear the opening alone: a Thump
    // without SuccessLow.
    game->wait(1);
    tapLid();
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(shows("stone"));
    tapOn("hit_stone");
    closeCloseUp();
    EXPECT_TRUE(holds("item_RedStoneOne"));

    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "CoastCave");
    // The cave draws one of two pictures of the box, open or shut with the medallion on it,
    // according to how the lid was left.
    EXPECT_TRUE(shows("box_open"));
    EXPECT_FALSE(shows("box_celtic"));

    tapOn("hit_box");
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "CoastCaveBox");
    // Shuts the box, after which the cave must swap its two pictures.
    tapLid();
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "CoastCave");
    EXPECT_FALSE(shows("box_open"));
    EXPECT_TRUE(shows("box_celtic"));
}

}  // namespace
}  // namespace vellorin
