/*
 * Stacks five page containers in one place and shows one of them by alpha and touchability. An
 * item's picture is both a child of its page and an entry in a map by name, so addItem() and
 * removeItem() change the two together. The background has to be added before the arrows, whose
 * child indexes count from it.
 */
#include "screens/inventory/InventoryBar.hpp"

#include "screens/inventory/Inventory.hpp"

namespace vellorin {

InventoryBar::InventoryBar() {
    name = "InvenBar";
    for (int n = 1; n <= kPages; ++n) {
        auto& p = Set[static_cast<std::size_t>(n - 1)];
        p = vel::make<vel::Container>();
        p->name = "Set_0" + std::to_string(n);
        p->x = 70;
        p->y = 18;
        addChild(p);
    }
    showPage(1);
}

void InventoryBar::showPage(int n) {
    shown_ = n;
    for (int i = 1; i <= kPages; ++i) {
        page(i).alpha = i == n ? 1.0f : 0.0f;
        page(i).touchable = i == n;
        // No number picture exists yet when the constructor calls this, hence the null test.
        if (auto& number = numbers_[static_cast<std::size_t>(i - 1)]) number->alpha = i == n ? 1.0f : 0.0f;
    }
}

void InventoryBar::addPageNumber(int n, std::shared_ptr<vel::Image> picture) {
    if (n < 1 || n > kPages) return;
    auto& number = numbers_[static_cast<std::size_t>(n - 1)];
    number = std::move(picture);
    number->touchable = false;
    // Follows the page already chosen, since numbers arrive after the first showPage().
    number->alpha = n == shown_ ? 1.0f : 0.0f;
    addChild(number);
}

void InventoryBar::addBg(std::shared_ptr<vel::Image> picture) {
    bg = std::move(picture);
    addChildAt(bg, 0);
}

void InventoryBar::addArrow(std::shared_ptr<vel::Image>& field, std::shared_ptr<vel::Image> picture,
                            std::shared_ptr<vel::Polygon>& hit, const char* hitName, float x) {
    field = std::move(picture);
    field->x = x;
    field->y = 18;
    field->touchable = false;
    // With the background at index 0, this puts the arrow right above it and beneath the pages.
    addChildAt(field, 1);
    hit = vel::make<vel::Polygon>(Inventory::kPlan.hotspot(hitName)->outline);
    hit->name = hitName;
    hit->alpha = 0;
    hit->touchable = false;
    addChildAt(hit, 2);
}

void InventoryBar::addLeftArrow(std::shared_ptr<vel::Image> picture) {
    addArrow(leftArrow, std::move(picture), hit_LeftArrow, "hit_LeftArrow", 20);
}

void InventoryBar::addRightArrow(std::shared_ptr<vel::Image> picture) {
    addArrow(rightArrow, std::move(picture), hit_RightArrow, "hit_RightArrow", 500);
}

// The page must be 1 to 5, as page() indexes unchecked; Inventory::place() returns early for page
// 0.
void InventoryBar::addItem(std::shared_ptr<vel::Image> picture, const std::string& itemName, int itemPage) {
    page(itemPage).addChild(picture);
    items_.insert_or_assign(itemName, std::move(picture));
    showPage(itemPage);
}

void InventoryBar::removeItem(std::string_view itemName) {
    auto it = items_.find(itemName);
    if (it == items_.end()) return;
    it->second->removeFromParent(true);
    items_.erase(it);
}

vel::Image* InventoryBar::item(std::string_view itemName) const {
    auto it = items_.find(itemName);
    return it == items_.end() ? nullptr : it->second.get();
}

// Compares addresses, so an object on a page that is not an item's picture gives an empty name.
std::string InventoryBar::itemNameOf(const vel::DisplayObject* o) const {
    for (const auto& [n, pic] : items_)
        if (pic.get() == o) return n;
    return {};
}

}  // namespace vellorin
