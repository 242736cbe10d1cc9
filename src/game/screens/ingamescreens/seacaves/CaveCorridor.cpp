#include "screens/ingamescreens/seacaves/CaveCorridor.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kDarkLine = "Total darkness. Going in there without a light would be reckless.";
constexpr const char* kStillDarkLine = "I can't see a thing. This wet, dark tunnel isn't safe without a light.";
constexpr const char* kLitLine = "The torch throws a steady light deep into the tunnel.";
constexpr double kCaveCorridorStreamAfter = 1.5;
}  // namespace

const MediaPlan CaveCorridor::plan = [] {
    MediaPlan p;
    p.name = "CaveCorridor";
    p.title = "The dark corridor";
    p.names = {"cave's dark corridor", "cave's corridor", "corridor of the cave"};
    p.files = roomFiles("CaveCorridor", "caveCorridor",
                        {"caveCorridor_bg.jpg", "caveCorridor_Sprite.atf", "caveCorridor_Sprite.xml"});
    p.pictures = {
        // Taken, the marcasite's place stays and answers nothing: it is marked below the lump.
        {"caveCorridor_bg", {0, 0}, {800, 512}, "", "a tunnel mouth in the dark, an iron bracket at its top", {}, {},
         PlanArt::Auto, false, {{"the marcasite's place", {187, 362}, 8}}},
        {"marcasite", {140, 265}, {95, 85}, "caveCorridor_Sprite", "marcasite"},
        // Set on the bracket, the burning torch stands for it: its picture covers the bracket's words and
        // carries its own, left of the flame, which a tap on the bracket answers (a hand torch is lit there).
        [] {
            PlanPicture torch = wordsNaming({"torch", {478, 120}, {75, 68}, "caveCorridor_Sprite", "burning torch"}, {"hit_flame"});
            torch.wordsIn = {0, 0, 62, 30};
            return torch;
        }(),
    };
    p.clips = {{"fire_", 4, {50, 50}, "caveCorridor_Sprite", "flame"}};
    p.hotspots = {
        {"hit_flame", "", boxOutline(446, 74, 553, 188), "bracket"},
        {"hit_marcasite", "", boxOutline(120, 243, 253, 373), "marcasite"},
        // Dark, the tunnel only says so; once the torch burns on its bracket a tap leads through it.
        wayOut({"hit_tunnel", "", boxOutline(327, 12, 607, 362), "the dark tunnel, once lit, on to"}, "CavePirate"),
    };
    return p;
}();
// Statics in one source file are initialised from top to bottom, so the plan is complete before it
// is registered here; keep this line below it.
static const bool kCaveCorridorPlan = PlanRegistry::add(CaveCorridor::plan);

void CaveCorridor::onLoadAssets() {
    setBackground("caveCorridor_bg");
    const CorridorView v = CorridorView::read(game().SavedGame);
    marcasite = picture("marcasite", !v.marcasiteTaken);
    torch = picture("torch", v.torchLit);
    fire = clip("fire_", 6, true, v.torchLit);
    // The flame is placed relative to the torch: with the torch at 478, 120 it lands at 473, 75,
    // just inside the bracket's outline, which starts at y 74.
    fire->x = torch->x - 5;
    fire->y = torch->y - 45;
    fire->visible = v.torchLit;
    unsmoothed({marcasite.get(), torch.get(), fire.get()});

    hit_marcasite = CreateHit("hit_marcasite");
    hit_tunnel = CreateHit("hit_tunnel");
    hit_flame = CreateHit("hit_flame");
    addBackButton();

    fadeOutBeds({"Waves_02"});
    if (v.torchLit) {
        ambient().LoadBurningFireOne(true, 999);
        // The drips join after the fire has started. The callback holds the ambient object and not
        // the room, because an afterRoom timer can outlast the room.
        afterRoom(kCaveCorridorStreamAfter, [&a = ambient()] { a.LoadCaveDripsStream(true, 999); });
    } else {
        ambient().LoadCaveDripsStream(true, 999);
    }
}

void CaveCorridor::onTap(vel::Point p) {
    // The bracket's box lies wholly inside the tunnel's, so it has to be tested first or the
    // tunnel would swallow its taps.
    if (hits(hit_flame, p)) FlameHandler();
    else if (hits(hit_marcasite, p)) MarcasiteHandler();
    else if (hits(hit_tunnel, p)) TunnelHandler();
}

// The hand torch lies beyond the lit tunnel, so the bracket always burns by the time it comes here.
void CaveCorridor::FlameHandler() {
    if (armed("item_CannonTorch")) {
        sfx().PlaySFX_FireBall();
        inventory()->ChangeInventoryItem("item_CannonTorchBurning", "item_CannonTorchBurning",
                                         "inven_cannonTorchBurning_sm", "item_CannonTorch", "item_CannonTorch");
        save("CannonTorch", "Yes");
    } else if (is("Torch", "Attached")) {
        say(kLitLine);
    } else {
        TunnelHandler();
    }
}

void CaveCorridor::MarcasiteHandler() {
    pickUp(marcasite.get(), "Marcasite", "item_Marcasite", "inven_marcasite_sm");
}

void CaveCorridor::TunnelHandler() {
    // Light on the bracket comes first, so once lit the way on opens whatever is armed. The
    // wording of the refusal depends on whether a record exists yet.
    if (is("Torch", "Attached")) FadeOut("CavePirate", true);
    else if (armed("item_TorchBurning")) PlaceTorch();
    else say(record() ? kStillDarkLine : kDarkLine);
}

void CaveCorridor::PlaceTorch() {
    sfx().PlaySFX_FireBall();
    ambient().LoadBurningFireOne(true, 999);
    inventory()->removeItemFromInventory("item_TorchBurning", "item_TorchBurning");
    // Both were created hidden in the dark corridor, so lighting it means showing them and
    // starting the clip.
    torch->visible = true;
    fire->visible = true;
    fire->play();
    save("Torch", "Attached");
}

VELLORIN_SCENE(CaveCorridor);

}  // namespace vellorin
