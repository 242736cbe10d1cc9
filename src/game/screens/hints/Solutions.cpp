// The solution chain: for the first unfinished milestone, the walkthrough that says exactly what to do.
// It never looks at the current room, and each milestone has one text (two give a second wording when
// their record is absent). Every answer a text spells is read from the puzzle's own table.
#include <optional>
#include <sstream>

#include "screens/hints/HintTables.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/chambers/ChambersShared.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/ingamescreens/junk/JunkShared.hpp"
#include "screens/ingamescreens/mountain/MountainShared.hpp"
#include "screens/ingamescreens/spacecraft/SpacecraftShared.hpp"
#include "screens/ingamescreens/submarine/SubmarineInside.hpp"

namespace vellorin::hints {

using namespace build;

namespace {

// Items joined in the way a sentence lists them: "a, b and c".
std::string listed(const std::vector<std::string>& parts) {
    // The separator depends on a part's place: none before the first, " and " before the last, ",
    // " before those between. The test for the first comes before the test for the last, so a lone
    // part, which is both, stands bare. Two parts give "a and b", and an empty list gives an empty
    // string, which would leave a gap in the sentence around it.
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return out;
}

// Only 1 and 2 have words of their own; 3 gives "3 times", and 0 would give "0 times".
std::string times(int n) { return n == 1 ? "once" : n == 2 ? "twice" : std::to_string(n) + " times"; }

// --- the answers, spelled from the puzzles' tables

std::string helmWalkthrough() {
    // The throttle's positions, as the freighter's helm names them: 0 points right, 2 left, 1 and 3 up.
    const auto lever = [](int p) { return p == 0 ? "pointing right" : p == 2 ? "pointing left" : "upright"; };
    // One phrase for each helm step, kept in the table's order because the order is part of the
    // answer. A step with lever position 2, one turn and toTheLeft set reads "throttle pointing
    // left, wheel once to the left". A lever position other than 0 or 2 reads as upright.
    std::vector<std::string> steps;
    for (const HelmStep& s : helmSequence())
        steps.push_back(std::string("throttle ") + lever(s.leverPosition) + ", wheel " + times(s.turns) + " to the " +
                        (s.toTheLeft ? "left" : "right"));
    // The steps come from helmSequence(), but the closing tap that brings the throttle back is
    // fixed text. If the helm stops needing that last tap, this sentence has to change by hand.
    return "On the freighter's bridge, work the helm in this order, tapping the throttle to move it on: " + listed(steps) +
           ". Then tap the throttle once more to bring it back; the tar pit's wall paints the same marks, read from right to left.";
}

// Follows the player's own chain of clues through three tables: queen to numeral by position,
// numeral to pirate and flag by a search in the flag book. A queen, her numeral and her flag share
// an index, and the rings of the lock are read in that same order.
std::string flagLockWalkthrough() {
    // The queens set the length of the walk, so lockNumerals() needs at least as many entries as
    // there are queens. The text says "three rings" outright; a change in the number of queens
    // means changing that word too.
    const auto queens = freighterQueens();
    std::vector<std::string> names, numerals, pirates, flags;
    for (std::size_t i = 0; i < queens.size(); ++i) {
        names.push_back(queens[i]);
        numerals.push_back(lockNumerals()[i]);
        // The whole book is searched with no stop at the first match, so a numeral has to stand
        // there exactly once. A missing one would leave the pirate and flag lists shorter than the
        // list of queens, and a repeated one would make them longer, and the sentence would no
        // longer pair them up.
        for (const auto& e : seaFlagBook())
            if (e.numeral == lockNumerals()[i]) {
                pirates.push_back(e.name);
                flags.push_back("the " + e.flag);
            }
    }
    return "The freighter's side names " + listed(names) + ". The book of great queens numbers them " + listed(numerals) +
           ", and in the book of sea flags those numerals belong to " + listed(pirates) +
           ". Turn the lock's three rings, in that order, to their flags: " + listed(flags) + ".";
}

// Spells the same word twice: with a capital as the submarine's name in the novel, and all in
// capitals as it is entered on the letter wheels. A word "abc" would give "Abc" and "ABC".
std::string hatchWordWalkthrough() {
    std::string word = hatchWord();
    std::string name = word;
    // Shifting by the distance from 'a' to 'A' works only for the lower-case letters a to z, and
    // the word must have at least one. A capital, digit or space in hatchWord() would turn into
    // some other character here and in the loop below.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    std::string upper;
    for (char ch : word) upper += static_cast<char>(ch - 'a' + 'A');
    return "The novel in the rowing boat on the far coast tells of the submarine " + name + ". Enter " + upper +
           " on the letter wheels of the hatch's security console, then press enter.";
}

// The lever settings come ready worded from leverPositionsInWords(), as one string covering both
// rows, so listed() is not needed here.
std::string powerWalkthrough() {
    return "Take the red lever from the junk's top deck and fit it into the gap of the submarine's power main. Then set the two rows "
           "of three levers as the symbols on the rock wall up the hill from the junk show: " +
           leverPositionsInWords() + ".";
}

// The colours are read out in the order of wireContacts(), and the text calls that order left to
// right. Sorting the table another way would make the answer wrong without any error.
std::string wiresWalkthrough() {
    std::vector<std::string> colours;
    for (const WireContact& c : wireContacts()) colours.push_back(c.colour);
    return "Slide the four wires at the top so that each meets the wire of its own colour below: from left to right, " +
           listed(colours) + ".";
}

// Pairs each pointer's heavenly body with its hour, both looked up by the same arm index. The
// table is walked backwards because the text promises longest to shortest, so the last arm in
// pointerArmBodies() has to be the longest.
std::string pointerWalkthrough() {
    std::vector<std::string> arms;
    // The counter is a signed int so that it can fall to -1 and end the loop; an unsigned one
    // would wrap round at 0 and the test would hold for ever. For six arms it runs from 5 down to
    // 0, and an empty table gives no passes.
    for (int arm = static_cast<int>(pointerArmBodies().size()) - 1; arm >= 0; --arm)
        arms.push_back(pointerArmBodies()[static_cast<std::size_t>(arm)] + " to " + std::to_string(pointerArmHour(arm)) + " o'clock");
    return "The old pages on the trireme's deck name a heavenly body for each pointer, and the submarine's sonar shows each body's "
           "hour. Turn the device's six pointers, from the longest to the shortest: " +
           listed(arms) + ".";
}

// Turns the dial's solution into four phrases, each naming a disc, the colour it belongs on and
// the side where both must stand.
std::string dialWalkthrough() {
    // Clockwise from the top.
    std::vector<std::string> order;
    // The sides are written out here rather than taken from the enum's own order, because the text
    // says "clockwise from the top". Changing this list changes what the player is told.
    for (DialSide side : {DialSide::Top, DialSide::Right, DialSide::Bottom, DialSide::Left}) {
        const DialSection& a = dialAnswerAt(side);
        order.push_back(std::string("the ") + a.coin + " on the " + a.colour + " section at the " + dialSideName(side));
    }
    return "The symbols on the stone beside the junk, read with the book from the submarine captain's cabin, give the four beasts "
           "clockwise, and each beast has its own colour somewhere on the island. On the cabinet's dial, pick a section with the "
           "rotor and step the centre to its colour, and set the discs so that, clockwise from the top, they read: " +
           listed(order) + ".";
}

// The pictures keep the order of sealDoorPictures(), which the text describes as bottom to top; a
// table kept from the top down would give the answer upside down.
std::string sealWalkthrough() {
    // The copy gives listed() the vector of strings it takes. Its two ends come from separate
    // calls, so both calls must refer to the same stored sequence.
    std::vector<std::string> pictures(sealDoorPictures().begin(), sealDoorPictures().end());
    return "Pry the front off the rock up the hill from the junk with the screwdriver and take the bronze seal. Set it into the "
           "socket of the door where the waterfall leaves the cliff, then turn the four stone discs until their pictures read, "
           "from bottom to top, as on the sea cave's painting: " +
           listed(pictures) + ".";
}

// A way to show `answer` on the wall's display with the lit stones, each tap multiplying, every step a
// number the display takes; none when there is none.
std::optional<std::vector<int>> stonesFor(const std::string& answer) {
    // The search goes by length: `ways` holds the tap sequences of the previous length that the
    // display accepted and that did not make the answer. It starts with one empty sequence, so the
    // first pass tries each stone by itself; starting with no sequence at all would find nothing.
    std::vector<std::vector<int>> ways = {{}};
    // Shorter sequences are tried first, so the result uses as few taps as possible, and ties go
    // to the stone listed earlier. With stones 2 and 3 and plain multiplying, "6" fails at length
    // 1, then {2, 2} makes 4 and {2, 3} is returned. Work grows with the power of the length: five
    // stones would mean up to 625 sequences in the fourth pass, which is why a limit matters.
    for (std::size_t len = 1; len <= 4; ++len) {
        std::vector<std::vector<int>> longer;
        for (const auto& w : ways)
            for (const auto& stone : temple::controlStones()) {
                // Only the stone numbers are kept, not the number they made, so the whole sequence
                // is played again from an empty display for each new stone. `combo` without a
                // value stands for that empty display.
                std::vector<int> next = w;
                next.push_back(stone.number);
                std::optional<std::string> combo;
                bool ok = true;
                for (int n : next) {
                    // The puzzle's own rule works out every tap, so the walkthrough follows
                    // whatever limits the display has instead of repeating them here.
                    const std::string made = temple::stoneRule(combo, n);
                    // A result equal to the number already shown is read as a refusal. The first
                    // tap is exempt, since nothing is shown before it.
                    if (combo && made == *combo) ok = false;  // the display refused the stone
                    combo = made;
                }
                // Dropping the sequence here also drops everything that would have grown from it,
                // so no later pass builds on a refused tap.
                if (!ok) continue;
                // `next` has at least one stone, so `combo` holds a value by now. The comparison
                // is between strings: the answer has to be spelled just as stoneRule() spells it,
                // leading zeros included.
                if (*combo == answer) return next;
                longer.push_back(next);
            }
        // Only the sequences just built go on to the next length. If all of them were refused the
        // list is empty, and the passes that remain do nothing.
        ways = std::move(longer);
    }
    // Four taps were not enough, or the display refused every way there. The caller has to check
    // for this before it reads the result.
    return std::nullopt;
}

// Builds two things from the temple's tables: the triangle written out row by row, and worked
// examples of tapping stones, found by searching with stonesFor(). The examples save the player
// from guessing how the display multiplies.
std::string pascalWalkthrough() {
    std::string rows;
    int row = -1;
    std::vector<std::string> examples;
    // A change of row number starts a new group, so the squares of one row must stand together in
    // the table. Squares in rows 0, 1, 1 with answers 1, 1, 1 give "1; 1 1". The starting value -1
    // matches no row counted from 0, so the first square opens a row.
    for (const auto& sq : temple::triangleSquares()) {
        if (sq.row != row) {
            // This has to run before `row` is updated: the -1 is what shows that no row has been
            // written yet and keeps a "; " off the front.
            rows += row < 0 ? "" : "; ";
            row = sq.row;
        } else {
            rows += " ";
        }
        // Going through a number and back drops leading zeros, so "006" would be written as 6. The
        // answer must begin with digits, since std::stoi throws on text it can't read.
        rows += std::to_string(std::stoi(sq.answer));
    }
    // Two of the wall's numbers worked out: the largest, and one made of two different stones.
    const auto& words = temple::numberWords();
    // Walks the number words from the end of the table and stops at two examples, so those near
    // the end are preferred. The order of numberWords() therefore decides which examples the
    // player sees.
    for (auto it = words.rbegin(); it != words.rend() && examples.size() < 2; ++it) {
        const auto stones = stonesFor(*it);
        // Words that can't be reached in four taps are passed over, and so are those that a single
        // stone makes, because they show nothing about multiplying. The empty result is tested
        // first, so size() is asked only of a real one.
        if (!stones || stones->size() < 2) continue;
        // With the answer 6 reached by stones 2 and 3, the example reads "6 is stone 2 then stone
        // 3".
        std::string e = std::to_string(std::stoi(*it)) + " is stone " + std::to_string(stones->front());
        for (std::size_t i = 1; i < stones->size(); ++i) e += " then stone " + std::to_string((*stones)[i]);
        examples.push_back(e);
    }
    return "The dots on the left of the triangle wall are prime numbers; on the right the orange dot joins them by multiplying. "
           "Fill the squares with the number triangle from the laboratory's computer, row by row from the top: " +
           rows + ". Tap lit stones to make a number, pick a square, then tap the display: " + listed(examples) + ".";
}

// The table's word "alien" is swapped for "elongated", the word step 68 uses when the player digs
// that skull up, so both texts speak of the same thing. Other names pass through unchanged.
std::string skullName(const std::string& word) { return word == "alien" ? "elongated" : word; }

// The niches are listed in the order of skullNicheOrder(), and each skull's name goes through
// skullName() so that the table's own word for the elongated one does not reach the player.
std::string skullsWalkthrough() {
    std::vector<std::string> places;
    for (const SkullNiche& n : skullNicheOrder()) places.push_back("the " + skullName(n.skull) + " skull in the " + n.place + " niche");
    return "Turn the mirror so that the light reaches the red crystal and go down into the red-lit wing. The triangle with three "
           "circles gives the skulls' places by the size of their brains: " +
           listed(places) + ".";
}

// The letters follow the order of craftDoorGlyphs(), which the text assigns to the wheels from
// left to right, one letter to a wheel.
std::string craftDoorWalkthrough() {
    std::vector<std::string> letters;
    for (const DoorGlyph& g : craftDoorGlyphs()) letters.push_back(g.letter);
    return "Free the hand bones at the ravine dig with the trowel and lay them on the door's panel. Point the device from the dig at "
           "the rock face: its symbols enclose letters on the longboat's television. Turn the door's five wheels, left to right, to "
           "the letters " +
           listed(letters) + ".";
}

// Both wordings spell the same turns from discSolution(); the flag changes only the sentence
// around them. Step 83 calls this twice and lets its rules choose between the results.
std::string discsWalkthrough(bool recordAbsent) {
    std::vector<std::string> turns;
    // The sign of `degrees` gives the direction and its size gives the number: -90 reads "90
    // degrees anticlockwise" and 90 reads "90 degrees clockwise". `disc` is an index into
    // craftDiscs() and has to lie within it, because the lookup is not checked.
    for (const DiscTurn& t : discSolution())
        turns.push_back("dial " + std::string(craftDiscs()[static_cast<std::size_t>(t.disc)].id) + " " +
                        std::to_string(t.degrees < 0 ? -t.degrees : t.degrees) + " degrees " +
                        (t.degrees < 0 ? "anticlockwise" : "clockwise"));
    const std::string order = listed(turns);
    if (recordAbsent)
        return "Turn the control screen's dials until every open circle overlaps another circle. As you find them, turn " + order + ".";
    // This wording counts the turns from the dials' first positions. A player who has already
    // moved some dials has to allow for that, or put them back first.
    return "Turn the control screen's dials until every open circle overlaps another circle. From the dials' first positions, in "
           "this order: " +
           order + ".";
}

// The colours are copied in the table's order, which the text reads from the centre outwards. As
// with the seal's pictures, both calls must refer to the same sequence.
std::string spiralWalkthrough() {
    std::vector<std::string> colours(spiralColours().begin(), spiralColours().end());
    return "Set the blue crystal in the pedestal, turn the mirror onto it and go up into the blue-lit wing. Tap the spiral's "
           "sections until they show the colours of the slime's molecules under the microscope, from the centre outwards: " +
           listed(colours) + ".";
}

// A milestone with one text: done when `done` holds, then milestone `next`.
void solution(Chain& c, int n, const char* step, std::vector<Test> done, int next, std::string text) {
    // Rule 1 leads on to the next milestone when its tests pass. Rule 2 has no tests, so it
    // catches what is left and gives the text; it has to stay second or it would hide the first.
    // Milestones with more than one way forward can't use this helper and write out their own
    // rules below.
    c.step({n, step, {{1, std::move(done), go(next)}, {2, {}, std::move(text)}}});
}

}  // namespace

// All the texts are built during this call, including the search for stone examples, so the
// puzzles' tables must be ready before it runs. Each milestone names its successor by number, so
// inserting one means changing the links on both sides. A test should stay true once it has been
// met: a value that changes later would bring an old solution back, which is why some steps below
// accept more than one state.
void addSolutions(Chain& c) {
    // Every step below closes with a rule that has no tests and carries a text, so a player who
    // stops at any milestone gets that milestone's own words and not this line.
    c.fallback = "No Solution at this time.";
    solution(c, 1, "RaftSolution", {set("Raft", "Door")}, 2,
             "Open the box on the raft and take the handle. Fit it on the semicircular fitting beside the door, then tap to open the door.");
    solution(c, 2, "FreighterPullerSolutions", {eq("FreighterWheel", "Puller", "Attached")}, 3,
             "Take the brass lever from the navigator's table inside the freighter and fit it on the ship's throttle upstairs, beside the wheel.");
    solution(c, 3, "FreighterWheelSolution", {eq("FreighterWheel", "Solved", "Yes")}, 4, helmWalkthrough());
    solution(c, 4, "CoastCaveBoxSolution", {set("CoastCaveBox", "Stone")}, 5,
             "Take the ornamental medallion from the first of the freighter crew's lockers, set it on the small box in the sea cave, "
             "open the box and take the red stone inside.");
    // Both eyes need a stone: the first comes from the box in step 4, the second from beside the
    // buoy. The test is on the solved Moai, so picking up the second stone does not finish the
    // step.
    solution(c, 5, "MoaiSolution", {eq("CoastMoaiEyes", "Solved", "Yes")}, 6,
             "Take the red stone lying beside the buoy, then set both red stones in the eyes of the Moai.");
    solution(c, 6, "JungleStumpSolution", {eq("JungleStumpPuzzle", "PirateDisc", "PickedUp")}, 7,
             "Set the wooden disc from the Moai's mouth in the centre of the stump's rings, turn the rings until their notches line up "
             "with the mark, and take the metal disc inside.");
    // The step is done when the door has its third part, however it got there: the text allows the
    // cylinder and disc to go in one by one or already joined.
    solution(c, 7, "CoastCaveDoorOneSolution", {eq("CoastCaveCombo", "Third", "Attached")}, 8,
             "Put the cylinder from the freighter's safe into the slot of the sea cave's door and the stump's metal disc into its empty "
             "ring, or join the two in the inventory first and put them in together.");
    solution(c, 8, "CoastCaveDoorTwoSolution", {eq("CoastCaveCombo", "Solved", "Yes")}, 9, flagLockWalkthrough());
    // The Fire field holds one value at a time, so once the fire burns it no longer says
    // LogsAndSticks. Without rule 2 a player with a lit fire would be sent to gather logs again;
    // with it the chain skips the sparking stones and the lighting, and goes on at step 12.
    c.step({9, "CoastCaveFireSolutionOne", {
        {1, {eq("CoastCave", "Fire", "LogsAndSticks")}, go(10)},
        {2, {eq("CoastCave", "Fire", "Lit")}, go(12)},
        {3, {}, "Take the logs beside the Moai and the sticks on the ledge above the freighter, and lay both in the sea cave's fire pit."},
    }});
    solution(c, 10, "CoastCaveFireSolutionTwo", {eq("InvenPuzzle", "flintAndMarcasite", "yes")}, 11,
             "Take the black flint among the bones and the geode in the corridor of the cave, and combine them in the inventory.");
    solution(c, 11, "FireSolution", {eq("CoastCave", "Fire", "Lit")}, 12, "Light the fire in the sea cave with the sparking stones.");
    solution(c, 12, "TorchSolution", {eq("JungleTarPitPit", "TarTorch", "Yes")}, 13,
             "Take the petrified stick in the tar pit and the strip of canvas hanging from the tree nearby, combine them into a torch and "
             "dip it into the tar.");
    solution(c, 13, "CaveCorridorSolution", {eq("CaveCorridor", "Torch", "Attached")}, 14,
             "Light the tarred torch at the fire in the sea cave and set it in the cave's dark corridor.");
    // The planks are recorded in two fields, and both are tested. With only one in place the
    // player still reads the full text about both.
    solution(c, 14, "TarPitPlankSolution", {eq("JungleTarPitPit", "PlankClose", "Attached"), eq("JungleTarPitPit", "PlankFar", "Attached")}, 15,
             "Take the two planks by the anchor and the barrels in the pirate cave and lay each on the rocks in the tar pit.");
    // Only the card is tested. The ladder is in the text because it is needed on the way, but
    // setting it up does not finish the milestone.
    solution(c, 15, "SubLadderSolution", {eq("SubmarineHatchPuzzle", "Card", "Attached")}, 16,
             "Take the card on the cliff above the waterfall and the ladder in the trireme below. Set the ladder against the buried "
             "submarine's wing and put the card into the hatch's security console.");
    // This record spells its value "yes", while many others use "Yes". The strings here must match
    // what each puzzle writes, so they should not be made uniform in this table alone.
    solution(c, 16, "SubCodeSolution", {eq("SubmarineHatchPuzzle", "Solved", "yes")}, 17, hatchWordWalkthrough());
    solution(c, 17, "SubmarineHatchSolution", {eq("SubmarineInterior", "Rope", "Attached")}, 18,
             "Open the hatch in the floor of the submarine's bridge and tie the rope from the trireme to the pipes beside it.");
    solution(c, 18, "SubPowerSolution", {eq("SubmarinePowerMain", "Solved", "Yes")}, 19, powerWalkthrough());
    // Powder moves through states like the fire in step 9: Added goes on to the small torch, while
    // Spent means the shot is over and jumps to step 22. Without rule 2 a player who had fired
    // would be told to load again. Rules 3 and 4 differ only in "again", which is left out when
    // the cannon has no record yet.
    c.step({19, "CannonLoadSolution", {
        {1, {eq("CavePirateCannon", "Powder", "Added")}, go(20)},
        {2, {eq("CavePirateCannon", "Powder", "Spent")}, go(22)},
        {3, {absent("CavePirateCannon")},
         "Open the overturned barrel on the galleon's deck to release the black powder, take some and load it into the breech of "
         "the cannon on the upper deck."},
        {4, {}, "Open the overturned barrel on the galleon's deck to release the black powder, take some and load it into the breech "
                "of the cannon on the upper deck again."},
    }});
    // The small torch can be lit at two fires, and each notes it in its own record. Two rules with
    // the same target make an "or"; putting both tests in one rule would ask for both.
    c.step({20, "SmallTorchSolution", {
        {1, {eq("CaveCorridor", "CannonTorch", "Yes")}, go(21)},
        {2, {eq("CoastCave", "CannonTorch", "Yes")}, go(21)},
        {3, {}, "Take the small torch from the galleon's deck and light it at the burning torch in the cave's corridor or at the fire "
                "in the sea cave."},
    }});
    solution(c, 21, "LightCannonHints", {eq("CavePirateCannon", "K2SO", "PickedUp")}, 22,
             "Close the breech, light the cannon's fuse with the burning small torch and take the white powder left inside.");
    // The test looks at the unlocked hatch and not at a mixture in the inventory, because the
    // powder and vinegar can also meet on the hatch itself.
    solution(c, 22, "FreighterHatchSolution", {eq("RavineFreighterHatch", "Hatch", "Unlocked")}, 23,
             "Combine the vinegar found beside the galleon with the white powder and pour the solvent on the freighter's rusted deck "
             "hatch. You can also spread the powder on the hatch first and pour the vinegar over it.");
    solution(c, 23, "BlowtorchSolution", {eq("FreighterOil", "BlowTorchLit", "Yes")}, 24,
             "Take the empty blowtorch in the submarine's torpedo bay. In the freighter's lower level set up the ladder below the "
             "barrels, open the one that is not empty and fill the blowtorch.");
    solution(c, 24, "FreighterWallSolution", {eq("FreighterWall", "Door", "open")}, 25,
             "Cut the corroded wall of the freighter's lower deck with the lit blowtorch and push the metal out.");
    solution(c, 25, "SubConsoleSol", {eq("HeroBoatSteering", "Screwdriver", "PickedUp"), eq("SubmarineConsole", "PanelUnlocked", "yes")}, 26,
             "Take the screwdriver beside the wheel of the yacht and open the panel of the submarine's navigation console with it.");
    // One test for each soldered wire, so the step ends only with the fourth. It must come before
    // step 27, which asks the player to slide these same wires to their colours.
    solution(c, 26, "SubmarineWiresSolution",
             {eq("SubmarineWirePuzzle", "solder_blue", "Attached"), eq("SubmarineWirePuzzle", "solder_green", "Attached"),
              eq("SubmarineWirePuzzle", "solder_red", "Attached"), eq("SubmarineWirePuzzle", "solder_yellow", "Attached")},
             27, "Take the soldering iron from the laboratory's desk and repair the four wires inside the submarine's console.");
    solution(c, 27, "ConsoleWireSolve", {eq("SubmarineWirePuzzle", "Solved", "Yes")}, 28, wiresWalkthrough());
    solution(c, 28, "SubmarineDoorSolution", {set("SubmarineInterior", "Door")}, 29,
             "Pull the console's lever to restore full power, then open the door of the submarine's bridge.");
    solution(c, 29, "WrenchSolution", {eq("CoastBuoy", "SolarPanels", "PickedUp")}, 30,
             "Take the wrench from the floor of the torpedo bay and remove the buoy's solar panels with it.");
    solution(c, 30, "WireCutterSolution", {eq("CoastBuoy", "Wires", "PickedUp")}, 31,
             "Take the wire cutters from behind the vent in the submarine captain's cabin and cut the buoy's wires.");
    // The wires cut from the buoy in step 30 are half of this battery. The potatoes and the wires
    // are recorded apart on the television, and both have to be there.
    solution(c, 31, "JunkPotatoSol", {eq("JungleVikingTV", "Potatoes", "Attached"), eq("JungleVikingTV", "Wires", "Attached")}, 32,
             "Take the potatoes from the cabinet in the junk, combine them with the buoy's wires into a battery and connect it to the "
             "television on the longboat.");
    solution(c, 32, "VikingTrunkSol", {eq("JungleVikingTrunk", "Handle", "PickedUp")}, 33,
             "Take the key in the diving helmet on the far coast, unlock the trunk on the longboat's deck and take the brass pointer.");
    solution(c, 33, "JungleEnclaveWallSol", {eq("JungleEnclaveWall", "Arm", "PickedUp")}, 34,
             "Take the brass pointer on the rock shelf up the hill by the junk.");
    solution(c, 34, "VikingBallSol", {eq("JungleVikingTV", "Ball", "PickedUp")}, 35,
             "Open the front of the powered television on the longboat and take the small marble ball inside.");
    // Steps 32 to 34 bring the two pointers and the ball together, and this one needs all three in
    // place. Setting the pointers to their hours is left to step 36.
    solution(c, 35, "TriemeDeviceSolOne",
             {eq("TriremeDevice", "Ball", "Attached"), eq("TriremeDevice", "Mars", "Attached"), eq("TriremeDevice", "Sun", "Attached")}, 36,
             "Set the two brass pointers and the marble ball on the device inside the trireme.");
    solution(c, 36, "TriremeDeviceSolTwo", {eq("TriremeDevice", "Solved", "Yes")}, 37, pointerWalkthrough());
    solution(c, 37, "SubCaptainsCoinSol", {eq("SubmarineCaptainsBed", "Coin", "PickedUp")}, 38,
             "Take the disc under the pillow on the bed in the submarine captain's cabin.");
    solution(c, 38, "CavePirateCoinSol", {eq("CavePirateDitch", "Coin", "PickedUp")}, 39,
             "Dig with the yacht's shovel where an X is drawn in the sand beside the galleon, and take the disc.");
    solution(c, 39, "CoinJunkHint", {eq("JunkTopDeck", "Coin", "PickedUp")}, 40, "Take the tiger disc hanging from the mast on the junk's upper deck.");
    solution(c, 40, "TriremeCoinSol", {eq("TriremeDevice", "Coin", "PickedUp")}, 41, "Take the turtle disc from inside the trireme's device.");
    // The record must exist and the disc must be placed. The test names the beast but no slot, so
    // any slot will do here and in the next three steps; the right places matter first in step 46,
    // when the whole dial has to be solved.
    solution(c, 41, "ChinesePuzzleTigerSol", {present("JunkPuzzle"), discPlaced("tiger")}, 42,
             "Put the tiger disc into one of the slots of the dial on the cabinet in the junk's lower level.");
    solution(c, 42, "PlaceDragonCoinSol", {present("JunkPuzzle"), discPlaced("dragon")}, 43,
             "Put the dragon disc into one of the slots of the dial on the cabinet in the junk's lower level.");
    solution(c, 43, "PlacePhoenixCoinSol", {present("JunkPuzzle"), discPlaced("phoenix")}, 44,
             "Put the phoenix disc into one of the slots of the dial on the cabinet in the junk's lower level.");
    solution(c, 44, "PlaceTurtleCoinSol", {present("JunkPuzzle"), discPlaced("turtle")}, 45,
             "Put the turtle disc into one of the slots of the dial on the cabinet in the junk's lower level.");
    solution(c, 45, "PirateDoorSol", {eq("CavePirateTopDeck", "DoorUnlocked", "Yes")}, 46,
             "Take the key beside the drone crashed behind the freighter: it unlocks the door on the galleon's upper deck.");
    // The four discs are in their slots by now, so this text deals only with arranging them. Its
    // test is the solved cabinet, whose lower-level contents step 49 then sends the player to
    // collect.
    solution(c, 46, "ChinesePuzzleSolveSol", {eq("JunkPuzzle", "Solved", "Yes")}, 47, dialWalkthrough());
    solution(c, 47, "DigDragonBallSol", {eq("MountainDigExcavate", "DragonBall", "PickedUp")}, 48,
             "Take the pick-axe in the pirate captain's cabin, break the stone sphere out of the sediment wall at the mountain "
             "excavation and take it.");
    solution(c, 48, "JungleEnclaveBallSol", {eq("JungleEnclaveWall", "Dragonball", "PickedUp")}, 49,
             "Climb the hill beside the junk and take the stone sphere on the rock shelf at the top.");
    solution(c, 49, "JunkDragonBallSol", {eq("JunkInterior", "DragonBall", "PickedUp")}, 50,
             "Take the stone sphere with three dots from the cabinet in the junk's lower level.");
    solution(c, 50, "LedgeDragonBallSol", {eq("MountainLedge", "DragonBall", "PickedUp")}, 51,
             "Take the stone sphere on the pedestal of the ledge beside the mountain cave.");
    solution(c, 51, "BananaSol", {eq("JungleBananas", "Bananas", "PickedUp")}, 52,
             "Take the harpoon from the floor of the pirate captain's cabin and knock down the bananas near the longboat with it.");
    solution(c, 52, "BirdCageSol", {eq("CavePirateBirdCage", "Coin", "PickedUp")}, 53,
             "Take the needle of the compass on the freighter's table. On the galleon's upper level, turn the steering wheel on the "
             "right to bring out the bird cage, pick its lock with the needle and take the coin inside.");
    solution(c, 53, "CouchCoinSol", {eq("PirateCaptainsCouch", "Coin", "PickedUp")}, 54,
             "Lift the cushions of the couch in the pirate captain's cabin and take the coin under the right-hand ones.");
    // Both coins are needed for the skull's eyes, from steps 52 and 53. The hammer taken here is
    // what opens the barrels in step 55 and the wooden box in step 77.
    solution(c, 54, "PirateChestSol", {eq("CavePirateChest", "Hammer", "PickedUp")}, 55,
             "Set the two ancient coins, from the bird cage and the couch, in the eyes of the skull on the chest, open the chest and "
             "take the hammer.");
    solution(c, 55, "AppleSol", {eq("CavePirateBarrels", "Apple", "PickedUp")}, 56,
             "Pull the nails out of the barrels in the pirate cave with the hammer and take the green apple inside.");
    solution(c, 56, "FishSol", {eq("TriremeDeck", "Fish", "PickedUp")}, 57, "Take the fish skeleton on the trireme's deck.");
    // The trunk's state is compared with the string "4", not with a number as in the mirror's test
    // of step 89. Lower states count as unfinished, so a half-sawn trunk keeps this text.
    solution(c, 57, "CliffTreeHint", {eq("FarCoastCliff", "TrunkState", "4")}, 58,
             "Saw the trunk of the tree on the overlook above the waterfall with the jaw bone from the bone pile in the sea cave until "
             "it falls and reaches the opening where the waterfall comes out.");
    solution(c, 58, "SealSol", {eq("CliffCavePuzzle", "Solved", "Yes")}, 59, sealWalkthrough());
    // Brings together the bananas of step 51, the apple of step 55 and the fish of step 56. The
    // step ends when the sphere is taken, not when the food is laid down, and step 61 needs that
    // sphere.
    solution(c, 59, "FeedTheBeastSol", {eq("CliffMonsterMonster", "DragonBall", "PickedUp")}, 60,
             "Leave the bananas, the fish skeleton and the green apple on the rock floor before the monster's lair in the cave above "
             "the waterfall. It hands over the stone sphere with seven dots.");
    // The spheres gathered earlier are set in two groups, one for each side of the cave, because
    // each side keeps its own record. One, two and three go here; five and seven follow in step
    // 61.
    solution(c, 60, "TempleLeftPlaceSol",
             {eq("TempleTunnelLeft", "BallOne", "Attached"), eq("TempleTunnelLeft", "BallTwo", "Attached"),
              eq("TempleTunnelLeft", "BallThree", "Attached")},
             61, "Set the stone spheres with one, two and three dots into the three matching holes on the left side of the geometric cave.");
    solution(c, 61, "TempleRightPlaceSol", {eq("TempleTunnelRight", "BallFive", "Attached"), eq("TempleTunnelRight", "BallSeven", "Attached")}, 62,
             "Set the stone spheres with five and seven dots into the two matching holes on the right side of the geometric cave.");
    solution(c, 62, "TarRoofSol", {eq("RavineRoof", "Tar", "Attached")}, 63,
             "Fill the wooden bucket from beside the galleon's broken cannon with tar at the pit, set the ladder against the house in "
             "the ravine, climb up and spread the tar on the roof.");
    // The panels were taken off the buoy back in step 29 and are held until now. The tar of step
    // 62 has to be on the roof first, since they are set into it.
    solution(c, 63, "SolarRoofSol", {eq("RavineRoof", "SolarPanels", "Attached")}, 64, "Set the buoy's solar panels into the tar on the roof.");
    solution(c, 64, "PascalSol", {eq("TemplePascal", "Solved", "Yes")}, 65, pascalWalkthrough());
    solution(c, 65, "MirrorSol", {eq("ChamberPrism", "Mirror", "Attached")}, 66,
             "Bring the broken mirror from the monster's cave to the pedestal in the middle of the geometric chamber and set it into "
             "the beam of light.");
    solution(c, 66, "HominidSkullSol", {eq("MountainDigExcavate", "Hominid", "PickedUp")}, 67,
             "Free the skull in the excavation's sediment wall with the sculptor's tools from the pirate captain's table, and take it.");
    solution(c, 67, "PirateSkullSol", {eq("PirateCaptainsTable", "Skull", "PickedUp")}, 68,
             "Take the skull on the table in the pirate captain's cabin.");
    solution(c, 68, "AlienSkullSol", {eq("RavineDig", "Skull", "PickedUp")}, 69,
             "Take the trowel from the mountain excavation to the dig below, clear the soil off the elongated skull and take it.");
    solution(c, 69, "RedCrystalHint", {eq("ChamberPrism", "Red", "Attached")}, 70,
             "Break the red crystal out of the wall of the cave above the waterfall with the pick-axe and set it in one of the holes "
             "of the pedestal.");
    solution(c, 70, "RedSkullSol", {eq("ChamberRedSkulls", "Solved", "Yes")}, 71, skullsWalkthrough());
    solution(c, 71, "SlideSol", {eq("InvenPuzzle", "SlideMade", "yes")}, 72,
             "With the red crystal lit, press the glowing green triangle in the skull chamber, take some of the slime that oozes out "
             "and combine it with the piece of glass from the freighter's upper level.");
    solution(c, 72, "MircoscopeSol", {eq("LabMicroscope", "Analyzed", "Yes")}, 73,
             "Switch on the machine in the laboratory's corner, lay the slide on the microscope, look through the viewfinder and press "
             "its analyse button.");
    solution(c, 73, "AttachSatelliteSol", {eq("RavineRoof", "SatDish", "Attached")}, 74,
             "Take the small satellite dish from the drone's nose, climb onto the laboratory's roof and connect it to the wires of the "
             "vertical tube.");
    // Two tests, because a disk in the machine is not enough: the files must have been written as
    // well. The text follows the order this needs, with the disk going to the computer first, then
    // out again and into the corner machine.
    solution(c, 74, "UploadAlgoSol", {eq("LabEquipment", "Disk", "Attached"), eq("LabComputer", "Files", "Written")}, 75,
             "Insert the floppy disk from beside the submarine captain's computer into the laboratory's computer tower, open the "
             "computer's program and write to the disk. Eject it by tapping the tower twice, take it and insert it into the machine in "
             "the corner.");
    solution(c, 75, "CleanHoseSol", {eq("InvenPuzzle", "HoseCleaned", "yes")}, 76,
             "Open the left cover of the plane's fuselage in the ravine, take the dirty green hose and clean it with the rubbing alcohol "
             "from the laboratory's medicine cabinet.");
    solution(c, 76, "AttachHoseSol", {eq("LabEquipment", "Hose", "Attached")}, 77,
             "Attach the clean hose to the output valve of the corner machine, to join it to the printer.");
    solution(c, 77, "MarbleSol", {eq("LabPrinter", "Stone", "Attached")}, 78,
             "Open the wooden box at the mountain excavation with the hammer, take the five-sided piece of petrified wood and set it on "
             "the printer's right surface.");
    solution(c, 78, "AddMushroomSol", {eq("LabDeskDetail", "Mortar", "PickedUp")}, 79,
             "Take the purple flower, the mushroom beside the stump, and the gourd and the pestle beside the canoe. Fill the gourd with "
             "water in one of the caves, put the water, the mushroom and the flower into the laboratory's bowl, grind them with the "
             "pestle and take the mixture.");
    solution(c, 79, "PourGooSol", {eq("LabPrinter", "Goo", "Attached")}, 80, "Pour the mixture into the glass bowl on the printer.");
    solution(c, 80, "PrinterSol", {eq("LabPrinter", "Crystal", "PickedUp")}, 81,
             "Press print on the corner machine, wait for the printer and take the green crystal.");
    solution(c, 81, "SpaceDoorSol", {eq("SpaceShipDoorPuzzle", "Solved", "Yes")}, 82, craftDoorWalkthrough());
    solution(c, 82, "SpaceShipConsoleSol", {eq("SpaceShipConsole", "Tricorder", "Attached")}, 83,
             "Set the sensor device from the dig into the hole at the centre of the craft's console.");
    // Both wordings are spelled here in advance, and the state of the record picks one. Rule 2
    // must stand before rule 3, which has no tests and would otherwise be reached first.
    c.step({83, "SpaceShipPuzzleSol", {
        {1, {eq("SpaceShipPuzzle", "Solved", "Yes")}, go(84)},
        {2, {absent("SpaceShipPuzzle")}, discsWalkthrough(true)},
        {3, {}, discsWalkthrough(false)},
    }});
    // Uses the same record as step 83 but another field: Solved is for the dials, Unlocked for the
    // marks and switch that follow. A player can therefore have the first without the second.
    solution(c, 84, "SpaceShipOvenOnSol", {eq("SpaceShipPuzzle", "Unlocked", "Yes")}, 85,
             "On the control screen's page with the craft's picture, press its three marks; then, on the page with the switch, close "
             "the switch.");
    solution(c, 85, "SpaceShipOvenUseSol", {eq("SpaceShipOven", "Plasma", "PickedUp")}, 86,
             "Put the iridium bar from the pirate chest into the machine at the rear of the craft and close its lid. Switch on both "
             "discs of the left panel, press the disc on the right to run it, and take the living metal.");
    solution(c, 86, "GreenCrystalSol", {eq("ChamberGreen", "Crystal", "PickedUp")}, 87,
             "Set the green crystal in the pedestal, turn the mirror onto it, go up into the green-lit wing and lay the living metal on "
             "the surface etched with the tree. Take the blue crystal that grows.");
    solution(c, 87, "NautilusAttach", {eq("ChamberBlueNautilus", "Shell", "Attached")}, 88,
             "Set the nautilus shell from the skeleton by the sea cave into the grooved stone of the uppermost chamber.");
    solution(c, 88, "ChamberBlueHint", {eq("ChamberBlueNautilus", "Solved", "Yes")}, 89, spiralWalkthrough());
    // The mirror can be turned again after the crystal is in place, so its position is tested
    // along with it; turning it away brings this text back. The red, green and blue crystals were
    // set in steps 69, 86 and 88, which is why the text can speak of the last free hole.
    solution(c, 89, "WhiteCrystalSol", {eq("ChamberPrism", "White", "Attached"), num("ChamberPrism", "MirrorPos", {kFullLightPosition})}, 90,
             "Take the white crystal from the uppermost chamber, set it in the last free hole of the pedestal and turn the mirror until "
             "all the crystals are lit.");
    // The end of the chain: its single rule has no tests and leads nowhere, so a player who has
    // finished everything reads this text each time.
    c.step({90, "FinalSolution", {
        {1, {}, "There is nothing left to solve. The portal in the great chamber is open: step through it."},
    }});
}

}  // namespace vellorin::hints
