#include "screens/ingamescreens/coast/Raft.hpp"

#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/coast/CoastShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Letter.hpp"

namespace vellorin {

namespace {
constexpr const char* kLatchLine = "A plastic half-moon fitting on the door. Something should fit into it.";
constexpr const char* kSealedLine = "The door is sealed tight. Watertight, as a raft's door should be.";
constexpr const char* kLetterLine = "I hope someone is as worried about me as they are about that scientist.";
constexpr const char* kLetterText =
    "SEARCH CALLED OFF\n\nNo trace has been found of the scientist who sailed alone for the uncharted islands "
    "three weeks ago. The coastguard has ended its search. Anyone with news is asked to come forward.";
}  // namespace

// The latch says what it lacks: the box's handle is what fits it.
static std::string raftLatchWords() {
    return "The door's latch: a semicircular fitting, where a " + raftLatchFit().word + " should fit.";
}

const MediaPlan Raft::plan = [] {
    MediaPlan p;
    p.name = "Raft";
    p.title = "Inside the life raft";
    p.files = roomFiles("Raft", "raft",
                        {"raft_bg.jpg", "Raft_Sprite.atf", "Raft_Sprite.xml", "PrintOut_Sprite.atf", "PrintOut_Sprite.xml"});
    p.pictures = {
        {"raft_bg", {0, 0}, {800, 512}, "", "inside the raft: sealed door, latch, letter, box"},
        // Each prop shows the form its hotspot takes while the prop is up.
        // The latch shuts the open door; through the doorway lies the beach.
        [] {
            PlanPicture open{"doorOpen", {115, 0}, {420, 260}, "Raft_Sprite", "latch: shuts the door", "", {{"hit_latch", "3"}}};
            open.marks = {{"the door, open:", {275, 80}, 15}, {"out to the beach", {275, 104}, 15}};
            return open;
        }(),
        // The handle reaches into the shut door, which a tap tries first: its words stand off the door.
        wordsNaming({"handle_up", {118, 95}, {220, 110}, "Raft_Sprite", "handle on the latch", "", {{"hit_latch", "2"}}},
                    {"hit_latch", "2"}),
        {"box_handle", {582, 251}, {130, 90}, "Raft_Sprite", "the handle lying in the open box"},
        // The shut lid, in shadow or in daylight, covers the open box the background shows.
        {"box_dark", {425, 193}, {350, 232}, "Raft_Sprite", "the box marked with a tool, lid shut (in shadow)", "", {{"hit_box", "closed"}}},
        {"box_lift", {425, 193}, {350, 232}, "Raft_Sprite", "the box marked with a tool, lid shut (in daylight)", "",
         {{"hit_box", "closed"}}},
        {"printOut", {100, 0}, {580, 512}, "PrintOut_Sprite", "the printed letter", kLetterText},
    };
    p.hotspots = {
        wayOut({"hit_box", "closed", {{503, 312}, {545, 193}, {767, 197}, {736, 350}}}, "RaftBox"),
        // The background shows the box open, under its shut lid's picture: it is drawn and named
        // there, seen once the lid is open.
        {"hit_box", "open", {{431, 341}, {546, 202}, {771, 199}, {756, 359}, {683, 423}, {437, 388}}, "the box, open", "",
         {"box_dark"}},
        {"hit_letter", "",
         {{41, 291}, {50, 268}, {160, 231}, {186, 245}, {215, 334}, {284, 352}, {317, 380}, {236, 446}, {99, 410}},
         "letter"},
        // The door before the latch: with the handle on and the door shut, a tap tries the door first.
        wayOut({"hit_door", "", {{246, 51}, {507, 39}, {475, 178}, {421, 203}, {361, 222}, {300, 215}, {251, 196}}, "the door"},
                "Coast"),
        {"hit_latch", "1", {{164, 132}, {186, 88}, {255, 84}, {273, 127}, {261, 179}, {201, 185}}, "semicircular fitting"},
        {"hit_latch", "2", {{164, 132}, {186, 88}, {255, 84}, {273, 127}, {331, 136}, {333, 181}, {228, 195}},
         "latch with handle"},
        {"hit_latch", "3", {{164, 132}, {186, 88}, {255, 84}, {273, 127}, {261, 179}, {255, 241}, {205, 246}},
         "latch, door open"},
        {"hit_openLetter", "",
         {{100, 0}, {532, 0}, {583, 120}, {617, 225}, {638, 316}, {670, 504}, {188, 507}, {165, 302}, {139, 166}, {116, 67}},
         "the open letter"},
    };
    p.clues = {raftLatchWords()};
    p.clueBox = {540, 36, 148, 96};  // on the wall beside the door, where nothing answers, clear of the door swung open
    return p;
}();
static const bool kRaftPlan = PlanRegistry::add(Raft::plan);
static const bool kRaftClues = PuzzleRegistry::add({
    "the raft's door",
    "Raft",
    [] { return "the " + raftLatchFit().word + " from the raft's box, fitted to the latch, opens the door"; },
    {{"Raft", ClueOn::PaintedLines, "", "", raftLatchWords},
     {"RaftBox", ClueOn::PictureLabel, "handle", "", raftBoxHandleWords}},
    [] { return holding<ClueOverride<ItemFit>>(raftLatchFitTable(), ItemFit{"item_Jug", "jug"}); },
});

void Raft::onLoadAssets() {
    setBackground("raft_bg");
    doorOpen = picture("doorOpen", false);
    handle_up = picture("handle_up", false);
    Handle = picture("box_handle", false);
    box_lid = picture("box_dark");
    unsmoothed({doorOpen.get(), handle_up.get(), Handle.get(), box_lid.get()});

    // The box is worked only in its close-up; here it shows as it was left.
    const bool lidOpen = recordIs("RaftBox", "Lid", "open");
    box_lid->visible = !lidOpen;
    Handle->visible = lidOpen && !recordIs("RaftBox", "Handle", "PickedUp");
    hit_box = CreateHit("hit_box", lidOpen ? "open" : "closed");

    handleAttached = is("Handle", "Attached");
    doorIsOpen = handleAttached && is("Door", "open");
    doorOpen->visible = doorIsOpen;
    handle_up->visible = handleAttached && !doorIsOpen;
    if (doorIsOpen) showPicture(*box_lid, "box_lift");
    CreateLatchHit(!handleAttached ? 1 : doorIsOpen ? 3 : 2);

    hit_door = CreateHit("hit_door");
    hit_letter = CreateHit("hit_letter");

    letterPart().restore();

    fadeOutBeds({"Waves_01"});
}

void Raft::onTap(vel::Point p) {
    if (letterPart().tap(p, kLetterLine)) return;
    if (hits(hit_box, p)) {
        FadeOut("RaftBox", true);
    } else if (hits(hit_letter, p)) {
        hideReadOut();
        letterPart().open();
    } else if (!handleAttached) {
        if (hits(hit_latch, p)) LatchHandler();
        else if (hits(hit_door, p)) say(kSealedLine);
    } else if (doorIsOpen) {
        if (hits(hit_latch, p)) ShutDoor();
        else if (hits(hit_door, p)) FadeOut("Coast", true);
    } else if (hits(hit_door, p) || hits(hit_latch, p)) {
        OpenDoor();
    }
}

// The back button exists only while the letter is open: it closes the letter.
void Raft::onBack() {
    if (!letterPart().isOpen()) return;
    hideReadOut();
    letterPart().close();
}

void Raft::LatchHandler() {
    const std::string& handle = raftLatchFit().item;
    if (!armed(handle)) {
        say(kLatchLine);
        return;
    }
    sfx().PlaySFX_Thump();
    inventory()->removeItemFromInventory(handle, handle);
    handleAttached = true;
    CreateLatchHit(2);
    save("Handle", "Attached");
    handle_up->visible = true;
}

void Raft::OpenDoor() {
    sfx().PlaySFX_DrawerClose();
    CreateLatchHit(3);
    doorOpen->visible = true;
    handle_up->visible = false;
    doorIsOpen = true;
    showPicture(*box_lid, "box_lift");
    save("Door", "open");
}

void Raft::ShutDoor() {
    sfx().PlaySFX_DrawerOpen();
    CreateLatchHit(2);
    doorOpen->visible = false;
    handle_up->visible = true;
    doorIsOpen = false;
    showPicture(*box_lid, "box_dark");
    save("Door", "close");
}

void Raft::CreateLatchHit(int state) {
    clearHit(hit_latch);
    hit_latch = CreateHit("hit_latch", std::to_string(state));
}

VELLORIN_SCENE(Raft);

}  // namespace vellorin
