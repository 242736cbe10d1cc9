/*
 * Shows the green chamber and answers taps in it. build picks lit or dark pictures by the green
 * light, then reads the carved stone's record: the metal tube shows once it is attached, and the
 * crystal cluster once the stone is solved. onTap goes from the most specific outline to the
 * widest and either opens the close-up, hands over to CrystalHandler or speaks a line. The light
 * is read once on entry and holds for the whole visit.
 */
#include "screens/ingamescreens/chambers/ChamberGreen.hpp"

#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kSmoothLine = "A smooth surface on the cave wall.";
constexpr const char* kChamberGreenSmallerCrystalsLine = "Smaller crystals go on growing out of the rock.";
// Each of these four lists has two lines, the number PhraseCounter is made with. A list of another
// length needs the counter changed too.
constexpr const char* kDarkGrowthLines[] = {
    "A group of balls clusters around a single shape.",
    "The spheres look like bacteria, or some other simple form of life.",
};
constexpr const char* kLitGrowthLines[] = {
    "In the green light the spheres almost seem to move.",
    "The shapes undulate like waves.",
};
constexpr const char* kDarkRoomLines[] = {
    "Five-sided surfaces everywhere.",
    "The whole chamber seems built of ever smaller pieces.",
};
constexpr const char* kLitRoomLines[] = {
    "I can feel an echoing resonance through the walls.",
    "This place is creepy.",
};
constexpr double kChamberGreenSongAfter = 1.5;
}  // namespace

const MediaPlan ChamberGreen::plan = [] {
    MediaPlan p;
    p.name = "ChamberGreen";
    p.title = "The green chamber";
    p.names = {"green chamber", "green-lit wing", "green wing"};
    p.files = roomFiles("ChamberGreen", "chamberGreen",
                        {"ChamberGreen_Sprite_02.jpg", "ChamberGreen_Sprite_02.xml", "ChamberGreen_Sprite.atf",
                         "ChamberGreen_Sprite.xml"});
    const std::string s1 = "ChamberGreen_Sprite_02", s2 = "ChamberGreen_Sprite";
    p.pictures = {
        {"chamberGreen_bg", {0, 0}, {800, 512}, s1, "a chamber of many-sided forms; a great carved stone"},
        {"chamberGreen_bg_lit", {0, 0}, {800, 512}, s1, "the chamber in green light"},
        // The cluster grows out of the wall and answers as it: its words keep to its foot, below the
        // crystal and the narration bar's reach.
        [&s2] {
            // The words name the wall's hotspot, because a tap on the cluster is answered by that
            // outline.
            PlanPicture c = wordsNaming({"blue_green", {420, 53}, {220, 210}, s2, "a cluster of blue crystals, green light"}, {"hit_crystals"});
            // With the picture at (420, 53) this is x 475 to 585 and y 211 to 241 on the stage.
            // The crystal's box ends at y 211, where the words begin, and the wall's outline
            // reaches down to 242.
            c.wordsIn = {55, 158, 110, 30};
            return c;
        }(),
        [&s2] {
            // The same place and size as the lit version, so the light changes the picture and
            // nothing moves.
            PlanPicture c = wordsNaming({"blue_white", {420, 53}, {220, 210}, s2, "a cluster of blue crystals"}, {"hit_crystals"});
            c.wordsIn = {55, 158, 110, 30};
            return c;
        }(),
        {"crystal", {513, 131}, {60, 80}, s2, "the blue crystal"},
        {"tree_tube_green", {241, 269}, {60, 35}, s2, "metal tube, green light"},
        {"tree_tube_white", {241, 269}, {60, 35}, s2, "metal tube"},
        {"tree_sparks", {132, 289}, {220, 90}, s2, "sparks"},
    };
    // In the order a tap tests them.
    p.hotspots = {
        {"hit_tree", "", {{100, 330}, {170, 260}, {300, 250}, {366, 300}, {340, 391}, {130, 391}}, "the carved stone"},
        {"hit_crystals", "", boxOutline(453, 95, 603, 242, 0.25f), "the wall"},
        {"hit_growth", "", {{0, 300}, {200, 284}, {465, 330}, {440, 504}, {0, 504}}, "forms on the floor"},
        {"hit_room", "", {{47, 60}, {200, 0}, {600, 0}, {772, 80}, {772, 360}, {47, 360}}, "the chamber"},
    };
    return p;
}();
static const bool kChamberGreenPlan = PlanRegistry::add(ChamberGreen::plan);

void ChamberGreen::build() {
    ItIsLit = light().lit(Colour::Green);
    setBackground(ItIsLit ? "chamberGreen_bg_lit" : "chamberGreen_bg");
    // Created hidden, as are the three below; what the close-up recorded decides which of them
    // appear.
    blue_crystals = picture(ItIsLit ? "blue_green" : "blue_white", false);
    crystal = picture("crystal", false);
    tube = picture(ItIsLit ? "tree_tube_green" : "tree_tube_white", false);
    sparks = picture("tree_sparks", false);
    unsmoothed({blue_crystals.get(), crystal.get(), tube.get(), sparks.get()});

    // Independent of the light and of the solution: metal laid on the stone in the dark is seen
    // from here too.
    tube->visible = recordIs("ChamberGreenTree", "Plasma", "Attached");
    if (recordIs("ChamberGreenTree", "Solved", "Yes")) {
        // The sparks need both the solved stone and the green light, while the crystals below need
        // only the solved stone.
        sparks->visible = ItIsLit;
        ItIsBlue = true;
        showOrGrowCrystals("Blue", *blue_crystals, *crystal);
    }

    hit_room = CreateHit("hit_room");
    hit_growth = CreateHit("hit_growth");
    hit_crystals = CreateHit("hit_crystals");
    hit_tree = CreateHit("hit_tree");
    addBackButton();
    // A first visit in the dark starts no song here.
    if (ItIsLit) firstVisitSong(kChamberGreenSongAfter, [&m = music()] { m.LoadSubBop(true, 2); });
}

void ChamberGreen::onTap(vel::Point p) {
    // The outlines overlap: a tap at (200, 350) lies in the carved stone, the forms on the floor
    // and the chamber at once. The stone is tested first so that its close-up can be reached
    // there, and the chamber last because it would take taps meant for the others.
    if (hits(hit_tree, p)) {
        leaveFor("ChamberGreenTree");
    } else if (hits(hit_crystals, p)) {
        if (ItIsBlue) CrystalHandler();
        else say(kSmoothLine);
    } else if (hits(hit_growth, p)) {
        // One counter serves the floor and the chamber, so looks at either count for both.
        say(PhraseCounter.next(ItIsLit ? kLitGrowthLines : kDarkGrowthLines));
    } else if (hits(hit_room, p)) {
        say(PhraseCounter.next(ItIsLit ? kLitRoomLines : kDarkRoomLines));
    }
}

void ChamberGreen::CrystalHandler() {
    // Item and bar key come from the prism's own socket entry, so the crystal taken here is the
    // very item the blue socket asks for.
    const CrystalSocket& blue = socketOf(Colour::Blue);
    takeCrystal(*crystal, blue.item, blue.barKey, kChamberGreenSmallerCrystalsLine);
}

VELLORIN_SCENE(ChamberGreen);

}  // namespace vellorin
