/*
 * Runs the deck cannon's puzzle from three flags, for the breech, the charge and the shot, read
 * from the saved game on load and saved again as they change. A tap goes to the handler of the
 * first outline it hits, which picks a line or an action from the flags and the armed item.
 * Packing needs the breech open and firing needs it shut, so the player must open, pack, close,
 * then light. The shot is saved first, then played as a chain of fades in which one step's
 * completion starts the next.
 */
#include "screens/ingamescreens/seacaves/CavePirateCannon.hpp"

#include "screens/ingamescreens/Puzzles.hpp"
#include "Game.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kSkyLine = "The cannon points out towards the sea.";
constexpr const char* kPackedLine = "The black powder is packed into the chamber.";
constexpr const char* kBreechLine = "The breech of the cannon. The charge goes in here.";
constexpr const char* kTooCloseLine = "Lighting the powder straight in the chamber would hurt. Badly.";
constexpr const char* kDangerLine = "Black powder is dangerous in any amount.";
constexpr const char* kResidueLine = "The inside is covered in the residue of the burnt powder.";
constexpr const char* kPointlessLine = "There's nothing in the chamber to burn. Lighting the fuse would be pointless.";
constexpr const char* kFuseLine = "The fuse gives a little delay, and distance from the charge.";
constexpr const char* kCloseFirstLine = "The breech has to be closed first, or I'll get hurt.";
constexpr const char* kReadyLine = "The powder is in and the breech is closed. The fuse can be lit now.";
constexpr const char* kCoughLine = "*cough* *cough* All that for a cloud of smoke!";
constexpr vel::Point kSparkFrom{470, 100}, kSparkTo{479, 132};
}  // namespace

// The shut breech says what the cannon's puzzle needs: the charge that goes in it, and that after a
// shot what is left of it is found there.
static std::string cannonBreechWords() {
    // The word comes from the same cannonCharge() whose item ChamberHandler accepts, so the label
    // follows the charge if that changes.
    return "breech: the " + cannonCharge().word + " goes in here, and once fired it leaves its residue in it";
}

// The lambda runs once, during static initialization, so cannonCharge() must already be usable
// then.
const MediaPlan CavePirateCannon::plan = [] {
    MediaPlan p;
    p.name = "CavePirateCannon";
    p.title = "The deck cannon";
    p.files = roomFiles("PirateCannon", "pirateCannon",
                        {"pirateCannon_bg.jpg", "CavePirateCannon_Sprite.atf", "CavePirateCannon_Sprite.xml",
                         "CavePirateCannon_Sprite_Two.png", "CavePirateCannon_Sprite_Two.xml"});
    const std::string one = "CavePirateCannon_Sprite", two = "CavePirateCannon_Sprite_Two";
    p.pictures = {
        {"pirateCannon_bg", {0, 0}, {800, 512}, "", "a cannon pointing out to sea, its breech shut, a fuse on top"},
        // The breech open: its lid swung aside and the chamber it uncovers, which the charge and what
        // a shot leaves of it lie in.
        {"lid", {439, 203}, {358, 219}, one, "the breech, open", "", {{"hit_lid", "open"}, {"hit_chamber"}}},
        // What lies in the chamber fills its upper part, the chamber's name stands below it.
        {"packed_spent", {480, 240}, {130, 100}, one, "burnt white residue"},
        {"packed_powder", {480, 240}, {130, 100}, one, "black powder, packed"},
        // Burnt, the fuse's place stays and answers nothing: it is named beside it.
        partOfThing({"wick", {460, 135}, {70, 76}, one, "the fuse"}),
        {"spark", kSparkFrom, {16, 16}, two, "spark"},
        // The shot's smoke answers nothing of its own: plain shapes, no words over the sea's.
        {"smoke_barrel", {150, 40}, {320, 150}, two, "smoke from the barrel", {}, {}, PlanArt::Effect},
        {"mist", {0, 0}, {800, 512}, two, "smoke haze"},
        {"smoke_string", {440, 40}, {60, 100}, two, "a string of smoke", {}, {}, PlanArt::Effect},
    };
    // Shut, the lid's outline spans x 441 to 656 and y 205 to 419 and covers the chamber's box;
    // open, it moves right to x 617 to 795. A tap at (540, 300) therefore reaches the lid when
    // shut and the chamber when open.
    p.hotspots = {
        {"hit_lid", "closed",
         {{441, 240}, {470, 212}, {531, 212}, {531, 205}, {624, 205}, {656, 237}, {656, 387}, {624, 419}, {473, 419},
          {441, 387}},
         cannonBreechWords()},
        {"hit_lid", "open", boxOutline(617, 210, 795, 413), "breech lid, swung open"},
        wordsBeside({"hit_wick", "", {{474, 133}, {490, 133}, {530, 198}, {530, 211}, {512, 211}, {458, 160}}, "the fuse's place"},
                    {540, 140, 110, 40}),
        {"hit_sky", "", {{161, 0}, {476, 0}, {476, 125}, {440, 192}, {161, 192}}, "the sea beyond"},
        {"hit_chamber", "", boxOutline(473, 232, 617, 384), "the cannon's chamber"},
    };
    return p;
}();
// This must stay below the plan's definition: statics in one source file are initialized from top
// to bottom, so the plan is complete when it is added.
static const bool kCavePirateCannonPlan = PlanRegistry::add(CavePirateCannon::plan);
static const bool kCavePirateCannonClues = PuzzleRegistry::add({
    "the deck cannon",
    "CavePirateCannon",
    [] {
        return cannonCharge().word +
               " in the open breech, the breech shut, the fuse lit with the burning torch; then the breech opened and the "
               "residue taken";
    },
    {{"CavePirateCannon", ClueOn::HotspotLabel, "hit_lid", "closed", cannonBreechWords}},
    [] { return holding<ClueOverride<ItemFit>>(cannonChargeTable(), ItemFit{"item_Flint", "flint"}); },
});

void CavePirateCannon::onLoadAssets() {
    setBackground("pirateCannon_bg");
    const CannonView v = CannonView::read(game().SavedGame);
    // The flags are set before any picture or outline is made, because those below depend on them.
    LidOpen = v.breechOpen;
    PowderAdded = v.powderAdded;
    PowderSpent = v.powderSpent;
    lid = picture("lid", LidOpen);
    // Both charge pictures start hidden; showCharge picks one, and only when the breech is open.
    packed_spent = picture("packed_spent", false);
    packed_powder = picture("packed_powder", false);
    wick = picture("wick", !PowderSpent);
    spark = picture("spark", false);
    smoke_barrel = picture("smoke_barrel", false);
    mist = picture("mist", false);
    mist->setWidth(800);
    mist->setHeight(512);
    smoke_string = picture("smoke_string", false);
    unsmoothed({lid.get(), packed_spent.get(), packed_powder.get(), wick.get()});
    if (LidOpen) showCharge();

    CreateLidHit(LidOpen);
    hit_wick = CreateHit("hit_wick");
    hit_sky = CreateHit("hit_sky");
    if (LidOpen) hit_chamber = CreateHit("hit_chamber");
    addBackButton();
    galleonBeds(game());
}

void CavePirateCannon::onTap(vel::Point p) {
    if (hits(hit_lid, p)) LidHandler();
    else if (hits(hit_wick, p)) WickHandler();
    else if (hits(hit_sky, p)) say(kSkyLine);
    else if (LidOpen && hits(hit_chamber, p)) ChamberHandler();
}

// The chamber shows the residue after the shot, else the packed powder when loaded, else nothing.
void CavePirateCannon::showCharge() {
    // The residue's picture depends on the shot alone, so it still shows after the residue has
    // been taken.
    packed_spent->visible = PowderSpent;
    packed_powder->visible = PowderAdded && !PowderSpent;
}

void CavePirateCannon::LidHandler() {
    sfx().PlaySFX_Thump();
    if (!LidOpen) {
        sfx().PlaySFX_DoorMetalRustyOpen();
        LidOpen = true;
        lid->visible = true;
        CreateLidHit(true);
        hit_chamber = CreateHit("hit_chamber");
        showCharge();
        // The success sound belongs to the first opening after the shot. FirstChange is saved
        // together with the lid, so later openings skip it.
        if (PowderSpent && !is("FirstChange", "Yes")) {
            delayedCall(kSuccessAfter, [&s = sfx()] { s.PlaySFX_SuccessLow(); });
            save({{"FirstChange", "Yes"}, {"Lid", "open"}});
        } else {
            save("Lid", "open");
        }
    } else {
        sfx().PlaySFX_DoorMetalRustyClose();
        LidOpen = false;
        // Whatever lies in the chamber must vanish with the lid's picture, or it would be drawn
        // over the shut breech. The next opening brings it back through showCharge.
        lid->visible = packed_powder->visible = packed_spent->visible = false;
        clearHit(hit_chamber);
        CreateLidHit(false);
        save("Lid", "close");
    }
}

// Reached only with the breech open. It goes through three stages: empty takes the charge, loaded
// only warns, and spent gives the residue.
void CavePirateCannon::ChamberHandler() {
    const bool torch = armed("item_CannonTorchBurning");
    if (!PowderAdded) {
        if (const std::string& charge = cannonCharge().item; armed(charge)) {
            PowderAdded = true;
            packed_powder->visible = true;
            sfx().PlaySFX_Thump();
            inventory()->removeItemFromInventory(charge, charge);
            save("Powder", "Added");
            say(kPackedLine);
        } else {
            say(kBreechLine);
        }
    } else if (!PowderSpent) {
        say(torch ? kTooCloseLine : kDangerLine);
    } else if (!pickUp(nullptr, "K2SO", "item_K2SO", "inven_k2so_sm")) {
        say(kResidueLine);
    }
}

void CavePirateCannon::WickHandler() {
    // A spent fuse stays silent, and this also keeps the cannon from being fired twice.
    if (PowderSpent) return;
    const bool torch = armed("item_CannonTorchBurning");
    if (!PowderAdded) {
        say(torch ? kPointlessLine : kFuseLine);
    } else if (LidOpen) {
        // With powder in and the breech open, the torch only earns a warning; the same tap with
        // the breech shut fires.
        say(torch ? kCloseFirstLine : kFuseLine);
    } else if (!torch) {
        say(kReadyLine);
    } else {
        inventory()->removeItemFromInventory("item_CannonTorchBurning", "item_CannonTorchBurning");
        // Saved before the animation starts, so leaving the room midway still counts as a shot
        // fired.
        save("Powder", "Spent");
        PowderSpent = true;
        SparkAnima();
    }
}

void CavePirateCannon::CreateLidHit(bool open) {
    layCover(hit_lid, "hit_lid", open, nullptr, {}, "open", "closed");
}

// --- the firing sequence: each step starts when the animation before it ends. Its steps live on the
// room's clock, so none acts on a room that has gone; only the drums at its end outlive the room.

void CavePirateCannon::SparkAnima() {
    sfx().PlaySFX_Match();
    // Input stays blocked through the whole chain: 2 + 1 + 1 + 2 + 2 + 2.5 = 10.5 seconds.
    // MistAnimaTwo lifts it, so a step that failed to start the next would leave the room busy.
    setBusy(true);
    spark->x = kSparkFrom.x;
    spark->y = kSparkFrom.y;
    spark->visible = true;
    tween(*spark, kSpark, vel::Ease::EaseInOut)
        .animate(spark->propX(), kSparkTo.x)
        .animate(spark->propY(), kSparkTo.y)
        .onComplete([this] {
            sfx().PlaySFX_FireBall();
            spark->visible = false;
            wick->visible = false;
            StringSmokeAnima(1, kStringIn);
        });
}

void CavePirateCannon::StringSmokeAnima(double alpha, double seconds) {
    fade(*smoke_string, alpha, seconds, [this] { BarrelSmokeAnima(); });
}

void CavePirateCannon::BarrelSmokeAnima() {
    fade(*smoke_barrel, 1, kBarrelIn, [this] {
        // The string of smoke fades out while the haze comes up; only the haze carries the chain
        // on.
        StringSmokeAnima_Two(0, kStringOut);
        MistAnima(1, kMistIn);
    });
}

// Passes no follow-up: fading out through StringSmokeAnima would start the barrel smoke again.
void CavePirateCannon::StringSmokeAnima_Two(double alpha, double seconds) { fade(*smoke_string, alpha, seconds); }

void CavePirateCannon::MistAnima(double alpha, double seconds) {
    fade(*mist, alpha, seconds, [this] {
        say(kCoughLine);
        delayedCall(kMistHold, [this] { MistAnimaTwo(); });
    });
}

void CavePirateCannon::MistAnimaTwo() {
    // Taps work again after 2.5 seconds, while the barrel smoke takes one second more to clear.
    fade(*mist, 0, kMistOut, [this] { setBusy(false); });
    fade(*smoke_barrel, 0, kBarrelOut);
    // The drums come as the last smoke clears, whether or not the player is still here.
    afterRoom(kBarrelOut, [&m = music()] {
        // The song is checked when the call runs, so music begun during the wait is not replaced.
        // The lambda holds the music object and not the room, which may be gone by then.
        if (!m.currentSong) m.LoadDeepDrums(true, 2);
    });
}

void CavePirateCannon::fade(vel::Image& smoke, double alpha, double seconds, std::function<void()> done) {
    // A hidden picture starts from fully clear; one already showing fades from its present alpha.
    // After a fade to 0 it stays visible but clear.
    if (!smoke.visible) {
        smoke.alpha = 0;
        smoke.visible = true;
    }
    auto& t = tween(smoke, seconds).animate(smoke.propAlpha(), alpha);
    if (done) t.onComplete(std::move(done));
}

VELLORIN_SCENE(CavePirateCannon);

}  // namespace vellorin
