#include "screens/ingamescreens/jungle/JungleVikingTVStatic.hpp"

#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/Puzzles.hpp"

namespace vellorin {

namespace {
constexpr const char* kJungleVikingTVStaticPages[] = {"page_01", "page_02", "page_03", "page_04"};
constexpr const char* kStoredPages[] = {"curPageIs_00", "curPageIs_01", "curPageIs_02", "curPageIs_03"};
}  // namespace

// The room has no background of its own: the static clip fills the stage and takes the touches.
const MediaPlan JungleVikingTVStatic::plan = [] {
    MediaPlan p;
    p.name = "JungleVikingTVStatic";
    p.title = "The television's screen";
    p.files = roomFiles("JungleVikingTVStatic", "jungleVikingTVStatic",
                        {"JungleVikingTVStatic_Sprite_01.jpg", "JungleVikingTVStatic_Sprite_01.xml",
                         "JungleVikingTVStatic_Sprite_02.png", "JungleVikingTVStatic_Sprite_02.xml"});
    p.clips = {{"static_", 3, {400, 256}, "JungleVikingTVStatic_Sprite_01", "static"}};
    // A tap on the screen shows the next page of the message: the words below its writing say so.
    for (int i = 0; i < 4; ++i)
        p.pictures.push_back({kJungleVikingTVStaticPages[i], {155, 20}, {480, 450}, "JungleVikingTVStatic_Sprite_02",
                              "message, page " + std::to_string(i + 1), televisionPage(i), {}, PlanArt::Auto, false,
                              {{"next page", {240, 378}, 14}}});
    p.pictures.push_back({"left", {0, 0}, {54, 512}, "JungleVikingTVStatic_Sprite_02", "hood"});
    p.pictures.push_back({"right", {746, 0}, {54, 512}, "JungleVikingTVStatic_Sprite_02", "hood"});
    p.hotspots = {{"hit_screen", "", {{152, 12}, {638, 12}, {638, 478}, {152, 478}}, "screen"}};
    return p;
}();
static const bool kJungleVikingTVStaticPlan = PlanRegistry::add(JungleVikingTVStatic::plan);
// The message pages give each of the door's symbols with the letter inside it; the door's wheels
// stand right when their letters face the mark in the symbols' order.
static const bool kJungleVikingTVStaticClues = PuzzleRegistry::add({
    "the craft door's letters",
    "SpaceShipDoorPuzzle",
    [] {
        std::string s;
        for (const DoorGlyph& g : craftDoorGlyphs()) s += (s.empty() ? "" : ", ") + g.letter + " in " + g.symbol;
        return s;
    },
    [] {
        std::vector<PuzzleClue> pages;
        for (int i = 0; i < 4; ++i)
            pages.push_back({"JungleVikingTVStatic", ClueOn::PictureText, kJungleVikingTVStaticPages[i], "",
                             [i] { return televisionPage(i); }});
        return pages;
    }(),
    [] {
        auto other = craftDoorGlyphs();
        // Every page shows a pair of its own; each letter moves on to the next symbol.
        const std::string first = other[0].letter;
        for (std::size_t i = 0; i + 1 < other.size(); ++i) other[i].letter = other[i + 1].letter;
        other.back().letter = first;
        return holding<ClueOverride<std::array<DoorGlyph, 5>>>(craftDoorGlyphsTable(), other);
    },
});

void JungleVikingTVStatic::onLoadAssets() {
    for (int i = 0; i < 4; ++i)
        if (is("currentPage", kStoredPages[i])) currentPage = i;
    staticClip = clip("static_", 12, true, true);
    staticClip->touchable = true;
    staticClip->setWidth(800);
    staticClip->setHeight(512);
    message = picture(kJungleVikingTVStaticPages[currentPage]);
    hood_left = picture("left");
    hood_right = picture("right");
    CreateHitScreen();
    addBackButton();

    fadeOutBeds({"Jungle_01", "ShipCreaks"});
    ambient().LoadTVStatic(true, 999);
}

void JungleVikingTVStatic::CreateHitScreen() { hit_screen = CreateHit("hit_screen"); }

void JungleVikingTVStatic::onTap(vel::Point p) {
    if (!hits(hit_screen, p)) return;
    sfx().PlaySFX_TVBlop();
    MessageHandler();
}

void JungleVikingTVStatic::MessageHandler() {
    currentPage = (currentPage + 1) % 4;
    showPicture(*message, kJungleVikingTVStaticPages[currentPage]);
    save("currentPage", kStoredPages[currentPage]);
}

VELLORIN_SCENE(JungleVikingTVStatic);

}  // namespace vellorin
