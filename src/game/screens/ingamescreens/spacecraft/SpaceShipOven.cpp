#include "screens/ingamescreens/spacecraft/SpaceShipOven.hpp"

#include <cmath>
#include <numbers>

#include "Game.hpp"
#include "screens/ingamescreens/spacecraft/SpacecraftShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kEmptyDarkLine = "A platform inside the chamber, with three nozzles aimed at its middle.";
constexpr const char* kEmptyLitLine = "The chamber is lit now.";
// What disc C waits for, in the order it tests it: a bar put in before the machine was lit is still
// there, so what is missing is most often the two switches.
constexpr const char* kRefuseLine = "The disc won't engage. Discs A and B must be on, the lid shut and the bar inside.";
constexpr double kLaserIn = 2, kGlowIn = 2, kRedOut = 2, kTeleportIn = 3, kTeleportOut = 3;
constexpr float kSpin = 3;  // degrees a displayed frame
// Each disc's turning point in its picture and on the stage. Disc A shows the "disc_B" pictures, disc B
// the "disc_C" ones and disc C the "disc_A" ones.
struct DiscGeometry {
    const char* off;
    const char* on;
    float pivot;
    vel::Point at;
};
constexpr DiscGeometry kDiscA{"disc_B01", "disc_B02", 154, {133, 135}};
constexpr DiscGeometry kDiscB{"disc_C01", "disc_C02", 134.5f, {226, 350}};
constexpr DiscGeometry kDiscC{"disc_A02", "disc_A01", 145, {640, 259}};  // idle face, ready face
constexpr vel::Rect kChamber{350, 250, 120, 120};
constexpr vel::Point kLidSize{190, 232};

PlanPicture sheer(PlanPicture p) {
    p.sheer = true;
    return p;
}

// A disc's face: it spins as the machine runs, so it carries the art's bold mark, and its name and
// state stand as a mark at its centre, where the spin moves them least: small, so that the copies
// round its pivot stay clear of the open inventory bar and the hint button as it turns.
PlanPicture discFace(const std::string& key, float size, const std::string& sheet, const std::string& words) {
    PlanPicture d = turning({key, {0, 0}, {size, size}, sheet, words});
    d.marks = {{words, {size / 2, size / 2}, 12, 0x1A1A1A}};
    return d;
}
}  // namespace

const MediaPlan SpaceShipOven::plan = [] {
    MediaPlan p;
    p.name = "SpaceShipOven";
    p.title = "The machine at the rear of the craft";
    p.files = roomFiles("SpaceShipOven", "spaceShipOven",
                        {"SpaceShipOven_Sprite_01.jpg", "SpaceShipOven_Sprite_01.xml", "SpaceShipOven_Sprite_02.atf",
                         "SpaceShipOven_Sprite_02.xml", "SpaceShipOven_Sprite_03.png", "SpaceShipOven_Sprite_03.xml"});
    const std::string one = "SpaceShipOven_Sprite_01", two = "SpaceShipOven_Sprite_02", three = "SpaceShipOven_Sprite_03";
    // The chamber and the tube answer only with the lid open: their names stand where the shut lid
    // hides them. Opened, the lid stands swung aside at the chamber's right, where the shut lid's
    // picture hides it until then: it is drawn there, dark or lit (lit, low, clear of disc C).
    const PlanMark chamber{"chamber", {kChamber.x + kChamber.w / 2, kChamber.y + kChamber.h - 10}, 13, 0x1A1A1A};
    const PlanMark tube{"glass tube", {410, 200}, 13, 0x1A1A1A};
    PlanPicture dark{"spaceShipOven_bg", {0, 0}, {800, 512}, one, "the machine, dark"};
    dark.marks = {chamber, tube, {"\u2590\u2590\n\u2590\u2590\nlid,\nopen\n\u2590\u2590\n\u2590\u2590", {505, 265}, 11, 0x8A96A8}};
    // Lit, the machine answers at its discs, not at the dead panels of the dark one.
    PlanPicture lit = backdropOfAnotherState({"spaceShipOven_bg_lit", {0, 0}, {800, 512}, one, "the machine, lit"});
    lit.marks = {chamber, tube, {"lid,\nopen", {500, 362}, 11, 0x8A96A8}};
    p.pictures = {
        dark,
        lit,
        // Shut, the lid covers the place it swings open to as well.
        {"off_lid_closed", {340, 150}, kLidSize, two, "lid, shut", "", {{"hit_lid", "closed"}}},
        {"on_lid_closed", {340, 150}, kLidSize, two, "lid, shut (lit)"},
        {"off_bar", {360, 305}, {100, 30}, two, "iridium bar"},
        {"on_bar", {360, 305}, {100, 30}, two, "iridium bar (lit)"},
        // What shows through the shut lid is the lid's to answer: the chamber is reached only once it is open.
        {"off_bar_closed", {360, 305}, {100, 30}, two, "lid, the iridium bar inside", "", {{"hit_lid", "closed"}}},
        {"on_bar_closed", {360, 305}, {100, 30}, two, "lid, the iridium bar inside", "", {{"hit_lid", "closed"}}},
        {"on_plasma", {370, 275}, {80, 60}, two, "plasma"},
        {"on_plasma_closed", {370, 275}, {80, 60}, two, "lid, plasma inside", "", {{"hit_lid", "closed"}}},
        discFace(kDiscA.off, 308, three, "disc A: off"),
        discFace(kDiscA.on, 308, three, "disc A: ON"),
        discFace(kDiscB.off, 269, three, "disc B: off"),
        discFace(kDiscB.on, 269, three, "disc B: ON"),
        discFace(kDiscC.off, 290, three, "disc C"),
        discFace(kDiscC.on, 290, three, "disc C: READY"),
        sheer({"anima_lasers", {330, 140}, {160, 250}, three, "laser beams"}),
        sheer({"anima_glow", {330, 140}, {160, 250}, three, "glow"}),
        // The red light washes the whole machine: the discs and the tube are named on it.
        [&three] {
            PlanPicture red = sheer({"anima_red", {0, 0}, {800, 512}, three, "red light"});
            red.marks = {{"disc A", kDiscA.at, 14, 0x1A1A1A}, {"disc B", kDiscB.at, 14, 0x1A1A1A},
                         {"disc C", kDiscC.at, 14, 0x1A1A1A}, {"glass tube", {400, 104}, 13, 0x1A1A1A}};
            return red;
        }(),
        sheer({"anima_teleport", {330, 140}, {160, 250}, three, "teleport light"}),
    };
    p.hotspots = {
        {"hit_lid", "closed", planBox({340, 150, 140, 230}), "lid"},
        {"hit_lid", "open", planBox({480, 150, 50, 230}), "lid, swung open", "", {"off_lid_closed", "on_lid_closed"}},
        {"hit_chamber", "", planBox(kChamber), "chamber", "", {"off_lid_closed", "on_lid_closed"}},
        {"hit_tube", "", planBoxWithout({320, 60, 160, 360}, {kChamber}), "glass tube", "", {"off_lid_closed", "on_lid_closed"}},
        {"hit_discA", "", planCircle(kDiscA.at, 95), "disc A"},
        {"hit_discB", "", planCircle(kDiscB.at, 90), "disc B"},
        {"hit_discC", "", planCircle(kDiscC.at, 100), "disc C"},
        {"hit_left", "", planBox({10, 20, 300, 460}), "left panel"},
        {"hit_right", "", planBox({540, 100, 240, 320}), "right panel"},
    };
    return p;
}();
static const bool kSpaceShipOvenPlan = PlanRegistry::add(SpaceShipOven::plan);

void SpaceShipOven::onLoadAssets() {
    const CraftView craft = CraftView::read(game().SavedGame);
    LightsOn = craft.unlocked;
    setBackground(LightsOn ? "spaceShipOven_bg_lit" : "spaceShipOven_bg");
    LidOpen = craft.lidOpen;
    BarProcessed = craft.processed;
    BarAttached = craft.barIn || craft.processed;
    DiscAOn = is("DiscA", "On");
    DiscBOn = is("DiscB", "On");

    lid = picture(LightsOn ? "on_lid_closed" : "off_lid_closed");
    lid->alpha = LidOpen ? 0 : 1;
    bar = picture("off_bar");
    bar->alpha = craft.barIn ? 1 : 0;
    plasma = picture("on_plasma");
    plasma->alpha = craft.plasmaShows() ? 1 : 0;
    showBar();
    auto makeDisc = [this](const DiscGeometry& g, bool on) {
        auto d = picture(on ? g.on : g.off);
        d->pivotX = d->pivotY = g.pivot;
        d->x = g.at.x;
        d->y = g.at.y;
        d->alpha = LightsOn ? 1 : 0;
        return d;
    };
    discA = makeDisc(kDiscA, DiscAOn);
    discB = makeDisc(kDiscB, DiscBOn);
    discC = makeDisc(kDiscC, is("Lid", "Closed") && DiscAOn && DiscBOn && craft.barIn);
    laser = picture("anima_lasers");
    glow = picture("anima_glow");
    red = picture("anima_red");
    teleport = picture("anima_teleport");
    for (auto* img : {lid.get(), bar.get(), plasma.get(), laser.get(), glow.get(), red.get(), teleport.get()}) {
        img->smoothing = false;
        if (img != lid.get() && img != bar.get() && img != plasma.get()) img->alpha = 0;
    }

    setLidHits();
    if (LightsOn) {
        hit_discA = CreateHit("hit_discA");
        hit_discB = CreateHit("hit_discB");
        hit_discC = CreateHit("hit_discC");
        juggler().everyFrame([this](double) { RotateDiscs(); });
    } else {
        hit_left = CreateHit("hit_left");
        hit_right = CreateHit("hit_right");
    }
    addBackButton();
    craftHum(ambient(), craft.powered);
}

// Discs A and B clockwise, disc C the other way, whatever their switches say.
void SpaceShipOven::RotateDiscs() {
    constexpr float step = kSpin * static_cast<float>(std::numbers::pi / 180);
    discA->rotation = static_cast<float>(vel::wrapAngle(discA->rotation + step));
    discB->rotation = static_cast<float>(vel::wrapAngle(discB->rotation + step));
    discC->rotation = static_cast<float>(vel::wrapAngle(discC->rotation - step));
}

// The bar's and the plasma's pictures follow the lid and the power.
void SpaceShipOven::showBar() {
    const std::string closed = LidOpen ? "" : "_closed";
    showPicture(*bar, (LightsOn ? "on_bar" : "off_bar") + closed);
    showPicture(*plasma, "on_plasma" + closed);
}

// The chamber and the tube can be reached only with the lid open.
void SpaceShipOven::setLidHits() {
    layCover(hit_lid, "hit_lid", LidOpen, &hit_chamber, "hit_chamber", "open", "closed");
    clearHit(hit_tube);
    if (LidOpen) hit_tube = CreateHit("hit_tube");
}

// Two chains on every tap: a disc toggled after the lid closed in the same tap sees the lid closed.
void SpaceShipOven::onTap(vel::Point p) {
    if (hits(hit_lid, p)) LidHandler();
    else if (LidOpen && hits(hit_chamber, p)) ChamberHandler();
    else if (LidOpen && hits(hit_tube, p)) TubeHandler();

    if (LightsOn) {
        if (hits(hit_discA, p)) DiscHandler(true);
        else if (hits(hit_discB, p)) DiscHandler(false);
        else if (!BarProcessed && hits(hit_discC, p)) DoAnimation();
    } else if (hits(hit_left, p)) {
        sfx().PlaySFX_ThakOne();
        sayInTurn({"The controls of this panel seem dead.", "It's switched off."});
    } else if (hits(hit_right, p)) {
        sfx().PlaySFX_ThakOne();
        sayInTurn({"This panel seems to be offline.", "Its buttons do nothing."});
    }
}

void SpaceShipOven::LidHandler() {
    LidOpen = !LidOpen;
    lid->alpha = LidOpen ? 0 : 1;
    setLidHits();
    showBar();
    if (LidOpen) {
        if (LightsOn) {
            sfx().PlaySFX_AirRelease();
            sfx().PlaySFX_CosmicDoor();
        } else {
            sfx().PlaySFX_DoorMetalRustyOpen();
        }
        save("Lid", "Open");
        showReadyFace(false);
        return;
    }
    if (LightsOn) sfx().PlaySFX_PowerUp();
    else sfx().PlaySFX_DoorMetalRustyClose();
    save("Lid", "Closed");
    if (DiscAOn && DiscBOn && BarAttached) {
        sfx().PlaySFX_ClickSciFiThree();
        showReadyFace(true);
    }
}

// Only the iridium bar counts here; anything else armed counts as nothing.
void SpaceShipOven::ChamberHandler() {
    if (armed("item_Iridium")) {
        sfx().PlaySFX_Thump();
        bar->alpha = 1;
        BarAttached = true;
        inventory()->removeItemFromInventory("item_Iridium", "item_Iridium");
        save("Bar", "Attached");
    } else if (BarAttached && !BarProcessed) {
        sfx().PlaySFX_Thump();
        bar->alpha = 0;
        BarAttached = false;
        // Not pickUp: the bar joins the bag before its record is written.
        inventory()->AddItemToInventory("item_Iridium", "item_Iridium", "inven_iridium_sm");
        save("Bar", "PickedUp");
    } else if (BarProcessed) {
        PlasmaHandler();
    } else {
        say(LightsOn ? kEmptyLitLine : kEmptyDarkLine);
    }
}

void SpaceShipOven::PlasmaHandler() {
    if (is("Plasma", "PickedUp")) return;
    sfx().PlaySFX_Thump();
    plasma->alpha = 0;  // the oven's pictures are hidden by their alpha
    pickUp(nullptr, "Plasma", "item_Plasma", "inven_plasma_sm");
}

void SpaceShipOven::TubeHandler() {
    if (!LightsOn)
        sayInTurn({"A thick glass tube around intricate electronics.", "What does this machine do?"});
    else if (!BarProcessed)
        sayInTurn({"The machine glows with an eerie blue light.", "Its circuitry is busy now."});
    else
        sayInTurn({"A teleporter, or a matter converter? I can only guess.", "This is far beyond any technology I know."});
}

void SpaceShipOven::DiscHandler(bool a) {
    bool& on = a ? DiscAOn : DiscBOn;
    on = !on;
    if (on) sfx().PlaySFX_ClickSciFi();
    else sfx().PlaySFX_ClickSciFiTwo();
    const DiscGeometry& g = a ? kDiscA : kDiscB;
    showPicture(a ? *discA : *discB, on ? g.on : g.off);
    save(a ? "DiscA" : "DiscB", on ? "On" : "Off");
    const bool ready = DiscAOn && DiscBOn && !LidOpen && BarAttached;
    if (ready) sfx().PlaySFX_ClickSciFiThree();
    showReadyFace(ready);
}

void SpaceShipOven::showReadyFace(bool ready) { showPicture(*discC, ready ? kDiscC.on : kDiscC.off); }

void SpaceShipOven::DoAnimation() {
    if (!DiscBOn || !DiscAOn || LidOpen || !BarAttached) {
        say(kRefuseLine);
        sfx().PlaySFX_ErrorTwo();
        return;
    }
    setBusy(true);
    BarProcessed = true;
    save("Bar", "Processed");
    sfx().PlaySFX_ClickSciFiTwo();
    sfx().PlaySFX_OhmTwo();
    tween(*laser, kLaserIn).animate(laser->propAlpha(), 1).onComplete([this] {
        sfx().PlaySFX_CosmicRays();
        sfx().PlaySFX_OhmTwo();
        AnimateGlow();
    });
}

void SpaceShipOven::AnimateGlow() {
    sfx().PlaySFX_CosmicRays();
    laser->alpha = 0;
    tween(*glow, kGlowIn, vel::Ease::EaseOut).animate(glow->propAlpha(), 1).onComplete([this] { AnimateRed(); });
}

void SpaceShipOven::AnimateRed() {
    sfx().PlaySFX_SciFiTransPorter();
    red->alpha = 1;
    bar->alpha = 0;
    tween(*red, kRedOut, vel::Ease::OutInBounce).animate(red->propAlpha(), 0).onComplete([this] { TeleportFadeIn(); });
}

void SpaceShipOven::TeleportFadeIn() {
    red->alpha = glow->alpha = 0;
    tween(*teleport, kTeleportIn, vel::Ease::EaseIn).animate(teleport->propAlpha(), 1).onComplete([this] {
        TeleportFadeOut();
    });
}

void SpaceShipOven::TeleportFadeOut() {
    plasma->alpha = 1;
    tween(*teleport, kTeleportOut).animate(teleport->propAlpha(), 0).onComplete([this] {
        sfx().PlaySFX_SuccessLow();
        setBusy(false);
    });
}

VELLORIN_SCENE(SpaceShipOven);

}  // namespace vellorin
