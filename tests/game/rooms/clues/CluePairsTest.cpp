// Each clue and the puzzle it answers read one table. The generated art carries the clue as the table
// spells it; with the table changed for a test, the clue's words and marks follow, and the puzzle
// takes the changed answer.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <tuple>

#include "../RoomFixture.hpp"
#include "../chambers/ChambersFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"
#include "screens/ingamescreens/chambers/ChamberRedTriangle.hpp"
#include "screens/ingamescreens/chambers/ChambersShared.hpp"
#include "screens/ingamescreens/coast/CoastShared.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/ingamescreens/junk/JunkShared.hpp"
#include "screens/ingamescreens/mountain/MountainShared.hpp"
#include "screens/ingamescreens/seacaves/CavePainting.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/ingamescreens/spacecraft/RavineRockFace.hpp"
#include "screens/ingamescreens/spacecraft/SpaceShipPuzzle.hpp"
#include "screens/ingamescreens/spacecraft/SpacecraftShared.hpp"
#include "screens/ingamescreens/submarine/SubmarineInside.hpp"
#include "screens/ingamescreens/submarine/SubmarineShared.hpp"
#include "screens/ingamescreens/submarine/SubmarineSonar.hpp"
#include "screens/ingamescreens/submarine/SubmarineWirePuzzle.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// The table as it stands, changed by `edit`, in the table's place while the result lives.
template <class T, class Edit>
ClueOverride<T> changed(ClueTable<T>& table, Edit edit) {
    T value = table();
    edit(value);
    return ClueOverride<T>(table, std::move(value));
}

// The changes the pairs' tests make, one each for the clue and its puzzle.
void tigerAndDragonSwapped(std::array<DialSection, 4>& answer) {
    for (auto& s : answer)
        if (std::string(s.coin) == "tiger") s.coin = "dragon";
        else if (std::string(s.coin) == "dragon") s.coin = "tiger";
}
void skullsMovedOn(std::array<SkullNiche, 3>& order) {
    order[0].skull = "human";
    order[1].skull = "hominid";
    order[2].skull = "alien";
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += (s.empty() ? "" : "\n") + l;
    return s;
}

// --- the art carries each clue as the table spells it

struct ArtCase {
    const char* what;
    std::function<const MediaPlan*()> plan;
    std::string picture;  // the picture whose text carries the clue; "" for the painted clues
    std::function<std::string()> spelt;
};

void PrintTo(const ArtCase& c, std::ostream* os) { *os << c.what; }

class ClueArt : public ::testing::TestWithParam<ArtCase> {};

TEST_P(ClueArt, CarriesTheClueAsTheTableSpellsIt) {
    const ArtCase& c = GetParam();
    const MediaPlan* plan = c.plan();
    ASSERT_TRUE(plan) << c.what;
    if (c.picture.empty()) {
        EXPECT_EQ(joined(plan->clues), c.spelt());
        return;
    }
    const PlanPicture* pic = plan->picture(c.picture);
    ASSERT_TRUE(pic) << c.picture;
    EXPECT_EQ(pic->text, c.spelt());
}

const MediaPlan* named(const char* name) { return PlanRegistry::find(name); }

INSTANTIATE_TEST_SUITE_P(
    Pairs, ClueArt,
    ::testing::Values(
        ArtCase{"novel_submarine_page", [] { return &FarCoastDingyEmbedded::kPlan; }, "TwentyThousand_page_02",
                [] { return novelPage(2); }},
        ArtCase{"novel_deep_page", [] { return &FarCoastDingyEmbedded::kPlan; }, "TwentyThousand_page_03",
                [] { return novelPage(3); }},
        ArtCase{"enclave_symbols", [] { return named("JungleEnclaveMessage"); }, "",
                [] { return "upper row:   " + leverSymbolRow(0) + "\nlower row:   " + leverSymbolRow(1); }},
        ArtCase{"cave_painting", [] { return named("CavePainting"); }, "", [] { return joined(CavePainting::clueLines()); }},
        ArtCase{"diary_first_page", [] { return named("MountainDigSupply"); }, "doctor_book_page_00",
                [] { return temple::diaryPages()[0]; }}),
    [](const auto& info) { return std::string(info.param.what); });

// The book's pages carry no painted clue: each page picture carries its page.
TEST(ClueArtPages, TheSeaFlagBooksPagesAreItsPages) {
    const MediaPlan* hole = PlanRegistry::find("JungleHole");
    ASSERT_TRUE(hole);
    for (int page = 0; page < 3; ++page) {
        const std::string label = "the book of sea flags, page " + std::to_string(page);
        const auto it = std::find_if(hole->pictures.begin(), hole->pictures.end(), [&](const auto& p) { return p.label == label; });
        ASSERT_NE(it, hole->pictures.end()) << label;
        EXPECT_EQ(it->text, seaFlagPage(page)) << label;
    }
}

// The revealed message's rows are the door's symbols, and the one carved symbol is the first of them.
TEST(ClueArtPages, TheRockFacesMessageIsTheDoorsSymbols) {
    const MediaPlan* rock = PlanRegistry::find("RavineRockFace");
    ASSERT_TRUE(rock);
    const PlanPicture* message = rock->picture("full_message");
    ASSERT_TRUE(message);
    const auto rows = RavineRockFace::messageRows();
    ASSERT_EQ(message->marks.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(message->marks[i].text, rows[i].text);
        EXPECT_EQ(rows[i].text, std::to_string(i + 1) + ". " + craftDoorGlyphs()[i].symbol);
    }
    EXPECT_EQ(joined(rock->clues), "Carved: " + craftDoorGlyphs()[0].symbol + ".");
}

// Each contact of the console's wiring stands where a wire clicks in there (a wire hanging there
// covers its middle), left to right, and the lower wire beneath it names the colour that belongs on
// it, in that colour's ink.
void expectContactsAsTheTableSays(const std::vector<PlanMark>& marks) {
    const auto& contacts = wireContacts();
    ASSERT_EQ(marks.size(), 2 * contacts.size());
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        SCOPED_TRACE(contacts[i].colour);
        const PlanMark &contact = marks[2 * i], &lower = marks[2 * i + 1];
        EXPECT_NE(contact.text.find("contact"), std::string::npos) << contact.text;
        EXPECT_GT(contact.at.x, contacts[i].snapX);
        EXPECT_LT(contact.at.x, contacts[i].snapX + 64) << "the narrowest wire is 64 wide";
        EXPECT_EQ(lower.at.x, contact.at.x);
        EXPECT_GT(lower.at.y, contact.at.y) << "beneath its contact";
        EXPECT_NE(lower.text.find("\n" + std::string(contacts[i].colour) + "\nwire\n"), std::string::npos) << lower.text;
    }
}

TEST(ClueArtPages, TheWirePaintingDrawsEachContactWithItsLowerWireBeneath) {
    const MediaPlan* wiring = PlanRegistry::find("SubmarineWirePuzzle");
    ASSERT_TRUE(wiring);
    const PlanPicture* painting = wiring->picture("submarineWirePuzzle_bg");
    ASSERT_TRUE(painting);
    const auto drawn = SubmarineWirePuzzle::paintedMarks();
    ASSERT_EQ(painting->marks.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(painting->marks[i].text, drawn[i].text);
        EXPECT_EQ(painting->marks[i].at.x, drawn[i].at.x);
        EXPECT_EQ(painting->marks[i].at.y, drawn[i].at.y);
    }
    expectContactsAsTheTableSays(SubmarineWirePuzzle::contactMarks());
    // Four inks, one to a colour.
    std::set<std::uint32_t> inks;
    const auto contactsDrawn = SubmarineWirePuzzle::contactMarks();
    for (std::size_t i = 1; i < contactsDrawn.size(); i += 2) inks.insert(contactsDrawn[i].rgb);
    EXPECT_EQ(inks.size(), wireContacts().size());
    EXPECT_TRUE(wiring->clues.empty()) << "the contacts carry the clue, not a line of words";
}

// The stone's carvings stand where the dial's answer puts each beast's coin.
TEST(ClueArtPages, TheStonesCarvingsStandWhereTheDialsCoinsSit) {
    const MediaPlan* stone = PlanRegistry::find("JungleOracle");
    ASSERT_TRUE(stone);
    for (const DialSide side : {DialSide::Left, DialSide::Top, DialSide::Right, DialSide::Bottom}) {
        // Every beast has an outline at every side; the room takes the one its coin's side names.
        const std::string beast = dialAnswerAt(side).coin;
        const PlanHotspot* h = stone->hotspot("hit_" + beast, dialSideName(side));
        ASSERT_TRUE(h) << beast << " at the " << dialSideName(side);
        EXPECT_EQ(h->label, "carving: " + beast + ", " + dialSideName(side));
    }
    // The dial: "00" right, "01" bottom, "02" left, "03" top.
    const std::pair<int, const char*> sides[] = {{0, "right"}, {1, "bottom"}, {2, "left"}, {3, "top"}};
    for (const auto& [s, side] : sides) {
        EXPECT_EQ(std::string(dialSideName(dialSectionSide(s))), side);
        EXPECT_EQ(dialSectionAt(dialSectionSide(s)), s);
    }
}

// --- with the table changed, the clue follows

class ClueFollows : public testing::RoomPlay {};

// The dial's tiger and dragon change places: the stone's left and right carvings change with them.
TEST_F(ClueFollows, TheStoneNamesTheBeastAtEachSideOfTheChangedDial) {
    const auto dial = changed(coinDialAnswerTable(), tigerAndDragonSwapped);
    seedRecord("SubmarineCaptains", {{"Book", "Closed"}});
    enter("JungleOracle");
    const MediaPlan* stone = PlanRegistry::find("JungleOracle");
    ASSERT_TRUE(stone);
    // A tap on each beast's carving: it now lies at the side of the changed answer, and says its name.
    const std::tuple<const char*, const char*, const char*> carved[] = {{"hit_tiger", "tiger", "A tiger."},
                                                                       {"hit_phoenix", "phoenix", "The phoenix."},
                                                                       {"hit_dragon", "dragon", "A dragon."},
                                                                       {"hit_turtle", "turtle", "A turtle."}};
    for (const auto& [hotspot, beast, said] : carved) {
        SCOPED_TRACE(hotspot);
        const auto sits = std::find_if(coinDialAnswer().begin(), coinDialAnswer().end(),
                                       [&](const DialSection& s) { return s.coin == std::string(beast); });
        ASSERT_NE(sits, coinDialAnswer().end());
        const char* side = dialSideName(dialSectionSide(sits->section[1] - '0'));
        const PlanHotspot* place = stone->hotspot(hotspot, side);
        ASSERT_TRUE(place);
        const vel::Point p = atOver(hotspot, {"hit_rock"});
        EXPECT_TRUE(vel::Polygon::contains(place->outline, p)) << "not carved at the " << side;
        game->tap(p);
        EXPECT_EQ(line(), said);
        hushLine();
    }
}

TEST_F(ClueFollows, TheTarPitWallReadsTheChangedHelmSteps) {
    const auto helm = changed(helmSequenceTable(), [](auto& s) { s = {{{0, true, 3}, {1, true, 3}, {2, true, 1}, {3, false, 2}}}; });
    enter("JungleTarPitWall");
    EXPECT_EQ(linesOf({"hit_pos_01", "hit_pos_02"}),
              (std::vector<std::string>{"A line pointing right, an arrow pointing left, a three and... a sun?",
                                        "A line pointing up, an arrow pointing left, a three and what might be a wheel."}));
    EXPECT_EQ(helmMarksPainted(0), "\u263C   3   \u2190   \u22A2");
}

// Ring 1 opens at its second flag: the book's first buccaneer carries that flag.
TEST_F(ClueFollows, TheSeaFlagBookGivesBuccaneerOneTheChangedOpeningFlag) {
    const std::string before = seaFlagPage(0);
    {
        const auto rings = changed(caveLockRingsTable(), [](auto& r) { r[0].opens = 1; });
        const std::string page = seaFlagPage(0);
        EXPECT_NE(page.find("I   Edward Teach\n      flag: hourglass beside a skull\n"), std::string::npos) << page;
        int carriers = 0;
        for (const auto& e : seaFlagBook()) carriers += e.flag == "hourglass beside a skull";
        EXPECT_EQ(carriers, 1);
    }
    EXPECT_EQ(seaFlagPage(0), before) << "the book is the shipped one again once the change is gone";
}

TEST_F(ClueFollows, TheNovelNamesItsSubmarineWithTheChangedHatchWord) {
    const auto word = changed(hatchWordTable(), [](auto& w) { w = "seahorse"; });
    EXPECT_EQ(novelPage(2), "Captain Nemo and his submarine, the SEAHORSE");
    EXPECT_EQ(novelPage(3), "Mobilis in mobili: the SEAHORSE dives");
}

TEST_F(ClueFollows, TheEnclaveSymbolsAndTheirReadingFollowTheChangedLevers) {
    const auto levers = changed(powerLeverSettingTable(), [](auto& s) { s = {2, 2, 1, 0, 0, 1}; });
    EXPECT_EQ(leverSymbolRow(0), "\u25B3   \u25B3   \u25C7");
    EXPECT_EQ(leverSymbolRow(1), "\u25BD   \u25BD   \u25C7");
    seedRecord("SubmarinePowerMain", {{"Solved", "Yes"}});
    enter("JungleEnclaveMessage");
    tapOn("hit_message");
    EXPECT_EQ(line(), "These are the lever positions that switch on the submarine's main power: upper row up, up, "
                      "middle; lower row down, down, middle.");
}

TEST_F(ClueFollows, TheCavePaintingShowsTheChangedPicturesAndTurns) {
    const auto pictures = changed(sealDoorPicturesTable(), [](auto& p) { p = {"fire", "wind", "mountain", "water", "stars"}; });
    const auto turns = changed(sealDoorPositionsTable(), [](auto& p) { p = {0, 1, 2, 3}; });
    EXPECT_EQ(CavePainting::clueLines(), (std::vector<std::string>{"Pictures, from the bottom up:",
                                                                  "fire, wind, mountain, water, stars",
                                                                  "Disc turns in fifths, outermost first:", "0, 1, 2, 3"}));
}

// Arm 1's window moved to half past the hour of seven: the sonar shows Mercury's symbol at seven.
TEST_F(ClueFollows, TheSonarShowsTheArmsSymbolAtTheHourOfItsChangedWindow) {
    const auto windows = changed(pointerWindowsTable(), [](auto& w) { w[0] = {25, 35}; });
    const auto marks = sonarMarks();
    ASSERT_EQ(marks.size(), 6u);
    EXPECT_EQ(marks[0].body, "Mercury");
    EXPECT_EQ(marks[0].hour, 7);
    EXPECT_EQ(marks[0].degrees, 30);
    // The disc of symbols carries Mercury's name at seven, where its arm now points.
    const auto drawn = SubmarineSonar::symbolMarks();
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[0].text, "Mercury");
    const vel::Point seven = SubmarineSonar::atHour(7, 1);
    const vel::Point pivot = SubmarineSonar::atHour(7, 0);
    const float dx = drawn[0].at.x - pivot.x, dy = drawn[0].at.y - pivot.y, r = std::hypot(dx, dy);
    EXPECT_NEAR(dx / r, seven.x - pivot.x, 1e-4);
    EXPECT_NEAR(dy / r, seven.y - pivot.y, 1e-4);
}

// The first and second symbols change places (with their letters and windows): the revealed message
// lists them in the new order and the carved symbol is the new first one.
TEST_F(ClueFollows, TheRockFaceShowsTheChangedSymbolsInOrder) {
    const std::string first = craftDoorGlyphs()[0].symbol, second = craftDoorGlyphs()[1].symbol;
    const auto glyphs = changed(craftDoorGlyphsTable(), [](auto& g) { std::swap(g[0], g[1]); });
    const auto rows = RavineRockFace::messageRows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].text, "1. " + second);
    EXPECT_EQ(rows[1].text, "2. " + first);
    EXPECT_LT(rows[0].at.y, rows[1].at.y);
    enter("RavineRockFace");
    tapOn("hit_message");
    hushLine();
    tapOn("hit_message");
    EXPECT_EQ(line(), "It looks like " + second + ".");
}

TEST_F(ClueFollows, TheMicroscopeReadsTheChangedColoursAndTheSpiralShowsThemAtItsAnswer) {
    const auto colours = changed(spiralColoursTable(), [](auto& c) { c = {"cyan", "green", "yellow", "red", "magenta", "violet"}; });
    seedRecord("LabEquipment", {{"Slide", "Attached"}, {"MachineOn", "Yes"}});
    seedRecord("LabMicroscope", {{"Analyzed", "Yes"}, {"MusicQue", "Yes"}});
    enter("LabMicroscope");
    tapOn("hit_goo");
    hushLine();
    tapOn("hit_goo");
    EXPECT_EQ(line(), "Bonded groups of atoms spiral out from the centre: cyan, green, yellow, red, magenta, violet.");
    for (int s = 0; s < kSpiralSections; ++s)
        EXPECT_EQ(spiralIndexColour(spiralTarget()[static_cast<std::size_t>(s)]), spiralColours()[static_cast<std::size_t>(s)]);
}

// The apex square wants a two: the diary's first row gives it.
TEST_F(ClueFollows, TheDiaryCopiesTheChangedAnswersOfTheTriangle) {
    const auto squares = changed(temple::triangleSquaresTable(), [](auto& s) { s[0].answer = "02"; });
    const std::string page = temple::diaryPages()[0];
    EXPECT_NE(page.find("it.\n\n      2\n    1   1\n"), std::string::npos) << page;
}

// The human skull's niche is now the lower left: the triangle draws its middle-sized circle there,
// and the alien's largest at the lower right.
TEST_F(ClueFollows, TheSkullTriangleShowsTheChangedNicheOrder) {
    const auto order = changed(skullNicheOrderTable(), skullsMovedOn);
    const auto marks = ChamberRedTriangle::litMarks();
    auto circleAt = [&](const std::string& place) -> const PlanMark* {
        for (const auto& m : marks)
            if (m.text == "\u25CF" && m.at == ChamberRedTriangle::cornerOf(place)) return &m;
        return nullptr;
    };
    for (const auto& n : skullNicheOrder()) {
        const Skull* skull = skullByWord(n.skull);
        ASSERT_TRUE(skull) << n.skull;
        const PlanMark* circle = circleAt(n.place);
        ASSERT_TRUE(circle) << n.place;
        EXPECT_FLOAT_EQ(circle->size, skull->circleSize) << n.place;
    }
    EXPECT_FLOAT_EQ(circleAt("lower left")->size, skullByWord("human")->circleSize);
    EXPECT_FLOAT_EQ(circleAt("lower right")->size, skullByWord("alien")->circleSize);
}

TEST_F(ClueFollows, TheWirePaintingShowsTheChangedColoursUnderTheContacts) {
    const auto shipped = SubmarineWirePuzzle::contactMarks();
    const auto contacts = changed(wireContactsTable(), [](auto& c) { std::swap(c[2].colour, c[3].colour); });
    const auto marks = SubmarineWirePuzzle::contactMarks();
    expectContactsAsTheTableSays(marks);
    // The third contact's lower wire is now blue, in the ink the fourth's had, and the other way round.
    EXPECT_EQ(marks[5].text, shipped[7].text);
    EXPECT_EQ(marks[5].rgb, shipped[7].rgb);
    EXPECT_EQ(marks[7].rgb, shipped[5].rgb);
    EXPECT_EQ(marks[4].at.x, shipped[4].at.x) << "the contacts stay where the wires click in";
}

// Dial 02's window moved to straddle the unturned notch: its circle on the screen moves to the new
// window's middle, and the others stay.
TEST_F(ClueFollows, TheControlScreenDrawsTheChangedWindowsCircle) {
    const auto shipped = SpaceShipPuzzle::windowMarks();
    const double shippedMiddle = (craftDiscs()[2].from + craftDiscs()[2].to) / 2.0;
    const auto windows = changed(craftDiscsTable(), [](auto& d) { d[2].from = -2, d[2].to = 6; });
    const auto marks = SpaceShipPuzzle::windowMarks();
    ASSERT_EQ(marks.size(), 6u);
    const vel::Point c = craftDiscs()[2].centre;
    // Dial 02's open circle stands on its left as drawn: its circle a half turn from the window.
    EXPECT_NEAR(std::atan2(marks[2].at.y - c.y, marks[2].at.x - c.x) * 180 / std::numbers::pi, 2 - 180, 1e-3);
    EXPECT_NEAR(std::atan2(shipped[2].at.y - c.y, shipped[2].at.x - c.x) * 180 / std::numbers::pi, 180 + shippedMiddle, 1e-3);
    for (std::size_t i : {0u, 1u, 3u, 4u, 5u}) EXPECT_EQ(marks[i].at.y, shipped[i].at.y) << i;
}

// --- with the table changed, the puzzle takes the changed answer

class PuzzleTakes : public testing::RoomPlay {};

TEST_F(PuzzleTakes, TheDialTheChangedAnswerWithItsLastCoin) {
    const auto dial = changed(coinDialAnswerTable(), tigerAndDragonSwapped);
    // Every colour and every coin but the one on the right (section 00), which goes in last.
    const DialCoin* last = dialCoin(dialAnswerAt(DialSide::Right).coin);
    ASSERT_TRUE(last);
    static const char* const kPos[] = {"Pos_00", "Pos_01", "Pos_02", "Pos_03"};
    static const char* const kCoin[] = {"Coin_Pos_00", "Coin_Pos_01", "Coin_Pos_02", "Coin_Pos_03"};
    Record seeded;
    for (const auto& s : coinDialAnswer()) {
        const int i = s.section[1] - '0';
        seeded.emplace_back(kPos[i], s.colour);
        if (i != 0) seeded.emplace_back(kCoin[i], s.coin);
    }
    seedRecord("JunkPuzzle", seeded);
    seedItems({last->item});
    enter("JunkPuzzle");
    arm(last->item);
    tapOn("hit_section_00");
    EXPECT_TRUE(sounds("sfx", "Gong"));
    EXPECT_EQ(text("Solved"), "Yes");
}

// Other stones fit the eyes: the flint and the marcasite set the statue's eyes and solve them, and a
// red stone no longer fits.
TEST_F(PuzzleTakes, TheStatuesEyesTheChangedStones) {
    const auto stones = changed(statueEyeStonesTable(), [](auto& s) { s = {{"item_Flint", "item_Marcasite"}, "flint"}; });
    EXPECT_EQ(statueEyesClue(), "Each eye has a round socket where the pupil should be, just the size of a small flint.");
    seedItems({"item_RedStoneOne", "item_Flint", "item_Marcasite"});
    enter("CoastMoaiEyes");
    arm("item_RedStoneOne");
    tapOn("hit_leftEye");
    EXPECT_TRUE(holds("item_RedStoneOne"));
    EXPECT_NE(text("left_eye"), "Attached");
    hushLine();
    arm("item_Flint");
    tapOn("hit_leftEye");
    arm("item_Marcasite");
    tapOn("hit_rightEye");
    EXPECT_EQ(text("left_eye"), "Attached");
    EXPECT_EQ(text("right_eye"), "Attached");
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
}

TEST_F(PuzzleTakes, TheHelmTheChangedSequence) {
    const auto helm = changed(helmSequenceTable(), [](auto& s) { s[0].turns = 3; });
    preloadSheets = true;
    seedRecord("FreighterWheel", {{"Puller", "Attached"}, {"Pos_0_Dir_LEFT", 0}, {"Pos_1_Dir_RIGHT", 0},
                                  {"Pos_2_Dir_LEFT", 0}, {"Pos_3_Dir_RIGHT", 0}, {"Pos_0_Valid", true},
                                  {"Pos_1_Valid", true}, {"Pos_2_Valid", true}, {"Pos_3_Valid", true}});
    enter("FreighterWheel");
    for (const HelmStep& s : helmSequence()) {
        for (int i = 0; i < s.turns; ++i) {
            tapOn(s.toTheLeft ? "hit_wheelLeft" : "hit_wheelRight");
            game->wait(0.45);
        }
        tapOn("hit_puller");
        game->wait(0.25);
    }
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
}

TEST_F(PuzzleTakes, TheFlagLockTheChangedOpeningFlag) {
    const auto rings = changed(caveLockRingsTable(), [](auto& r) { r[0].opens = 1; });
    // Ring 2 at its flag, ring 3 one frame short of its.
    const auto& third = caveLockRings()[2];
    const int frames = static_cast<int>(third.flags.size());
    seedRecord("CoastCaveCombo", {{"Third", "Attached"}, {"Sec0", 1}, {"Sec1", caveLockRings()[1].opens},
                                  {"Sec2", (third.opens + frames - 1) % frames}});
    enter("CoastCaveCombo");
    tapOn("hit_Sec2_up");
    EXPECT_EQ(text("Solved"), "Yes");
}

TEST_F(PuzzleTakes, TheKeypadTheChangedWord) {
    const auto word = changed(hatchWordTable(), [](auto& w) { w = "seahorse"; });
    std::vector<std::pair<const char*, const char*>> r{{"Card", "Attached"}, {"Lid", "Open"}};
    static const char* const kWheels[] = {"tBlock01", "tBlock02", "tBlock03", "tBlock04",
                                          "tBlock05", "tBlock06", "tBlock07", "tBlock08"};
    static const char* const kLetters[] = {"s", "e", "a", "h", "o", "r", "s", "e"};
    for (int i = 0; i < 8; ++i) r.emplace_back(kWheels[i], kLetters[i]);
    seedRecord("SubmarineHatchPuzzle", r);
    enter("SubmarineHatchPuzzle");
    tapFirst("hit_enterButton", {"hit_card"});
    EXPECT_EQ(text("Solved"), "yes");
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
}

TEST_F(PuzzleTakes, ThePowerLeversTheChangedSetting) {
    const auto levers = changed(powerLeverSettingTable(), [](auto& s) { s = {2, 2, 1, 0, 0, 1}; });
    seedRecord("SubmarinePowerMain", {{"Lever", "Attached"}, {"pos_00", "2"}, {"pos_01", "2"}, {"pos_02", "1"},
                                      {"pos_03", "0"}, {"pos_04", "0"}, {"pos_05", "0"}});
    enter("SubmarinePowerMain");
    const vel::Point p = at("hit_pos_05");
    game->touchBegin(p);
    game->frame();
    game->touchEnd({p.x, p.y - 20});  // up a step: to the middle
    game->frame();
    EXPECT_EQ(text("pos_05"), "1");
    EXPECT_EQ(text("Solved"), "Yes");
}

TEST_F(PuzzleTakes, TheSealedDoorTheChangedTurns) {
    const auto turns = changed(sealDoorPositionsTable(), [](auto& p) { p = {1, 1, 1, 1}; });
    seedItems({"item_Seal"});
    seedRecord("CliffCavePuzzle",
               {{"disc_01", "pos_is_1"}, {"disc_02", "pos_is_1"}, {"disc_03", "pos_is_1"}, {"disc_04", "pos_is_1"}});
    enter("CliffCavePuzzle");
    arm("item_Seal");
    tapOn("hit_center");
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_EQ(text("Solved"), "Yes");
}

// Arm 1 turned to 30 degrees lies outside its shipped window and inside the changed one.
TEST_F(PuzzleTakes, ThePointerDeviceTheChangedWindow) {
    const auto windows = changed(pointerWindowsTable(), [](auto& w) { w[0] = {25, 35}; });
    seedRecord("TriremeDevice", {{"Ball", "Attached"}, {"Mars", "Attached"}, {"Sun", "Attached"}});
    enter("TriremeDevice");
    constexpr vel::Point kPivot{353, 257};
    // Arm 1 hangs straight down from the pivot at rest: a finger on it, then round the pivot to 30 degrees.
    const auto around = [&](double alpha) {
        const double r = alpha * std::numbers::pi / 180;
        return vel::Point{kPivot.x - 120 * static_cast<float>(std::cos(r)), kPivot.y - 120 * static_cast<float>(std::sin(r))};
    };
    const vel::Point start{kPivot.x, kPivot.y + 90};
    const double a0 = std::atan2(start.y - kPivot.y, start.x - kPivot.x) * 180 / std::numbers::pi + 180;
    game->touchBegin(start);
    game->frame();
    for (int i = 1; i <= 30; ++i) {
        game->touchMove(around(a0 + 0.5 * i));
        game->frame();
    }
    game->touchEnd(around(a0 + 15));
    game->frame();
    EXPECT_EQ(text("Solved"), "Yes");
}

TEST_F(PuzzleTakes, TheCraftDoorTheChangedWindows) {
    const auto glyphs = changed(craftDoorGlyphsTable(), [](auto& g) { std::swap(g[0], g[1]); });
    Record r{{"HandAttached", "Yes"}};
    for (std::size_t n = 0; n < 5; ++n) {
        // Each wheel in the middle of its changed window (wheels 1 and 2 in each other's), in quarter degrees.
        const DoorGlyph& g = craftDoorGlyphs()[n];
        const int settled = static_cast<int>(std::lround((g.windowFrom + g.windowTo) / 2 * kQuartersPerDegree));
        ASSERT_TRUE(wheelInWindow(n, settled)) << n;
        r.emplace_back(doorWheels()[n].key, quartersToRadians(settled));
    }
    seedRecord("SpaceShipDoorPuzzle", r);
    enter("SpaceShipDoorPuzzle");
    game->tap({565, 110});  // off every wheel and the hand: the touch's end checks the wheels
    EXPECT_EQ(text("Solved"), "Yes");
}

// Dial 02 at plus four, outside its shipped window and inside the changed one: a touch end solves.
TEST_F(PuzzleTakes, TheControlScreenTheChangedWindow) {
    const auto windows = changed(craftDiscsTable(), [](auto& d) { d[2].from = -2, d[2].to = 6; });
    Record r{{"FirstTime", "Yes"}};
    for (std::size_t i = 0; i < 6; ++i) {
        // The others in the middle of their windows.
        const int deg = i == 2 ? 4 : (craftDiscs()[i].from + craftDiscs()[i].to) / 2;
        r.emplace_back(craftDiscs()[i].id, deg * std::numbers::pi / 180);
    }
    seedRecord("SpaceShipPuzzle", r);
    enter("SpaceShipPuzzle");
    game->tap({760, 250});
    EXPECT_EQ(text("Solved"), "Yes");
}

class SkullsTake : public testing::ChamberPlay {};

// The skulls at the changed places, in red light: the last one set back solves the wall.
TEST_F(SkullsTake, TheSkullNichesTheChangedOrder) {
    const auto order = changed(skullNicheOrderTable(), skullsMovedOn);
    seedLit(Colour::Red);
    seedRecord("ChamberRedSkulls", {{"Pos01", "human"}, {"Pos02", "hominid"}, {"Pos03", "alien"}});
    enter("ChamberRedSkulls");
    EXPECT_NE(text("Solved"), "Yes");
    tapFirst("hit_pos_03");  // out, and back in
    ASSERT_EQ(armedItem(), "item_Alien");
    closeCloseUp();
    tapFirst("hit_pos_03");
    EXPECT_EQ(text("Solved"), "Yes");
}

TEST_F(PuzzleTakes, TheNumberTriangleTheChangedApex) {
    const auto squares = changed(temple::triangleSquaresTable(), [](auto& s) { s[0].answer = "02"; });
    auto filled = std::make_shared<vel::ValueMap>();
    for (const auto& s : temple::triangleSquares()) (*filled)[s.key] = s.key == "01" ? vel::Value() : vel::Value(s.answer);
    seedRecord("TempleTunnelLeft", {{"BallOne", "Attached"}, {"BallTwo", "Attached"}, {"BallThree", "Attached"}});
    seedRecord("TempleTunnelRight", {{"BallFive", "Attached"}, {"BallSeven", "Attached"}});
    seedRecord("TemplePascal", {{"SQArray", vel::Value(filled)}, {"ComboFlag", "02"}, {"SQFlag", "01"}});
    enter("TemplePascal");
    EXPECT_NE(text("Solved"), "Yes");
    tapOn("hit_combo");
    EXPECT_EQ(text("Solved"), "Yes");
}

TEST_F(PuzzleTakes, TheConsoleWiringTheChangedContacts) {
    const auto contacts = changed(wireContactsTable(), [](auto& c) { std::swap(c[2].colour, c[3].colour); });
    // Every wire clicked in on its changed contact, and all but the last soldered.
    std::vector<std::pair<std::string, vel::Value>> keys;
    for (const auto& c : wireContacts()) {
        keys.emplace_back("wire_" + std::string(c.colour) + "_x", c.snapX);
        if (&c != &wireContacts().back()) keys.emplace_back("solder_" + std::string(c.colour), "Attached");
    }
    Record wired;
    for (const auto& [k, v] : keys) wired.emplace_back(k.c_str(), v);
    seedItems({"item_Solder"});
    seedRecord("SubmarineWirePuzzle", wired);
    enter("SubmarineWirePuzzle");
    arm("item_Solder");
    tapFirst("hit_solder_" + std::string(wireContacts().back().colour), {});
    EXPECT_EQ(text("Solved"), "Yes");
}

// A thing that takes one item takes the one its table names, and no longer the one it ships with:
// the raft's latch, the cave box's lid, the cannon's breech and the barrels' nails.
struct ItemFitCase {
    const char* what;
    ClueTable<ItemFit>& (*table)();
    const char* room;
    Record seeded;
    const char* hotspot;
    const char* key;    // the record that says the thing took the item
    const char* value;
    bool usedUp = true;  // the hammer stays for the nails it has yet to pull elsewhere
};
void PrintTo(const ItemFitCase& c, std::ostream* os) { *os << c.what; }

class PuzzleTakesItem : public testing::RoomPlay, public ::testing::WithParamInterface<ItemFitCase> {};

TEST_P(PuzzleTakesItem, TheItemItsTableNamesAndNotTheShippedOne) {
    const ItemFitCase& c = GetParam();
    const std::string shipped = c.table()().item;
    const auto fit = changed(c.table(), [](ItemFit& f) { f = {"item_Jug", "jug"}; });
    seedItems({shipped, "item_Jug"});
    if (!c.seeded.empty()) seedRecord(c.room, c.seeded);
    enter(c.room);
    arm(shipped);
    tapOn(c.hotspot);
    game->wait(0.1);
    EXPECT_NE(text(c.key), c.value) << shipped << " still fits";
    EXPECT_TRUE(holds(shipped));
    hushLine();
    arm("item_Jug");
    tapOn(c.hotspot);
    EXPECT_EQ(text(c.key), c.value);
    EXPECT_EQ(holds("item_Jug"), !c.usedUp);
}

INSTANTIATE_TEST_SUITE_P(
    Fits, PuzzleTakesItem,
    ::testing::Values(ItemFitCase{"raft_latch", raftLatchFitTable, "Raft", {}, "hit_latch", "Handle", "Attached"},
                      ItemFitCase{"cave_box_lid", caveBoxFitTable, "CoastCaveBox", {}, "hit_lid", "Celtic", "Attached"},
                      ItemFitCase{"cannon_breech", cannonChargeTable, "CavePirateCannon", {{"Lid", "open"}}, "hit_chamber",
                                  "Powder", "Added"},
                      ItemFitCase{"barrel_nails", barrelNailsFitTable, "CavePirateBarrels", {}, "hit_right", "RightUnlocked",
                                  "Yes", false}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vellorin
