#include "screens/ingamescreens/laboratory/LabDeskDetail.hpp"

#include "Game.hpp"
#include "engine/core/Log.hpp"
#include "screens/ingamescreens/laboratory/LaboratoryShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Book.hpp"
#include "screens/ingamescreens/Puzzles.hpp"

namespace vellorin {

namespace {
constexpr const char* kGlassesLine = "A chalice, a lamp and all sorts of chemistry glassware.";
constexpr const char* kMatLine = "A knitted woollen mat, stained with chemicals.";
constexpr const char* kEmptyBowlLine = "A heavy stone bowl, made for grinding.";
constexpr const char* kNothingToGrindLine = "There is nothing in the bowl to grind.";
constexpr const char* kMoreFirstLine = "More has to go into the bowl before I grind it.";
constexpr const char* kNeedsWaterLine = "Good, but it needs water before it can be ground.";
constexpr const char* kReadyLine = "Everything is in. Now the flower and the mushroom need breaking down.";
constexpr const char* kPages[] = {"mandelbrot_page_00", "mandelbrot_page_01"};
constexpr vel::Point kPagePos[] = {{250, 40}, {40, 90}};
constexpr double kLabDeskDetailSongAfter = 1;

// What the bowl says at a bare tap, by state.
const char* bareLine(const std::string& state) {
    // State words name their parts in the fixed order water, flower, mushroom, whatever order they
    // went in, so seven comparisons cover all but the full bowl, which falls through to the last
    // line. The ground state does not get here, as onTap sends it to MortarPickerUpper.
    if (state.empty()) return kEmptyBowlLine;
    if (state == "flower") return "The flower lies in the bowl.";
    if (state == "mushroom") return "The mushroom lies in the bowl.";
    if (state == "water") return "There is water in the bowl.";
    if (state == "flower_mushroom") return kNeedsWaterLine;
    if (state == "water_flower") return "Water and the flower are in. One more ingredient is wanted.";
    if (state == "water_mushroom") return "Water and the mushroom are in. One more ingredient is wanted.";
    return kReadyLine;
}

constexpr const char* kPageZero =
    "Notes on self-similar shapes\n\n"
    "Take z, square it, add c, and again, and again. Some points fly off for ever; the others stay. "
    "Draw the ones that stay and the shape's edge repeats itself the closer you look, without end.\n\n"
    "Crystals grow the same way: one small rule, repeated.";
}  // namespace

// The book's second page: what goes into the mortar, as its table names it, and the print check.
std::string LabDeskDetail::crystalPage() {
    // Slot 0 is the ingredient MortarHandler treats as water; the sentence names it last, after
    // slots 1 and 2. Reordering the table would change both this text and what the bowl accepts.
    const auto& m = mortarIngredients();
    return std::string("Growing the green crystal\n\n") + "The printing material: " + m[1].words + ", " + m[2].words +
           " and " + m[0].words +
           ", put in the stone mortar in any order, then ground with the pestle into a smooth goo.\n\n"
           "The printer copies the shape of whatever lies on its copy surface; petrified wood has the right lattice. "
           "The machine needs the growth algorithm on a floppy, data from the microscope and a clean hose to the "
           "printer. Then run the print check at the terminal.";
}

const MediaPlan LabDeskDetail::plan = [] {
    MediaPlan p;
    p.name = "LabDeskDetail";
    p.title = "The desk, up close";
    p.files = roomFiles("LabDeskDetail", "labDeskDetail",
                        {"labDeskDetail_bg.jpg", "LabDeskDetail_Sprite.atf", "LabDeskDetail_Sprite.xml",
                         "LabDeskDetail_Sprite_02.atf", "LabDeskDetail_Sprite_02.xml"});
    const std::string s = "LabDeskDetail_Sprite";
    p.pictures = {
        {"labDeskDetail_bg", {0, 0}, {800, 512}, "", "the desk top: glassware, a mat, a book, the screen's corner"},
        // The iron's place still answers once the iron is taken (with what lies under it): its words
        // stand beside it on the bare wall, and the iron names itself while it lies there.
        wordsNaming(partOfThing({"solder", {430, 130}, {270, 120}, s, "cordless soldering iron"}), {"hit_solder"}),
        {"mortar_empty", {200, 200}, {180, 160}, s, "stone mortar"},
        // The lit corner names the way to the desktop it leads to while it shows.
        [&] {
            PlanPicture lit = leadingTo({"computer_screen_corner", {10, 10}, {140, 110}, s, "lit screen corner"}, "LabComputer");
            lit.wordsIn = {4, 4, 132, 56};
            return lit;
        }(),
    };
    // The open book answers a tap on its pages: each page says so near its foot, above the open
    // inventory bar.
    PlanPicture pageOne{kPages[0], kPagePos[0], {300, 450}, "LabDeskDetail_Sprite_02", "the book, page one", kPageZero};
    pageOne.marks = {{"the book's page", {150, 368}, 12, 0x1A1A1A}};
    PlanPicture pagesTwoThree{kPages[1], kPagePos[1], {720, 400}, "LabDeskDetail_Sprite_02", "the book, pages two and three",
                              crystalPage()};
    pagesTwoThree.marks = {{"the book's pages", {360, 296}, 12, 0x1A1A1A}};
    p.pictures.insert(p.pictures.end(), {pageOne, pagesTwoThree});
    for (const auto& b : bowlStates()) p.pictures.push_back({b.closeUp, {230, 220}, {120, 70}, s, bowlWords(b)});
    // The open book takes every tap: the desk's words stand where the pages cover them.
    const std::vector<std::string> bothPages{kPages[0], kPages[1]}, widePages{kPages[1]};
    p.hotspots = {
        wordsBeside({"hit_solder", "", {{430, 120}, {700, 120}, {700, 260}, {430, 260}}, "the iron's place", "", bothPages},
                    {250, 156, 170, 38}),
        {"hit_mortar", "", {{200, 200}, {380, 200}, {380, 360}, {200, 360}}, "mortar", "", bothPages},
        // The corner answers only while the computer is on: its words, seen while it is dark, say so
        // (the lit corner's picture hides them).
        wayOut({"hit_screen", "", {{10, 10}, {150, 10}, {150, 120}, {10, 120}}, "dark, computer off", "", widePages},
               "LabComputer"),
        {"hit_book", "", {{20, 280}, {190, 280}, {190, 400}, {20, 400}}, "book", "", widePages},
        {"hit_glasses", "", {{170, 10}, {640, 10}, {640, 150}, {170, 150}}, "glassware", "", bothPages},
        {"hit_mat", "", {{150, 240}, {790, 240}, {790, 420}, {150, 420}}, "mat", "", bothPages},
        {"hit_OpenBook", "0", {{250, 40}, {550, 40}, {550, 490}, {250, 490}}, "page"},
        {"hit_OpenBook", "1", {{40, 90}, {760, 90}, {760, 490}, {40, 490}}, "pages"},
    };
    return p;
}();
static const bool kLabDeskDetailPlan = PlanRegistry::add(LabDeskDetail::plan);
namespace {
// Another mixture: bananas in the flower's place.
struct OtherMixture {
    ClueOverride<std::array<MortarIngredient, 3>> mix{mortarIngredientsTable(), [] {
        // A plain auto makes a copy, so changing slot 1 here does not touch the live table; the
        // override receives the changed copy.
        auto m = mortarIngredients();
        m[1] = {"item_Bananas", "flower", "bananas"};
        return m;
    }()};
};
}  // namespace

// The book on the desk tells what goes into the mortar and that the pestle grinds it.
static const bool kLabDeskDetailClues = PuzzleRegistry::add({
    "the mortar's mixture",
    "LabDeskDetail",
    [] {
        std::string s;
        for (const MortarIngredient& m : mortarIngredients()) s += (s.empty() ? "" : ", ") + std::string(m.words);
        return s + " in the mortar, ground with the pestle";
    },
    {{"LabDeskDetail", ClueOn::PictureText, kPages[1], "", [] { return LabDeskDetail::crystalPage(); }}},
    [] { return holding<OtherMixture>(); },
});

// The two pages alternate at a tap on the one hotspot over the page, each where the plan puts it.
LabDeskDetail::LabDeskDetail(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {
    // Set in the constructor so that the pages are known before onLoadAssets calls restore(). The
    // two state names must match those of the plan's hit_OpenBook outlines.
    bookPart().setPages({std::begin(kPages), std::end(kPages)}, {.turnedByPage = true, .pageStates = {"0", "1"}});
}

void LabDeskDetail::onLoadAssets() {
    setBackground("labDeskDetail_bg");
    const bool taken = is("Mortar", "PickedUp");
    solder = picture("solder", !is("Solder", "PickedUp"));
    mortar = picture("mortar_empty", !taken);
    // The word struct is needed: inside this class the plain name BowlState means the string
    // member, which hides the type.
    const struct BowlState* b = bowlState(rec("BowlState"));
    // A taken mortar counts as ground, so that taps on its old place still reach MortarPickerUpper
    // rather than MortarHandler, which would describe a bowl that is gone. No stored mixture gives
    // the empty word.
    BowlState = taken ? kBowlGround : b ? b->word : "";
    // The image is made even for an empty bowl, hidden and under a stand-by key, because showBowl
    // later swaps its picture and shows it without a null check.
    contents = picture(b ? b->closeUp : "mix", !taken && b);
    screenCorner = picture("computer_screen_corner", recordIs("LabDesk", "Computer", "On"));
    unsmoothed({solder.get(), mortar.get(), contents.get(), screenCorner.get()});

    hit_solder = CreateHit("hit_solder");
    hit_mortar = CreateHit("hit_mortar");
    hit_screen = CreateHit("hit_screen");
    hit_book = CreateHit("hit_book");
    hit_glasses = CreateHit("hit_glasses");
    hit_mat = CreateHit("hit_mat");
    addBackButton();

    bookPart().restore();
    if (bookPart().isOpen()) vel::logLine("Book is Open");
    ambient().LoadCrickets_01(true, 999);
}

// The order decides where outlines overlap. The iron's place comes before the glassware and the
// mat, and the mortar and the book come before the mat: a tap at (170, 300) lies on both book and
// mat and opens the book.
void LabDeskDetail::onTap(vel::Point p) {
    if (bookPart().tap(p)) return;
    if (hits(hit_solder, p)) {
        SolderHandler(p);
    } else if (hits(hit_mortar, p)) {
        if (BowlState == kBowlGround) MortarPickerUpper(p);
        else MortarHandler();
    } else if (hits(hit_screen, p)) {
        // No test for power is needed, since the desk marks the computer on only when there is
        // power. While it is off, the tap does nothing.
        if (recordIs("LabDesk", "Computer", "On")) FadeOut("LabComputer", true);
    } else if (hits(hit_book, p)) {
        bookPart().open();
    } else if (hits(hit_glasses, p)) {
        say(kGlassesLine);
    } else if (hits(hit_mat, p)) {
        say(kMatLine);
    }
}

// With the book open the back button closes it and the room stays.
void LabDeskDetail::onBack() {
    if (!bookPart().isOpen()) {
        TracedRoom::onBack();
        return;
    }
    vel::logLine("GoBackClick");
    bookPart().close();
}

// The iron's outline keeps its place in onTap after the iron is taken, so this passes the tap on
// to what lies beneath: (500, 135) gets the glassware's line, (500, 250) the mat's, and (500,
// 200), which lies on neither, gets no answer.
void LabDeskDetail::SolderHandler(vel::Point p) {
    if (!is("Solder", "PickedUp")) {
        sfx().PlaySFX_Thump();
        pickUp(solder.get(), "Solder", "item_Solder", "inven_solder_sm");
    } else if (hits(hit_glasses, p)) {
        say(kGlassesLine);
    } else if (hits(hit_mat, p)) {
        say(kMatLine);
    }
}

// Only the three ingredients and the pestle count here; anything else armed counts as nothing.
void LabDeskDetail::MortarHandler() {
    // What is already in is read back out of the state word by searching for each part, so the
    // words must keep containing these three names.
    const bool water = BowlState.find("water") != std::string::npos;
    const bool flower = BowlState.find("flower") != std::string::npos;
    const bool mushroom = BowlState.find("mushroom") != std::string::npos;
    const auto& mix = mortarIngredients();
    if (armed(mix[0].item) && !water) {
        sfx().PlaySFX_SplashTwo();
        // The new word is built from flags, so the order of filling leaves no trace: mushroom and
        // then flower gives flower_mushroom, just as flower and then mushroom does. BowlState must
        // be set before putIn, which draws and saves the member.
        BowlState = bowlWord(true, flower, mushroom);
        putIn(mix[0].item);
    } else if (armed(mix[1].item) && !flower) {
        // The sound depends on whether water was in before this ingredient.
        water ? sfx().PlaySFX_WaterPour() : sfx().PlaySFX_ThakThree();
        BowlState = bowlWord(water, true, mushroom);
        putIn(mix[1].item);
    } else if (armed(mix[2].item) && !mushroom) {
        water ? sfx().PlaySFX_WaterPour() : sfx().PlaySFX_ThakThree();
        BowlState = bowlWord(water, flower, true);
        putIn(mix[2].item);
    } else if (armed(kMortarGrinder)) {
        // The pestle is used up only by a full bowl. In any other state it stays in the inventory
        // and a line hints at what is lacking: water_flower gets the general one, flower_mushroom
        // the one about water.
        if (BowlState == kBowlFull) {
            sfx().PlaySFX_RemoveNail3x();
            BowlState = kBowlGround;
            showBowl();
            inventory()->removeItemFromInventory(kMortarGrinder, kMortarGrinder);
            save("BowlState", BowlState);
        } else {
            say(BowlState.empty() ? kNothingToGrindLine : BowlState == "flower_mushroom" ? kNeedsWaterLine : kMoreFirstLine);
        }
    } else {
        say(bareLine(BowlState));
    }
}

// Expects BowlState to hold the new mixture already; the item leaves the inventory only after the
// bowl is shown and saved.
void LabDeskDetail::putIn(const char* item) {
    showBowl();
    save("BowlState", BowlState);
    inventory()->removeItemFromInventory(item, item);
}

void LabDeskDetail::showBowl() {
    // A word without an entry in the table keeps the previous picture, though the image is still
    // made visible.
    if (const struct BowlState* b = bowlState(vel::Value(BowlState))) showPicture(*contents, b->closeUp);
    contents->visible = true;
}

// Whatever is armed. Once taken, only the mat answers where it lies under the touch.
void LabDeskDetail::MortarPickerUpper(vel::Point p) {
    // The mortar's outline begins at y 200 and the mat at y 240, so once the mortar is gone a tap
    // at (300, 300) gets the mat's line and one at (300, 220) none.
    if (handedOver("Mortar", p, {{hit_mat, kMatLine}})) return;
    // The bowl and its contents are two images and pickUp is given only the contents; without this
    // line an empty mortar would stay on the desk.
    mortar->visible = false;
    pickUp(contents.get(), "Mortar", "item_Motor", "inven_motor_sm");
    // The callback holds a reference to the music player and not to the room, so it does not reach
    // into this object when it runs later.
    songIfQuiet(kLabDeskDetailSongAfter, [&m = music()] { m.LoadBeatDownOne(true, 1); });
}

VELLORIN_SCENE(LabDeskDetail);

}  // namespace vellorin
