/*
 * Runs the desk close-up: the media plan built at start-up names the pictures and hotspots, and
 * loading turns them into two removable props and a set of tap areas. Whether the skull and the
 * tools still show is read from the save, so a prop taken earlier stays gone. A tap goes to the
 * letter first and only then to the desk, where it takes a prop, opens the letter or speaks a
 * line. The letter's own state lives in the part returned by `letterPart()`, which loading,
 * tapping and going back all consult.
 */
#include "screens/ingamescreens/seacaves/PirateCaptainsTable.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Letter.hpp"

namespace vellorin {

namespace {
constexpr const char* kInlayLine = "The desk has a rich inlay of wood and mother-of-pearl.";
constexpr const char* kHeadLine = "A weathered stone carving of a queen.";
constexpr const char* kWineLine = "Old wine. It has long since spoiled.";
constexpr const char* kHourGlassLine = "An hourglass. The sand has all run out.";
constexpr const char* kLanternLine = "A lamp, and an urn that someone once mended.";
constexpr const char* kBirdLine = "A metal falcon.";
constexpr const char* kInkLine = "A quill and an inkwell, for writing.";
constexpr const char* kPaintingLine = "A painting in an abstract style, propped against the wall.";
constexpr const char* kLetterLine = "A letter from Captain Elias Crane to his brother Tomas.";
// In seconds: how long the sea bed waits after the creaks when the desk is entered.
constexpr double kPirateCaptainsTableWavesAfter = 0.5;

constexpr const char* kLetter =
    "To my brother Tomas, at Port Royal.\n\n"
    "We have been lost a month in a fog that never lifts. The compass will not settle, the stars are "
    "wrong, and this coast is on no chart I own. I have brought the ship into a great cave to ride out the "
    "storms. The men whisper that the island calls ships to it.\n\n"
    "Our takings are locked in the skull chest, and it opens to the two old coins alone. I have hidden "
    "them where no fool of a crewman will look.\n\n"
    "If this ever reaches you, do not come looking for me.\n\n"
    "Your brother, Elias Crane, captain";
}  // namespace

const MediaPlan PirateCaptainsTable::plan = [] {
    MediaPlan p;
    p.name = "PirateCaptainsTable";
    p.title = "The desk";
    p.names = {"pirate captain's table"};
    p.files = roomFiles("PirateCaptainsTable", "pirateCaptainsTable",
                        {"pirateCaptainsTable_bg.jpg", "PirateCaptainsTable_Sprite_01.atf", "PirateCaptainsTable_Sprite_01.xml",
                         "PirateCaptainsTable_Sprite_02.atf", "PirateCaptainsTable_Sprite_02.xml"});
    // The keys must match the names given to `picture()` and `setBackground()` below, and "letter"
    // is the page the constructor hands to the letter part.
    p.pictures = {
        {"pirateCaptainsTable_bg", {0, 0}, {800, 512}, "",
         "the captain's desk: a stone head, wine, an hourglass, a lamp, a falcon, ink, a letter"},
        {"skull", {530, 210}, {130, 130}, "PirateCaptainsTable_Sprite_01", "a human skull"},
        {"sculptTools", {30, 330}, {300, 130}, "PirateCaptainsTable_Sprite_01", "the sculptor's tools"},
        {"letter", {0, 0}, {680, 480}, "PirateCaptainsTable_Sprite_02", "the captain's letter", kLetter},
    };
    // Boxes are left, top, right, bottom, and several overlap, so the order of the tests in
    // `onTap` settles who answers. The skull's box covers part of the lamp's, the falcon's, the
    // letter's and the ink's.
    p.hotspots = {
        {"hit_skull", "", boxOutline(506, 194, 679, 360), "skull"},
        {"hit_sculptTools", "", boxOutline(17, 321, 346, 475), "sculptor's tools"},
        {"hit_letter_desk", "", boxOutline(346, 318, 601, 491), "letter"},
        {"hit_head", "", boxOutline(0, 43, 253, 330), "stone head"},
        {"hit_wine", "", boxOutline(305, 154, 366, 328), "wine"},
        {"hit_hourGlass", "", boxOutline(221, 149, 312, 288), "hourglass"},
        {"hit_lantern", "", boxOutline(348, 44, 557, 295), "lamp and urn"},
        {"hit_bird", "", boxOutline(508, 26, 616, 265), "falcon"},
        {"hit_ink", "", boxOutline(597, 102, 757, 366), "quill and ink"},
        {"hit_painting", "", boxOutline(441, 0, 690, 160), "painting"},
        {"hit_openLetter", "", boxOutline(115, 0, 677, 476), "the letter"},
    };
    return p;
}();
// Has to stay below the plan: statics of one source file are initialised in the order they are
// defined, so the registry receives a finished plan.
static const bool kPirateCaptainsTablePlan = PlanRegistry::add(PirateCaptainsTable::plan);

void PirateCaptainsTable::onLoadAssets() {
    setBackground("pirateCaptainsTable_bg");
    const CaptainsDeskView v = CaptainsDeskView::read(game().SavedGame);
    skull = picture("skull");
    sculptTools = picture("sculptTools");
    // A taken prop is made transparent, not left out, so both pointers are valid on every visit
    // and the handlers can use them unchecked.
    skull->alpha = v.skullTaken ? 0.0f : 1.0f;
    sculptTools->alpha = v.toolsTaken ? 0.0f : 1.0f;
    unsmoothed({skull.get(), sculptTools.get()});
    hit_skull = CreateHit("hit_skull");
    hit_sculptTools = CreateHit("hit_sculptTools");
    hit_letter_desk = CreateHit("hit_letter_desk");
    hit_head = CreateHit("hit_head");
    hit_wine = CreateHit("hit_wine");
    hit_hourGlass = CreateHit("hit_hourGlass");
    hit_lantern = CreateHit("hit_lantern");
    hit_bird = CreateHit("hit_bird");
    hit_ink = CreateHit("hit_ink");
    hit_painting = CreateHit("hit_painting");
    addBackButton();
    letterPart().restore();

    // `false` starts the creaks first and lets the sea follow; with `nameSea` left at its default
    // the sea is not named the current ambience.
    cabinBeds(game(), false, kPirateCaptainsTableWavesAfter);
}

// The letter part is asked first, and a tap it uses never reaches the desk beneath. After that the
// first matching box wins: a tap at (550, 340) lies in both the skull's and the letter's box and
// goes to the skull.
void PirateCaptainsTable::onTap(vel::Point p) {
    if (letterPart().tap(p, kLetterLine)) return;
    if (hits(hit_skull, p)) SkullHandler(p);
    else if (hits(hit_sculptTools, p)) ToolsHandler();
    else if (hits(hit_letter_desk, p)) letterPart().open();
    else if (hits(hit_head, p)) say(kHeadLine);
    else if (hits(hit_wine, p)) say(kWineLine);
    else if (hits(hit_hourGlass, p)) say(kHourGlassLine);
    else if (hits(hit_lantern, p)) say(kLanternLine);
    else if (hits(hit_bird, p)) say(kBirdLine);
    else if (hits(hit_ink, p)) say(kInkLine);
    else if (hits(hit_painting, p)) say(kPaintingLine);
}

// While the letter is open the back button closes it and the room stays.
void PirateCaptainsTable::onBack() {
    if (!letterPart().isOpen()) {
        Room::onBack();
        return;
    }
    hideReadOut();
    letterPart().close();
}

// Once the skull is gone its place shows what stands behind it: the lamp, else the falcon.
void PirateCaptainsTable::SkullHandler(vel::Point p) {
    // The list order matters where the boxes overlap: (530, 230) lies in both, so the lamp comes
    // first, while (600, 230) lies in the falcon's alone.
    if (handedOver("Skull", p, {{hit_lantern, kLanternLine}, {hit_bird, kBirdLine}})) return;
    sfx().PlaySFX_Thump();
    skull->alpha = 0;
    // No picture is passed, so the line above has to hide the skull itself.
    pickUp(nullptr, "Skull", "item_Human", "inven_human_sm");
}

// The tap area outlives the tools, so the record is checked first; without that a second tap would
// pick them up again. Afterwards the same spot describes the bare desk.
void PirateCaptainsTable::ToolsHandler() {
    if (is("SculptTools", "PickedUp")) {
        say(kInlayLine);
        return;
    }
    sculptTools->alpha = 0;
    pickUp(nullptr, "SculptTools", "item_SculptTools", "inven_sculptTools_sm");
}

VELLORIN_SCENE(PirateCaptainsTable);

}  // namespace vellorin
