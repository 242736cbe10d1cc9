/*
 * Opens and shuts the box and lets the handle be taken from it. The lid decides what can be
 * reached: the handle shows and answers taps only while the lid is open, and each lid move updates
 * pictures, shapes and record together. The raft draws its own view of the box from the same
 * record, so the keys and words saved here are shared with it.
 */
#include "screens/ingamescreens/coast/RaftBox.hpp"

#include "screens/ingamescreens/coast/CoastShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

// Built before main, when other source files' statics may not exist yet, so raftBoxHandleWords()
// must not lean on one that isn't built on first use.
const MediaPlan RaftBox::plan = [] {
    MediaPlan p;
    p.name = "RaftBox";
    p.title = "The raft's box";
    p.files = roomFiles("RaftBox", "raftBox", {"raftBox_bg.jpg", "RaftBox_Sprite.atf", "RaftBox_Sprite.xml"});
    p.pictures = {
        {"raftBox_bg", {0, 0}, {800, 512}, "", "the box, lid shut"},
        {"the_lid_open", {61, 0}, {625, 512}, "RaftBox_Sprite", "the lid standing open", "", {{"hit_lid", "open"}}},
        {"handle", {283, 165}, {295, 235}, "RaftBox_Sprite", raftBoxHandleWords(), "", {{"hit_handle"}}},
    };
    p.hotspots = {
        {"hit_lid", "shut", {{190, 59}, {341, 60}, {364, 44}, {490, 41}, {501, 54}, {672, 57}, {677, 397}, {154, 376}},
         "the lid, marked with a tool"},
        {"hit_lid", "open", {{63, 506}, {158, 365}, {678, 385}, {682, 507}}, "open lid"},
        {"hit_handle", "", {{280, 302}, {346, 240}, {420, 238}, {538, 162}, {572, 183}, {431, 391}, {385, 393}}, "handle"},
    };
    return p;
}();
static const bool kRaftBoxPlan = PlanRegistry::add(RaftBox::plan);

void RaftBox::onLoadAssets() {
    setBackground("raftBox_bg");
    lidOpen = is("Lid", "open");
    lid = picture("the_lid_open", lidOpen);
    handle = picture("handle", lidOpen && !is("Handle", "PickedUp"));
    unsmoothed({lid.get(), handle.get()});
    CreateBoxHit(lidOpen);
    if (lidOpen) hit_handle = CreateHit("hit_handle");
    addBackButton();
}

void RaftBox::onTap(vel::Point p) {
    // The lid is asked first. Its open shape overlaps the handle's lower end, so a tap at (400,
    // 385) shuts the box.
    if (hits(hit_lid, p)) LidHandler();
    else if (lidOpen && hits(hit_handle, p)) HandleHandler();
}

// Goes by the stored lid, not by lidOpen: both say the same while the room is shown.
void RaftBox::LidHandler() {
    if (is("Lid", "open")) {
        sfx().PlaySFX_BoxClose();
        lidOpen = false;
        lid->visible = false;
        clearHit(hit_handle);
        CreateBoxHit(false);
        handle->visible = false;
        // The record says "closed" where the plan's shape is called "shut"; the two words aren't
        // interchangeable.
        save("Lid", "closed");
    } else {
        sfx().PlaySFX_BoxOpen();
        lidOpen = true;
        lid->visible = true;
        CreateBoxHit(true);
        handle->visible = !is("Handle", "PickedUp");
        hit_handle = CreateHit("hit_handle");
        save("Lid", "open");
    }
}

void RaftBox::HandleHandler() {
    // The raft reads this "Handle" key for "PickedUp"; its own record has a separate "Handle", set
    // to "Attached" at the latch.
    pickUp(handle.get(), "Handle", "item_Handle", "inven_handle_sm");
}

void RaftBox::CreateBoxHit(bool open) {
    layCover(hit_lid, "hit_lid", open);
}

VELLORIN_SCENE(RaftBox);

}  // namespace vellorin
