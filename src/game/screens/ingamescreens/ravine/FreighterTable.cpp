#include "screens/ingamescreens/ravine/FreighterTable.hpp"

#include <numbers>

#include "Game.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/DocumentOverlay.hpp"
#include "screens/ingamescreens/Puzzles.hpp"

namespace vellorin {

namespace {
constexpr const char* kAbacusLine = "An abacus. An old way of calculating.";
constexpr const char* kDrawingCompassLine = "A drawing compass, for precise curves and spirals.";
constexpr const char* kStoppedLine = "I managed to stop the compass needle.";
constexpr const char* kSpinningLine = "The needle is spinning wildly around and around.";
constexpr const char* kStillStoppedLine = "I managed to stop the wild spinning of the needle.";
constexpr const char* kUselessLine = "A traditional magnetic compass is useless on this island.";
constexpr float kSpinStep = static_cast<float>(std::numbers::pi / 20);  // 9 degrees
constexpr vel::Point kPivot{399, 256}, kNeedlePivot{13, 177};
constexpr double kFreighterTableSongAfter = 0.5;
}  // namespace

namespace {
// The compass view's words: its dial, and at the needle's pivot, where a tap always lands on the
// needle however it points, what a tap there does.
std::vector<PlanMark> compassMarks() {
    return {{"compass dial", {208, 56}, 12}, {"tap here: the needle stops", {208, 251}, 12}};
}
}  // namespace

const MediaPlan FreighterTable::plan = [] {
    MediaPlan p;
    p.name = "FreighterTable";
    p.title = "The navigator's table";
    p.files = roomFiles("FreighterTable", "freighterTable",
                        {"freighterTable_bg.jpg", "FreighterTable_Sprite.atf", "FreighterTable_Sprite.xml"});
    const std::string s = "FreighterTable_Sprite";
    p.pictures = {
        {"freighterTable_bg", {0, 0}, {800, 512}, "", "the navigator's table: an abacus, a drawing compass"},
        // The lever's place answers after the lever is taken: its words stand beside it on the floor, above
        // the open inventory bar, and the lever names itself while it lies there.
        wordsNaming(partOfThing({"pull", {150, 300}, {180, 70}, s, "brass throttle lever"}), {"hit_puller"}),
        {"compass", {420, 292}, {116, 116}, s, "small compass"},
        {"needle", {470, 300}, {16, 100}, s, "needle"},
        // The needle sweeps all the dial but its rim: the view's name stands off both.
        wordsNaming({"close_compass", {191, 5}, {416, 502}, s, "the compass, close up", {}, {}, PlanArt::Auto, false,
                     compassMarks()}),
        {"close_needle", {0, 0}, {26, 354}, s, "compass needle"},
    };
    // The needle's hotspot is in the needle holder's own frame: it turns with the needle about the pivot.
    // The abacus and the drawing compass say nothing while the compass view lies over the room (its
    // dimmed backing covers the stage, its picture only the middle): they are named beside them, on
    // bare wall and floor, clear of the view.
    p.hotspots = {
        wordsBeside({"hit_puller", "", boxOutline(140, 290, 340, 385), "the lever's place"}, {150, 390, 190, 30}),
        {"hit_compass", "", boxOutline(410, 285, 545, 420), "small compass"},
        wordsBeside({"hit_abacus", "", {{580, 250}, {770, 240}, {780, 420}, {590, 430}}, "abacus"}, {612, 196, 160, 36}),
        wordsBeside({"hit_drawingCompass", "", {{70, 120}, {200, 110}, {215, 250}, {80, 265}}, "drawing compass"},
                    {6, 272, 128, 52}),
        {"hit_openNeedle", "", {{-25, -180}, {25, -180}, {25, 180}, {-25, 180}}, "compass needle", "needleHolder"},
        {"hit_openCompass", "",
         {{399, 46}, {547, 107}, {609, 256}, {547, 404}, {399, 466}, {251, 404}, {189, 256}, {251, 107}}, "compass dial"},
    };
    return p;
}();
static const bool kFreighterTablePlan = PlanRegistry::add(FreighterTable::plan);
static const bool kFreighterTableClues = PuzzleRegistry::add({
    "the compass needle",
    "FreighterTable",
    [] { return std::string("a tap on the spinning needle stops it; a tap on the stopped needle takes it"); },
    {{"FreighterTable", ClueOn::PictureMarks, "close_compass", "", [] { return markLines(compassMarks()); }}},
});

void FreighterTable::onLoadAssets() {
    setBackground("freighterTable_bg");
    pull = picture("pull", !is("Puller", "PickedUp"));
    compass = picture("compass");
    needle = picture("needle", !is("Needle", "PickedUp"));
    CompassMoving = !is("Needle", "PickedUp") && !is("Needle", "Stopped");
    hit_puller = CreateHit("hit_puller");
    hit_compass = CreateHit("hit_compass");
    hit_drawingCompass = CreateHit("hit_drawingCompass");
    hit_abacus = CreateHit("hit_abacus");
    addBackButton();
    firstVisitMusic(kFreighterTableSongAfter, [&m = music()] { m.LoadDoom(true, 2); });
}

void FreighterTable::onTap(vel::Point p) {
    if (CompassIsOpen) {
        tapInView(p);
        return;
    }
    if (hits(hit_puller, p)) {
        pickUp(pull.get(), "Puller", "item_Puller", "inven_puller_sm");
    } else if (hits(hit_compass, p)) {
        CompassIsOpen = true;
        OpenCompassTween();
        save("Compass", "open");
    } else if (hits(hit_abacus, p)) {
        say(kAbacusLine);
    } else if (hits(hit_drawingCompass, p)) {
        say(kDrawingCompassLine);
    }
}

void FreighterTable::tapInView(vel::Point p) {
    if (hits(hit_openNeedle, p)) {
        if (CompassMoving) stopNeedle();
        else if (is("Needle", "PickedUp")) putBack();
        else takeNeedle();
    } else if (hits(hit_openCompass, p)) {
        if (CompassMoving) say(kSpinningLine);
        else putBack();
    }
}

// With the view open the back button shuts it and the room stays.
void FreighterTable::onBack() {
    if (!CompassIsOpen) {
        Room::onBack();
        return;
    }
    sfx().PlaySFX_PageTurn();
    hideReadOut();
    CloseCompass();
    CompassIsOpen = false;
    save("Compass", "closed");
}

// The view is built at angle 0 every time; the needle then does what its record says.
void FreighterTable::OpenCompassTween() {
    stopSpin();
    documentPart().open("close_compass", {191, 5}, true);
    needleHolder = vel::make<vel::Container>();
    needleHolder->name = "needleHolder";
    needleHolder->x = kPivot.x;
    needleHolder->y = kPivot.y;
    needleHolder->touchable = false;
    close_needle = image("close_needle");
    close_needle->pivotX = kNeedlePivot.x;
    close_needle->pivotY = kNeedlePivot.y;
    needleHolder->addChild(close_needle);
    documentPart().layer()->addChild(needleHolder);
    hit_openCompass = CreateHit("hit_openCompass");
    hit_openNeedle = CreateHit("hit_openNeedle");
    documentPart().layer()->addChild(hit_openCompass);
    needleHolder->addChild(hit_openNeedle);

    CompassMoving = !is("Needle", "PickedUp") && !is("Needle", "Stopped");
    close_needle->visible = !is("Needle", "PickedUp");
    if (CompassMoving) startSpin();
}

// The spin of this view ends with its fade; a view opened meanwhile keeps its own.
void FreighterTable::CloseCompass() {
    clearHit(hit_openNeedle);
    clearHit(hit_openCompass);
    documentPart().close([this] {
        stopSpin();
        needleHolder.reset();
        close_needle.reset();
    });
}

void FreighterTable::stopNeedle() {
    CompassMoving = false;
    sfx().PlaySFX_ItemPlace();
    stopSpin();
    save("Needle", "Stopped");
    say(kStoppedLine);
}

void FreighterTable::takeNeedle() {
    close_needle->visible = false;
    pickUp(needle.get(), "Needle", "item_Compass", "inven_compass_sm");
}

void FreighterTable::putBack() {
    if (!armed("item_Compass")) {
        say(is("Needle", "PickedUp") ? kUselessLine : kStillStoppedLine);
        return;
    }
    sfx().PlaySFX_ItemPlace();
    CompassMoving = true;
    needle->visible = true;
    close_needle->visible = true;
    startSpin();
    save("Needle", "Attached");
    inventory()->removeItemFromInventory("item_Compass", "item_Compass");
}

void FreighterTable::startSpin() {
    stopSpin();
    RotateCall = juggler().everyFrame([this](double) {
        if (needleHolder) needleHolder->rotation += kSpinStep;
    });
}

void FreighterTable::stopSpin() {
    if (RotateCall) juggler().remove(RotateCall);
    RotateCall = 0;
}

VELLORIN_SCENE(FreighterTable);

}  // namespace vellorin
