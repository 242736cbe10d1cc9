// The couch: nothing moves before the pick-axe is taken; then the seats and the pillows follow the rule
// (a seat moves only while no pillow lies on it), the coin under the right seat shows and is taken, and
// the couch is restored as it was left. Taps go to fixed places of the couch.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Places on the couch, each in the hotspots named and in no other that is tested before them.
constexpr vel::Point kCoinPlace{650, 250};     // coin, right pillow, right seat shut (not open)
constexpr vel::Point kLeftSeat{200, 450};      // left seat, shut or open
constexpr vel::Point kCentreSeat{470, 400};    // centre seat, shut or open
constexpr vel::Point kRightSeatOpen{720, 320}; // right seat, shut or open
constexpr vel::Point kLeftPillow{150, 220};    // the RY pillow's home
constexpr vel::Point kRightPillow{650, 160};   // the GB pillow's home, away from the coin
constexpr vel::Point kRyCentre{300, 200};      // the RY pillow's centre place only
constexpr vel::Point kGbCentre{512, 180};      // the GB pillow's centre place only
constexpr vel::Point kBothCentres{450, 200};   // where the two centre places overlap
constexpr vel::Point kAxe{420, 300};           // the pick-axe, over the pillows and the centre seat

// Reads the couch back as words, so the tests compare states such as "shut" or "centre down" and
// not picture names. Taps go through game->tap at a point, so a test exercises whichever hotspot
// wins there and checks the order in which they are tried.
class Couch : public testing::RoomPlay {
protected:
    // The record is taken by value, so the pick-axe key can go in front without touching the
    // caller's list. Seeding has to come before enter, because the room is restored from the
    // record on the way in. Tests that want the pick-axe still in place call enter themselves.
    void enterTaken(Record r = {}) {
        r.insert(r.begin(), {"PickAxe", "PickedUp"});
        seedRecord("PirateCaptainsCouch", r);
        enter("PirateCaptainsCouch");
    }
    // The picture of each thing that shows: the three seats, the two pillows.
    std::string seat(const char* which) {
        // A seat has two pictures and exactly one may show, so the check fails when both do or
        // neither does. The _off picture is the open seat and _on the shut one, which is easily
        // read the wrong way round.
        const std::string on = std::string(which) + "_on", off = std::string(which) + "_off";
        EXPECT_NE(shows(on), shows(off)) << which;
        return shows(off) ? "open" : "shut";
    }
    std::string pillow(const char* which) {
        // The picture names put a pillow's home on the opposite side from the hotspots: the RY
        // pillow rests at hit_cushion_left, yet its home pictures are cushion_ry_right_up and
        // cushion_ry_right_down. The swap is made here once, so the tests can just say "home".
        const std::string home = std::string(which) == "ry" ? "right" : "left";
        std::string found;
        // Four pictures are tried for a pillow, two places by two heights, and the loop does not
        // stop at the first hit, so a second one showing is reported. cushion_gb_center_down, for
        // example, gives "centre down". With none showing the result is empty, which matches no
        // expected state and fails the caller's comparison.
        for (const std::string& place : {home, std::string("center")})
            for (const char* height : {"up", "down"}) {
                const std::string key = "cushion_" + std::string(which) + "_" + place + "_" + height;
                if (shows(key)) {
                    EXPECT_EQ(found, "") << "two pictures of the " << which << " pillow";
                    found = (place == home ? "home" : "centre") + std::string(" ") + height;
                }
            }
        return found;
    }
    void tapAt(vel::Point p) { game->tap(p); }
};

// Checks the fixed places against the outlines in the room's plan. The other tests lean on this:
// when an outline changes, a failure here tells which place has slipped, where elsewhere it would
// look like a broken rule of the couch.
TEST_F(Couch, ThePlacesLieInTheirHotspots) {
    const MediaPlan& plan = testing::planOf("PirateCaptainsCouch");
    auto in = [&](vel::Point p, const char* name, const char* state = "") {
        return vel::Polygon::contains(plan.hotspot(name, state)->outline, p);
    };
    EXPECT_TRUE(in(kCoinPlace, "hit_coin") && in(kCoinPlace, "hit_cushion_right") && in(kCoinPlace, "hit_right", "closed"));
    // The coin's place is outside the open right seat's outline. Were it inside, a tap there could
    // shut the seat again instead of taking the coin, and once the coin is gone the same tap would
    // no longer do nothing.
    EXPECT_FALSE(in(kCoinPlace, "hit_right", "open") || in(kCoinPlace, "hit_center", "closed") ||
                 in(kCoinPlace, "hit_center", "open"));
    EXPECT_TRUE(in(kLeftSeat, "hit_left", "closed") && in(kLeftSeat, "hit_left", "open"));
    EXPECT_TRUE(in(kCentreSeat, "hit_center", "closed") && in(kCentreSeat, "hit_center", "open"));
    EXPECT_FALSE(in(kCentreSeat, "hit_left", "closed") || in(kCentreSeat, "hit_right", "closed"));
    EXPECT_TRUE(in(kRightSeatOpen, "hit_right", "closed") && in(kRightSeatOpen, "hit_right", "open"));
    EXPECT_TRUE(in(kLeftPillow, "hit_cushion_left") && !in(kLeftPillow, "hit_left", "closed"));
    // This place must miss the coin and the shut seat, so that a tap on it can only concern the
    // pillow, even when the pillow is away.
    EXPECT_TRUE(in(kRightPillow, "hit_cushion_right") && !in(kRightPillow, "hit_right", "closed") &&
                !in(kRightPillow, "hit_coin"));
    EXPECT_TRUE(in(kRyCentre, "hit_cushion_ry_center") && !in(kRyCentre, "hit_cushion_gb_center"));
    EXPECT_TRUE(in(kGbCentre, "hit_cushion_gb_center") && !in(kGbCentre, "hit_cushion_ry_center") &&
                !in(kGbCentre, "hit_cushion_right"));
    EXPECT_TRUE(in(kBothCentres, "hit_cushion_ry_center") && in(kBothCentres, "hit_cushion_gb_center"));
    // All the pillow places are clear of the shut seats, so a tap meant for a pillow cannot move a
    // seat when the pillow is somewhere else.
    for (vel::Point p : {kRyCentre, kGbCentre, kBothCentres, kLeftPillow, kRightPillow})
        EXPECT_FALSE(in(p, "hit_left", "closed") || in(p, "hit_center", "closed") || in(p, "hit_right", "closed"));
    EXPECT_TRUE(in(kAxe, "hit_pickAxe") && in(kAxe, "hit_center", "closed") && in(kAxe, "hit_cushion_ry_center"));
}

// One record and the couch it must give. axe and coin say whether the picture shows, so axe is
// true while the pick-axe has not been taken. The seat and pillow words are those that seat() and
// pillow() return.
struct CouchCase {
    const char* what;
    Record couch;
    bool axe;
    const char *left, *centre, *right, *ry, *gb;
    bool coin;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as the type. Without it a failure would print the parameter as raw bytes.
void PrintTo(const CouchCase& c, std::ostream* os) { *os << c.what; }

class CouchRestores : public Couch, public ::testing::WithParamInterface<CouchCase> {};

TEST_P(CouchRestores, FromItsRecord) {
    const CouchCase& c = GetParam();
    // Seeded as given and not through enterTaken, since two of the cases must reach the room
    // without the pick-axe key.
    seedRecord("PirateCaptainsCouch", c.couch);
    enter("PirateCaptainsCouch");
    EXPECT_EQ(shows("pickaxe"), c.axe);
    EXPECT_EQ(seat("left"), c.left);
    EXPECT_EQ(seat("center"), c.centre);
    EXPECT_EQ(seat("right"), c.right);
    EXPECT_EQ(pillow("ry"), c.ry);
    EXPECT_EQ(pillow("gb"), c.gb);
    EXPECT_EQ(shows("coin"), c.coin);
    // The hotspot's form has to agree with the picture. A seat drawn open but still holding its
    // closed outline would look right and answer taps in the wrong area.
    EXPECT_EQ(form("hit_left"), std::string(c.left) == "open" ? "open" : "closed");
    EXPECT_EQ(form("hit_center"), std::string(c.centre) == "open" ? "open" : "closed");
    EXPECT_EQ(form("hit_right"), std::string(c.right) == "open" ? "open" : "closed");
}

// The coin needs three things: RightOpen, GBisCenter and no Coin key. "pillows_sunk" has the seat
// open but the GB pillow home on it, so no coin shows. A pillow is "down" when the seat beneath it
// is open, at home or in the centre. Without the PickAxe key the other keys count for nothing, as
// the second case shows. The case names become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, CouchRestores,
    ::testing::Values(
        CouchCase{"untouched", {}, true, "shut", "shut", "shut", "home up", "home up", false},
        CouchCase{"keys_but_the_pick_axe_still_there", {{"RightOpen", "Yes"}, {"GBisCenter", "Yes"}}, true, "shut",
                  "shut", "shut", "home up", "home up", false},
        CouchCase{"coin_showing",
                  {{"PickAxe", "PickedUp"}, {"GBisCenter", "Yes"}, {"RightOpen", "Yes"}},
                  false, "shut", "shut", "open", "home up", "centre up", true},
        CouchCase{"coin_taken",
                  {{"PickAxe", "PickedUp"}, {"GBisCenter", "Yes"}, {"RightOpen", "Yes"}, {"Coin", "PickedUp"}},
                  false, "shut", "shut", "open", "home up", "centre up", false},
        CouchCase{"pillows_sunk",
                  {{"PickAxe", "PickedUp"}, {"LeftOpen", "Yes"}, {"RightOpen", "Yes"}},
                  false, "open", "shut", "open", "home down", "home down", false},
        CouchCase{"both_on_the_open_centre",
                  {{"PickAxe", "PickedUp"}, {"RYisCenter", "Yes"}, {"GBisCenter", "Yes"}, {"CenterOpen", "Yes"}},
                  false, "shut", "open", "shut", "centre down", "centre down", false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Couch, BeforeThePickAxeIsTakenTheSeatsAndPillowsOnlySpeakAndItsWideAreaTakesIt) {
    enter("PirateCaptainsCouch");
    tapAt(kLeftSeat);
    const std::string seats = line();
    hushLine();
    tapAt(kLeftPillow);
    const std::string pillows = line();
    hushLine();
    tapFirst("hit_back", {"hit_pickAxe", "hit_left", "hit_right", "hit_center", "hit_cushion_left",
                          "hit_cushion_right", "hit_cushion_ry_center", "hit_cushion_gb_center"});
    const std::string back = line();
    EXPECT_NE(seats, "");
    EXPECT_NE(pillows, "");
    EXPECT_NE(seats, pillows);
    EXPECT_NE(back, seats);
    // Refused taps leave no record at all, so a visit in which nothing was taken is not remembered
    // as a changed couch.
    EXPECT_FALSE(recordOf("PirateCaptainsCouch"));
    EXPECT_EQ(pillow("ry"), "home up");
    hushLine();
    game->wait(1.2);

    // Three hotspots share this point and the pick-axe must win. The seat and pillow checks at the
    // end show that the tap did not also pass through to what lies beneath.
    tapAt(kAxe);  // over the RY pillow's centre place and the centre seat
    EXPECT_TRUE(sounds("sfx", "ThakThree"));
    EXPECT_FALSE(shows("pickaxe"));
    EXPECT_EQ(armedItem(), "item_PickAxe");
    EXPECT_EQ(bag().entries().size(), 1u);
    EXPECT_EQ(bag().entries().back().key, "inven_pickAxe_sm");
    ASSERT_TRUE(recordOf("PirateCaptainsCouch"));
    EXPECT_EQ(recordOf("PirateCaptainsCouch")->size(), 1u);
    EXPECT_EQ(text("PickAxe"), "PickedUp");
    EXPECT_EQ(seat("center"), "shut");
    EXPECT_EQ(pillow("ry"), "home up");
}

// Each tap uncovers the next thing at the same point: the pillow goes to the centre, the shut seat
// opens, then the coin is taken. After the first tap the coin stays hidden because the seat is
// still shut.
TEST_F(Couch, RightAfterThePickAxeThreeTapsOnTheCoinsPlaceTakeTheCoinAndWriteOnlyTheirKeys) {
    enter("PirateCaptainsCouch");
    tapAt(kAxe);
    closeCloseUp();
    tapAt(kCoinPlace);
    EXPECT_TRUE(sounds("sfx", "ThakThree"));
    EXPECT_EQ(pillow("gb"), "centre up");
    EXPECT_FALSE(shows("coin"));
    tapAt(kCoinPlace);
    EXPECT_EQ(seat("right"), "open");
    EXPECT_TRUE(shows("coin"));
    EXPECT_FALSE(holds("item_AncientCoinTwo"));
    tapAt(kCoinPlace);
    EXPECT_FALSE(shows("coin"));
    EXPECT_EQ(armedItem(), "item_AncientCoinTwo");
    EXPECT_EQ(bag().entries().back().key, "inven_ancientCoinTwo_sm");
    const auto r = recordOf("PirateCaptainsCouch");
    // Four keys: the pick-axe, the GB pillow, the right seat and the coin. Pieces that were never
    // moved get no key, so a missing key has to be read as the starting state.
    ASSERT_EQ(r->size(), 4u);
    EXPECT_EQ(text("PickAxe"), "PickedUp");
    EXPECT_EQ(text("GBisCenter"), "Yes");
    EXPECT_EQ(text("RightOpen"), "Yes");
    EXPECT_EQ(text("Coin"), "PickedUp");
    closeCloseUp();
    // Earlier sounds must have run out first, or the empty check after the next tap would be
    // hearing them and not the tap.
    game->wait(1.2);
    tapAt(kCoinPlace);  // nothing more to take
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_EQ(bag().entries().size(), 2u);

    // The seats and pillows go on working, and the coin never shows again.
    tapAt(kRightSeatOpen);
    EXPECT_EQ(seat("right"), "shut");
    tapAt(kRightSeatOpen);
    EXPECT_EQ(seat("right"), "open");
    EXPECT_FALSE(shows("coin"));
}

// The coin shows in couches the player leaves in several ways: wherever it shows, a tap on the middle
// of its glint or of its name, as the art draws them, takes it.
struct CoinShowing {
    const char* what;
    Record couch;
};
void PrintTo(const CoinShowing& c, std::ostream* os) { *os << c.what; }

// The bool picks the spot to tap: true for the written name, false for the middle of the glint.
class CouchCoinArt : public Couch, public ::testing::WithParamInterface<std::tuple<CoinShowing, bool>> {};

TEST_P(CouchCoinArt, ATapOnTheMiddleOfTheGlintOrOfItsNameTakesTheCoin) {
    const auto& [c, onTheName] = GetParam();
    const PlanPicture* coin = testing::planOf("PirateCaptainsCouch").picture("coin");
    ASSERT_TRUE(coin);
    ASSERT_EQ(coin->marks.size(), 1u);
    EXPECT_EQ(coin->marks[0].text, "coin");
    // Both points are in the picture's own coordinates. They are turned into screen coordinates
    // only after entering, when the picture stands where the room has put it, so the test follows
    // the art if it is moved.
    const vel::Point middle = onTheName ? coin->marks[0].at : vel::Point{coin->size.x / 2, coin->size.y / 2};
    enterTaken(c.couch);
    ASSERT_TRUE(shows("coin"));
    const auto glint = pictureOf("coin");
    ASSERT_TRUE(glint);
    const vel::Point p = glint->localToGlobal(middle);
    // A tap caught by a layer above the room would fail in the same way as a dead coin. Asserting
    // here first tells the two apart and prints the point.
    ASSERT_TRUE(game->reachesRoom(p)) << "under a heads-up layer at (" << p.x << ", " << p.y << ")";
    tapAt(p);
    EXPECT_FALSE(shows("coin"));
    EXPECT_EQ(armedItem(), "item_AncientCoinTwo");
    EXPECT_EQ(text("Coin"), "PickedUp");
}

// Four couches by two spots give eight tests. Each couch has GBisCenter and RightOpen, without
// which no coin would show, and varies what else lies or stands open around it.
INSTANTIATE_TEST_SUITE_P(
    Couches, CouchCoinArt,
    ::testing::Combine(
        ::testing::Values(
            CoinShowing{"centre_shut", {{"GBisCenter", "Yes"}, {"RightOpen", "Yes"}}},
            CoinShowing{"pillow_sunk_in_the_open_centre", {{"GBisCenter", "Yes"}, {"RightOpen", "Yes"}, {"CenterOpen", "Yes"}}},
            CoinShowing{"both_pillows_on_the_shut_centre", {{"RYisCenter", "Yes"}, {"GBisCenter", "Yes"}, {"RightOpen", "Yes"}}},
            CoinShowing{"every_seat_open",
                        {{"RYisCenter", "Yes"}, {"GBisCenter", "Yes"}, {"LeftOpen", "Yes"}, {"CenterOpen", "Yes"},
                         {"RightOpen", "Yes"}}}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).what) + (std::get<1>(info.param) ? "_its_name" : "_its_glint");
    });

// A shut centre seat clears itself by one step a tap, RY before GB, and opens only on the third. A
// pillow sent home is written as "No" and its key is not removed, so readers must take "No" and a
// missing key alike.
TEST_F(Couch, WithBothPillowsOnTheShutCentreItSendsRyHomeThenGbThenOpens) {
    enterTaken({{"RYisCenter", "Yes"}, {"GBisCenter", "Yes"}});
    tapAt(kCentreSeat);
    EXPECT_EQ(pillow("ry"), "home up");
    EXPECT_EQ(pillow("gb"), "centre up");
    tapAt(kCentreSeat);
    EXPECT_EQ(pillow("gb"), "home up");
    EXPECT_EQ(seat("center"), "shut");
    tapAt(kCentreSeat);
    EXPECT_EQ(seat("center"), "open");
    EXPECT_EQ(text("CenterOpen"), "Yes");
    EXPECT_EQ(text("RYisCenter"), "No");
    EXPECT_EQ(text("GBisCenter"), "No");
    EXPECT_EQ(form("hit_center"), "open");
}

// Only one pillow may answer a tap, and RY is tried first. Once it has gone home its centre place
// is no longer in the way, so the same point reaches GB.
TEST_F(Couch, WhereTheCentrePlacesOverlapOnlyTheRyPillowGoesHome) {
    enterTaken({{"RYisCenter", "Yes"}, {"GBisCenter", "Yes"}});
    tapAt(kBothCentres);
    EXPECT_EQ(pillow("ry"), "home up");
    EXPECT_EQ(pillow("gb"), "centre up");
    tapAt(kBothCentres);  // now the GB pillow's place
    EXPECT_EQ(pillow("gb"), "home up");
}

// Unlike the shut seat, the open one sends no pillow home: it speaks and stays open while either
// remains. They have to be tapped one by one, at points outside the overlap of their places.
TEST_F(Couch, PillowsSinkIntoTheOpenCentreWhichRefusesToShutUntilBothHaveLeft) {
    enterTaken();
    tapAt(kCentreSeat);
    ASSERT_EQ(seat("center"), "open");
    tapAt(kLeftPillow);
    tapAt(kRightPillow);
    EXPECT_EQ(pillow("ry"), "centre down");
    EXPECT_EQ(pillow("gb"), "centre down");
    hushLine();
    // The pillows' own moves may still be sounding. Waiting them out lets the missing ThakThree
    // prove that the refused tap moved nothing.
    game->wait(1.2);
    tapAt(kCentreSeat);
    EXPECT_NE(line(), "");
    EXPECT_FALSE(sounds("sfx", "ThakThree"));
    EXPECT_EQ(seat("center"), "open");
    tapAt(kRyCentre);
    EXPECT_EQ(pillow("ry"), "home up");
    hushLine();
    tapAt(kCentreSeat);
    EXPECT_NE(line(), "");
    EXPECT_EQ(seat("center"), "open");
    tapAt(kGbCentre);
    EXPECT_EQ(pillow("gb"), "home up");
    tapAt(kCentreSeat);
    EXPECT_EQ(seat("center"), "shut");
}

// The left seat can open here because its pillow is away in the centre. Tapping the pillow then
// drops it onto the open seat, "home down", and the seat will not shut over it. Tapped again it
// goes to the shut centre, "centre up", and the seat is free.
TEST_F(Couch, APillowSunkInItsOpenHomeSeatMustBeTappedItselfBeforeTheSeatShuts) {
    enterTaken({{"RYisCenter", "Yes"}});
    tapAt(kLeftSeat);
    ASSERT_EQ(seat("left"), "open");
    tapAt(kRyCentre);
    EXPECT_EQ(pillow("ry"), "home down");
    hushLine();
    game->wait(1.2);
    tapAt(kLeftSeat);
    EXPECT_NE(line(), "");
    EXPECT_EQ(seat("left"), "open");
    EXPECT_TRUE(sounding("sfx").empty());
    tapAt(kLeftPillow);
    EXPECT_EQ(pillow("ry"), "centre up");
    tapAt(kLeftSeat);
    EXPECT_EQ(seat("left"), "shut");
    EXPECT_EQ(text("LeftOpen"), "No");
}

// The pillow covers the coin, so the first tap at the coin's place moves the pillow and must not
// take the coin with it. Putting the pillow back hides the coin but does not count as taking it.
TEST_F(Couch, WithTheRightSeatOpenAndItsPillowHomeTheCoinsPlaceOnlyMovesThePillow) {
    enterTaken({{"RightOpen", "Yes"}});
    EXPECT_EQ(pillow("gb"), "home down");
    tapAt(kCoinPlace);
    EXPECT_EQ(pillow("gb"), "centre up");
    EXPECT_TRUE(shows("coin"));
    EXPECT_FALSE(holds("item_AncientCoinTwo"));
    tapAt(kRightPillow);  // the pillow's home is empty: nothing
    EXPECT_EQ(pillow("gb"), "centre up");
    tapAt(kGbCentre);  // back onto the open seat: the coin hides again
    EXPECT_EQ(pillow("gb"), "home down");
    EXPECT_FALSE(shows("coin"));
}

TEST_F(Couch, ACoupleOfRefusalsAndTheWayBackToTheCabinWhichDrawsTheSameCouch) {
    seedItems({"item_Hammer"});
    // RYisCenter is "No" here, as after a pillow has gone out and back, and must restore the same
    // as no key at all.
    enterTaken({{"LeftOpen", "Yes"}, {"RYisCenter", "No"}, {"GBisCenter", "Yes"}, {"CenterOpen", "Yes"}});
    arm("item_Hammer");
    EXPECT_EQ(pillow("ry"), "home down");
    EXPECT_EQ(pillow("gb"), "centre down");
    tapAt(kRyCentre);  // the RY pillow is not there, nor is this the GB pillow's place: nothing
    EXPECT_EQ(pillow("ry"), "home down");
    // A tap that finds nothing must also leave the armed item in hand.
    EXPECT_EQ(armedItem(), "item_Hammer");
    expectBackArrowTo("PirateCaptains");
    untilBuilt("pirateCaptains_bg");
    // The cabin draws its own small couch from the same record, and there the RY home is named
    // left. Its pictures stay in the room and are switched by alpha, so the taken pick-axe is
    // found but has alpha 0.
    ASSERT_TRUE(pictureOf("couch_ry_down_left"));
    EXPECT_EQ(pictureOf("couch_ry_down_left")->alpha, 1);
    ASSERT_TRUE(pictureOf("couch_gb_down_center"));
    EXPECT_EQ(pictureOf("couch_gb_down_center")->alpha, 1);
    ASSERT_TRUE(pictureOf("couch_center_off"));
    EXPECT_EQ(pictureOf("couch_center_off")->alpha, 1);
    ASSERT_TRUE(pictureOf("couch_left_off"));
    EXPECT_EQ(pictureOf("couch_left_off")->alpha, 1);
    ASSERT_TRUE(pictureOf("couch_axe"));
    EXPECT_EQ(pictureOf("couch_axe")->alpha, 0);
}

}  // namespace
}  // namespace vellorin
