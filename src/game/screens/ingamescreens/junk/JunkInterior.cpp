#include "screens/ingamescreens/junk/JunkInterior.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kJunkInteriorFloorLine = "The floor is strewn with debris.";
constexpr const char* kStatueLine = "A metal statue of a horseman.";
constexpr const char* kVaseLine = "A porcelain vase, and a woodblock print behind it.";
constexpr const char* kTooManyLine = "There are too many potatoes to shut the door. I should pick some up first.";
constexpr const char* kNoMoreLine = "I don't need any more potatoes.";
constexpr double kOpensAfter = 2, kSuccessAfter = 1.5;
}  // namespace

const MediaPlan JunkInterior::plan = [] {
    MediaPlan p;
    p.name = "JunkInterior";
    p.title = "The junk's lower level";
    p.names = {"junk's lower level"};
    p.files = roomFiles("JunkInterior", "junkInterior",
                        {"junkInterior_bg.jpg", "junkInterior_spriteSheet.png", "junkInterior_spriteSheet.xml"});
    const std::string sheet = "junkInterior_spriteSheet";
    p.pictures = {
        {"junkInterior_bg", {0, 0}, {800, 512}, "",
         "the hold: a ladder up, a garden cabinet, the dragon cabinet, a horseman statue, a vase"},
        {"potatos", {566, 312}, {110, 70}, sheet, "potatoes"},
        // The shut right door is drawn over the left door's right half: the left door's words keep
        // to the part of it left of that door, where a tap reaches it.
        [&] {
            PlanPicture left{"garden_cabinet_left", {450, 80}, {180, 230}, sheet, "garden cabinet, left door"};
            left.wordsIn = {47, 158, 46, 26};
            return left;
        }(),
        {"garden_cabinet_right", {544, 106}, {195, 240}, sheet, "garden cabinet, right door"},
        {"garden_cabinet_nub", {424, 302}, {140, 120}, sheet, "potato sprouts under the door"},
        // The ball's words keep to its top, leaving room beneath them for the words of its place.
        [&] {
            PlanPicture ball{"dragon_ball", {140, 134}, {60, 60}, sheet, "stone ball"};
            ball.wordsIn = {0, 0, 60, 22};
            return ball;
        }(),
        // Shut, the door also hides the background's door swung open beside the cabinet, as far as it
        // reaches: beyond lies the statue, whose words stand there.
        {"dragon_cabinet_lid", {77, 39}, {255, 230}, sheet, "the dragon cabinet's door, with its coin dial", "",
         {{"hit_dragonCabinet", "closed"}}},
    };
    p.hotspots = {
        wayOut({"hit_JunkDeck", "",
                {{291, 0}, {478, 0}, {513, 83}, {465, 100}, {440, 208}, {413, 330}, {349, 298}, {375, 180}, {390, 88},
                 {358, 65}},
                "up the ladder to"}, "JunkDeck"),
        // The background shows each door swung open, under its shut picture: drawn and named there, seen
        // once it opens (the garden doors' narrow leaves by a short word).
        {"hit_GardenCabinetLeftDoor", "closed", {{483, 266}, {560, 115}, {627, 113}, {543, 301}}, "left door"},
        {"hit_GardenCabinetLeftDoor", "open", {{448, 248}, {538, 69}, {549, 69}, {565, 115}, {486, 275}}, "door", "",
         {"garden_cabinet_left"}},
        {"hit_GardenCabinetRightDoor", "closed", {{546, 297}, {631, 115}, {734, 144}, {640, 339}}, "right door"},
        {"hit_GardenCabinetRightDoor", "open", {{724, 145}, {766, 101}, {780, 114}, {673, 354}, {635, 335}}, "door",
         "", {"garden_cabinet_right"}},
        wayOut({"hit_dragonCabinet", "closed", {{85, 42}, {231, 65}, {290, 254}, {131, 265}}, "dragon cabinet"},
                "JunkPuzzle"),
        {"hit_dragonCabinet", "open", {{213, 71}, {283, 30}, {294, 38}, {340, 128}, {354, 231}, {279, 265}},
         "the cabinet's door, swung open", "", {"dragon_cabinet_lid"}},
        {"hit_vase", "", {{13, 359}, {36, 281}, {300, 280}, {356, 354}, {335, 410}, {148, 489}}, "floor"},
        {"hit_statue", "", {{244, 81}, {344, 77}, {380, 106}, {343, 281}, {292, 251}}, "statue"},
        // Its own place lies mostly under the heads-up areas: its name stands, short, on what is left.
        {"hit_painting", "", {{552, 360}, {745, 382}, {693, 505}, {526, 436}}, "vase"},
        // The shelves and the stone ball answer once the doors in front of them open.
        {"hit_potatoLeft", "", {{490, 274}, {540, 177}, {591, 196}, {542, 292}}, "shelf", "",
         {"garden_cabinet_left"}},
        {"hit_potatoRight", "", {{593, 194}, {680, 224}, {631, 329}, {543, 295}}, "shelf", "",
         {"garden_cabinet_right"}},
        // Made once the right door opens, under the sprouts it hides while shut; but on the visit
        // that first opens it the room lets its taps go by: its words stand beside it, naming
        // nothing, in the gap left of the sprouts, led to it.
        wordsBeside({"hit_potatoRight_Two", "",
                     {{564, 308}, {636, 337}, {657, 373}, {627, 371}, {552, 357}, {528, 410}, {457, 417}, {439, 399},
                      {440, 352}, {556, 325}, {565, 307}},
                     "below the cabinet", "", {"garden_cabinet_nub"}},
                    {360, 362, 62, 50}),
        {"hit_dragonBall", "", {{118, 116}, {203, 120}, {214, 192}, {129, 201}}, "ball's place", "",
         {"dragon_cabinet_lid"}},
    };
    return p;
}();
// Must follow plan, which has to be built before it is registered.
static const bool kJunkInteriorPlan = PlanRegistry::add(JunkInterior::plan);

void JunkInterior::onLoadAssets() {
    setBackground("junkInterior_bg");
    // What a door hides is added before the door, the potatoes before the garden doors and the
    // ball before its lid, so that the door is drawn over it.
    potatoes = picture("potatos", false);
    garden_cabinet_left = picture("garden_cabinet_left");
    garden_cabinet_right = picture("garden_cabinet_right");
    garden_cabinet_nub = picture("garden_cabinet_nub");
    dragonBall = picture("dragon_ball", false);
    dragon_cabinet_lid = picture("dragon_cabinet_lid");

    GardenLeftOpen = is("GardenCabinetLeft", "open");
    garden_cabinet_left->visible = !GardenLeftOpen;
    if (GardenLeftOpen) hit_potatoLeft = CreateHit("hit_potatoLeft");

    // The record has three cases. With none, the door was never opened: the sprouts stay and no
    // potato outline is made. With "open", the potatoes show unless taken, and both outlines are
    // made. With "closed", only the outline below the cabinet is made.
    if (is("GardenCabinetRight", "open")) {
        GardenRightOpen = PotatosShown = true;
        garden_cabinet_right->visible = garden_cabinet_nub->visible = false;
        PotatoesPickedUp = is("Potatoes", "PickedUp");
        potatoes->visible = !PotatoesPickedUp;
        hit_potatoRight = CreateHit("hit_potatoRight");
        hit_potatoRight_Two = CreateHit("hit_potatoRight_Two");
    } else if (is("GardenCabinetRight", "closed")) {
        // A door shut again was shut on potatoes already taken.
        garden_cabinet_nub->visible = false;
        PotatoesPickedUp = PotatosShown = true;
        hit_potatoRight_Two = CreateHit("hit_potatoRight_Two");
    }

    JunkPuzzleSolved = recordIs("JunkPuzzle", "Solved", "Yes");
    // Solved with no DragonCabinet record means the first entry since the dial was solved. Solved
    // and "closed" needs no branch: the lid stays over the ball until a tap opens it.
    if (JunkPuzzleSolved && !present("DragonCabinet")) {
        OpenDragonCabinetOnSolve();
    } else if (JunkPuzzleSolved && is("DragonCabinet", "open")) {
        DragonCabinetOpen = true;
        dragon_cabinet_lid->visible = false;
        dragonBall->visible = !is("DragonBall", "PickedUp");
        hit_dragonBall = CreateHit("hit_dragonBall");
    }

    hit_vase = CreateHit("hit_vase");
    hit_statue = CreateHit("hit_statue");
    hit_painting = CreateHit("hit_painting");
    hit_JunkDeck = CreateHit("hit_JunkDeck");
    // These three read the door flags, so they must come after the flags are restored. On the
    // first entry after the solution the cabinet's open outline is thus laid at once, 2 s before
    // the lid goes.
    CreateLeftDoorHit();
    CreateRightDoorHit();
    CreateDragonCabinetHit();

    fadeOutBeds({"BirdsOne"});
    ambient().LoadShipCreaks(true, 999);
}

// The cabinet looks shut (its door lies over the ball) until it creaks open 2 s later; it is
// marked open at once, so this happens only once.
void JunkInterior::OpenDragonCabinetOnSolve() {
    DragonCabinetOpen = true;
    hit_dragonBall = CreateHit("hit_dragonBall");
    // Busy lasts until the lid goes, not until the success sound: that comes 2 + 1.5 = 3.5 s after
    // entry, when busy has been off for 1.5 s.
    setBusy(true);
    save("DragonCabinet", "open");
    // The ball's record is not checked: this runs before the cabinet has ever been open, so the
    // ball cannot have been taken here yet.
    dragonBall->visible = true;
    delayedCall(kOpensAfter, [this] {
        sfx().PlaySFX_CreakyDoorTwo();
        setBusy(false);
        dragonBall->visible = true;
        dragon_cabinet_lid->visible = false;
        delayedCall(kSuccessAfter, [this] {
            sfx().PlaySFX_SuccessLow();
            // The tense piece starts only when no song is set, so that it does not replace one.
            if (!music().currentSong) music().LoadTenseOut(true, 1);
        });
    });
}

// Unlike the deck's hatch, no second outline is handed over: the handlers make and clear the
// outlines behind the doors themselves.
void JunkInterior::CreateLeftDoorHit() {
    layCover(hit_GardenCabinetLeftDoor, "hit_GardenCabinetLeftDoor", GardenLeftOpen, nullptr, {}, "open", "closed");
}

void JunkInterior::CreateRightDoorHit() {
    layCover(hit_GardenCabinetRightDoor, "hit_GardenCabinetRightDoor", GardenRightOpen, nullptr, {}, "open", "closed");
}

// The swap frees what lies behind the door. A tap at (165, 155) falls in both the closed outline
// and the ball's, and onTap tests the cabinet first, so while the cabinet is shut the tap goes to
// the cabinet. At that height the open outline begins near x = 242, so the same tap then reaches
// the ball.
void JunkInterior::CreateDragonCabinetHit() {
    layCover(hit_dragonCabinet, "hit_dragonCabinet", DragonCabinetOpen, nullptr, {}, "open", "closed");
}

// Doors are tested before the things near them. With the dragon cabinet open, a tap at (300, 150)
// lies in both its swung door and the statue, and shuts the cabinet; with it shut, the statue
// answers.
void JunkInterior::onTap(vel::Point p) {
    if (hits(hit_JunkDeck, p)) {
        sfx().PlaySFX_Ladder();
        FadeOut("JunkDeck", true);
    } else if (hits(hit_GardenCabinetLeftDoor, p)) {
        GardernCabinetLeftHandler();
    } else if (hits(hit_GardenCabinetRightDoor, p)) {
        GardernCabinetRightHandler();
    } else if (hits(hit_dragonCabinet, p)) {
        // The flag is read once, at load. That is enough, since the dial is a room of its own and
        // the way back from it enters this room anew.
        if (JunkPuzzleSolved) DragonCabinetHandler();
        else FadeOut("JunkPuzzle", true);
    } else if (hits(hit_vase, p)) {
        // hit_vase is the floor's outline; the vase and its print answer under hit_painting.
        say(kJunkInteriorFloorLine);
    } else if (hits(hit_statue, p)) {
        say(kStatueLine);
    } else if (hits(hit_painting, p)) {
        say(kVaseLine);
    } else if (GardenLeftOpen && hits(hit_potatoLeft, p)) {
        // the left side of the cabinet is empty
    } else if (GardenRightOpen && hits(hit_potatoRight, p)) {
        PotatoHandler();
    } else if (PotatosShown && hits(hit_potatoRight_Two, p)) {
        PotatoHandler();
    } else if (DragonCabinetOpen && hits(hit_dragonBall, p)) {
        DragonBallHandler();
    }
}

void JunkInterior::GardernCabinetLeftHandler() {
    GardenLeftOpen = !GardenLeftOpen;
    if (GardenLeftOpen) {
        sfx().PlaySFX_DrawerOpen();
        hit_potatoLeft = CreateHit("hit_potatoLeft");
    } else {
        sfx().PlaySFX_DrawerClose();
        clearHit(hit_potatoLeft);
    }
    garden_cabinet_left->visible = !GardenLeftOpen;
    CreateLeftDoorHit();
    save("GardenCabinetLeft", GardenLeftOpen ? "open" : "closed");
}

// The right door cannot be shut on the potatoes; once it is shut, the potatoes below it answer.
void JunkInterior::GardernCabinetRightHandler() {
    if (!GardenRightOpen) {
        sfx().PlaySFX_DrawerOpen();
        GardenRightOpen = true;
        garden_cabinet_right->visible = garden_cabinet_nub->visible = false;
        potatoes->visible = !PotatoesPickedUp;
        CreateRightDoorHit();
        hit_potatoRight = CreateHit("hit_potatoRight");
        // Made at the first opening, but PotatosShown stays false here, so this outline answers
        // only after the door is shut or the room is loaded again.
        if (!PotatosShown && !hit_potatoRight_Two) hit_potatoRight_Two = CreateHit("hit_potatoRight_Two");
        save("GardenCabinetRight", "open");
    } else if (PotatoesPickedUp) {
        sfx().PlaySFX_DrawerClose();
        GardenRightOpen = false;
        garden_cabinet_right->visible = true;
        CreateRightDoorHit();
        PotatosShown = true;
        clearHit(hit_potatoRight);
        // Written in this branch alone, so "closed" also means that the potatoes are taken.
        // onLoadAssets relies on that when it sets PotatoesPickedUp without looking at their
        // record.
        save("GardenCabinetRight", "closed");
    } else {
        say(kTooManyLine);
    }
}

void JunkInterior::PotatoHandler() {
    // Picking the potatoes up clears neither of their outlines, so later taps come here too and
    // get this line once the record says "PickedUp".
    if (is("Potatoes", "PickedUp")) {
        say(kNoMoreLine);
        return;
    }
    sfx().PlaySFX_Thump();
    // The right door's handler goes by this flag, not by the record: without it the door would
    // refuse to shut for the rest of the visit.
    PotatoesPickedUp = true;
    pickUp(potatoes.get(), "Potatoes", "item_Potatoes", "inven_potatoes_sm");
}

// The tap that opens the cabinet only opens it: the ball is taken by a later tap.
void JunkInterior::DragonCabinetHandler() {
    DragonCabinetOpen = !DragonCabinetOpen;
    if (DragonCabinetOpen) {
        sfx().PlaySFX_CreakyOpen();
        dragon_cabinet_lid->visible = false;
        // Once the ball is taken, the cabinet opens on an empty place.
        dragonBall->visible = !is("DragonBall", "PickedUp");
        CreateDragonCabinetHit();
        hit_dragonBall = CreateHit("hit_dragonBall");
    } else {
        sfx().PlaySFX_CreakyClose();
        dragonBall->visible = false;
        dragon_cabinet_lid->visible = true;
        CreateDragonCabinetHit();
        clearHit(hit_dragonBall);
    }
    // Either word makes the DragonCabinet record present, which keeps the cabinet from opening by
    // itself at the next entry.
    save("DragonCabinet", DragonCabinetOpen ? "open" : "closed");
}

// No effect of the room's own: the inventory plays its pick-up.
void JunkInterior::DragonBallHandler() {
    pickUp(dragonBall.get(), "DragonBall", "item_DragonBallThree", "inven_dragonBallThree_sm");
}

VELLORIN_SCENE(JunkInterior);

}  // namespace vellorin
