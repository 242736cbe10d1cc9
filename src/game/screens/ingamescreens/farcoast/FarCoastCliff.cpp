/*
 * Builds the ledge room around one saved number, TrunkState, which counts the cuts made in the
 * tree and reaches 4 when it falls. Loading reads that number first, because the tree pictures,
 * the cut picture and the trunk's tap area all depend on it. Taps then go through a fixed order of
 * areas, and the standing or fallen tree decides whether the cave can be entered. Cutting changes
 * the number, the pictures and the record together, while the last cut holds the room busy until
 * the fall is over.
 */
#include "screens/ingamescreens/farcoast/FarCoastCliff.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
// Looks with the tree down, then with it standing.
constexpr const char* kTrunkDownLine = "The trunk spans the gap between the ledges.";
constexpr const char* kWaterfallDownLine = "The waterfall thunders below.";
constexpr const char* kRootsDownLine = "Roots cling to the stone.";
constexpr const char* kSkyDownLine = "Plants grow out of the cliff faces.";
constexpr const char* kSeaDownLine = "The sea and the sky meet at the horizon.";
constexpr const char* kCaveRefusalLine = "I can't reach the cave. Something has to span the gap.";
constexpr const char* kWaterfallLine = "The water cascades down into the ocean.";
constexpr const char* kFarCoastCliffRootsLine = "Roots have grown right into the rock.";
constexpr const char* kFarCoastCliffSkyLine = "The cliffs are steep. There's no climbing them.";
constexpr const char* kSeaLine = "I wonder which ocean this is.";
constexpr const char* kFirstCutLine = "The jaw's teeth have sawn away part of the trunk.";
// The standing tree's look, by the cuts made so far.
constexpr const char* kTreeLines[] = {
    "The tree is dead and dry, but firmly rooted.",
    "A notch has been carved into the trunk.",
    "A large part of the trunk is gone.",
    "The tree is almost sawn through.",
};
// Indexed by TrunkState from 0 to 3, as is kTreeLines. The first entry is blank because an uncut
// tree shows no cut picture, and state 4 has no entry, so neither table may be read once the tree
// is down.
constexpr const char* kCuts[] = {"", "chopped_01", "chopped_02", "chopped_03"};
constexpr double kFallTime = 3.5, kFarCoastCliffWaterfallAfter = 0.7, kWaterfallFadeIn = 2;
constexpr float kFallAlpha = 0.8f;
}  // namespace

const MediaPlan FarCoastCliff::plan = [] {
    MediaPlan p;
    p.name = "FarCoastCliff";
    p.title = "The ledge overlooking the waterfall";
    p.names = {"overlook above the waterfall", "ledge overlooking the waterfall"};
    p.files = roomFiles("FarCoastCliff", "farCoastCliff",
                        {"farCoastCliff_bg.jpg", "FarCoastCliff_Sprite_01.png", "FarCoastCliff_Sprite_01.xml",
                         "FarCoastCliff_Sprite_02.atf", "FarCoastCliff_Sprite_02.xml"});
    const std::string props = "FarCoastCliff_Sprite_01", tree = "FarCoastCliff_Sprite_02";
    p.pictures = {
        {"farCoastCliff_bg", {0, 0}, {800, 512}, "",
         "the cliff top: a dead tree on the near ledge, a gap, the mouth of a cave across it"},
        // Taken, the card's place stays and answers nothing: the place is named beside it.
        wordsNaming(partOfThing({"card", {463, 368}, {110, 60}, props, "a security card"}), {"hit_card"}),
        {"trunk_up", {95, 1}, {115, 225}, tree, "the dead tree, standing"},
        {"trunk_down", {106, 58}, {165, 185}, tree, "the trunk lying across the gap"},
        {"chopped_01", {113, 72}, {80, 70}, tree, "a notch in the trunk"},
        {"chopped_02", {113, 72}, {80, 70}, tree, "a deep cut in the trunk"},
        {"chopped_03", {113, 72}, {80, 70}, tree, "the trunk almost sawn through"},
    };
    p.clips = {{"cliff_waterfall_", 4, {360, 244}, props, "falling water"}};
    p.hotspots = {
        wayOut({"hit_FarCoastCorner", "",
                {{451, 175}, {561, 139}, {800, 264}, {800, 512}, {611, 512}, {609, 398}, {571, 366}, {519, 354}, {450, 352},
                 {420, 238}}}, "FarCoastCorner"),
        wordsBeside({"hit_card", "", {{438, 369}, {506, 359}, {532, 363}, {570, 385}, {570, 397}, {503, 426}},
                     "the card's place"},
                    {408, 378, 54, 44}),
        {"hit_trunk", "standing", {{113, 0}, {207, 0}, {194, 207}, {135, 222}, {57, 192}, {95, 140}}, "tree"},
        {"hit_trunk", "felled",
         {{112, 85}, {153, 46}, {201, 58}, {235, 125}, {252, 138}, {265, 168}, {233, 190}, {188, 238}, {117, 232},
          {65, 195}, {96, 145}},
         "felled trunk"},
        wayOut({"hit_cave", "", {{232, 14}, {288, 10}, {330, 46}, {341, 147}, {271, 153}, {236, 121}, {216, 76}}},
                "CliffCave"),
        // The falling water is drawn over it: its name stands beside, on open sky.
        wordsBeside({"hit_waterfall", "", {{288, 162}, {376, 147}, {438, 351}, {318, 341}}, "waterfall"}, {594, 84, 100, 22}),
        {"hit_roots", "", {{0, 212}, {51, 202}, {133, 234}, {198, 216}, {260, 359}, {264, 423}, {394, 512}, {0, 512}},
         "roots"},
        {"hit_sky", "", {{358, 0}, {608, 3}, {577, 128}, {447, 159}, {367, 126}}, "cliffs"},
        {"hit_sea", "", {{637, 106}, {800, 122}, {800, 257}, {627, 165}}, "sea"},
    };
    return p;
}();
// Stands below the definition of plan because statics in one source file are initialised in order,
// so the plan is complete when it is added.
static const bool kFarCoastCliffPlan = PlanRegistry::add(FarCoastCliff::plan);

void FarCoastCliff::onLoadAssets() {
    setBackground("farCoastCliff_bg");
    waterFall_mc = clip("cliff_waterfall_", 3, true);
    // The size set below repeats the 360 by 244 of the clip's entry in the plan, so a change to
    // one belongs in both.
    waterFall_mc->x = 228;
    waterFall_mc->y = 125;
    waterFall_mc->setWidth(360);
    waterFall_mc->setHeight(244);
    waterFall_mc->alpha = kFallAlpha;

    // The record is matched as text against "1" to "4", the values TrunkHandler saves. With no
    // match, as before the first cut, TrunkState keeps its initial 0 and the tree stands whole.
    const vel::Value state = rec("TrunkState");
    for (int s = 1; s <= 4; ++s)
        if (strictEquals(state, vel::Value(std::to_string(s)))) TrunkState = s;
    TrunkDown = TrunkState == 4;
    card = picture("card", !is("Card", "PickedUp"));
    trunk_up = picture("trunk_up", !TrunkDown);
    trunk_down = picture("trunk_down", TrunkDown);
    // One picture serves all three cuts. It is created from chopped_01 and then given the image
    // for the current state, so a saved 2 ends up showing chopped_02; at 0 and 4 it stays hidden.
    cut = picture("chopped_01", TrunkState >= 1 && TrunkState <= 3);
    if (cut->visible) showPicture(*cut, kCuts[TrunkState]);

    hit_sky = CreateHit("hit_sky");
    hit_sea = CreateHit("hit_sea");
    hit_waterfall = CreateHit("hit_waterfall");
    hit_roots = CreateHit("hit_roots");
    hit_card = CreateHit("hit_card");
    // Needs TrunkDown settled above, since that picks the outline.
    CreateHitTrunk();
    hit_FarCoastCorner = CreateHit("hit_FarCoastCorner");
    hit_cave = CreateHit("hit_cave");
    addBackButton();

    fadeOutBeds({"Jungle_01", "Waves_01"});
    delayedCall(kFarCoastCliffWaterfallAfter, [&a = ambient()] { a.LoadWaterfall(true, 999, kWaterfallFadeIn); });
    ambient().LoadBirdsOne(true, 999);
    ambient().currentAmbient = "Waterfall";
}

// Drops the old outline before making the new one, so it can run again when the tree falls during
// a visit.
void FarCoastCliff::CreateHitTrunk() {
    clearHit(hit_trunk);
    hit_trunk = CreateHit("hit_trunk", TrunkDown ? "felled" : "standing");
}

// The first area hit wins. The felled trunk's outline overlaps the roots', so a tap at (180, 232)
// lies in both and gets the trunk's line; testing the roots earlier would change that.
void FarCoastCliff::onTap(vel::Point p) {
    if (hits(hit_FarCoastCorner, p)) {
        FadeOut("FarCoastCorner", true);
    } else if (hits(hit_card, p)) {
        CardHandler();
    } else if (TrunkDown) {
        if (hits(hit_trunk, p)) say(kTrunkDownLine);
        else if (hits(hit_cave, p)) FadeOut("CliffCave", true);
        else if (hits(hit_waterfall, p)) say(kWaterfallDownLine);
        else if (hits(hit_roots, p)) say(kRootsDownLine);
        else if (hits(hit_sky, p)) say(kSkyDownLine);
        else if (hits(hit_sea, p)) say(kSeaDownLine);
    } else {
        if (hits(hit_trunk, p)) TrunkHandler();
        else if (hits(hit_cave, p)) say(kCaveRefusalLine);
        else if (hits(hit_waterfall, p)) say(kWaterfallLine);
        else if (hits(hit_roots, p)) say(kFarCoastCliffRootsLine);
        else if (hits(hit_sky, p)) say(kFarCoastCliffSkyLine);
        else if (hits(hit_sea, p)) say(kSeaLine);
    }
}

// Taken, its place answers nothing, and nothing under it is tried.
void FarCoastCliff::CardHandler() {
    if (is("Card", "PickedUp")) return;
    sfx().PlaySFX_Thump();
    pickUp(card.get(), "Card", "item_Card", "inven_card_sm");
}

// Each tap with the jaw bone cuts once; it stays armed, so four taps in a row fell the tree.
void FarCoastCliff::TrunkHandler() {
    // Without the jaw bone a tap only describes the tree. The index stays within 0 to 3 because
    // onTap calls this only while TrunkDown is false.
    if (!armed("item_Jaw")) {
        say(kTreeLines[TrunkState]);
        return;
    }
    // States 0, 1 and 2 become 1, 2 and 3 here, each with its own picture and saved at once, so a
    // half-cut tree survives leaving the room. A tap in state 3 passes on to the fall.
    if (TrunkState < 3) {
        sfx().PlaySFX_Saw();
        // Tested before the increment, so the line is spoken for the first cut alone.
        if (TrunkState == 0) say(kFirstCutLine);
        ++TrunkState;
        showPicture(*cut, kCuts[TrunkState]);
        cut->visible = true;
        save("TrunkState", std::to_string(TrunkState));
        return;
    }
    sfx().PlaySFX_FallingTree();
    inventory()->removeItemFromInventory("item_Jaw", "item_Jaw");
    // State, tap area and record change before the fall is shown. If the room is loaded anew from
    // here on, it finds "4" and shows the trunk already across the gap. TrunkDown must be set
    // before CreateHitTrunk, which would otherwise rebuild the standing outline.
    TrunkState = 4;
    TrunkDown = true;
    setBusy(true);
    CreateHitTrunk();
    save("TrunkState", "4");
    // The standing tree and its last cut stay on screen while it falls.
    delayedCall(kFallTime, [this] {
        // Only the pictures remain to be swapped, and busy, set when the fall began, is released
        // here.
        setBusy(false);
        trunk_up->visible = false;
        cut->visible = false;
        trunk_down->visible = true;
    });
}

VELLORIN_SCENE(FarCoastCliff);

}  // namespace vellorin
