#pragma once
// The items of the game, in catalogue order, and the combinations made in the bar.
//
// An item is known by its item name (`item_` and its word, such as "item_Ladder"): rooms pass it to
// the inventory, the saved inventory stores it, and the bar keeps the item's picture under it.
#include <span>
#include <string_view>

#include "engine/core/Geometry.hpp"

namespace vellorin {

struct ItemInfo {
    std::string_view name;         // "item_Ladder"
    std::string_view barKey;       // its small picture, in the bar and in the armed box
    std::string_view detailKey;    // its close-up picture
    vel::Rect detailRect;          // where the close-up picture is drawn, stretched to this size
    std::string_view what;         // what it is, in a few words ("a bundle of twigs"): its tile's name
    std::string_view description;  // the line the narration bar shows for it
};

// Two held items that make a third when one is armed and the other tapped in the bar (either way
// round). `flag` is the key set to "yes" in the game store's `InvenPuzzle` record.
struct ItemCombination {
    std::string_view first, second, result, flag;
};

std::span<const ItemInfo> itemCatalogue();
// What an item is, as its tile and its close-up name it: its `what` without the article
// ("bundle of twigs").
std::string_view itemWords(const ItemInfo& item);
// The item of that name, or nullptr when there is none.
const ItemInfo* findItem(std::string_view name);
// Index in catalogue order (0 for item_Mushroom), or -1.
int catalogueIndex(std::string_view name);

std::span<const ItemCombination> itemCombinations();
// The combination of the two items in either order, or nullptr.
const ItemCombination* findCombination(std::string_view a, std::string_view b);

}  // namespace vellorin
