/*
 * Two flags, leftOpen and rightOpen, decide what this room draws and which areas answer a tap.
 * Loading reads them from the save and builds matching pictures and hit areas; onTap then sends a
 * tap to the first handler whose area holds it. A door tap flips its flag, rebuilds what depends
 * on it and saves the new word, which the next load reads back. The turtle picture hangs on the
 * right door and on turtleDown, and its page is shown through the letter part, which gets the
 * first look at a tap.
 */
#include "screens/ingamescreens/seacaves/PirateCaptainsPainting.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Letter.hpp"

namespace vellorin {

namespace {
constexpr const char* kWinterLine = "A winter scene: hunters coming home through the snow.";
constexpr const char* kLowerLine = "A small picture, painted in very fine detail.";
constexpr const char* kUpperLine = "A head with snakes for hair.";
// The centre panels' lines, by the shared phrase counter.
constexpr const char* kRightPanel[] = {
    "The panel is crowded with tiny human figures.",
    "A wild party in a very strange landscape.",
    "A plaque names it: The Garden of Pleasures, by Master Joris of Antwerp, 1503.",
};
// Indexed by the same `phrase` as kRightPanel, so both arrays must hold at least as many lines as
// the modulo 3 in onTap allows.
constexpr const char* kLeftPanel[] = {
    "Small figures dancing and revelling.",
    "A moral tale, or a paradise lost?",
    "What a strange painting this is.",
};
// Seconds: the sea joins the creaks 0.7 after loading starts them.
constexpr double kWavesAfter = 0.7, kFluteAfter = 0.3;


}  // namespace

const MediaPlan PirateCaptainsPainting::plan = [] {
    MediaPlan p;
    p.name = "PirateCaptainsPainting";
    p.title = "The wall of paintings";
    p.files = roomFiles("PirateCaptainsPainting", "pirateCaptainsPainting",
                        {"pirateCaptainsPainting_bg.jpg", "pirateCaptainsPainting_Sprite.atf",
                         "pirateCaptainsPainting_Sprite.xml", "pirateCaptainsPainting_Sprite_02.png",
                         "pirateCaptainsPainting_Sprite_02.xml"});
    const std::string one = "pirateCaptainsPainting_Sprite", two = "pirateCaptainsPainting_Sprite_02";
    p.pictures = {
        {"pirateCaptainsPainting_bg", {0, 0}, {800, 512}, "",
         "paintings: two small ones, a triptych with its doors open, a winter scene"},
        // Each door shut also hides the background's door opened out over the wall beside it: the
        // left one the two small pictures, which it shows while it is shut.
        {"left", {0, 12}, {374, 428}, one, "the triptych's left door", "",
         {{"hit_left", "closed"}, {"hit_smallPictureUpper"}, {"hit_smallPictureLower"}}},
        {"turtle_up", {405, 65}, {125, 145}, one, turtleEtchingName()},
        {"turtle_down", {430, 288}, {105, 128}, one, turtleEtchingName() + ", brought down"},
        {"right", {378, 30}, {361, 400}, one, "the triptych's right door", "", {{"hit_right", "closed"}}},
        // The etching a tap on the page describes, named on it.
        {"page", {0, 0}, {800, 512}, two, "the turtle page", turtlePageText(), {}, PlanArt::Auto, false,
         {{"the etching", {400, 300}}}},
    };
    // Pictures give a corner and a size, hotspots two opposite corners: the right door's picture
    // starts at x 378 and is 361 wide, so it ends at 739, the right edge of its "open" box. The
    // doors have two outlines under one name, told apart by the state word.
    p.hotspots = {
        {"hit_left", "closed", boxOutline(190, 30, 373, 427), "left door"},
        {"hit_left", "open", boxOutline(0, 12, 193, 440), "the left door, opened out", "", {"left"}},
        {"hit_right", "closed", boxOutline(378, 32, 564, 426), "right door"},
        {"hit_right", "open", boxOutline(552, 30, 739, 429), "the right door, opened out", "", {"right"}},
        {"hit_winterPicture", "", boxOutline(561, 115, 795, 397), "winter picture"},
        {"hit_smallPictureLower", "", boxOutline(80, 252, 193, 412), "small picture"},
        {"hit_smallPictureUpper", "", boxOutline(24, 92, 190, 245), "small picture"},
        {"hit_turtle_up", "", boxOutline(400, 61, 535, 215), "turtle picture"},
        {"hit_turtle_down", "", boxOutline(427, 284, 539, 419), "turtle picture"},
        // The panels answer once their doors swing open: their words lie under the doors.
        {"hit_center_right", "", boxOutline(378, 36, 555, 418), "right panel", "", {"right"}},
        {"hit_center_left", "", boxOutline(193, 33, 374, 423), "left panel", "", {"left"}},
        {"hit_openLetter", "", boxOutline(204, 0, 592, 512), "the page"},
    };
    return p;
}();
// Must stay below the definition of `plan`: statics in one source file are initialised in order,
// and above it the registry would be handed a plan not yet built.
static const bool kPirateCaptainsPaintingPlan = PlanRegistry::add(PirateCaptainsPainting::plan);

void PirateCaptainsPainting::onLoadAssets() {
    setBackground("pirateCaptainsPainting_bg");
    // The flags come first, because the pictures, the hit areas and showTurtle below are chosen by
    // them.
    const TriptychView v = TriptychView::read(game().SavedGame);
    leftOpen = v.leftOpen;
    rightOpen = v.rightOpen;
    turtleDown = is("TurtleDown", "Yes");
    // The picture is the shut door, so it is visible exactly when the flag is false; the open door
    // is part of the background.
    left = picture("left", !leftOpen);
    // Both turtle pictures start hidden, and showTurtle turns on the one that fits when the right
    // door is open.
    turtle_up = picture("turtle_up", false);
    turtle_down = picture("turtle_down", false);
    right = picture("right", !rightOpen);
    unsmoothed({left.get(), turtle_up.get(), turtle_down.get(), right.get()});
    if (leftOpen) hit_center_left = CreateHit("hit_center_left");
    if (rightOpen) {
        hit_center_right = CreateHit("hit_center_right");
        showTurtle();
    }
    hit_winterPicture = CreateHit("hit_winterPicture");
    hit_smallPictureLower = CreateHit("hit_smallPictureLower");
    hit_smallPictureUpper = CreateHit("hit_smallPictureUpper");
    CreateDoorHit(true);
    CreateDoorHit(false);
    addBackButton();
    letterPart().restore();

    cabinBeds(game(), false, kWavesAfter);
    // The callback binds the music object itself and not the room, so it needs nothing from this
    // room when it runs.
    firstVisitMusic(kFluteAfter, [&m = music()] { m.LoadMountainFluteOne(true, 0); });
}

// The order settles overlaps. The open left door covers x 0 to 193, so a tap at (100, 300) shuts
// it although the lower small picture lies there too. The open right door ends at x 739, which
// leaves the winter picture a strip from there to 795. The turtle boxes lie wholly or mostly
// inside the right panel's box and must be tried before it.
void PirateCaptainsPainting::onTap(vel::Point p) {
    if (letterPart().tap(p, turtlePageText())) return;
    if (hits(hit_left, p)) {
        DoorHandler(false);
    } else if (hits(hit_right, p)) {
        DoorHandler(true);
    } else if (hits(hit_winterPicture, p)) {
        say(kWinterLine);
    } else if (hits(hit_smallPictureLower, p)) {
        say(kLowerLine);
    } else if (hits(hit_smallPictureUpper, p)) {
        say(kUpperLine);
    } else if (rightOpen && (hits(hit_turtle_up, p) || hits(hit_turtle_down, p))) {
        TurtleHandler();
    } else if (rightOpen && hits(hit_center_right, p)) {
        say(kRightPanel[phrase]);
        // One counter serves both panels: from 0, taps on right, left, right give the right
        // panel's first line, the left's second and the right's third. It is not saved and starts
        // at 0 with a new room object.
        phrase = (phrase + 1) % 3;
    } else if (leftOpen && hits(hit_center_left, p)) {
        say(kLeftPanel[phrase]);
        phrase = (phrase + 1) % 3;
    }
}

// While the page is open the back button closes it and the room stays.
void PirateCaptainsPainting::onBack() {
    if (!letterPart().isOpen()) {
        Room::onBack();
        return;
    }
    hideReadOut();
    letterPart().close();
}

// Flips one door and brings the rest into line. A tap on the shut right door sets rightOpen, hides
// the door picture, moves its hit area from x 378-564 to 552-739, makes the panel tappable, shows
// the turtle and saves "Right" as "Open".
void PirateCaptainsPainting::DoorHandler(bool isRight) {
    bool& open = isRight ? rightOpen : leftOpen;
    open = !open;
    if (open) sfx().PlaySFX_DrawerOpen();
    else sfx().PlaySFX_DrawerClose();
    (isRight ? right : left)->visible = !open;
    // Needs the flag already flipped, since CreateDoorHit picks the outline from the member and
    // takes no state from here.
    CreateDoorHit(isRight);
    std::shared_ptr<vel::Polygon>& panel = isRight ? hit_center_right : hit_center_left;
    if (open) panel = CreateHit(isRight ? "hit_center_right" : "hit_center_left");
    else clearHit(panel);
    if (isRight) {
        if (open) showTurtle();
        else hideTurtle();
    }
    // TriptychView::read tests for "Open", so that word and the two keys must stay the same in
    // both places.
    save(isRight ? "Right" : "Left", open ? "Open" : "Closed");
}

// Clears both positions before showing one, so bringing the picture down leaves no upper copy or
// hit area behind.
void PirateCaptainsPainting::showTurtle() {
    hideTurtle();
    (turtleDown ? turtle_down : turtle_up)->visible = true;
    (turtleDown ? hit_turtle_down : hit_turtle_up) = CreateHit(turtleDown ? "hit_turtle_down" : "hit_turtle_up");
}

// Leaves turtleDown alone: shutting and reopening the right door shows the picture where it last
// hung.
void PirateCaptainsPainting::hideTurtle() {
    turtle_up->visible = turtle_down->visible = false;
    clearHit(hit_turtle_up);
    clearHit(hit_turtle_down);
}

// Works in two stages: the first tap brings the picture down for good, later ones open the page.
// The flag is set before showTurtle because that call chooses the picture by it.
void PirateCaptainsPainting::TurtleHandler() {
    if (!turtleDown) {
        sfx().PlaySFX_PageUnroll();
        turtleDown = true;
        showTurtle();
        save("TurtleDown", "Yes");
        return;
    }
    letterPart().open();
}

// The state words passed here must match those of the plan's hit_left and hit_right entries.
void PirateCaptainsPainting::CreateDoorHit(bool isRight) {
    std::shared_ptr<vel::Polygon>& hit = isRight ? hit_right : hit_left;
    layCover(hit, isRight ? "hit_right" : "hit_left", isRight ? rightOpen : leftOpen, nullptr, {}, "open", "closed");
}

VELLORIN_SCENE(PirateCaptainsPainting);

}  // namespace vellorin
