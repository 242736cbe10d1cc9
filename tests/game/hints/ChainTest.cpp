// The two chains over seeded game stores: the tables' shape, every milestone's done test false then
// true in both chains, every row of the hint chain reached in each room it names, and the cases where
// the chains' own rules matter (skips, spellings, fixed texts, the mended rows).
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>

#include "HintStores.hpp"
#include "screens/hints/HintChain.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/junk/JunkShared.hpp"

namespace vellorin::testing {
namespace {

using hints::Chain;
using hints::Result;
using hints::Row;
using hints::Table;
using Cond = hints::Test;

const Chain& chainNamed(const std::string& which) { return which == "hints" ? hints::hintChain() : hints::solutionChain(); }

// ---------------------------------------------------------------------------------------------
// The tables themselves

class Tables : public ::testing::TestWithParam<std::string> {};

TEST_P(Tables, EveryMilestoneHasATableWhoseRowsCountUpAndEndInOtherwise) {
    const Chain& c = chainNamed(GetParam());
    // The hint chain's milestone 02 is the wheel's sub-step: a helper table of milestone 02.
    const bool hints = GetParam() == "hints";
    ASSERT_EQ(c.steps().size(), hints ? 89u : 90u);
    if (hints) {
        ASSERT_NE(c.helperTable("FreighterPullerText"), nullptr);
        EXPECT_EQ(c.helperTable("FreighterPullerText")->milestone, 2);
    }
    auto check = [&](const Table& t) {
        SCOPED_TRACE(t.name);
        ASSERT_FALSE(t.rows.empty());
        for (std::size_t i = 1; i < t.rows.size(); ++i) EXPECT_EQ(t.rows[i].number, t.rows[i - 1].number + 1);
        EXPECT_EQ(t.rows.front().number, 1);
        EXPECT_TRUE(t.rows.back().tests.empty()) << "the last row is the otherwise row";
        for (const Row& r : t.rows) {
            if (r.result.kind == Result::Kind::Text) { EXPECT_FALSE(r.result.text.empty()); }
            if (r.result.kind == Result::Kind::Milestone) {
                EXPECT_GT(r.result.milestone, t.milestone) << "row " << r.number << " hands back";
                EXPECT_NE(c.stepTable(r.result.milestone), nullptr);
            }
            if (r.result.kind == Result::Kind::Helper) {
                const Table* h = c.helperTable(r.result.text);
                ASSERT_NE(h, nullptr) << r.result.text;
                if (h->name != "FreighterPullerText") { EXPECT_EQ(h->milestone, t.milestone); }
            }
        }
    };
    for (int m = 1; m <= 90; ++m) {
        if (hints && m == 2) continue;
        ASSERT_NE(c.stepTable(m), nullptr) << m;
        EXPECT_EQ(c.stepTable(m)->milestone, m);
        check(*c.stepTable(m));
    }
    for (const auto& [name, t] : c.helpers()) check(t);
}

INSTANTIATE_TEST_SUITE_P(Chains, Tables, ::testing::Values("hints", "solutions"));

// ---------------------------------------------------------------------------------------------
// Each milestone's done test, false then true

// The milestone the answer belongs to, as the milestones are numbered: the solution chain's milestone 02 is
// a step of its own; in the hint chain it is a sub-step of 03 with a table of its own.
class DoneTests : public ::testing::TestWithParam<int> {};

TEST_P(DoneTests, TheMilestoneDecidesUntilItsWritesAreMadeInBothChains) {
    const int m = GetParam();
    StoreBuilder before;
    before.doneThrough(m - 1).room(kNowhere);
    EXPECT_EQ(before.hint().milestone, m) << before.hint().table << " row " << before.hint().row;
    EXPECT_EQ(before.solution().milestone, m) << before.solution().table;
    if (m == 90) {
        EXPECT_EQ(before.hint().text, "The portal...");
        return;
    }
    StoreBuilder after(before.store());
    after.put(milestoneWrites()[static_cast<std::size_t>(m - 1)]);
    EXPECT_GT(after.hint().milestone, m) << after.hint().table << " row " << after.hint().row;
    EXPECT_GT(after.solution().milestone, m);
}

INSTANTIATE_TEST_SUITE_P(AllMilestones, DoneTests, ::testing::Range(1, 91));

// ---------------------------------------------------------------------------------------------
// Every row of the hint chain, in each room it names

// A row reached through the tables, with every test on the way and the rows above it in each table.
struct Leaf {
    int milestone;
    std::string table;
    int row;
    std::vector<Cond> tests;
    std::vector<const Row*> above;
};

void leaves(const Chain& c, const Table& t, const Leaf& path, std::vector<Leaf>& out) {
    Leaf here = path;
    for (const Row& r : t.rows) {
        Leaf next = here;
        next.tests.insert(next.tests.end(), r.tests.begin(), r.tests.end());
        if (r.result.kind == Result::Kind::Text) {
            next.milestone = t.milestone;
            next.table = t.name;
            next.row = r.number;
            out.push_back(next);
        } else if (r.result.kind == Result::Kind::Helper) {
            leaves(c, *c.helperTable(r.result.text), next, out);
        }
        here.above.push_back(&r);
    }
}

// Makes the test hold in the store, as far as writing records can.
void makeHold(const Cond& t, StoreBuilder& s) {
    using K = Cond::Kind;
    switch (t.kind) {
        case K::Present: s.ensure(t.record); break;
        case K::Absent: s.dropRecord(t.record); break;
        case K::Equals: s.put(t.record, t.key, t.words.front()); break;
        case K::NotEquals:
            if (!t.holds(hints::StoreView(s.store()))) s.drop(t.record, t.key);
            break;
        case K::Set:
            if (!t.holds(hints::StoreView(s.store()))) s.put(t.record, t.key, "set");
            break;
        case K::Unset: s.ensure(t.record).drop(t.record, t.key); break;
        case K::NotSet: s.drop(t.record, t.key); break;
        case K::Number: s.put(t.record, t.key, t.numbers.front()); break;
        case K::Room: break;
        case K::AnyOf: makeHold(t.any.front(), s); break;
    }
}

// Makes the test fail in the store, as far as writing records can (a room test cannot be failed).
bool makeFail(const Cond& t, StoreBuilder& s) {
    using K = Cond::Kind;
    switch (t.kind) {
        case K::Present: s.dropRecord(t.record); return true;
        case K::Absent: s.ensure(t.record); return true;
        case K::Equals: s.drop(t.record, t.key); return true;
        case K::NotEquals: s.put(t.record, t.key, t.words.front()); return true;
        case K::Set: s.drop(t.record, t.key); return true;
        case K::Unset:
        case K::NotSet: s.put(t.record, t.key, "set"); return true;
        case K::Number: s.put(t.record, t.key, -1); return true;
        case K::Room: return false;
        case K::AnyOf:
            for (const Cond& a : t.any) makeFail(a, s);
            return true;
    }
    return false;
}

bool allHold(const std::vector<Cond>& tests, const StoreBuilder& s) {
    const hints::StoreView v(s.store());
    for (const Cond& t : tests)
        if (t.kind != Cond::Kind::Room && !t.holds(v)) return false;
    return true;
}

// A store that reaches the leaf: the earlier milestones done, the leaf's tests made to hold, and each row
// above it on the way made to fail where it would hold, without breaking the leaf's own tests.
StoreBuilder storeFor(const Leaf& leaf, int milestone) {
    StoreBuilder s;
    s.doneThrough(milestone - 1);
    for (const Cond& t : leaf.tests) makeHold(t, s);
    for (const Row* r : leaf.above) {
        if (r->tests.empty() || !allHold(r->tests, s)) continue;
        for (const Cond& t : r->tests) {
            StoreBuilder trial(s.store());
            if (makeFail(t, trial) && allHold(leaf.tests, trial)) {
                s = trial;
                break;
            }
        }
    }
    return s;
}

// Rows that no store written as the rooms write reaches, because the milestones before them leave
// records behind that rule them out (the step's own table says so: "present whenever this step runs").
const std::set<std::string> kOutOfReach = {
    "SubmarineHatchHint 7",   // the hatch opened with no trireme record: the rope's milestone needs the trireme
    "SmallTorchHints 9",      // the pirate junk's record exists once the powder is taken
    "FreighterHatchHints 10", // the ditch's record exists once the planks are taken
    "WrenchHints 8",          // the buoy's record exists once its stone is taken
    "AlgoText02 1",           // the desk's record exists once the computer is on
    "AddMushroomHint 12",     // a pool's record exists once the gourd is filled
};

// A row the derived store cannot reach alone: the dial's comparing hint wants a slot holding the word
// the colours hint names for it (the derived store has the discs where the dial takes them, none such):
// the phoenix and the dragon swapped, so that 00 holds the phoenix.
void oneSlotNamedByTheColoursHint(StoreBuilder& s) {
    s.put("JunkPuzzle", "Coin_Pos_00", "phoenix").put("JunkPuzzle", "Coin_Pos_03", "dragon");
}

TEST(HintRows, EveryRowIsGivenInEachRoomItNames) {
    const Chain& c = hints::hintChain();
    // A row reached by several ways (a helper that two rows hand to) counts when one way reaches it.
    std::map<std::string, std::string> missed;
    std::set<std::string> reached;
    int checked = 0;
    for (int m = 1; m <= 90; ++m) {
        if (!c.stepTable(m)) continue;  // the throttle lever's table is reached through the wheel's
        std::vector<Leaf> all;
        leaves(c, *c.stepTable(m), {}, all);
        for (const Leaf& leaf : all) {
            const std::string id = leaf.table + " " + std::to_string(leaf.row);
            if (kOutOfReach.count(id)) continue;
            StoreBuilder s = storeFor(leaf, m);
            if (id == "ChinesePuzzleSolveHint 9") oneSlotNamedByTheColoursHint(s);
            std::vector<std::string> rooms;
            for (const Cond& t : leaf.tests)
                if (t.kind == Cond::Kind::Room) rooms = t.words;  // the innermost room test names the rooms
            if (rooms.empty()) rooms = {kNowhere};
            for (const auto& r : rooms) {
                s.room(r);
                const auto a = s.hint();
                ++checked;
                const std::string where = id + " in " + r;
                if (a.table == leaf.table && a.row == leaf.row) reached.insert(where);
                else missed[where] = a.table + " " + std::to_string(a.row);
            }
        }
    }
    EXPECT_GT(checked, 500);
    for (const auto& [where, gave] : missed)
        if (!reached.count(where)) ADD_FAILURE() << where << " gave " << gave;
}

// ---------------------------------------------------------------------------------------------
// Cases the chains' rules decide

TEST(HintEntry, WithNoCurrentRoomBothChainsGiveTheirFixedText) {
    StoreBuilder s;
    s.doneThrough(40);
    EXPECT_EQ(s.hint().text, "You Just Got This hint!");
    EXPECT_EQ(s.solution().text, "No Solution at this time.");
    s.put("Nothing", "x", "y");
    vel::Value store = s.store();
    store.set("CurrentRoomClass", vel::Value());
    EXPECT_EQ(hints::hintFor(store).text, "You Just Got This hint!");
}

TEST(HintEntry, OnlyACurrentRoomGivesTheFirstMilestonesLastRow) {
    StoreBuilder s;
    s.room("Raft");
    EXPECT_EQ(s.hint().table, "RaftHints");
    EXPECT_EQ(s.hint().row, 7);
    EXPECT_EQ(s.solution().table, "RaftSolution");
}

TEST(HintEntry, TheRaftLetterAloneMakesTheRaftRecordAndAsksForTheHandle) {
    StoreBuilder s;
    s.room("Raft").put("Raft", "Letter", "open");
    EXPECT_EQ(s.hint().row, 3);
}

TEST(HintRules, AWheelSolvedWithNoSafeRecordHasNoHint) {
    StoreBuilder s;
    s.doneThrough(2).room("FreighterWheel").put("FreighterWheel", "Solved", "Yes");
    EXPECT_EQ(s.hint().text, "No hint at this time");
    EXPECT_EQ(s.solution().milestone, 4) << "the solution chain needs only the wheel";
}

TEST(HintRules, LaterMilestonesDoneOutOfOrderDoNotMoveTheHintOn) {
    StoreBuilder s;
    s.doneThrough(2).room(kNowhere).put("FreighterWheel", "Solved", "Yes").put("FreighterSafe", "Door", "open");
    s.put(milestoneWrites()[4]);  // the Moai's eyes
    EXPECT_EQ(s.hint().table, "FreighterWheelHints");
    EXPECT_EQ(s.hint().row, 2);
}

TEST(HintRules, ALitFireSkipsTheFlintAndTheLighting) {
    StoreBuilder s;
    s.doneThrough(8).room("CoastCave").put("CoastCave", "Fire", "Lit");
    EXPECT_EQ(s.hint().milestone, 12);
    EXPECT_EQ(s.solution().milestone, 12);
}

TEST(HintRules, TheKeypadCountsOnlyLowerCaseYes) {
    StoreBuilder s;
    s.doneThrough(15).room(kNowhere).put("SubmarineHatchPuzzle", "Solved", "Yes");
    EXPECT_EQ(s.hint().milestone, 16);
    EXPECT_EQ(s.solution().milestone, 16);
}

TEST(HintRules, ACardTakenBackOutCompletesTheHintsMilestoneButNotTheSolutions) {
    StoreBuilder s;
    s.doneThrough(14).room(kNowhere).put(milestoneWrites()[14]).put("SubmarineHatchPuzzle", "Card", "PickedUp");
    EXPECT_EQ(s.hint().milestone, 16);
    EXPECT_EQ(s.solution().milestone, 15);
}

TEST(HintRules, AFiredCannonAsksForItsPowderUntilTakenAndTheSolutionGoesOn) {
    StoreBuilder s;
    s.doneThrough(18).room("CavePirateCannon").put("CavePirateCannon", "Powder", "Spent");
    EXPECT_EQ(s.hint().milestone, 19);
    EXPECT_EQ(s.hint().row, 3);
    EXPECT_EQ(s.solution().milestone, 22);
    s.put("CavePirateCannon", "K2SO", "PickedUp");
    EXPECT_EQ(s.hint().milestone, 22);
}

TEST(HintRules, TheSolutionOfTheCannonHasASecondWordingWithoutItsRecord) {
    StoreBuilder s;
    s.doneThrough(18).room(kNowhere);
    const std::string without = s.solution().text;
    s.ensure("CavePirateCannon");
    EXPECT_NE(s.solution().text, without);
    EXPECT_EQ(s.solution().milestone, 19);
}

TEST(HintRules, ThePotatoBatteryOnTheTelevisionCompletesBothChainsWithoutACombination) {
    StoreBuilder s;
    s.doneThrough(30).room(kNowhere).put("JungleVikingTV", "Potatoes", "Attached").put("JungleVikingTV", "Wires", "Attached");
    s.drop("InvenPuzzle", "PotatoesWired");
    EXPECT_EQ(s.hint().milestone, 32);
    EXPECT_EQ(s.solution().milestone, 32);
}

TEST(HintRules, ThreeWiresOfFourKeepTheConsoleOpen) {
    StoreBuilder s;
    s.doneThrough(26).room(kNowhere).drop("SubmarineWirePuzzle", "solder_red");
    EXPECT_EQ(s.hint().milestone, 26);
}

// The dial's colours hint answers while no slot holds the word it names for that slot: phoenix in 00,
// dragon in 01, turtle in 02, tiger in 03. One such slot gives the comparing hint. The four discs stay
// placed throughout (two swapped at a time), so milestones 41 to 44 stay done.
TEST(HintRules, TheDialsColoursHintAnswersWhileNoSlotHoldsItsOwnWordForIt) {
    StoreBuilder s;
    s.doneThrough(45).room("JunkPuzzle").put(milestoneWrites()[45]).drop("JunkPuzzle", "Solved");
    std::map<std::string, std::string> slots = {
        {"Coin_Pos_00", "dragon"}, {"Coin_Pos_01", "turtle"}, {"Coin_Pos_02", "tiger"}, {"Coin_Pos_03", "phoenix"}};
    for (const auto& [slot, coin] : slots) s.put("JunkPuzzle", slot, coin);
    EXPECT_EQ(s.hint().milestone, 46);
    EXPECT_EQ(s.hint().row, 8) << "the dial not yet solved";
    auto swapped = [&](const std::string& a, const std::string& b) {
        StoreBuilder t(s.store());
        t.put("JunkPuzzle", a, slots[b]).put("JunkPuzzle", b, slots[a]);
        return t.hint();
    };
    // Each slot given its named word by a swap with the slot holding it: only that slot matches.
    EXPECT_EQ(swapped("Coin_Pos_00", "Coin_Pos_03").row, 9) << "phoenix in 00";
    EXPECT_EQ(swapped("Coin_Pos_01", "Coin_Pos_00").row, 9) << "dragon in 01";
    EXPECT_EQ(swapped("Coin_Pos_02", "Coin_Pos_01").row, 9) << "turtle in 02";
    EXPECT_EQ(swapped("Coin_Pos_03", "Coin_Pos_02").row, 9) << "tiger in 03";
    // Named words in other slots than their own change nothing.
    EXPECT_EQ(swapped("Coin_Pos_00", "Coin_Pos_02").row, 8);
}

TEST(HintRules, TheFirstUnseenDialClueDecidesInItsFixedOrder) {
    StoreBuilder s;
    s.doneThrough(45).room("SubmarineCaptains").put("JungleOracle", "SeenIt", "Yes").put("JunkTopDeck", "Scroll", "open");
    EXPECT_EQ(s.hint().table, "ChineseText05");
    EXPECT_EQ(s.hint().row, 1);
}

TEST(HintRules, TakingADiscBackOutMakesItsMilestoneTheFirstAgain) {
    StoreBuilder s;
    s.doneThrough(45).room(kNowhere).put("JunkPuzzle", "Coin_Pos_00", "empty");
    EXPECT_EQ(s.hint().milestone, 42);
    EXPECT_EQ(s.solution().milestone, 42);
}

TEST(HintRules, TheMonsterEatingItsThirdFoodHasNoHintInAnyRoom) {
    StoreBuilder s;
    s.doneThrough(58).put("CliffMonsterMonster", "Bananas", "Attached").put("CliffMonsterMonster", "Fish", "Attached").put(
        "CliffMonsterMonster", "Apple", "Attached");
    for (const char* r : {"CliffMonsterMonster", "CliffMonsterCave", "Lab"}) {
        s.room(r);
        EXPECT_EQ(s.hint().text, "No Hint at this time.") << r;
    }
}

TEST(HintRules, AnUnturnedMirrorLeavesTheRedCrystalDark) {
    StoreBuilder s;
    s.doneThrough(69).room("ChamberPrism").drop("ChamberPrism", "MirrorPos");
    EXPECT_EQ(s.hint().table, "RedSkullText01");
    s.put("ChamberPrism", "MirrorPos", 4);
    EXPECT_EQ(s.hint().table, "RedSkullText01");
    s.put("ChamberPrism", "MirrorPos", 2);
    EXPECT_EQ(s.hint().table, "RedSkullText02");
    s.put("ChamberPrism", "MirrorPos", "2");
    EXPECT_EQ(s.hint().table, "RedSkullText01") << "a position is stored as a number";
}

TEST(HintRules, TheSpacecraftConsoleWithTheDeviceStillAtTheDigGivesTheGeneralHint) {
    StoreBuilder s;
    s.doneThrough(81).drop("RavineDig", "Tricorder");
    s.room("SpaceShipConsole");
    const std::string inConsole = s.hint().text;
    s.room(kNowhere);
    EXPECT_EQ(s.hint().row, 7);
    EXPECT_EQ(s.hint().text, inConsole);
    EXPECT_NE(inConsole.find("console"), std::string::npos);
}

TEST(HintRules, FullLightGivesTheFinalHintEverywhereAndTheClosingText) {
    StoreBuilder s;
    s.doneThrough(89);
    for (const char* r : {"Chamber", "ChamberPrism", "Raft"}) {
        s.room(r);
        EXPECT_EQ(s.hint().text, "The portal...");
        EXPECT_EQ(s.solution().milestone, 90);
    }
    s.put("ChamberPrism", "MirrorPos", 3);
    EXPECT_EQ(s.hint().milestone, 89);
    EXPECT_EQ(s.solution().milestone, 89);
}

// ---------------------------------------------------------------------------------------------
// The answers the walkthroughs spell come from the puzzles' tables

TEST(Walkthroughs, SpellThePuzzlesOwnAnswers) {
    auto solutionAt = [](int m) {
        StoreBuilder s;
        s.doneThrough(m - 1).room(kNowhere);
        return s.solution().text;
    };
    for (const auto& q : freighterQueens()) EXPECT_NE(solutionAt(8).find(q), std::string::npos) << q;
    std::string word = hatchWord();
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_NE(solutionAt(16).find(word), std::string::npos) << word;
    for (const auto& a : coinDialAnswer()) {
        EXPECT_NE(solutionAt(46).find(std::string(a.coin) + " on the " + a.colour), std::string::npos) << a.coin;
    }
    for (const auto& p : sealDoorPictures()) EXPECT_NE(solutionAt(58).find(p), std::string::npos) << p;
    for (const auto& g : craftDoorGlyphs()) EXPECT_NE(solutionAt(81).find(g.letter), std::string::npos) << g.letter;
    for (const auto& c : spiralColours()) EXPECT_NE(solutionAt(88).find(c), std::string::npos) << c;
    for (int arm = 0; arm < 6; ++arm)
        EXPECT_NE(solutionAt(36).find(pointerArmBodies()[static_cast<std::size_t>(arm)] + " to " + std::to_string(pointerArmHour(arm))),
                  std::string::npos);
}

// The dial's walkthrough announces its order, clockwise from the top, and keeps it: the sections as
// they lie on the dial (00 right, 01 bottom, 02 left, 03 top), each with its beast and colour.
TEST(Walkthroughs, TheDialsPlacesComeClockwiseFromTheTop) {
    StoreBuilder s;
    s.doneThrough(45).room(kNowhere);
    const std::string text = s.solution().text;
    const auto place = [](DialSide side) {
        const DialSection& s = dialAnswerAt(side);
        return std::string("the ") + s.coin + " on the " + s.colour + " section at the " + dialSideName(side);
    };
    const std::string expected = "clockwise from the top, they read: " + place(DialSide::Top) + ", " + place(DialSide::Right) +
                                 ", " + place(DialSide::Bottom) + " and " + place(DialSide::Left) + ".";
    ASSERT_GE(text.size(), expected.size()) << text;
    EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
}

}  // namespace
}  // namespace vellorin::testing
