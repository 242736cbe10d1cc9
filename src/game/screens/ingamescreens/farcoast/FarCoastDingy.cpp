#include "screens/ingamescreens/farcoast/FarCoastDingy.hpp"

#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Book.hpp"
#include "screens/ingamescreens/DocumentOverlay.hpp"

namespace vellorin {

namespace {
constexpr double kFarCoastDingySongAfter = 0.5;
}  // namespace

const MediaPlan FarCoastDingy::plan = [] {
    MediaPlan p;
    p.name = "FarCoastDingy";
    p.title = "The fishing boat";
    p.names = {"ruined rowing boat"};
    p.files = roomFiles("FarCoastDingy", "farCoastDingy",
                        {"farCoastDingy_bg.jpg", "FarCoastDingy_Sprite.png", "FarCoastDingy_Sprite.xml"});
    p.pictures = {
        {"farCoastDingy_bg", {0, 0}, {800, 512}, "", "a wrecked fishing boat: an old diving helmet lies in it, and a book"},
        {"helmet_lid_open", {478, 181}, {260, 170}, "FarCoastDingy_Sprite", "the helmet, its lid open"},
    };
    p.hotspots = {
        {"hit_book", "", {{266, 159}, {372, 143}, {406, 273}, {303, 295}}, "book"},
        {"hit_helmet", "",
         {{471, 205}, {605, 146}, {672, 147}, {717, 167}, {773, 272}, {773, 305}, {710, 387}, {488, 350}, {476, 275}},
         "diving helmet"},
        {"hit_boat", "", {{26, 252}, {238, 136}, {627, 38}, {738, 122}, {486, 349}, {269, 411}, {118, 399}}, "boat"},
        {"hit_OpenBook", "page", {{227, 3}, {565, 0}, {562, 501}, {229, 497}}, "title page"},
        {"hit_OpenBook", "pages",
         {{90, 7}, {349, 0}, {409, 6}, {473, 0}, {718, 8}, {716, 105}, {710, 497}, {475, 505}, {404, 496}, {333, 502},
          {83, 496}},
         "double page"},
    };
    return p;
}();
static const bool kFarCoastDingyPlan = PlanRegistry::add(FarCoastDingy::plan);

// The pages are the preload holder's, loaded at start-up and kept for the whole run: a title page, then
// double pages, turned on by one hotspot over the page. The page and its outline answer while the book
// fades in.
FarCoastDingy::FarCoastDingy(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {
    bookPart().setPages({"TwentyThousand_page_00", "TwentyThousand_page_01", "TwentyThousand_page_02", "TwentyThousand_page_03"},
                 {.turnedByPage = true, .pageStates = {"page", "pages"}, .savedPageIsNumber = true});
    documentPart().answersOpening = true;
}

void FarCoastDingy::onLoadAssets() {
    setBackground("farCoastDingy_bg");
    helmet_lid = picture("helmet_lid_open", recordIs("FarCoastHelmet", "Lid", "Open"));
    hit_boat = CreateHit("hit_boat");
    hit_helmet = CreateHit("hit_helmet");
    hit_book = CreateHit("hit_book");
    addBackButton();
    bookPart().restore();

    ambient().LoadWaves_01(true, 999);
    firstVisitSong(kFarCoastDingySongAfter, [&m = music()] { m.LoadSunShine(true, 2); });
}

void FarCoastDingy::onTap(vel::Point p) {
    if (bookPart().tap(p)) return;
    if (hits(hit_book, p)) {
        bookPart().open();
    } else if (hits(hit_helmet, p)) {
        FadeOut("FarCoastHelmet", true);
    } else if (hits(hit_boat, p)) {
        say(boatLines.next());
    }
}

// While the book is open the back button closes it: only the book's own fade stops (a fade-in still
// running stops where it stands); nothing else that is pending, here or anywhere, is touched.
void FarCoastDingy::onBack() {
    if (!bookPart().isOpen()) {
        Room::onBack();
        return;
    }
    bookPart().close();
}

VELLORIN_SCENE(FarCoastDingy);

}  // namespace vellorin
