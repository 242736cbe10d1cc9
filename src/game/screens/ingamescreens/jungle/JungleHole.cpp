#include "screens/ingamescreens/jungle/JungleHole.hpp"

#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Book.hpp"

namespace vellorin {

namespace {
constexpr const char* kPages[] = {"buc_page_zero", "buc_page_one", "buc_page_two"};
}  // namespace

const MediaPlan JungleHole::plan = [] {
    MediaPlan p;
    p.name = "JungleHole";
    p.title = "The hole";
    p.files = roomFiles("JungleHole", "jungleHole",
                        {"jungleHole_bg.jpg", "JungleHole_SpriteSheet.atf", "JungleHole_SpriteSheet.xml",
                         "JungleHole_SpriteSheet_02.atf", "JungleHole_SpriteSheet_02.xml"});
    p.pictures = {
        {"jungleHole_bg", {0, 0}, {800, 512}, "", "a hole in the ground at the jungle's edge"},
        // The book answers only once the cover is off; until then the cover hides it, and it is not drawn.
        {"book", {330, 150}, {150, 120}, "JungleHole_SpriteSheet", "a book in the hole", "", {{"hit_book"}}},
        {"cover_on", {196, 14}, {434, 394}, "JungleHole_SpriteSheet", "a cover over the hole"},
        {"cover_off", {0, 129}, {251, 347}, "JungleHole_SpriteSheet", "the cover, pushed aside"},
    };
    // A tap on the open book turns its page: the words below its writing say so.
    for (int i = 0; i < 3; ++i)
        p.pictures.push_back({kPages[i], {0, 0}, {800, 512}, "JungleHole_SpriteSheet_02",
                              "the book of sea flags, page " + std::to_string(i), seaFlagPage(i), {}, PlanArt::Auto, false,
                              {{"turn the page", {536, 404}, 14}}});
    p.hotspots = {
        {"hit_cover", "on", {{210, 36}, {604, 28}, {622, 384}, {220, 400}}, "cover"},
        {"hit_cover", "off", {{10, 140}, {240, 140}, {246, 470}, {10, 470}}, "cover, aside"},
        {"hit_book", "", {{330, 150}, {480, 150}, {480, 270}, {330, 270}}, "book"},
        {"hit_OpenBook", "single", {{200, 20}, {600, 20}, {600, 492}, {200, 492}}, "the page"},
        {"hit_OpenBook", "spread", {{20, 20}, {780, 20}, {780, 492}, {20, 492}}, "the spread"},
    };
    return p;
}();
static const bool kJungleHolePlan = PlanRegistry::add(JungleHole::plan);

// The first page is a single one, the others a spread: one hotspot over the page turns it on.
JungleHole::JungleHole(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {
    bookPart().setPages({std::begin(kPages), std::end(kPages)}, {.turnedByPage = true, .pageStates = {"single", "spread"}});
}

void JungleHole::onLoadAssets() {
    setBackground("jungleHole_bg");
    coverOpen = is("Cover", "open");
    book = picture("book", coverOpen);
    cover = picture(coverOpen ? "cover_off" : "cover_on");
    layCover(hit_cover, "hit_cover", coverOpen, &hit_book, "hit_book", "off", "on");
    addBackButton();

    bookPart().restore();
    ambient().LoadCrickets_01(true, 999);
}

void JungleHole::onTap(vel::Point p) {
    if (bookPart().tap(p)) return;
    if (hits(hit_cover, p)) CoverTouch();
    else if (coverOpen && hits(hit_book, p)) bookPart().open();
}

// Closing the book drops whatever this room still has pending (never another room's or the narration
// bar's).
void JungleHole::onBack() {
    if (!bookPart().isOpen()) {
        Room::onBack();
        return;
    }
    purge();
    bookPart().close();
}

void JungleHole::showCover() {
    const char* key = coverOpen ? "cover_off" : "cover_on";
    showPicture(*cover, key);
    const PlanPicture* at = plan.picture(key);
    cover->x = at->pos.x;
    cover->y = at->pos.y;
    book->visible = coverOpen;
}

void JungleHole::CoverTouch() {
    sfx().PlaySFX_Thump();
    coverOpen = !is("Cover", "open");
    showCover();
    layCover(hit_cover, "hit_cover", coverOpen, &hit_book, "hit_book", "off", "on");
    save("Cover", coverOpen ? "open" : "close");
}

VELLORIN_SCENE(JungleHole);

}  // namespace vellorin
