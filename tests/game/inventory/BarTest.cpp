// The player's side of the bar: arming and disarming by taps, the seven combinations, the page
// arrows and the bar's slide.
#include <gtest/gtest.h>

#include "game/inventory/InventoryFixture.hpp"

namespace vellorin::test {
namespace {

// Fixture for the bar's tests. Each test starts with play(), puts items in the bar, acts by taps,
// then reads the bar, the room and the saved game. Sounds are checked by difference: plays() takes
// a snapshot and playsSince() gives what has sounded after it, so the snapshot has to come
// directly before the tap under test.
class Bar : public InventoryFixture {
protected:
    // Holds the items with the close-up closed again and the bar open.
    void holdingQuietly(std::initializer_list<const char*> names) {
        // Picking up leaves the close-up open, so the tap on the armed box closes it and 0.6
        // seconds lets it fade out. The last item named stays armed, which the tests below rely
        // on.
        holding(names);
        tapArmedBox();
        game->wait(0.6);
    }
    // Gives the item's slot, counted from 0, or -1 when it is not held. Entries are searched by
    // name because their order in the list need not follow their slots.
    int slotOf(const std::string& name) {
        for (const auto& e : inv().entries())
            if (e.name == name) return e.slot;
        return -1;
    }
};

TEST_F(Bar, ATapArmsAnItemAnotherTapArmsAnotherAndTappingTheArmedOneDisarms) {
    play();
    // The gourd comes last and so is the armed one here. The first tap on the mushroom therefore
    // moves the arming and does not disarm.
    holdingQuietly({"item_Mushroom", "item_Sticks", "item_Gourd"});
    auto before = plays();
    tapItem("item_Mushroom");
    EXPECT_TRUE(roomArmed("item_Mushroom"));
    EXPECT_EQ(playsSince(before), (std::map<std::string, int>{{"ClickTiny", 1}}));
    EXPECT_EQ(highlightPage(), &bar().page(1));
    // The highlight's x follows the slot within the page, 70 to a slot: the mushroom in slot 0
    // gives 0, the sticks in slot 1 give 70.
    EXPECT_EQ(inv().armedHighlight->x, 0);
    EXPECT_EQ(bar().page(1).childIndex(inv().armedHighlight.get()), 0);  // beneath the item pictures
    EXPECT_EQ(inv().detailImage->texture(), tex("inven_mushroom_sm"));
    EXPECT_FALSE(inv().closeUpOpen());  // arming opens no close-up

    tapItem("item_Sticks");
    EXPECT_TRUE(roomArmed("item_Sticks"));
    EXPECT_FALSE(roomArmed("item_Mushroom"));
    EXPECT_EQ(inv().armedHighlight->x, 70);
    EXPECT_EQ(inv().detailImage->texture(), tex("inven_sticks_sm"));

    before = plays();
    tapItem("item_Sticks");
    EXPECT_EQ(inv().armedItemName(), "");
    EXPECT_EQ(playsSince(before), (std::map<std::string, int>{{"ClickTiny", 1}}));
    EXPECT_EQ(inv().detailImage->alpha, 0);
    EXPECT_EQ(highlightPage(), nullptr);
}

TEST_F(Bar, WithTheCloseUpOpenArmingChangesThePictureOnlyAndDisarmingClosesIt) {
    play();
    // Plain holding() is used here because the close-up must still be open. The sticks were picked
    // up last, so the narration bar carries their line, and it must still do so after the mushroom
    // is armed.
    holding({"item_Mushroom", "item_Sticks"});
    ASSERT_TRUE(inv().closeUpOpen());
    tapItem("item_Mushroom");
    EXPECT_TRUE(inv().isArmed("item_Mushroom"));
    EXPECT_EQ(closeUp().LargeDetailImage->texture(), tex("inven_detail_mushroom"));
    EXPECT_EQ(readOut().text(), findItem("item_Sticks")->description);  // no new line
    tapItem("item_Mushroom");
    EXPECT_FALSE(inv().closeUpOpen());
    EXPECT_EQ(closeUp().LargeDetailImage->texture(), tex("inven_detail_mushroom"));  // fades out as it was
    game->wait(0.6);
    EXPECT_EQ(closeUp().parent(), nullptr);
}

TEST_F(Bar, OnlyTheBeginningOfATouchOnTheBarCounts) {
    play();
    // The sticks are armed at the start, so the mushroom can only have become armed through the
    // beginning of the touch.
    holdingQuietly({"item_Mushroom", "item_Sticks"});
    const vel::Point mushroom = *inv().stagePointOf("item_Mushroom");
    game->touchBegin(mushroom);
    game->frame();
    EXPECT_TRUE(inv().isArmed("item_Mushroom"));
    game->touchMove({mushroom.x + 5, mushroom.y});
    game->touchEnd(mushroom);  // an end that counted would disarm it again
    game->frame();
    EXPECT_TRUE(inv().isArmed("item_Mushroom"));
}

TEST_F(Bar, TheBarsBackgroundOutsideTheArrowsDoesNothing) {
    play();
    holdingQuietly({"item_Mushroom"});
    const auto before = plays();
    // Both points are in the bar's own coordinates, close to the two ends of its width of 557. The
    // room must count no taps either, so the background keeps a touch from reaching the scene
    // beneath.
    game->tap(bar().localToGlobal({8, 40}));
    game->tap(bar().localToGlobal({548, 40}));
    EXPECT_TRUE(playsSince(before).empty());
    EXPECT_TRUE(inv().isArmed("item_Mushroom"));
    EXPECT_EQ(inv().currentPage(), 1);
    EXPECT_EQ(roomTaps(), 0);
}

TEST_F(Bar, TheArrowsTurnThePagesRoundAndOnlyTheShownPageTakesTaps) {
    play();
    holdingQuietly({"item_Mushroom"});
    // The point is taken while page 1 shows, because it is tapped again later with page 5 in
    // front. The mushroom is armed by then, so a tap that still reached it would disarm it.
    const vel::Point mushroom = *inv().stagePointOf("item_Mushroom");
    auto before = plays();
    tapLeftArrow();
    EXPECT_EQ(inv().currentPage(), 5);
    EXPECT_EQ(playsSince(before), (std::map<std::string, int>{{"ClickTiny", 1}}));
    for (int n = 1; n <= InventoryBar::kPages; ++n) {
        EXPECT_EQ(bar().page(n).alpha, n == 5 ? 1 : 0) << n;
        EXPECT_EQ(bar().page(n).touchable, n == 5) << n;
    }
    EXPECT_EQ(highlightPage(), &bar().page(1));  // the highlight stays on its page, hidden with it
    game->tap(mushroom);
    EXPECT_TRUE(inv().isArmed("item_Mushroom"));  // page 1 takes no taps now

    std::vector<int> pages;
    // Starting from page 5, the first step right wraps to 1 and the fifth is back at 5. One more
    // gives 1, and two to the left then give 5 and 4.
    for (int i = 0; i < 5; ++i) {
        tapRightArrow();
        pages.push_back(inv().currentPage());
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4, 5}));
    tapRightArrow();
    EXPECT_EQ(inv().currentPage(), 1);
    tapLeftArrow();
    tapLeftArrow();
    EXPECT_EQ(inv().currentPage(), 4);
}

// The arrows step round all five pages, the empty ones too: the page that shows carries its number,
// in the words the art writes on it, so an empty page says where the player is.
TEST_F(Bar, ThePageThatShowsSaysWhichOfTheFiveItIsEmptyOrNot) {
    play();
    holdingQuietly({"item_Mushroom"});
    // Joins the labels of all pages that are at all visible. Two pages showing at once would give
    // two labels run together, and none would give an empty string, so the comparisons also prove
    // that exactly one page shows.
    auto numberShown = [this]() -> std::string {
        std::string shown;
        for (int i = 0; i < bar().numChildren(); ++i) {
            const vel::DisplayObject* c = bar().childAt(i);
            if (!c->name.starts_with("inventory_page_") || c->alpha <= 0) continue;
            const PlanPicture* planned = Inventory::kPlan.picture(c->name);
            if (planned) shown += planned->label;
        }
        return shown;
    };
    EXPECT_EQ(numberShown(), "page 1 of 5");
    std::vector<std::string> seen;
    for (int i = 0; i < InventoryBar::kPages; ++i) {
        tapLeftArrow();
        seen.push_back(numberShown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"page 5 of 5", "page 4 of 5", "page 3 of 5", "page 2 of 5", "page 1 of 5"}));
}

// A pick-up slides the bar open by itself, over the lower part of the scene: the bar says so.
TEST_F(Bar, APickUpOpensTheBarAndTheBarSaysItDoes) {
    play();
    // The bar has to start closed, or its being open afterwards would not show that the pick-up
    // opened it.
    ASSERT_FALSE(inv().barOpen());
    pickUp("item_Mushroom");
    EXPECT_TRUE(inv().barOpen());
    const PlanPicture* planned = Inventory::kPlan.picture("inventory_v06");
    ASSERT_TRUE(planned);
    EXPECT_NE(planned->label.find("opens at each pick-up"), std::string::npos);
}

TEST_F(Bar, TheToggleButtonSlidesTheBarAndTurnsItRoundMidway) {
    play();
    ASSERT_EQ(bar().y, Inventory::kBarClosedY);
    EXPECT_EQ(bar().x, Inventory::kBarX);
    EXPECT_EQ(bar().width(), 557);
    EXPECT_EQ(bar().height(), 89);
    auto before = plays();
    tapToggle();
    EXPECT_EQ(playsSince(before), (std::map<std::string, int>{{"InvenOpen", 1}}));
    EXPECT_TRUE(inv().barOpen());
    EXPECT_EQ(inv().toggleButton->texture(), tex("invenToggleOpen_v003a001"));
    // The last child is drawn on top, so the button stays above the bar.
    EXPECT_EQ(inv().childIndex(inv().toggleButton.get()), inv().numChildren() - 1);
    game->wait(0.3);
    EXPECT_EQ(bar().y, Inventory::kBarOpenY);

    tapToggle();
    EXPECT_FALSE(inv().barOpen());
    EXPECT_EQ(inv().toggleButton->texture(), tex("invenToggleClosed_v003a001"));
    // Stops partway through the closing slide. The open position has the smaller y, so a bar on
    // its way down lies between the two constants.
    game->wait(0.1);
    const float midway = bar().y;
    EXPECT_GT(midway, Inventory::kBarOpenY);
    EXPECT_LT(midway, Inventory::kBarClosedY);
    tapToggle();  // open again, from where it is
    game->frame();
    EXPECT_LT(bar().y, midway);
    game->wait(0.3);
    EXPECT_EQ(bar().y, Inventory::kBarOpenY);
    // Waits well past the time when the interrupted closing slide would have ended. Had it kept
    // running beside the new one, it would have pulled the bar down again.
    game->wait(0.5);
    EXPECT_EQ(bar().y, Inventory::kBarOpenY);  // the older slide is gone
}

// Each row: arm the first, tap the second. The result takes the tapped item's slot.
TEST_F(Bar, EachCombinationMakesItsResultInTheTappedItemsSlotAndSetsItsFlag) {
    play();
    std::vector<const char*> parts;
    for (const auto& c : itemCombinations()) {
        parts.push_back(c.first.data());
        parts.push_back(c.second.data());
    }
    // All parts are picked up before the first combination, so later rows run in a bar with gaps
    // and results already in it.
    for (const char* p : parts) pickUp(p);
    game->wait(0.6);
    std::vector<std::string> flags;
    for (const auto& c : itemCombinations()) {
        const std::string a(c.first), b(c.second), r(c.result);
        if (inv().closeUpOpen()) {
            tapArmedBox();
            game->wait(0.6);
        }
        tapItem(a);
        // Stops the test if the tap did not arm the first part, since tapping an item that is
        // already armed disarms it and the rest of the row would mean nothing.
        ASSERT_TRUE(inv().isArmed(a)) << r;
        // Both slots are read now because the combination removes both entries.
        const int slotA = slotOf(a), slotB = slotOf(b);
        // Comes before the snapshot so that any clicks from turning to the second part's page are
        // not counted among the combination's sounds.
        reach(b);
        const auto before = plays();
        tapItem(b);

        EXPECT_FALSE(inv().holds(a)) << r;
        EXPECT_FALSE(inv().holds(b)) << r;
        // The result is appended to the end of the list although it takes the second part's slot.
        // The first part's slot stays empty and nothing moves up to fill it.
        EXPECT_EQ(inv().entries().back().name, r);
        EXPECT_EQ(slotOf(r), slotB) << r;
        EXPECT_EQ(inv().entries().back().key, findItem(r)->barKey) << r;
        for (const auto& e : inv().entries()) EXPECT_NE(e.slot, slotA) << r;
        EXPECT_TRUE(roomArmed(r)) << r;
        EXPECT_EQ(inv().armedHighlight->parent(), bar().item(r)->parent()) << r;
        EXPECT_EQ(playsSince(before), (std::map<std::string, int>{{"ClickTiny", 3}, {"ItemPickUp", 1}})) << r;
        EXPECT_TRUE(inv().closeUpOpen()) << r;
        EXPECT_EQ(closeUp().LargeDetailImage->texture(), tex(std::string(findItem(r)->detailKey))) << r;
        EXPECT_EQ(readOut().text(), findItem(r)->description) << r;
        flags.emplace_back(c.flag);
        const vel::MapPtr rec = root().SavedGame.record("InvenPuzzle");
        ASSERT_TRUE(rec) << r;
        // The record must grow by exactly one flag per combination: after the third row it holds
        // three keys, and the loop below checks that the earlier ones are still "yes".
        EXPECT_EQ(rec->size(), flags.size()) << r;
        for (const auto& f : flags) EXPECT_TRUE(vel::strictEquals(rec->at(f), vel::Value("yes"))) << f;
        game->wait(0.6);
    }
    // Each combination takes two items and adds one, so the fourteen parts end as seven results.
    EXPECT_EQ(inv().entries().size(), 7u);
}

TEST_F(Bar, ACombinationTheOtherWayRoundFillsTheOtherSlotEvenFromAnotherPage) {
    play();
    // Six items fill page 1, so the seventh, the marcasite, stands alone on page 2 and is the
    // armed one.
    holdingQuietly(
        {"item_Flint", "item_Sticks", "item_Gourd", "item_Pestle", "item_Celtic", "item_Compass", "item_Marcasite"});
    ASSERT_TRUE(inv().isArmed("item_Marcasite"));  // on page 2
    tapItem("item_Flint");                         // on page 1
    EXPECT_EQ(inv().entries().back().name, "item_FlintAndMarcasite");
    EXPECT_EQ(inv().entries().back().slot, 0);
    EXPECT_EQ(inv().currentPage(), 1);
    // Page 2 must lose the highlight as well as the marcasite's picture, since both were its
    // children.
    EXPECT_TRUE(bar().page(2).children().empty());
    EXPECT_EQ(highlightPage(), &bar().page(1));
    EXPECT_TRUE(vel::strictEquals(vel::Value(root().SavedGame.record("InvenPuzzle")).get("flintAndMarcasite"),
                                  vel::Value("yes")));
}

}  // namespace
}  // namespace vellorin::test
