/*
 * Shows the blue chamber as the saved game leaves it and sends each tap on. build reads the blue
 * light once, picks the lit or dark version of the pictures by it, then takes the shell, the
 * section colours and the solved state from the close-up's record. onTap tries the spiral, the
 * left wall and the chamber in that order, which ends in a change of room, in CrystalHandler or in
 * a spoken line. The wall offers its crystal only once the close-up is solved.
 */
#include "screens/ingamescreens/chambers/ChamberBlue.hpp"

#include "Game.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kDarkLines[] = {
    "The whole room feels as if it twists in one great spiral.",
    "The ground here is not of this world.",
    "Will I ever make it back home?",
};
constexpr const char* kLitLines[] = {
    "The walls pulse with a magnetic field.",
    "The deep blue light recalls the depths of the ocean.",
    "The spiral's arms run on out of the chamber.",
};
constexpr const char* kSmoothWallLine = "The rock of the wall is smooth here, as if it were waiting for something.";
constexpr const char* kSmallerCrystalsLine = "Even the smaller crystals glow brilliantly.";

// Position and size belong together by index: section 1 stands at (399, 117) and is 40 by 36, so
// it ends at (439, 153). Section 5 starts at y 30, above the spiral outline's highest corner at y
// 49.
constexpr vel::Point kSectionPos[kSpiralSections] = {{425, 167}, {399, 117}, {342, 120}, {342, 182}, {428, 149}, {392, 30}};
constexpr vel::Point kSectionSize[kSpiralSections] = {{26, 30}, {40, 36}, {48, 50}, {72, 64}, {74, 78}, {92, 48}};
constexpr double kSongAfter = 1.5;

// The plan and the room both build their keys here, so they must agree: section 2 at index 1 is
// "sp_pos2c1".
std::string smallKey(int s, int i) { return "sp_pos" + std::to_string(s) + "c" + std::to_string(i); }
}  // namespace

const MediaPlan ChamberBlue::plan = [] {
    MediaPlan p;
    p.name = "ChamberBlue";
    p.title = "The blue chamber";
    p.names = {"blue chamber", "blue-lit wing", "topmost chamber of the cavern"};
    p.files = roomFiles("ChamberBlue", "chamberBlue",
                        {"ChamberBlue_Sprite_03.jpg", "ChamberBlue_Sprite_03.xml", "ChamberBlue_Sprite_02.png",
                         "ChamberBlue_Sprite_02.xml", "ChamberBlue_Sprite_01.atf", "ChamberBlue_Sprite_01.xml"});
    const std::string s3 = "ChamberBlue_Sprite_03", s2 = "ChamberBlue_Sprite_02", s1 = "ChamberBlue_Sprite_01";
    p.pictures = {
        {"chamberBlue_bg", {0, 0}, {800, 512}, s3, "the uppermost chamber: a great spiral in the rock"},
        {"chamberBlue_bg_lit", {0, 0}, {800, 512}, s3, "the chamber in blue light"},
        {"nautilus_shell_white", {398, 162}, {36, 44}, s2, "shell"},
        {"nautilus_shell_blue", {398, 162}, {36, 44}, s2, "shell, blue light"},
        {"white_white", {40, 201}, {220, 240}, s2, "a white crystal formation"},
        {"white_blue", {40, 201}, {220, 240}, s2, "a white crystal formation, blue light"},
        {"crystal_white", {148, 276}, {60, 90}, s2, "the white crystal"},
        {"crystal_blue", {148, 276}, {60, 90}, s2, "the white crystal, blue light"},
    };
    // A section of the spiral is part of it (the outermost reaches above its outline, into the chamber's):
    // its name stands where a tap opens the spiral.
    // The small inner sections keep their words to themselves, set as small as that needs.
    for (int s = 0; s < kSpiralSections; ++s)
        for (int i = 0; i < kSpiralIndices; ++i) {
            PlanPicture section = wordsNaming({smallKey(s, i), kSectionPos[s], kSectionSize[s], s1,
                                               "section " + std::to_string(s) + " " + spiralIndexColour(i)},
                                              {"hit_nautilus"});
            // The limit is the picture's own box, counted from its corner: {0, 0, 40, 36} for
            // section 1 and {0, 0, 48, 50} for section 2.
            if (s == 1 || s == 2) section.wordsIn = {0, 0, kSectionSize[s].x, kSectionSize[s].y};
            p.pictures.push_back(section);
        }
    // In the order a tap tests them.
    p.hotspots = {
        {"hit_nautilus", "", {{271, 190}, {330, 70}, {450, 49}, {580, 100}, {613, 220}, {540, 334}, {330, 320}},
         "the great spiral"},
        {"hit_crystal", "", boxOutline(79, 240, 221, 417, 0.25f), "the left wall"},
        {"hit_room", "", {{36, 40}, {120, 0}, {700, 0}, {784, 60}, {784, 440}, {36, 440}}, "the chamber"},
    };
    return p;
}();
// Runs during static initialisation. The plan has to be defined above this line, since objects in
// one source file are initialised in the order they are written.
static const bool kChamberBluePlan = PlanRegistry::add(ChamberBlue::plan);

void ChamberBlue::build() {
    ItIsLit = light().lit(Colour::Blue);
    setBackground(ItIsLit ? "chamberBlue_bg_lit" : "chamberBlue_bg");
    shell = picture(ItIsLit ? "nautilus_shell_blue" : "nautilus_shell_white", false);
    formation = picture(ItIsLit ? "white_blue" : "white_white", false);
    crystal = picture(ItIsLit ? "crystal_blue" : "crystal_white", false);
    unsmoothed({shell.get(), formation.get(), crystal.get()});
    // The sections must exist before the record is read below, because restoring them dereferences
    // each image.
    MakePosSprite();

    if (recordIs("ChamberBlueNautilus", "Shell", "Attached")) {
        shell->visible = true;
        for (int s = 0; s < kSpiralSections; ++s) {
            // The shell shows in any light, but its sections need the blue one. Their colours are
            // set in the dark too, while they stay hidden.
            sections[s]->visible = ItIsLit;
            showPicture(*sections[s], smallKey(s, spiralIndex(game().SavedGame, s)));
        }
    }
    // The solved state does not depend on the light, so the formation is there in a dark chamber
    // as well.
    if (recordIs("ChamberBlueNautilus", "Solved", "Yes")) {
        ItIsWhite = true;
        showOrGrowCrystals("White", *formation, *crystal);
    }

    CreateHitRoom();
    CreateHitNautilus();
    CreateHitCrystal();
    addBackButton();
    // The callback holds a reference to the music object and not to this room.
    if (ItIsLit) firstVisitSong(kSongAfter, [&m = music()] { m.LoadPainPitch(true, 2); });
}

void ChamberBlue::MakePosSprite() {
    for (int s = 0; s < kSpiralSections; ++s) sections[s] = picture(smallKey(s, 0), false);
}

void ChamberBlue::CreateHitRoom() { hit_room = CreateHit("hit_room"); }
void ChamberBlue::CreateHitNautilus() { hit_nautilus = CreateHit("hit_nautilus"); }
void ChamberBlue::CreateHitCrystal() { hit_crystal = CreateHit("hit_crystal"); }

void ChamberBlue::onTap(vel::Point p) {
    // The outlines overlap, so the order decides: a tap at (400, 200) lies in both the spiral and
    // the chamber, and the spiral has to win. With the chamber first, neither the spiral nor the
    // wall could be reached there.
    if (hits(hit_nautilus, p)) {
        leaveFor("ChamberBlueNautilus");
    } else if (hits(hit_crystal, p)) {
        if (ItIsWhite) CrystalHandler();
        else say(kSmoothWallLine);
    } else if (hits(hit_room, p)) {
        say(PhraseCounter.next(ItIsLit ? kLitLines : kDarkLines));
    }
}

void ChamberBlue::CrystalHandler() {
    // A false result ends the tap without music. After a true one the flute is queued only when no
    // song is current, so a running song is not replaced.
    if (!takeCrystal(*crystal, kWhiteCrystal, "inven_crystalWhite_sm", kSmallerCrystalsLine)) return;
    if (!music().currentSong) songLater(kSongAfter, [&m = music()] { m.LoadMountainFluteOne(true, 0); });
}

VELLORIN_SCENE(ChamberBlue);

}  // namespace vellorin
