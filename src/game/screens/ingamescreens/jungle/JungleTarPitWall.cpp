/*
 * Shows the wall whose painted marks give away the settings of the freighter's helm, and registers
 * those marks as the clues to that puzzle. The marks' labels, the first two spoken readings and
 * the written solution all come from the helm's own sequence through shared helpers, so they
 * change along with it. The room keeps no puzzle state: a tap only makes the player speak.
 */
#include "screens/ingamescreens/jungle/JungleTarPitWall.hpp"

#include <cctype>

#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kSapLine = "The marks were painted with thick white tree sap.";
constexpr const char* kSymbolicLine = "The marks must be symbolic.";
constexpr const char* kBottomLine = "The line and the circle stand just as they do in the marks at the top.";

std::string readAloud(int step, const char* last) {
    // The reading comes from the helm's table, and the caller adds the ending. Only the first
    // letter is raised, as the text opens a sentence. The cast to unsigned char matters because
    // toupper is undefined for negative values other than EOF, which a plain char may hold.
    std::string s = helmMarksRead(step) + last;
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}
}  // namespace

// Four groups, one step of the helm each (upper left, upper right, middle left, middle right); each
// group is painted from right to left. The bottom marks are the lever and the wheel on their own.
const MediaPlan JungleTarPitWall::plan = [] {
    MediaPlan p;
    p.name = "JungleTarPitWall";
    p.title = "The painted wall";
    p.files = roomFiles("JungleTarPitWall", "jungleTarPitWall", {"jungleTarPitWall_bg.jpg"});
    p.pictures = {{"jungleTarPitWall_bg", {0, 0}, {800, 512}, "", "a rock wall painted with white marks"}};
    // The first four labels are made from steps 0 to 3 of the helm, in the order of the shapes'
    // numbers. The fifth is fixed text and belongs to no step.
    p.hotspots = {
        {"hit_pos_01", "", {{233, 69}, {262, 11}, {428, 29}, {419, 196}, {240, 198}}, helmMarksPainted(0)},
        {"hit_pos_02", "", {{465, 8}, {633, 58}, {628, 173}, {524, 216}, {455, 180}}, helmMarksPainted(1)},
        {"hit_pos_03", "", {{205, 264}, {244, 222}, {380, 243}, {399, 368}, {357, 401}, {222, 382}}, helmMarksPainted(2)},
        {"hit_pos_04", "", {{461, 247}, {668, 238}, {650, 396}, {444, 386}}, helmMarksPainted(3)},
        {"hit_pos_05", "", {{356, 425}, {388, 402}, {544, 423}, {535, 478}, {378, 487}}, "\u263C   \u22A2"},
    };
    p.clues = {"Each group of marks reads from right to left."};
    return p;
}();
static const bool kJungleTarPitWallPlan = PlanRegistry::add(JungleTarPitWall::plan);
// The helm's table is painted here, a group of marks for each of the lever's four stops.
static const bool kJungleTarPitWallHelmClues = PuzzleRegistry::add({
    "the freighter's helm",
    "FreighterWheel",
    [] {
        // Writes out the solution, one part for each step. Lever positions count from 0 in the
        // table but from 1 in the text, so position 0 with 2 turns to the left gives "at stop 1, 2
        // to the left".
        std::string s;
        for (const HelmStep& h : helmSequence())
            s += (s.empty() ? "" : "; ") + std::string("at stop ") + std::to_string(h.leverPosition + 1) + ", " +
                 std::to_string(h.turns) + (h.toTheLeft ? " to the left" : " to the right");
        return s;
    },
    [] {
        std::vector<PuzzleClue> groups;
        // Step 0 is tied to hit_pos_01 and step 3 to hit_pos_04. Each label function captures step
        // by value, since it can be called after the loop has ended.
        for (int step = 0; step < 4; ++step)
            groups.push_back({"JungleTarPitWall", ClueOn::HotspotLabel, "hit_pos_0" + std::to_string(step + 1), "",
                              [step] { return helmMarksPainted(step); }});
        return groups;
    }(),
    [] {
        auto other = helmSequence();
        // Turns of 1, 2 and 3 become 2, 3 and 1, so no step keeps its number, while lever position
        // and direction stay as they were. The change is made on a copy, not on the helm's own
        // table.
        for (HelmStep& h : other) h.turns = h.turns % 3 + 1;
        return holding<ClueOverride<std::array<HelmStep, 4>>>(helmSequenceTable(), other);
    },
});

void JungleTarPitWall::onLoadAssets() {
    setBackground("jungleTarPitWall_bg");
    CreatePosHits();
    addBackButton();
    ambient().LoadJungle_01(true, 999);
    markSeen();
}

void JungleTarPitWall::CreatePosHits() {
    hit_pos_01 = CreateHit("hit_pos_01");
    hit_pos_02 = CreateHit("hit_pos_02");
    hit_pos_03 = CreateHit("hit_pos_03");
    hit_pos_04 = CreateHit("hit_pos_04");
    hit_pos_05 = CreateHit("hit_pos_05");
}

void JungleTarPitWall::onTap(vel::Point p) {
    // The first two groups are read out from steps 0 and 1 of the helm. The other shapes get fixed
    // remarks that do not depend on the table.
    if (hits(hit_pos_01, p)) say(readAloud(0, " and... a sun?"));
    else if (hits(hit_pos_02, p)) say(readAloud(1, " and what might be a wheel."));
    else if (hits(hit_pos_03, p)) say(kSapLine);
    else if (hits(hit_pos_04, p)) say(kSymbolicLine);
    else if (hits(hit_pos_05, p)) say(kBottomLine);
}

VELLORIN_SCENE(JungleTarPitWall);

}  // namespace vellorin
