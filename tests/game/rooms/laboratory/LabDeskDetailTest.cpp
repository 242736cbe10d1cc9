// The desk's close-up: the three ingredients into the mortar in every order, with the sound of each;
// the pestle's lines and the grinding; the filled mortar and the soldering iron taken; the book's two
// pages; the screen corner's way to the desktop.
#include <algorithm>

#include "LabPlay.hpp"
#include "screens/ingamescreens/laboratory/LaboratoryShared.hpp"

namespace vellorin {
namespace {

using testing::Record;

// Shared by the mortar's orders and the single tests of the close-up. The bowl is read as its
// stored word, which the tests then hold against the picture drawn for it.
class DeskDetail : public testing::LabPlay {
protected:
    // Taps the bowl with `item` armed and returns the effect it played.
    void putIn(const char* item) {
        // Arming comes first because the mortar answers to the item in hand. The sound is left for
        // the caller to check.
        arm(item);
        tapOn("hit_mortar");
    }
    std::string bowl() { return text("BowlState", "LabDeskDetail"); }
    // Names the book page now on screen, or gives an empty string with the book shut. A page that
    // is fading out may still be there, so tests wait before they expect it gone.
    std::string page() {
        for (const char* p : {"mandelbrot_page_00", "mandelbrot_page_01"})
            if (pictureOf(p)) return p;
        return "";
    }
};

// The ingredients in each of the six orders end full, each step stored and drawn.
struct Ingredients {
    std::array<const char*, 3> items;
};
void PrintTo(const Ingredients& c, std::ostream* os) {
    // The comma is left out after the last item, which is found by comparing pointers; this works
    // because the three items of a case are different strings.
    for (const char* i : c.items) *os << i << (i == c.items.back() ? "" : ", ");
}

class MortarOrders : public DeskDetail, public ::testing::WithParamInterface<Ingredients> {};

TEST_P(MortarOrders, EndInTheFullBowl) {
    auto order = GetParam().items;
    seedItems({"item_Flower", "item_Mushroom", "item_GourdWater"});
    enter("LabDeskDetail");
    // The test keeps its own account of what is in the bowl and turns it into the expected word
    // after each item.
    bool water = false, flower = false, mushroom = false;
    for (const char* item : order) {
        SCOPED_TRACE(item);
        const bool isWater = std::string(item) == "item_GourdWater";
        // Taken before the flags change, because the sound of a solid item depends on whether
        // water was there already. For flower, water, mushroom the sounds are ThakThree,
        // SplashTwo, WaterPour.
        const bool hadWater = water;
        water |= isWater;
        flower |= std::string(item) == "item_Flower";
        mushroom |= std::string(item) == "item_Mushroom";
        putIn(item);
        const char* fx = isWater ? "SplashTwo" : hadWater ? "WaterPour" : "ThakThree";
        EXPECT_TRUE(sounds("sfx", fx)) << fx;
        EXPECT_EQ(bowl(), bowlWord(water, flower, mushroom));
        // The item is used up: it leaves the bag and the hand together.
        EXPECT_FALSE(holds(item));
        EXPECT_EQ(armedItem(), "");
        EXPECT_TRUE(shows(bowlState(vel::Value(bowl()))->closeUp));
        game->wait(1.2);
    }
    EXPECT_EQ(bowl(), kBowlFull);
    // Entered a second time so that the full bowl is drawn from the record and not left over from
    // the last tap.
    enter("LabDeskDetail");
    EXPECT_TRUE(shows("water_flower_mushroom"));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, MortarOrders,
    ::testing::Values(Ingredients{{"item_Flower", "item_Mushroom", "item_GourdWater"}},
                      Ingredients{{"item_Flower", "item_GourdWater", "item_Mushroom"}},
                      Ingredients{{"item_Mushroom", "item_Flower", "item_GourdWater"}},
                      Ingredients{{"item_Mushroom", "item_GourdWater", "item_Flower"}},
                      Ingredients{{"item_GourdWater", "item_Flower", "item_Mushroom"}},
                      Ingredients{{"item_GourdWater", "item_Mushroom", "item_Flower"}}),
    [](const auto& info) {
        // Skips the five characters of "item_" and keeps the next three, so the first row is named
        // FloMusGou. The six orders give six different names, which GoogleTest requires.
        std::string n;
        for (const char* i : info.param.items) n += std::string(i).substr(5, 3);
        return n;
    });

TEST_F(DeskDetail, ThePestleOnAnUnreadyBowlOnlySpeaksAndStays) {
    seedItems({"item_Pestle"});
    std::vector<std::string> lines;
    for (const char* state : {"", "flower_mushroom", "water"}) {
        // A fresh start for each state; the pestle was seeded once, before the loop, and is still
        // held on every pass.
        game->quit();
        // The empty state seeds nothing, which stands for a bowl not yet used.
        if (*state) seedRecord("LabDeskDetail", {{"BowlState", state}});
        enter("LabDeskDetail");
        arm("item_Pestle");
        tapOn("hit_mortar");
        lines.push_back(line());
        EXPECT_NE(lines.back(), "") << state;
        EXPECT_TRUE(holds("item_Pestle"));
        EXPECT_FALSE(sounds("sfx", "RemoveNail3x"));
        EXPECT_EQ(bowl(), state);
    }
    // A set drops duplicates, so a size of three means that each state has its own line.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 3u);
}

TEST_F(DeskDetail, ThePestleGrindsTheFullBowlAndTheMortarIsTakenWithASong) {
    seedRecord("LabDeskDetail", {{"BowlState", "water_flower_mushroom"}});
    seedItems({"item_Pestle", "item_Shell"});
    enter("LabDeskDetail");
    hushLine();
    tapOn("hit_mortar");
    // The full bowl without the pestle only speaks; the grinding needs the pestle armed.
    EXPECT_NE(line(), "") << "ready, but it wants grinding";
    arm("item_Pestle");
    tapOn("hit_mortar");
    EXPECT_TRUE(sounds("sfx", "RemoveNail3x"));
    EXPECT_EQ(bowl(), "mixed");
    EXPECT_TRUE(shows("mix"));
    EXPECT_FALSE(holds("item_Pestle"));
    game->wait(1);
    arm("item_Shell");  // any item, or none, takes it
    tapOn("hit_mortar");
    EXPECT_EQ(text("Mortar"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Motor");
    EXPECT_FALSE(shows("mortar_empty") || shows("mix"));
    // The song starts late: still silent 0.9 seconds after the tap, playing at 1.1. Moving the
    // delay out of that gap fails one of the two checks.
    game->wait(0.9);
    EXPECT_FALSE(sounds("music", "BeatDownOne"));
    game->wait(0.2);
    EXPECT_TRUE(sounds("music", "BeatDownOne"));
    EXPECT_EQ(passesOf("BeatDownOne"), 1);
}

TEST_F(DeskDetail, NoSongAfterThePickUpWhileOnePlays) {
    seedRecord("LabDeskDetail", {{"BowlState", "mixed"}});
    enter("LabDeskDetail");
    // Another song is set going before the mortar is taken, so that the pick-up finds the music
    // busy.
    music().LoadXFiles(true, 1);
    game->wait(0.3);
    tapOn("hit_mortar");
    ASSERT_EQ(text("Mortar"), "PickedUp");
    // Well past the 1.1 seconds by which the song is heard in the test before, so silence here
    // means it was held back and not just late.
    game->wait(1.5);
    EXPECT_FALSE(sounds("music", "BeatDownOne"));
}

TEST_F(DeskDetail, OnceTakenTheMortarsPlaceAnswersOnlyWhereTheMatLies) {
    // Everything that can be taken is already gone, so what the taps below reach is whatever lies
    // under the old places.
    seedRecord("LabDeskDetail", {{"BowlState", "mixed"}, {"Mortar", "PickedUp"}, {"Solder", "PickedUp"}});
    enter("LabDeskDetail");
    EXPECT_FALSE(shows("mortar_empty") || shows("mix") || shows("solder"));
    game->tap({300, 220});  // the mortar's place, off the mat
    EXPECT_EQ(line(), "");
    game->tap({300, 300});  // on the mat too
    const std::string mat = line();
    EXPECT_NE(mat, "");
    hushLine();
    game->tap({560, 140});  // the iron's place over the glassware
    EXPECT_NE(line(), "");
    // The glassware must speak for itself: its line is compared with the mat's, kept from the tap
    // before.
    EXPECT_NE(line(), mat);
    hushLine();
    game->tap({560, 200});  // the iron's place over nothing else
    EXPECT_EQ(line(), "");
    game->tap({560, 250});  // and over the mat
    EXPECT_EQ(line(), mat);
    // None of the taps on the empty places handed anything over again.
    EXPECT_EQ(bag().entries().size(), 0u);
}

TEST_F(DeskDetail, TheSolderingIronIsTakenWhateverIsArmed) {
    seedItems({"item_Shell"});
    enter("LabDeskDetail");
    // The iron is taken with another item in hand, and then replaces it as the armed one.
    arm("item_Shell");
    tapOn("hit_solder");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_EQ(text("Solder"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Solder");
    EXPECT_FALSE(shows("solder"));
}

TEST_F(DeskDetail, TheBookOpensTurnsAndClosesAndRemembersItsPageThisVisitOnly) {
    enter("LabDeskDetail");
    tapOn("hit_book");
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_EQ(text("Book"), "open");
    EXPECT_EQ(page(), "mandelbrot_page_00");
    EXPECT_TRUE(busy());
    tapBack();  // ignored during the fade
    game->wait(0.55);
    EXPECT_FALSE(busy());
    // The book is still open after the back press made during the fade, and the form of its
    // hotspot is the number of the page shown, counted from 0.
    EXPECT_EQ(form("hit_OpenBook"), "0");
    tapOn("hit_OpenBook");
    EXPECT_EQ(page(), "mandelbrot_page_01");
    EXPECT_EQ(form("hit_OpenBook"), "1");
    ASSERT_TRUE(recordOf("LabDeskDetail"));
    // A strict comparison, so the page must be stored as the number 1 and not as the text "1".
    EXPECT_TRUE(strictEquals(recordOf("LabDeskDetail")->at("BookCurrentPage"), vel::Value(1)));
    tapBack();
    // With the book open the back button shuts the book and stays in the room.
    EXPECT_EQ(sceneName(), "LabDeskDetail");
    EXPECT_EQ(text("Book"), "closed");
    game->wait(0.6);
    EXPECT_EQ(page(), "");
    EXPECT_FALSE(live("hit_OpenBook"));
    tapOn("hit_book");
    game->wait(0.6);
    EXPECT_EQ(page(), "mandelbrot_page_01") << "reopens on the page last shown";
    tapBack();
    game->wait(0.6);

    enter("LabDeskDetail");
    tapOn("hit_book");
    game->wait(0.6);
    EXPECT_EQ(page(), "mandelbrot_page_00") << "a fresh visit opens on the first page";
    ASSERT_TRUE(recordOf("LabDeskDetail"));
    // The record still says 1 while the first page is on screen. The stored number does not choose
    // the page when the book is opened by a tap on a new visit, and that opening does not reset it
    // either.
    EXPECT_TRUE(strictEquals(recordOf("LabDeskDetail")->at("BookCurrentPage"), vel::Value(1)));
}

TEST_F(DeskDetail, AGameResumedWithTheBookOpenShowsItsPageAndTheBackButtonClosesIt) {
    // Here the stored page does count, because the book is already open on entry. That is the
    // difference from a book opened by a tap on a new visit, which begins at the first page.
    seedRecord("LabDeskDetail", {{"Book", "open"}, {"BookCurrentPage", 1}});
    enter("LabDeskDetail");
    EXPECT_EQ(page(), "mandelbrot_page_01");
    EXPECT_FALSE(busy());
    tapBack();
    EXPECT_EQ(sceneName(), "LabDeskDetail");
    game->wait(0.6);
    EXPECT_EQ(page(), "");
    // With the book shut, a second press leaves the room.
    expectBackArrowTo("LabDesk");
}

TEST_F(DeskDetail, TheBooksPagesCarryTheRecipe) {
    enter("LabDeskDetail");
    ASSERT_TRUE(room());
    const PlanPicture* recipe = plannedPicture("mandelbrot_page_01");
    ASSERT_TRUE(recipe);
    // The search is exact, upper and lower case included, so the page's text has to hold these
    // words in small letters.
    for (const char* word : {"flower", "mushroom", "water", "pestle", "petrified wood", "print check"})
        EXPECT_NE(recipe->text.find(word), std::string::npos) << word;
}

TEST_F(DeskDetail, TheScreenCornerLeadsToTheDesktopOnlyWhileTheComputerRuns) {
    enter("LabDeskDetail");
    EXPECT_FALSE(shows("computer_screen_corner"));
    hushLine();
    tapOn("hit_screen");
    EXPECT_EQ(sceneName(), "LabDeskDetail");
    EXPECT_EQ(line(), "");
    // The first game is ended before the computer is switched on in the desk's record, so the room
    // reads the new word when it is entered again.
    game->quit();
    seedRecord("LabDesk", {{"Computer", "On"}});
    enter("LabDeskDetail");
    EXPECT_TRUE(shows("computer_screen_corner"));
    expectWayOut(at("hit_screen"), "LabComputer");
    // The way to the desktop makes no sound effect of its own.
    EXPECT_TRUE(sounding("sfx").empty());
}

TEST_F(DeskDetail, LookLinesOfTheGlasswareAndTheMat) {
    enter("LabDeskDetail");
    const auto lines = linesOf({"hit_glasses", "hit_mat"});
    EXPECT_NE(lines[0], lines[1]);
    // Looking stores nothing, so a room that was only looked at still has no record.
    EXPECT_FALSE(recordOf("LabDeskDetail"));
}

}  // namespace
}  // namespace vellorin
