/*
 * Builds the hold from its plan and from two sets of records: its own for the ladder and the rope,
 * the device's for the lid and the coin. The lid's state is read once on loading and picks both
 * the pictures shown and the shape of the lid's hotspot. Taps then collect the ladder or the rope,
 * lead to the device or speak a line, and the back button climbs to the deck. The places of taken
 * things stay as hotspots and pass their taps on to the relics on the floor.
 */
#include "screens/ingamescreens/farcoast/TriremeInterior.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kShieldLine = "A big metal shield. A face with snakes for hair glares from it.";
constexpr const char* kWaterfallLine = "The falling water pounds on the hull. The whole ship shudders with it.";
constexpr const char* kOarLine = "The end of an oar. The rowers' benches must be further down.";
constexpr const char* kBigRopeLine = "A thick rope, soaked through. Far too heavy to carry.";
constexpr const char* kHelmetLine = "Old bronze helmets, green with age.";
constexpr const char* kArtifactsLine = "The floor is strewn with ancient relics. A museum would give anything for these.";
// Both serve only a waterfall that the hold starts itself: the first delays the load, the second
// is handed to LoadWaterfall as its last argument.
constexpr double kWaterfallAfter = 0.7, kWaterfallFadeIn = 2;
constexpr const char* kSheet = "TriremeInterior_Sprite";
}  // namespace

const MediaPlan TriremeInterior::plan = [] {
    MediaPlan p;
    p.name = "TriremeInterior";
    p.title = "The trireme's hold";
    p.files = roomFiles("TriremeInterior", "triremeInterior",
                        {"triremeInterior_bg.jpg", "TriremeInterior_Sprite.atf", "TriremeInterior_Sprite.xml"});
    p.pictures = {
        {"triremeInterior_bg", {0, 0}, {800, 512}, "",
         "the hold: the device with its lid in the middle, a shield, helmets, an oar, relics on the floor"},
        // Taken, the ladder's and the rope's places stay: each is named beside it.
        wordsNaming(partOfThing({"ladder", {238, 100}, {135, 326}, kSheet, "a wooden ladder"}), {"hit_ladder"}),
        {"d_device_lid", {345, 154}, {250, 195}, kSheet, "the device, its lid open"},
        {"lid_corner", {345, 154}, {30, 195}, kSheet, "ladder in front of the lid"},
        {"d_device_coin", {478, 226}, {80, 80}, kSheet, "turtle coin"},
        wordsNaming(partOfThing({"rope", {595, 1}, {76, 290}, kSheet, "a hanging rope"}), {"hit_rope"}),
        wordsNaming(partOfThing({"rope_corner", {468, 1}, {127, 50}, kSheet, "the rope's top"}), {"hit_ropeTwo"}),
    };
    p.clips = {{"waterfallWindow_pos_", 8, {281, 225}, kSheet, "the waterfall through the hull"}};
    // hit_lid stands here twice, told apart by its state, "closed" or "open"; CreateLidHit lays
    // one of the two. The relics' shape spans most of the floor and runs under many of the others,
    // so onTap tests it last.
    p.hotspots = {
        wordsBeside({"hit_ladder", "", {{262, 95}, {330, 95}, {373, 380}, {360, 426}, {300, 426}, {231, 410}, {240, 300}},
                     "the ladder's place"},
                    {110, 262, 98, 32}),
        wayOut({"hit_lid", "closed", {{470, 172}, {570, 175}, {601, 260}, {585, 347}, {445, 340}, {430, 250}}},
                "TriremeDevice"),
        wayOut({"hit_lid", "open", {{342, 154}, {480, 156}, {593, 200}, {590, 348}, {360, 345}}}, "TriremeDevice"),
        wordsBeside({"hit_rope", "", {{590, 0}, {660, 0}, {671, 150}, {640, 291}, {600, 291}, {581, 150}},
                     "the hanging rope's place"},
                    {722, 148, 74, 44}),
        wordsBeside({"hit_ropeTwo", "", {{462, 0}, {547, 0}, {540, 51}, {470, 45}}, "the rope top's place"},
                    {376, 4, 80, 40}),
        {"hit_sheild", "", {{140, 299}, {214, 330}, {205, 420}, {140, 434}, {73, 410}, {80, 320}}, "shield"},
        // The waterfall through the hull is drawn over it: its name stands below.
        wordsBeside({"hit_waterfall", "", {{0, 50}, {281, 60}, {270, 225}, {0, 215}}, "waterfall"}, {6, 232, 110, 26}),
        {"hit_oar", "", {{527, 360}, {780, 302}, {800, 330}, {800, 400}, {560, 454}}, "oar"},
        {"hit_big_rope", "", {{274, 380}, {330, 341}, {480, 345}, {559, 380}, {540, 442}, {300, 442}}, "thick rope"},
        {"hit_helmut", "", {{577, 240}, {680, 219}, {772, 250}, {760, 337}, {590, 330}}, "helmets"},
        {"hit_artifacts", "", {{200, 200}, {260, 97}, {700, 110}, {780, 300}, {760, 439}, {230, 439}}, "relics"},
    };
    return p;
}();
// The bool carries no information of its own; initialising it is what puts the plan in the
// registry.
static const bool kTriremeInteriorPlan = PlanRegistry::add(TriremeInterior::plan);

void TriremeInterior::onLoadAssets() {
    setBackground("triremeInterior_bg");
    auto waterfall = clip("waterfallWindow_pos_", 12, true);
    waterfall->x = waterfall->y = 1;
    const bool ladderTaken = is("Ladder", "PickedUp");
    // Nothing in this class changes the lid, so the value read here holds for the whole visit.
    LidOpen = recordIs("TriremeDevice", "Lid", "Open");
    ladder = picture("ladder", !ladderTaken);
    lid = picture("d_device_lid", LidOpen);
    // The ladder reaches x 238 + 135 = 373 and the open lid starts at x 345, so the lid would
    // cover 28 points of the ladder. This strip, 30 wide and placed at the lid's own corner, puts
    // the ladder back in front, so it is needed only while both are there.
    lid_corner = picture("lid_corner", LidOpen && !ladderTaken);
    // The coin's place lies within the open lid's picture, so it is made after the lid; it shows
    // until the device records it as picked up.
    coin = picture("d_device_coin", LidOpen && !recordIs("TriremeDevice", "Coin", "PickedUp"));
    const bool ropeTaken = is("Rope", "PickedUp");
    // The rope is drawn in two pieces that meet at x 595, where rope_corner (468 + 127) ends and
    // rope begins, so both follow the same record.
    rope = picture("rope", !ropeTaken);
    rope_corner = picture("rope_corner", !ropeTaken);
    unsmoothed({waterfall.get(), ladder.get(), lid.get(), lid_corner.get(), coin.get(), rope.get(), rope_corner.get()});

    hit_ladder = CreateHit("hit_ladder");
    CreateLidHit(LidOpen);
    hit_rope = CreateHit("hit_rope");
    hit_ropeTwo = CreateHit("hit_ropeTwo");
    hit_sheild = CreateHit("hit_sheild");
    hit_waterfall = CreateHit("hit_waterfall");
    hit_oar = CreateHit("hit_oar");
    hit_big_rope = CreateHit("hit_big_rope");
    hit_helmut = CreateHit("hit_helmut");
    hit_artifacts = CreateHit("hit_artifacts");
    addBackButton();

    // A waterfall already playing (from the deck, or the device at half the music level) moves to the
    // music level; one the hold has to start comes in at the ambience level.
    fadeOutBeds({"Waves_01"});
    Ambient& a = ambient();
    if (a.currentAmbient == "Waterfall") a.LoadWaterfall(true, 999);
    else afterRoom(kWaterfallAfter, [&a] { a.LoadWaterfall(true, 999, kWaterfallFadeIn); });
    a.LoadShipCreaks(true, 999);
    // Has to come after the test above, which would otherwise find "Waterfall" every time and
    // never take the delayed start.
    a.currentAmbient = "Waterfall";
    a.soundManager.tweenVolume("Waterfall", music().globalVol, 1);
}

std::string TriremeInterior::parentRoom() const { return "TriremeDeck"; }

// Plays the same steps as the way down from the deck, and takes the target from parentRoom() so
// that the deck is named in one place.
void TriremeInterior::onBack() {
    sfx().PlaySFX_Steps();
    FadeOut(parentRoom(), true);
}

// The first match takes the tap. A point such as (500, 250) lies in the lid's shape and in the
// relics' too; were the relics tested earlier, the device could not be reached from there.
void TriremeInterior::onTap(vel::Point p) {
    if (hits(hit_ladder, p)) {
        if (!is("Ladder", "PickedUp")) LadderHandler();
        else emptyPlace(p);
    } else if (hits(hit_lid, p)) {
        FadeOut("TriremeDevice", true);
    } else if (hits(hit_rope, p) || hits(hit_ropeTwo, p)) {
        // Both pieces of the rope share one record, so a tap on either takes the whole rope.
        if (!is("Rope", "PickedUp")) RopeHandler();
        else emptyPlace(p);
    } else if (hits(hit_sheild, p)) {
        say(kShieldLine);
    } else if (hits(hit_waterfall, p)) {
        say(kWaterfallLine);
    } else if (hits(hit_oar, p)) {
        say(kOarLine);
    } else if (hits(hit_big_rope, p)) {
        say(kBigRopeLine);
    } else if (hits(hit_helmut, p)) {
        say(kHelmetLine);
    } else if (hits(hit_artifacts, p)) {
        say(kArtifactsLine);
    }
}

// Answers a tap where the ladder or the rope used to be. Low on the rope's place, at (600, 200),
// the relics lie beneath and their line is spoken; the rope's top ends at y 51, above the relics'
// upper edge at y 97, so a tap there stays silent.
void TriremeInterior::emptyPlace(vel::Point p) {
    if (hits(hit_artifacts, p)) say(kArtifactsLine);
}

void TriremeInterior::LadderHandler() {
    sfx().PlaySFX_SplashOut();
    // The strip is an image of its own that pickUp is not given, so it would stay behind as a
    // piece of ladder over the open lid. With the lid shut it is hidden already and this changes
    // nothing.
    lid_corner->visible = false;
    pickUp(ladder.get(), "Ladder", "item_Ladder", "inven_ladder_sm");
}

void TriremeInterior::RopeHandler() {
    sfx().PlaySFX_Thump();
    // Hidden by hand for the same reason: pickUp receives only the hanging piece.
    rope_corner->visible = false;
    pickUp(rope.get(), "Rope", "item_Rope", "inven_rope_sm");
}

// The flag chooses between the plan's two shapes. At (400, 250) the open shape leads to the
// device, while the closed one starts further right, at x 430, and leaves that tap to the relics.
void TriremeInterior::CreateLidHit(bool open) {
    layCover(hit_lid, "hit_lid", open, nullptr, {}, "open", "closed");
}

VELLORIN_SCENE(TriremeInterior);

}  // namespace vellorin
