#include "screens/ingamescreens/chambers/Chamber.hpp"

#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kStepsLines[] = {
    "Shapes rise out of the floor to form a stairway.",
    "The steps lead up to a bulbous mass with a pedestal on top.",
    "Smaller patterns gather around the stairs and the platform.",
};
constexpr const char* kSlabsLines[] = {
    "Huge slabs make a precarious path around the chamber.",
    "The fractal structures blend into the stone and come out of it again.",
    "The walkway narrows as it winds around the chamber walls.",
};
constexpr const char* kChamberLines[] = {
    "A cacophony of shapes bleeds in from every direction.",
    "There is a pattern in this chaos, if I look long enough.",
    "What is this place?",
};
constexpr const char* kStepsPortalLine = "The whole structure vibrates with the energy of the portal.";
constexpr const char* kSlabsPortalLine = "The stones are pulsating.";

constexpr double kPortalAfter = 1.5, kPortalFade = 2.5, kHeartBeatAfter = 4;
constexpr int kHeartBeats = 10;
constexpr float kTurnPerFrame = 0.1f;
constexpr vel::Point kPortalPivot{67.5f, 67.5f}, kPortalAt{145, 175};
}  // namespace

const MediaPlan Chamber::plan = [] {
    MediaPlan p;
    p.name = "Chamber";
    p.title = "The geometric chamber";
    p.names = {"great chamber", "geometric chamber"};
    p.files = roomFiles("Chamber", "chamber",
                        {"chamber_bg.jpg", "Chamber_Sprite.atf", "Chamber_Sprite.xml", "Chamber_Sprite_02.png",
                         "Chamber_Sprite_02.xml"});
    PlanPicture bg{"chamber_bg", {0, 0}, {800, 512}, "",
                   "a cavern of geometric forms: a pedestal on a mass at the left, stairs, ways up and down"};
    // The chamber itself, the broad thing under the title and the back button's way, named where only it answers.
    // The stairway is named again below the turning portal's reach, as the portal's square turns
    // over its other words.
    bg.marks = {{"the chamber", {752, 392}, 10, 0x1A1A1A}, {"the stairway", {175, 392}, 11, 0x1A1A1A}};
    p.pictures = {
        bg,
        // Each wing's light lies over the way to it, and says where it leads.
        wordsNaming({"red", {310, 256}, {230, 150}, "Chamber_Sprite", "red light: down to the red wing"}, {"hit_Red"}),
        // The green light drawn down to the foot of its way, so that its middle stands below the
        // narration bar's reach.
        wordsNaming({"green", {478, 1}, {200, 236}, "Chamber_Sprite", "green light: up to the green wing"}, {"hit_Green"}),
        // The blue light's words keep to its top right corner, beyond the reach of the portal's
        // square as it spins over the pedestal, so that they show while it turns.
        [] {
            PlanPicture blue = wordsNaming({"blue", {155, 1}, {190, 160}, "Chamber_Sprite", "blue light: up to the blue wing"},
                                           {"hit_Blue"});
            blue.wordsIn = {128, 1, 60, 40};
            return blue;
        }(),
        {"lightbeam", {81, 0}, {150, 230}, "Chamber_Sprite_02", "a beam of white light on the pedestal"},
        [] {
            // The portal spins about its centre over the pedestal: its name stands there.
            PlanPicture v{"vortex", {0, 0}, {135, 135}, "Chamber_Sprite_02", "portal"};
            v.marks = {{"the portal", {67.5f, 67.5f}, 12, 0x1A1A1A}};
            return v;
        }(),
    };
    // Listed in the order a tap tests them: the ways out first, the look areas last, the whole stage
    // as the fallback.
    p.hotspots = {
        {"hit_ChamberPrism", "", {{31, 150}, {90, 92}, {200, 96}, {257, 160}, {240, 290}, {60, 290}}, "prism room / portal"},
        wayOut({"hit_Red", "", {{335, 300}, {400, 252}, {520, 256}, {570, 320}, {510, 407}, {380, 400}}, "down to"},
                "ChamberRed"),
        wayOut({"hit_Green", "", {{489, 60}, {540, 6}, {673, 10}, {660, 150}, {600, 197}, {505, 170}}, "up to"},
                "ChamberGreen"),
        wayOut({"hit_Blue", "", {{145, 20}, {200, 0}, {350, 0}, {335, 120}, {270, 164}, {190, 140}}, "up to"},
                "ChamberBlue"),
        {"hit_steps", "", {{0, 300}, {200, 227}, {601, 290}, {560, 420}, {300, 481}, {0, 481}}, "the stairway"},
        {"hit_wallOne", "", {{220, 512}, {330, 420}, {560, 200}, {700, 160}, {730, 300}, {640, 512}},
         "the walkway of slabs"},
        {"hit_wallTwo", "", box(0, 0, 800, 512), "the chamber"},
    };
    return p;
}();
static const bool kChamberPlan = PlanRegistry::add(Chamber::plan);

void Chamber::build() {
    setBackground("chamber_bg");
    const ChamberLight& l = light();
    red = picture("red", l.hubShows(Colour::Red));
    green = picture("green", l.hubShows(Colour::Green));
    blue = picture("blue", l.hubShows(Colour::Blue));
    PortalOpen = l.fullLight();
    lightbeam = picture("lightbeam", PortalOpen);
    vortex = picture("vortex", false);
    vortex->pivotX = kPortalPivot.x;
    vortex->pivotY = kPortalPivot.y;
    vortex->x = kPortalAt.x;
    vortex->y = kPortalAt.y;
    vortex->scaleX = vortex->scaleY = 2;

    if (PortalOpen) {
        if (is("Portal", "Open")) {
            vortex->visible = true;
            AddPortalEnterFrame();
        } else {
            save("Portal", "Open");
            setBusy(true);
            delayedCall(kPortalAfter, [this] {
                sfx().PlaySFX_CosmicWaffle();
                ambient().LoadSpaceHumPower(true, 999);
                FadeInPortal();
            });
        }
    }

    hit_wallTwo = CreateHit("hit_wallTwo");
    hit_wallOne = CreateHit("hit_wallOne");
    hit_steps = CreateHit("hit_steps");
    hit_ChamberPrism = CreateHit("hit_ChamberPrism");
    hit_Red = CreateHit("hit_Red");
    hit_Blue = CreateHit("hit_Blue");
    hit_Green = CreateHit("hit_Green");
    addBackButton();

    fadeOutBeds({"WindOne"});
}

void Chamber::FadeInPortal() {
    AddPortalEnterFrame();
    vortex->visible = true;
    vortex->alpha = 0;
    tween(*vortex, kPortalFade, vel::Ease::InOutBounce).animate(vortex->propAlpha(), 1).onComplete([this] {
        setBusy(false);
    });
    // Only a sound: it still comes should the portal have been taken by then.
    whilePlaying(kHeartBeatAfter, [&s = sfx()] { s.PlaySFX_HeartBeat(kHeartBeats); });
}

void Chamber::AddPortalEnterFrame() {
    if (turning_) return;
    turning_ = true;
    juggler().everyFrame([this](double) { vortex->rotation -= kTurnPerFrame; });
}

void Chamber::onTap(vel::Point p) {
    if (hits(hit_ChamberPrism, p)) {
        if (PortalOpen) GoToOutto();
        else leaveFor("ChamberPrism");
    } else if (hits(hit_Red, p)) {
        leaveFor("ChamberRed");
    } else if (hits(hit_Green, p)) {
        leaveFor("ChamberGreen");
    } else if (hits(hit_Blue, p)) {
        leaveFor("ChamberBlue");
    } else if (hits(hit_steps, p)) {
        look(kStepsLines, kStepsPortalLine);
    } else if (hits(hit_wallOne, p)) {
        look(kSlabsLines, kSlabsPortalLine);
    } else if (hits(hit_wallTwo, p)) {
        look(kChamberLines, nullptr);
    }
}

// With the portal open a look area that has a portal line says it, and the counter stays.
void Chamber::look(const char* const (&lines)[3], const char* portalLine) {
    if (PortalOpen && portalLine) say(portalLine);
    else say(PhraseCounter.next(lines));
}

void Chamber::GoToOutto() {
    ambient().soundManager.tweenVolumeComplex("Darkness", 0, 1, "stop");
    music().soundManager.tweenVolumeComplex("TenseOut", 0, 1, "stop");
    music().LoadLightBeam(true, 0);
    sfx().PlaySFX_CosmicWaffle();
    leaveFor("OuttroStars");
}

VELLORIN_SCENE(Chamber);

}  // namespace vellorin
