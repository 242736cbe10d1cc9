#pragma once
// The heads-up layer that holds the player's items: the five-page bar and its toggle button, the
// armed box and the close-up. Rooms give, take and swap items here and ask which one is armed.
//
// Items are known by their item names ("item_Ladder"). Whether an item is held is decided by the
// saved inventory list alone, and whether it is armed by the armed item's name; pictures only show
// that state.
//
// The saved inventory is the game store's `Inventory` list: one entry per held item, in the order
// the items came, each [item name, bar texture key, slot, page]. Slots 0 to 29 lie on pages 1 to 5,
// six to a page. An item that finds every slot taken is still held: its entry keeps a slot of 30 or
// more and page 0, it has no picture in the bar, and it takes the first slot that frees up.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Polygon.hpp"
#include "engine/store/Value.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/Screen.hpp"

namespace vellorin {

class InventoryBar;
class InventoryDetail;
class ReadOut;
struct ItemCombination;

class Inventory : public Screen {
public:
    static constexpr int kSlots = 30, kSlotsPerPage = 6, kPages = 5;
    static constexpr float kBarX = 65, kBarClosedY = 512, kBarOpenY = 424, kSlotWidth = 70;
    static constexpr double kSlide = 0.25, kFade = 0.5;
    // The bar's pictures, the armed box and the item pictures, with the files that hold them.
    static const MediaPlan kPlan;

    Inventory(Game& game, vel::AssetManager& assets);
    ~Inventory() override;

    // --- what rooms call. `item` and `targetRef` are the item names as the rooms' call forms
    // give them; the item itself is `itemName` (and `targetName`).

    // A pick-up: the item goes into the lowest free slot (or `ArrayPos`, when that slot is free), its
    // entry is stored, it is armed, the close-up shows it with its description and the bar opens.
    // With `SaveIt` false the item is only shown in the bar and listed, silently (the rebuild of a
    // saved inventory). An item already held keeps its entry and slot and is armed and shown again.
    void AddItemToInventory(std::string_view item, std::string_view itemName, std::string_view itemImage,
                            int ArrayPos = -1, bool SaveIt = true);
    // Takes a held item out of the bar and the list; afterwards nothing is armed unless `ArmThis`.
    // Removing an item that is not held changes nothing.
    void removeItemFromInventory(std::string_view item, std::string_view itemName, bool ArmThis = false);
    // Replaces the held item `targetName` by `itemName` in the same slot, armed, as a pick-up.
    // Nothing happens when the target is not held or the new item already is.
    void ChangeInventoryItem(std::string_view item, std::string_view itemName, std::string_view itemImage,
                             std::string_view targetRef, std::string_view targetName);

    bool isArmed(std::string_view itemName) const { return !armed_.empty() && armed_ == itemName; }
    std::string armedItemName() const { return armed_; }
    bool holds(std::string_view itemName) const { return indexOf(itemName) >= 0; }

    // The lowest slot number that no held item has.
    int CalculatePos() const;

    // Opens the close-up on the armed item when it is closed, closes it when it is open; ignored
    // while it fades (an opening that is ignored still hides the narration bar).
    void ToggleCloseUp();

    // --- views, for the close-up, the script driver and tests
    struct Entry {
        std::string name, key;
        int slot = 0, page = 0;
    };
    std::vector<Entry> entries() const;
    int currentPage() const { return currentSet; }
    bool barOpen() const { return ToggleBar; }
    bool closeUpOpen() const { return DetailLoaded; }
    ReadOut* readOut() const;
    // The middle of the item's picture on the stage as it lies now; none when it has no picture.
    std::optional<vel::Point> stagePointOf(std::string_view itemName) const;
    // Where a player taps next to reach the item: the toggle button while the bar is closed, an
    // arrow while another page is shown, then the item itself. None when the item is not in the
    // bar. Wait for the bar (0.25 s) between taps.
    std::optional<vel::Point> nextTapFor(std::string_view itemName) const;

    std::shared_ptr<InventoryBar> inventoryBarObj;
    std::shared_ptr<InventoryDetail> DetailObj;
    std::shared_ptr<vel::Container> armedBox;
    std::shared_ptr<vel::Image> detailBg, detailImage, toggleButton, armedHighlight;
    std::shared_ptr<vel::Polygon> hit_Detail;

private:
    void build();
    void CreateDetailHit();
    void CheckSavedState();
    void onClickHandler(vel::Event& e);
    void itemTap(const std::string& tapped);
    void combine(std::string armed, std::string tapped, const ItemCombination& c);
    // The swap behind ChangeInventoryItem; false when it did nothing.
    bool swap(const std::string& itemName, const std::string& itemImage, const std::string& targetName);
    void ArmItem();
    void ChangeDetail();
    void toggleInvetory();
    void showPage(int n);
    void disarm();
    // After a pick-up, a swap or a combination: armed, its close-up and description, the bar open.
    void armAndPresent(const std::string& itemName);
    // Gives the entry at `index` its picture in its slot; an entry beyond the last slot waits.
    void place(std::size_t index);
    // Moves waiting entries into free slots, in list order, keeping the page shown.
    void placeWaiting();
    void syncHighlight();
    void store();
    // One line about the inventory; while the saved inventory is rebuilt, lines of one kind are
    // folded into one with a count (a damaged store may hold millions of bad entries).
    void note(std::string_view kind, const std::function<std::string()>& line);

    int indexOf(std::string_view itemName) const;
    bool slotTaken(int slot) const;
    const MediaPlan* mediaPlan() const override;

    std::string armed_;
    int currentSet = 1;
    vel::ListPtr SaveArray = std::make_shared<vel::ValueList>();
    bool ToggleBar = false;
    vel::TaskId barSlide_ = 0;
    bool DetailLoaded = false;
    vel::LogFold* rebuildLog_ = nullptr;
};

}  // namespace vellorin
