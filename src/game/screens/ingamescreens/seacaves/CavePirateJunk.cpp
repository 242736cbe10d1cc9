/*
 * Runs the close-up of the debris pile, where the barrel moves from closed to open and three items
 * can be taken. onLoadAssets restores the state from the save, and BarrelOpen then decides whether
 * a tap on the barrel's area pours the powder or collects it. BarrelHandler carries out the change
 * in play: it records the open barrel at once, but switches the room's own state only when the
 * pour has faded in.
 */
#include "screens/ingamescreens/seacaves/CavePirateJunk.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kBarrelLine = "Barrels like this were how ships stored everything, from water to powder.";
constexpr const char* kBinLine = "An old wash bin.";
constexpr const char* kCannonLine = "This cannon is broken beyond repair.";
}  // namespace

const MediaPlan CavePirateJunk::plan = [] {
    MediaPlan p;
    p.name = "CavePirateJunk";
    p.title = "The debris pile";
    p.files = roomFiles("PirateJunk", "pirateJunk", {"pirateJunk_bg.jpg", "CavePirateJunk_Sprite.atf", "CavePirateJunk_Sprite.xml"});
    const std::string s = "CavePirateJunk_Sprite";
    p.pictures = {
        {"pirateJunk_bg", {0, 0}, {800, 512}, "", "debris: an overturned barrel, a wash bin, a bucket by a broken cannon"},
        // The hole reaches down below the narration bar, where its words and its middle stay seen.
        [&s] {
            PlanPicture hole{"barrel_hole", {345, 90}, {45, 52}, s, "a hole"};
            hole.wordsIn = {0, 24, 45, 28};
            return hole;
        }(),
        // It stays drawn once the powder is taken: its words hold either way.
        {"powder", {250, 190}, {200, 110}, s, "powder spilt from the barrel"},
        {"rope", {495, 150}, {150, 160}, s, "bucket on a rope"},
        // A trace of the pour by the cannon, wholly under the inventory bar and tapped as the cannon: a
        // plain shape, its words would only stand under the bar.
        {"powder_corner", {470, 420}, {120, 70}, s, "spilled powder", {}, {}, PlanArt::Effect},
        {"cannon_torch", {95, 170}, {85, 185}, s, "cannon torch"},
    };
    p.hotspots = {
        {"hit_powder", "", boxOutline(233, 144, 465, 312), "black powder"},
        {"hit_barrel", "", boxOutline(308, 40, 431, 192), "barrel"},
        {"hit_torch", "", boxOutline(87, 159, 188, 362), "cannon torch"},
        {"hit_rope", "", boxOutline(480, 144, 661, 320), "bucket"},
        {"hit_bin", "", boxOutline(207, 41, 301, 195), "wash bin"},
        {"hit_cannon", "", boxOutline(393, 236, 790, 498), "broken cannon"},
    };
    return p;
}();
static const bool kCavePirateJunkPlan = PlanRegistry::add(CavePirateJunk::plan);

void CavePirateJunk::onLoadAssets() {
    setBackground("pirateJunk_bg");
    const DebrisView v = DebrisView::read(game().SavedGame);
    BarrelOpen = v.barrelOpen;
    barrel_hole = picture("barrel_hole", BarrelOpen);
    powder = picture("powder", BarrelOpen);
    rope = picture("rope", !v.bucketTaken);
    powder_corner = picture("powder_corner", BarrelOpen);
    cannon_torch = picture("cannon_torch", !v.torchTaken);
    hit_barrel = CreateHit("hit_barrel");
    // While the barrel is closed this pointer stays empty. BarrelHandler creates the area at the
    // end of the pour, and onTap checks BarrelOpen before it looks at it.
    if (BarrelOpen) hit_powder = CreateHit("hit_powder");
    hit_torch = CreateHit("hit_torch");
    hit_rope = CreateHit("hit_rope");
    hit_bin = CreateHit("hit_bin");
    hit_cannon = CreateHit("hit_cannon");
    addBackButton();
    galleonBeds(game());
}

// The order settles overlapping boxes. A tap at (350, 170) lies in both the barrel and the powder
// box: it holes a closed barrel and collects the powder from an open one. At (350, 100), above the
// powder box, an open barrel gives its line. The bucket's box overlaps the cannon's, so (550, 280)
// goes to the bucket because it is tested first.
void CavePirateJunk::onTap(vel::Point p) {
    if (BarrelOpen && hits(hit_powder, p)) PowderHandler();
    else if (!BarrelOpen && hits(hit_barrel, p)) BarrelHandler();
    else if (hits(hit_torch, p)) TorchHandler();
    else if (hits(hit_rope, p)) RopeHandler();
    else if (hits(hit_barrel, p)) say(kBarrelLine);
    else if (hits(hit_bin, p)) say(kBinLine);
    else if (hits(hit_cannon, p)) say(kCannonLine);
}

void CavePirateJunk::BarrelHandler() {
    setBusy(true);
    barrel_hole->visible = true;
    sfx().PlaySFX_Thump();
    delayedCall(kGrainAfter, [&s = sfx()] { s.PlaySFX_GrainOne(); });
    // Saved at the start of the pour, not its end: if the player leaves during the 2.5 seconds,
    // the next load finds the barrel already open.
    save("Barrel", "Open");
    // Alpha drops to zero before the piles are made visible, so they fade in from nothing instead
    // of flashing up at full strength.
    for (auto* pile : {powder.get(), powder_corner.get()}) {
        pile->alpha = 0;
        pile->visible = true;
    }
    tween(*powder, kPourTakes).animate(powder->propAlpha(), 1);
    // Both fades last equally long, so one completion callback serves for the two. It sets the
    // flag, creates the powder's tap area and releases the busy flag together; without it the room
    // would stay busy.
    tween(*powder_corner, kPourTakes).animate(powder_corner->propAlpha(), 1).onComplete([this] {
        BarrelOpen = true;
        hit_powder = CreateHit("hit_powder");
        setBusy(false);
    });
}

// The poured powder stays drawn once it is taken.
void CavePirateJunk::PowderHandler() { pickUp(nullptr, "BlackPowder", "item_BlackPowder", "inven_blackPowder_sm"); }

void CavePirateJunk::TorchHandler() { pickUp(cannon_torch.get(), "Torch", "item_CannonTorch", "inven_cannonTorch_sm"); }

void CavePirateJunk::RopeHandler() {
    // The bucket's tap area outlives the bucket. Checking before the thump keeps a later tap there
    // silent and stops a second pick-up.
    if (is("Rope", "PickedUp")) return;
    sfx().PlaySFX_Thump();
    pickUp(rope.get(), "Rope", "item_Bucket", "inven_bucket_sm");
}

VELLORIN_SCENE(CavePirateJunk);

}  // namespace vellorin
