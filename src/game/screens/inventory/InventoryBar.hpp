#pragma once
// The strip at the bottom of the game screen: five item pages of six slots, one page shown at a
// time, a page arrow at each end. It only holds pictures; the inventory decides what goes where
// and turns the pages.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Image.hpp"
#include "engine/display/Polygon.hpp"

namespace vellorin {

class InventoryBar : public vel::Container {
public:
    static constexpr int kPages = 5;

    InventoryBar();

    std::shared_ptr<vel::Image> bg, leftArrow, rightArrow;
    // The arrows' hotspots: the inventory tests every touch point against them.
    std::shared_ptr<vel::Polygon> hit_LeftArrow, hit_RightArrow;

    // Set_01 to Set_05.
    vel::Container& page(int n) const { return *Set[static_cast<std::size_t>(n - 1)]; }
    // That page opaque and taking touches, the other four transparent and ignoring them.
    void showPage(int n);

    void addBg(std::shared_ptr<vel::Image> picture);
    void addLeftArrow(std::shared_ptr<vel::Image> picture);
    void addRightArrow(std::shared_ptr<vel::Image> picture);
    // The number of page `n`, a picture on the bar (not on the page) that shows while that page does.
    void addPageNumber(int n, std::shared_ptr<vel::Image> picture);

    // Keeps `picture` as the picture of `itemName` and puts it on `itemPage` (1 to 5), above what is
    // there, showing that page. Its x on the page is the caller's.
    void addItem(std::shared_ptr<vel::Image> picture, const std::string& itemName, int itemPage);
    // Takes the item's picture off its page and disposes of it; the item has no picture afterwards.
    void removeItem(std::string_view itemName);

    // The item's live picture, or nullptr.
    vel::Image* item(std::string_view itemName) const;
    // The item whose picture `o` is ("" when none).
    std::string itemNameOf(const vel::DisplayObject* o) const;

private:
    void addArrow(std::shared_ptr<vel::Image>& field, std::shared_ptr<vel::Image> picture,
                  std::shared_ptr<vel::Polygon>& hit, const char* hitName, float x);

    std::array<std::shared_ptr<vel::Container>, kPages> Set;
    std::array<std::shared_ptr<vel::Image>, kPages> numbers_;
    int shown_ = 1;
    std::map<std::string, std::shared_ptr<vel::Image>, std::less<>> items_;
};

}  // namespace vellorin
