// Picking up, removing and swapping items, the saved inventory and its rebuilding on resume.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "game/inventory/InventoryFixture.hpp"

namespace vellorin::test {
namespace {

using Entry = Inventory::Entry;

// Keeps the order of the entries, which is the order of coming and not that of the slots.
std::vector<std::string> namesOf(const std::vector<Entry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.name);
    return out;
}
std::vector<int> slotsOf(const std::vector<Entry>& entries) {
    std::vector<int> out;
    for (const auto& e : entries) out.push_back(e.slot);
    return out;
}
int linesWith(const vel::LogCapture& log, std::string_view word) {
    int n = 0;
    for (const auto& l : log.lines()) n += l.find(word) != std::string::npos;
    return n;
}

class Items : public InventoryFixture {};

TEST_F(Items, TheFirstPickUpTakesSlotZeroArmsItAndOpensTheCloseUpAndTheBar) {
    play();
    // Nothing is stored until the first pick-up; once an item has come and gone the key holds an
    // empty list instead.
    EXPECT_TRUE(stored("Inventory").isNull());
    const auto before = plays();
    pickUp("item_Ladder");

    // An entry is stored as name, bar picture key, slot and page, with slots counted from 0 and
    // pages from 1.
    EXPECT_EQ(storedJson("Inventory"), nlohmann::json::parse(R"([["item_Ladder","inven_ladder_sm",0,1]])"));
    EXPECT_TRUE(inv().holds("item_Ladder"));
    EXPECT_TRUE(inv().isArmed("item_Ladder"));
    EXPECT_TRUE(roomArmed("item_Ladder"));
    // InvenOpen is heard because the bar was closed; a pick-up with the bar open plays the other
    // two alone.
    EXPECT_EQ(playsSince(before), (std::map<std::string, int>{{"ClickTiny", 1}, {"InvenOpen", 1}, {"ItemPickUp", 1}}));
    EXPECT_EQ(itemsOnPage(1), std::vector<std::string>{"item_Ladder"});
    EXPECT_EQ(highlightPage(), &bar().page(1));
    EXPECT_EQ(inv().armedHighlight->x, 0);
    EXPECT_EQ(inv().detailImage->texture(), tex("inven_ladder_sm"));
    EXPECT_EQ(inv().detailImage->alpha, 1);
    ASSERT_TRUE(inv().closeUpOpen());
    EXPECT_EQ(inv().childIndex(&closeUp()), 0);  // beneath the armed box, the toggle button and the bar
    // No frame has run since the pick-up, so the fade-in stands at its start although
    // closeUpOpen() is already true.
    EXPECT_EQ(closeUp().alpha, 0);
    EXPECT_EQ(readOut().text(), findItem("item_Ladder")->description);

    game->wait(0.6);
    EXPECT_EQ(bar().y, Inventory::kBarOpenY);
    EXPECT_EQ(inv().toggleButton->texture(), tex("invenToggleOpen_v003a001"));
    EXPECT_EQ(closeUp().alpha, 1);
    EXPECT_EQ(closeUp().LargeDetailImage->texture(), tex("inven_detail_ladder"));
}

TEST_F(Items, AFreedSlotIsTakenFirstAndTheListKeepsTheOrderOfComing) {
    play();
    holding({"item_Mushroom", "item_Sticks", "item_Gourd"});
    // Frees slot 1 between slots 0 and 2. The pestle takes it instead of slot 3, but goes to the
    // end of the list, so the slots read 0, 2, 1.
    remove("item_Sticks");
    pickUp("item_Pestle");
    EXPECT_EQ(namesOf(inv().entries()), (std::vector<std::string>{"item_Mushroom", "item_Gourd", "item_Pestle"}));
    EXPECT_EQ(slotsOf(inv().entries()), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(storedJson("Inventory"), nlohmann::json::parse(R"([["item_Mushroom","inven_mushroom_sm",0,1],
        ["item_Gourd","inven_gourd_sm",2,1],["item_Pestle","inven_pestal_sm",1,1]])"));
    EXPECT_EQ(bar().item("item_Pestle")->x, 70);
}

TEST_F(Items, APickUpShowsThePageOfItsSlot) {
    play();
    // Six items fill slots 0 to 5, which is page 1, so the next one gets slot 6, the first place
    // on page 2.
    holding({"item_Mushroom", "item_Sticks", "item_Gourd", "item_Pestle", "item_Celtic", "item_Compass"});
    tapRightArrow();
    tapRightArrow();
    ASSERT_EQ(inv().currentPage(), 3);
    pickUp("item_Puller");
    EXPECT_EQ(inv().currentPage(), 2);
    EXPECT_EQ(inv().entries().back().slot, 6);
    EXPECT_EQ(inv().entries().back().page, 2);
    EXPECT_EQ(bar().item("item_Puller")->x, 0);
    // Both have to change together: the alpha shows the page, the flag lets its items take taps.
    EXPECT_EQ(bar().page(2).alpha, 1);
    EXPECT_TRUE(bar().page(2).touchable);
    EXPECT_EQ(bar().page(3).alpha, 0);
    EXPECT_FALSE(bar().page(3).touchable);
    EXPECT_EQ(highlightPage(), &bar().page(2));
}

TEST_F(Items, APickUpWithTheBarAndTheCloseUpOpenChangesPictureAndLineOnly) {
    play();
    holding({"item_Mushroom"});
    const auto before = plays();
    pickUp("item_Sticks");
    EXPECT_EQ(playsSince(before), (std::map<std::string, int>{{"ClickTiny", 1}, {"ItemPickUp", 1}}));
    EXPECT_TRUE(inv().barOpen());
    EXPECT_TRUE(inv().closeUpOpen());
    // Read at once, before any frame: the open close-up changes its picture without fading in
    // again.
    EXPECT_EQ(closeUp().alpha, 1);
    EXPECT_EQ(closeUp().LargeDetailImage->texture(), tex("inven_detail_sticks"));
    EXPECT_EQ(readOut().text(), findItem("item_Sticks")->description);
    game->wait(0.3);
    EXPECT_EQ(bar().y, Inventory::kBarOpenY);
}

TEST_F(Items, APickUpWhileTheCloseUpFadesOutShowsNeitherCloseUpNorLine) {
    play();
    holding({"item_Mushroom"});
    tapArmedBox();
    // Closed by its flag but still attached and fading. The pick-up arms the item and fills the
    // armed box as usual, but must leave the close-up and its line alone.
    ASSERT_FALSE(inv().closeUpOpen());
    pickUp("item_Sticks");
    EXPECT_FALSE(inv().closeUpOpen());
    EXPECT_FALSE(readOut().shown());
    EXPECT_TRUE(inv().isArmed("item_Sticks"));
    EXPECT_EQ(inv().detailImage->texture(), tex("inven_sticks_sm"));
    EXPECT_EQ(inv().detailImage->alpha, 1);
    game->wait(0.6);
    EXPECT_EQ(closeUp().parent(), nullptr);
}

TEST_F(Items, RemovingTheLastItemLeavesAnEmptyListAndTheNextTakesSlotZero) {
    play();
    holding({"item_Mushroom"});
    remove("item_Mushroom");
    ASSERT_TRUE(stored("Inventory").isList());
    EXPECT_EQ(stored("Inventory").size(), 0u);
    pickUp("item_Sticks");
    EXPECT_EQ(inv().entries().front().slot, 0);
}

TEST_F(Items, ARemovalDisarmsWhicheverItemWasArmedQuietly) {
    play();
    holding({"item_Mushroom", "item_Sticks"});
    ASSERT_TRUE(inv().isArmed("item_Sticks"));
    const auto before = plays();
    // The item removed is not the armed one, yet without the third argument a removal disarms all
    // the same.
    remove("item_Mushroom");
    EXPECT_EQ(inv().armedItemName(), "");
    EXPECT_FALSE(roomArmed("item_Sticks"));
    EXPECT_EQ(inv().detailImage->alpha, 0);
    EXPECT_EQ(highlightPage(), nullptr);
    EXPECT_EQ(bar().item("item_Mushroom"), nullptr);
    EXPECT_EQ(itemsOnPage(1), std::vector<std::string>{"item_Sticks"});
    EXPECT_EQ(namesOf(inv().entries()), std::vector<std::string>{"item_Sticks"});
    // The sticks keep slot 1; the slot freed before them is not closed up.
    EXPECT_EQ(storedJson("Inventory"), nlohmann::json::parse(R"([["item_Sticks","inven_sticks_sm",1,1]])"));
    EXPECT_TRUE(playsSince(before).empty());
    EXPECT_TRUE(inv().closeUpOpen());  // removal leaves the close-up and the bar as they are
    EXPECT_TRUE(inv().barOpen());
}

TEST_F(Items, ARemovalThatKeepsTheArmedItemNeverKeepsTheRemovedOne) {
    play();
    holding({"item_Mushroom", "item_Sticks"});
    // The third argument asks to keep the armed item armed. It holds for the sticks while the
    // mushroom goes, but cannot hold when the sticks themselves are removed below.
    inv().removeItemFromInventory("item_Mushroom", "item_Mushroom", true);
    EXPECT_TRUE(inv().isArmed("item_Sticks"));
    EXPECT_EQ(inv().detailImage->alpha, 0);  // the armed box empties all the same
    EXPECT_EQ(highlightPage(), &bar().page(1));
    inv().removeItemFromInventory("item_Sticks", "item_Sticks", true);
    EXPECT_FALSE(inv().isArmed("item_Sticks"));
    EXPECT_FALSE(roomArmed("item_Sticks"));
    EXPECT_EQ(highlightPage(), nullptr);
}

TEST_F(Items, RemovingAnItemThatIsNotHeldChangesNothing) {
    play();
    holding({"item_Mushroom"});
    const auto list = storedJson("Inventory");
    vel::LogCapture log;
    remove("item_Sticks");
    // The one line is the whole effect: the check for holding the item has to come before the
    // disarming, which a real removal does.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(linesWith(log, "item_Sticks"), 1);
    EXPECT_TRUE(inv().isArmed("item_Mushroom"));
    EXPECT_EQ(inv().detailImage->alpha, 1);
    EXPECT_EQ(highlightPage(), &bar().page(1));
    EXPECT_EQ(storedJson("Inventory"), list);
}

// A removed picture may be released and its memory reused by the next one: none of that matters.
TEST_F(Items, ArmedIsDecidedByTheItemsNameNotByAPicture) {
    play();
    holding({"item_Ladder"});
    remove("item_Ladder");
    EXPECT_FALSE(inv().isArmed("item_Ladder"));
    game->frame();  // the removed picture is gone for good
    pickUp("item_Rope");
    EXPECT_FALSE(inv().isArmed("item_Ladder"));
    EXPECT_FALSE(roomArmed("item_Ladder"));
    EXPECT_TRUE(roomArmed("item_Rope"));
    pickUp("item_Ladder");
    EXPECT_TRUE(roomArmed("item_Ladder"));
    EXPECT_FALSE(roomArmed("item_Rope"));
    EXPECT_FALSE(inv().isArmed(""));
    EXPECT_EQ(inv().armedItemName(), "item_Ladder");
}

TEST_F(Items, AddingAHeldItemAgainKeepsOneEntryAndOnePicture) {
    play();
    holding({"item_Ladder", "item_Rope"});
    vel::LogCapture log;
    const auto before = plays();
    // The rope is armed at this point and the ladder lies in slot 0, so the highlight has to go
    // back to x = 0. The ladder also keeps its place at the head of the list, where a new item
    // would go to the end.
    pickUp("item_Ladder");
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(linesWith(log, "item_Ladder"), 1);
    EXPECT_EQ(namesOf(inv().entries()), (std::vector<std::string>{"item_Ladder", "item_Rope"}));
    EXPECT_EQ(stored("Inventory").size(), 2u);
    EXPECT_EQ(itemsOnPage(1), (std::vector<std::string>{"item_Ladder", "item_Rope"}));
    // Otherwise it goes as a pick-up of the item where it lies.
    EXPECT_TRUE(inv().isArmed("item_Ladder"));
    EXPECT_EQ(inv().armedHighlight->x, 0);
    EXPECT_EQ(readOut().text(), findItem("item_Ladder")->description);
    EXPECT_EQ(playsSince(before), (std::map<std::string, int>{{"ClickTiny", 1}, {"ItemPickUp", 1}}));
}

TEST_F(Items, AnUnknownItemNameChangesNothing) {
    play();
    holding({"item_Ladder"});
    vel::LogCapture log;
    inv().AddItemToInventory("item_Nothing", "item_Nothing", "inven_nothing_sm");
    // Here the item to be replaced is held and only the new name is unknown, so the name has to be
    // checked before the ladder is taken out.
    inv().ChangeInventoryItem("item_Nothing", "item_Nothing", "inven_nothing_sm", "item_Ladder", "item_Ladder");
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(linesWith(log, "item_Nothing"), 2);
    EXPECT_EQ(namesOf(inv().entries()), std::vector<std::string>{"item_Ladder"});
    EXPECT_TRUE(inv().isArmed("item_Ladder"));
}

TEST_F(Items, AnItemWithEverySlotTakenWaitsInTheSavedInventoryForTheFirstFreeOne) {
    play();
    const auto items = itemCatalogue();
    // Five pages of six slots are now full, the thirtieth item lying in slot 29 on page 5.
    for (std::size_t i = 0; i < 30; ++i) pickUp(std::string(items[i].name));
    game->wait(0.6);
    ASSERT_EQ(inv().currentPage(), 5);
    const std::string late(items[30].name);
    {
        vel::LogCapture log;
        pickUp(late);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(linesWith(log, late), 1);
    }
    EXPECT_TRUE(inv().holds(late));
    EXPECT_TRUE(inv().isArmed(late));  // a room can still use it
    // Page 0 and a slot of kSlots or above mark an entry that waits. It has no picture on a page,
    // so there is no point to tap and nowhere for the highlight.
    EXPECT_EQ(inv().entries().back().page, 0);
    EXPECT_GE(inv().entries().back().slot, Inventory::kSlots);
    EXPECT_FALSE(inv().stagePointOf(late));
    EXPECT_EQ(stored("Inventory").size(), 31u);
    EXPECT_EQ(highlightPage(), nullptr);

    // It waits across a quit, and says so once.
    {
        vel::LogCapture log;
        replay();
        EXPECT_EQ(linesWith(log, late), 1);
    }
    EXPECT_EQ(inv().entries().size(), 31u);
    // Nothing is armed after a resume. Adding a held item arms it without a second entry.
    inv().AddItemToInventory(late, late, items[30].barKey);  // armed again
    remove(std::string(items[4].name));                      // frees slot 4, on page 1
    // The removal places the waiting item by itself: slot 4 lies on page 1, at 4 times 70 = 280.
    const Entry placed = inv().entries().back();
    EXPECT_EQ(placed.name, late);
    EXPECT_EQ(placed.slot, 4);
    EXPECT_EQ(placed.page, 1);
    ASSERT_NE(bar().item(late), nullptr);
    EXPECT_EQ(bar().item(late)->parent(), &bar().page(1));
    EXPECT_EQ(bar().item(late)->x, 280);
    EXPECT_EQ(inv().currentPage(), 5);  // the page shown stays
    EXPECT_EQ(storedJson("Inventory").back(), nlohmann::json::array({late, std::string(items[30].barKey), 4, 1}));
}

TEST_F(Items, ASwapKeepsTheSlotArmsTheNewItemAndListsItLast) {
    play();
    // The gourd takes slot 0 and the puller slot 6, so page 2 is showing and the swap has to turn
    // back to page 1.
    holding(
        {"item_Gourd", "item_Mushroom", "item_Sticks", "item_Pestle", "item_Celtic", "item_Compass", "item_Puller"});
    tapToggle();    // the bar closes
    tapArmedBox();  // and the close-up
    game->wait(0.6);
    ASSERT_EQ(inv().currentPage(), 2);
    // With the bar and the close-up both shut, the swap has to open them as a pick-up would.
    const auto before = plays();
    inv().ChangeInventoryItem("item_GourdWater", "item_GourdWater", "inven_gourdWater_sm", "item_Gourd", "item_Gourd");

    EXPECT_EQ(inv().entries().back().name, "item_GourdWater");
    EXPECT_EQ(inv().entries().back().slot, 0);
    EXPECT_EQ(inv().entries().back().page, 1);
    EXPECT_FALSE(inv().holds("item_Gourd"));
    EXPECT_EQ(inv().entries().size(), 7u);
    EXPECT_EQ(storedJson("Inventory").back(),
              nlohmann::json::parse(R"(["item_GourdWater","inven_gourdWater_sm",0,1])"));
    EXPECT_EQ(bar().item("item_Gourd"), nullptr);
    EXPECT_EQ(bar().item("item_GourdWater")->x, 0);
    EXPECT_EQ(inv().currentPage(), 1);
    EXPECT_TRUE(roomArmed("item_GourdWater"));
    EXPECT_EQ(highlightPage(), &bar().page(1));
    EXPECT_EQ(inv().detailImage->texture(), tex("inven_gourdWater_sm"));
    EXPECT_EQ(inv().detailImage->alpha, 1);
    // One ClickTiny more than for a first pick-up, which also opens a closed bar.
    EXPECT_EQ(playsSince(before), (std::map<std::string, int>{{"ClickTiny", 2}, {"InvenOpen", 1}, {"ItemPickUp", 1}}));
    EXPECT_TRUE(inv().closeUpOpen());
    EXPECT_EQ(closeUp().LargeDetailImage->texture(), tex("inven_detail_gourdWater"));
    EXPECT_EQ(readOut().text(), findItem("item_GourdWater")->description);
    EXPECT_TRUE(inv().barOpen());
}

TEST_F(Items, ASwapThatCannotBeMadeChangesNothing) {
    struct Case {
        const char *item, *target, *why;
    };
    const Case cases[] = {
        {"item_GourdWater", "item_Gourd", "the old item is not held"},
        {"item_Rope", "item_Ladder", "the new item is held already"},
        {"item_Ladder", "item_Ladder", "an item cannot replace itself"},
    };
    play();
    holding({"item_Ladder", "item_Rope"});
    const auto list = storedJson("Inventory");
    for (const auto& c : cases) {
        vel::LogCapture log;
        const auto before = plays();
        // All three are refused before anything is taken out. In the second case the ladder could
        // be removed, so a late check would lose it.
        inv().ChangeInventoryItem(c.item, c.item, findItem(c.item)->barKey, c.target, c.target);
        EXPECT_EQ(log.lines().size(), 1u) << c.why;
        EXPECT_EQ(storedJson("Inventory"), list) << c.why;
        EXPECT_TRUE(inv().isArmed("item_Rope")) << c.why;
        EXPECT_TRUE(playsSince(before).empty()) << c.why;
    }
}

TEST_F(Items, AResumedGameRebuildsTheSavedListSilently) {
    // Seeded before play(), since the list is read when play resumes. The slots have gaps and are
    // out of order, so each item must come back to its saved slot and not to the first free one.
    seed("Inventory", list({entry("item_Ladder", 0, 1), entry("item_Rope", 7, 2), entry("item_Card", 3, 1)}));
    vel::LogCapture log;
    play();
    // play() registers the countable sounds only at its end, so plays during the rebuilding cannot
    // be counted; the log is searched for each effect's id in brackets instead.
    for (const auto& l : log.lines()) {
        EXPECT_EQ(l.find("item_"), std::string::npos) << l;
        for (const char* fx : kEffects) EXPECT_EQ(l.find(std::string("(") + fx + ")"), std::string::npos) << l;
    }
    EXPECT_EQ(storedJson("Inventory"), nlohmann::json::parse(R"([["item_Ladder","inven_ladder_sm",0,1],
        ["item_Rope","inven_rope_sm",7,2],["item_Card","inven_card_sm",3,1]])"));
    EXPECT_EQ(itemsOnPage(1), (std::vector<std::string>{"item_Ladder", "item_Card"}));
    EXPECT_EQ(itemsOnPage(2), std::vector<std::string>{"item_Rope"});
    // Slot 3 is at 3 times 70 = 210; slot 7 is the second place on page 2, so the rope is at (7 -
    // 6) times 70 = 70.
    EXPECT_EQ(bar().item("item_Card")->x, 210);
    EXPECT_EQ(bar().item("item_Rope")->x, 70);
    EXPECT_EQ(bar().item("item_Rope")->texture(), tex("inven_rope_sm"));
    EXPECT_EQ(inv().currentPage(), 1);  // the page of the last entry
    EXPECT_EQ(inv().armedItemName(), "");
    EXPECT_EQ(inv().detailImage->alpha, 0);
    EXPECT_FALSE(inv().barOpen());
    EXPECT_EQ(bar().y, Inventory::kBarClosedY);
    EXPECT_FALSE(inv().closeUpOpen());
    EXPECT_EQ(closeUp().parent(), nullptr);
}

TEST_F(Items, WhatWasHeldComesBackAfterAQuit) {
    play();
    holding({"item_Ladder", "item_Rope", "item_Seal"});
    remove("item_Ladder");
    // The card takes slot 0, freed by the ladder, but is last in the list. After the quit the
    // pictures are added in list order, so the card comes last on the page although it lies at x =
    // 0.
    pickUp("item_Card");
    const auto list = storedJson("Inventory");
    replay();
    EXPECT_EQ(storedJson("Inventory"), list);
    EXPECT_EQ(namesOf(inv().entries()), (std::vector<std::string>{"item_Rope", "item_Seal", "item_Card"}));
    EXPECT_EQ(itemsOnPage(1), (std::vector<std::string>{"item_Rope", "item_Seal", "item_Card"}));
    EXPECT_EQ(bar().item("item_Card")->x, 0);
    EXPECT_EQ(inv().armedItemName(), "");
}

TEST_F(Items, ABrokenSavedListIsMendedWithOneLineForEachFault) {
    // entry() takes the key from the catalogue and the slot as a number, so it cannot make a row
    // with an unknown item or a slot that is text. The page is always 1 here.
    auto raw = [](vel::Value name, vel::Value key, vel::Value slot) {
        return vel::Value(std::make_shared<vel::ValueList>(vel::ValueList{name, key, slot, 1}));
    };
    // The dropped rows do not use up their slots: with 0 held by the ladder and 3 by the seal, the
    // rope gets 1 and the card 2.
    seed("Inventory", list({entry("item_Ladder", 0, 1), entry("item_Ladder", 1, 1),
                            raw("item_Nothing", "inven_nothing_sm", 2), entry("item_Rope", 0, 1),
                            raw("item_Card", "inven_card_sm", "x"), vel::Value(42), entry("item_Seal", 3, 1)}));
    vel::LogCapture log;
    play();
    EXPECT_EQ(linesWith(log, "item_Ladder"), 1);   // held twice: the second is dropped
    EXPECT_EQ(linesWith(log, "item_Nothing"), 1);  // no such item: dropped
    EXPECT_EQ(linesWith(log, "item_Rope"), 1);     // its slot is taken: it takes a free one
    EXPECT_EQ(linesWith(log, "item_Card"), 1);     // no slot: it takes a free one
    EXPECT_EQ(linesWith(log, "without an item name"), 1);
    EXPECT_EQ(storedJson("Inventory"), nlohmann::json::parse(R"([["item_Ladder","inven_ladder_sm",0,1],
        ["item_Rope","inven_rope_sm",1,1],["item_Card","inven_card_sm",2,1],["item_Seal","inven_seal_sm",3,1]])"));
    // Rows with a usable slot are laid first and the others afterwards, so the seal comes before
    // the rope and the card here while the stored list keeps the order of the rows. A mended item
    // therefore cannot take a slot that a later row rightly holds.
    EXPECT_EQ(itemsOnPage(1), (std::vector<std::string>{"item_Ladder", "item_Seal", "item_Rope", "item_Card"}));
}

}  // namespace
}  // namespace vellorin::test
