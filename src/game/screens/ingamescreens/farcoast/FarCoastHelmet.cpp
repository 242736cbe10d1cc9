#include "screens/ingamescreens/farcoast/FarCoastHelmet.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kOpenHelmetLine = "The salt water has eaten away at the metal.";
constexpr const char* kShutHelmetLine = "The helmet is made of copper, or bronze, or some alloy of the two.";
constexpr const char* kKeyGoneLine = "Suits like this one belonged to the very first undersea explorers.";
constexpr const char* kSheet = "FarCoastHelmet_Sprite";
}  // namespace

const MediaPlan FarCoastHelmet::plan = [] {
    MediaPlan p;
    p.name = "FarCoastHelmet";
    p.title = "The diving helmet";
    p.files = roomFiles("FarCoastHelmet", "farCoastHelmet",
                        {"farCoastHelmet_bg.jpg", "FarCoastHelmet_Sprite.atf", "FarCoastHelmet_Sprite.xml"});
    p.pictures = {
        {"farCoastHelmet_bg", {0, 0}, {800, 512}, "", "an old diving helmet, its front window open, a key inside"},
        // Taken, the key's place stays: it is named under the shut window's picture, seen once it is open.
        // Called as the bar calls it once taken, and as the trunk's lock asks for it.
        wordsNaming(partOfThing({"key_open", {237, 177}, {285, 205}, kSheet, "a steel key"}), {"hit_key"}),
        // Shut, the window hides the opening it swings out to at the left edge.
        {"d_lid", {1, 1}, {600, 470}, kSheet, "the helmet's window, shut", "", {{"hit_lid", "shut"}}},
        // Behind the shut glass the key answers nothing: a tap there opens the window.
        wordsNaming(partOfThing({"key_close", {237, 177}, {285, 205}, kSheet, "a key behind the shut window"}),
                    {"hit_lid", "shut"}),
    };
    p.hotspots = {
        // Open, the window hangs at the left edge where the shut window's picture lay: its words stand
        // there, under that picture, seen once it goes.
        {"hit_lid", "open", {{0, 84}, {150, 100}, {188, 300}, {160, 512}, {0, 512}}, "the window, open", "", {"d_lid"}},
        {"hit_lid", "shut",
         {{300, 21}, {450, 25}, {560, 110}, {591, 240}, {550, 380}, {440, 462}, {300, 460}, {190, 380}, {146, 240}, {190, 100}},
         "window, shut"},
        {"hit_key", "", {{235, 200}, {300, 165}, {500, 180}, {525, 300}, {480, 385}, {260, 370}}, "the key's place", "",
         {"d_lid", "key_close"}},
        {"hit_helmut", "", {{120, 0}, {600, 0}, {705, 150}, {690, 420}, {560, 507}, {150, 507}, {16, 400}, {30, 120}},
         "helmet"},
    };
    return p;
}();
static const bool kFarCoastHelmetPlan = PlanRegistry::add(FarCoastHelmet::plan);

void FarCoastHelmet::onLoadAssets() {
    setBackground("farCoastHelmet_bg");
    LidOpen = is("Lid", "Open");
    const bool keyTaken = is("Key", "PickedUp");
    key = picture("key_open", LidOpen && !keyTaken);
    lid = picture("d_lid", !LidOpen);
    key_closed = picture("key_close", !LidOpen && !keyTaken);
    unsmoothed({key.get(), lid.get(), key_closed.get()});

    hit_helmut = CreateHit("hit_helmut");
    CreateLidHit(LidOpen);
    hit_key = CreateHit("hit_key");
    addBackButton();

    ambient().LoadWaves_01(true, 999);
}

// Open, the lid, the key and the helmet answer; shut, the lid (over the key) and the helmet.
void FarCoastHelmet::onTap(vel::Point p) {
    if (LidOpen) {
        if (hits(hit_lid, p)) ShutLid();
        else if (hits(hit_key, p)) KeyHandler();
        else if (hits(hit_helmut, p)) say(kOpenHelmetLine);
    } else {
        if (hits(hit_lid, p)) OpenLid();
        else if (hits(hit_helmut, p)) say(kShutHelmetLine);
    }
}

void FarCoastHelmet::OpenLid() {
    sfx().PlaySFX_MetalBoxOpen();
    lid->visible = false;
    key_closed->visible = false;
    key->visible = !is("Key", "PickedUp");
    CreateLidHit(true);
    LidOpen = true;
    save("Lid", "Open");
}

void FarCoastHelmet::ShutLid() {
    lid->visible = true;
    key->visible = false;
    sfx().PlaySFX_MetalBoxClose();
    key_closed->visible = !is("Key", "PickedUp");
    CreateLidHit(false);
    LidOpen = false;
    save("Lid", "Closed");
}

void FarCoastHelmet::KeyHandler() {
    if (is("Key", "PickedUp")) {
        say(kKeyGoneLine);
        return;
    }
    sfx().PlaySFX_Thump();
    pickUp(key.get(), "Key", "item_PirateKey", "inven_pirateKey_sm");
}

void FarCoastHelmet::CreateLidHit(bool open) {
    layCover(hit_lid, "hit_lid", open);
}

VELLORIN_SCENE(FarCoastHelmet);

}  // namespace vellorin
