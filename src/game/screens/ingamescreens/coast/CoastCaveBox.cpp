#include "screens/ingamescreens/coast/CoastCaveBox.hpp"

#include "screens/ingamescreens/Puzzles.hpp"
#include "Game.hpp"
#include "screens/ingamescreens/coast/CoastShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kLockedLine = "It's locked. There is an impression set into the top.";
constexpr const char* kNoRockLine = "This box may be worth something. I won't smash it open with a rock.";
constexpr double kCoastCaveBoxWavesAfter = 1;
}  // namespace

// The shut lid's impression, which the medallion from the freighter's locker fits.
static std::string caveBoxImpression() { return "\u25B2 the round impression of a " + caveBoxFit().word; }

const MediaPlan CoastCaveBox::plan = [] {
    MediaPlan p;
    p.name = "CoastCaveBox";
    p.title = "The small box";
    p.files = roomFiles("CoastCaveBox", "coastCaveBox",
                        {"coastCaveBox_bg.jpg", "CoastCaveBox_Sprite.atf", "CoastCaveBox_Sprite.xml"});
    p.pictures = {
        {"coastCaveBox_bg", {0, 0}, {800, 512}, "", "the box, open: its lid raised at the back, a hollow inside"},
        {"stone", {332, 229}, {150, 100}, "CoastCaveBox_Sprite", "a round red stone"},
        // The impression's words stand just below it, off the medallion set in it (a picture over them
        // would not hide them), and stay true with the medallion in place.
        [] {
            PlanPicture lid{"lid", {79, 0}, {636, 476}, "CoastCaveBox_Sprite", "the lid, shut"};
            lid.marks = {{caveBoxImpression(), {293, 170}, 13}};
            return lid;
        }(),
        // Its words in its lower half, clear of the narration bar above.
        [] {
            PlanPicture celtic{"celtic", {326, 64}, {92, 92}, "CoastCaveBox_Sprite", "the medallion, in place"};
            celtic.wordsIn = {2, 50, 88, 40};
            return celtic;
        }(),
    };
    p.hotspots = {
        {"hit_lid", "shut",
         {{76, 216}, {81, 170}, {163, 7}, {640, 58}, {693, 110}, {713, 258}, {703, 314}, {615, 474}, {138, 412}},
         "lid"},
        // The background shows the lid raised at the back, under the shut lid's picture: drawn and
        // named there, seen once the lid opens.
        {"hit_lid", "open", {{164, 0}, {701, 0}, {640, 147}, {190, 101}}, "the lid, raised", "", {"lid"}},
        {"hit_stone", "", {{319, 202}, {503, 223}, {484, 355}, {294, 327}}, "stone"},
    };
    return p;
}();
static const bool kCoastCaveBoxPlan = PlanRegistry::add(CoastCaveBox::plan);
static const bool kCoastCaveBoxClues = PuzzleRegistry::add({
    "the box in the sea cave",
    "CoastCaveBox",
    [] { return "the " + caveBoxFit().word + " from the freighter's locker, set in the lid's round impression"; },
    {{"CoastCaveBox", ClueOn::PictureMarks, "lid", "", caveBoxImpression}},
    [] { return holding<ClueOverride<ItemFit>>(caveBoxFitTable(), ItemFit{"item_PirateDisc", "metal disc"}); },
});

void CoastCaveBox::onLoadAssets() {
    setBackground("coastCaveBox_bg");
    const bool unlocked = is("Celtic", "Attached");
    LidOpen = unlocked && is("Lid", "open");
    stone = picture("stone", LidOpen && !is("Stone", "PickedUp"));
    lid = picture("lid", !LidOpen);
    celtic = picture("celtic", unlocked && !LidOpen);
    unsmoothed({stone.get(), lid.get(), celtic.get()});

    layCover(hit_lid, "hit_lid", LidOpen, &hit_stone, "hit_stone");
    addBackButton();

    if (CaveView::read(game().SavedGame).fireLit) {
        ambient().LoadBurningFireOne(true, 999);
        delayedCall(kCoastCaveBoxWavesAfter, [&a = ambient()] { a.LoadWaves_01(true, 999); });
    } else {
        ambient().LoadWaves_01(true, 999);
    }
}

void CoastCaveBox::onTap(vel::Point p) {
    if (hits(hit_lid, p)) {
        if (is("Celtic", "Attached")) LidHandler();
        else AttachCeltic();
    } else if (LidOpen && hits(hit_stone, p)) {
        StoneHandler();
    }
}

void CoastCaveBox::AttachCeltic() {
    if (const std::string& medallion = caveBoxFit().item; armed(medallion)) {
        sfx().PlaySFX_Thump();
        sfx().PlaySFX_SuccessLow();
        inventory()->removeItemFromInventory(medallion, medallion);
        celtic->visible = true;
        save("Celtic", "Attached");
        return;
    }
    sfx().PlaySFX_ThakOne();
    say(armed("item_RedStoneOne") || armed("item_RedStoneTwo") ? kNoRockLine : kLockedLine);
}

// Unlocked, the lid only opens and shuts, whatever is armed.
void CoastCaveBox::LidHandler() {
    sfx().PlaySFX_Thump();
    showLid(!LidOpen);
    save("Lid", LidOpen ? "open" : "close");
}

void CoastCaveBox::showLid(bool open) {
    LidOpen = open;
    lid->visible = !open;
    celtic->visible = !open;
    stone->visible = open && !is("Stone", "PickedUp");
    layCover(hit_lid, "hit_lid", open, &hit_stone, "hit_stone");
}

void CoastCaveBox::StoneHandler() {
    pickUp(stone.get(), "Stone", "item_RedStoneOne", "inven_redStoneOne_sm");
}

VELLORIN_SCENE(CoastCaveBox);

}  // namespace vellorin
