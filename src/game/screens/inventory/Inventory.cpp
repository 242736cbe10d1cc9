/*
 * Turns each change to the held items into a list entry and, where a slot is free, a bar picture,
 * then keeps the highlight, armed box and close-up in step. Pick-ups and swaps extend the list,
 * draw through place(), save through store() and finish in armAndPresent(); removals refill freed
 * slots before saving. Touches enter at onClickHandler(), which toggles the bar, turns pages,
 * toggles the close-up or hands a tapped item to itemTap() to be disarmed, combined or armed. At
 * construction build() makes the pictures, then CheckSavedState() replays the saved list through
 * AddItemToInventory() with saving and presenting off.
 */
#include "screens/inventory/Inventory.hpp"

#include <utility>

#include "Game.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/hud/ReadOut.hpp"
#include "screens/inventory/InventoryBar.hpp"
#include "screens/inventory/InventoryDetail.hpp"
#include "screens/inventory/ItemCatalogue.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {

constexpr const char* kBarBg = "inventory_v06";
constexpr const char* kToggleClosed = "invenToggleClosed_v003a001";
constexpr const char* kToggleOpen = "invenToggleOpen_v003a001";
constexpr const char* kHighlight = "element_ArmedHighlight_v001a001";
constexpr const char* kArmedFrame = "armedItem_bg_v002a001";
constexpr const char* kSheetOne = "Inventory_SpriteSheet_01";
constexpr const char* kSheetTwo = "Inventory_SpriteSheet_02";
constexpr vel::Point kItemSize{70, 70};
// The number of the page shown stands in the bar's strip above the slots, on the right (bar
// points): the arrows step round all five pages, the empty ones too, and it says which one shows.
constexpr vel::Point kPageNumberAt{400, 0}, kPageNumberSize{90, 18};
std::string pageNumberKey(int page) { return "inventory_page_" + std::to_string(page); }

// Entries are lists [item name, bar texture key, slot, page].
enum Field : std::size_t { kName, kKey, kSlot, kPage };

// The values must stand in the order of the Field enum, by which readers index them. The list sits
// behind a shared pointer, so place() and placeWaiting() can rewrite page and slot in the entry
// itself.
vel::Value makeEntry(const std::string& name, const std::string& key, int slot, int page) {
    return vel::Value(std::make_shared<vel::ValueList>(vel::ValueList{name, key, slot, page}));
}

// A whole slot number, or -1 for anything else.
int slotValue(const vel::Value& v) {
    const double d = v.asNumber();
    // The range is tested before the cast, because casting a double that int cannot hold is
    // undefined. 7 gives 7; 2.5, -1 and 1e6 give -1.
    return v.isNumber() && d >= 0 && d < 1e6 && d == static_cast<int>(d) ? static_cast<int>(d) : -1;
}

// Slot 13 gives 13 / 6 + 1 = page 3. Slots 30 and -1 give 0, which marks an item without a place
// in the bar.
int pageOfSlot(int slot) { return slot >= 0 && slot < Inventory::kSlots ? slot / Inventory::kSlotsPerPage + 1 : 0; }

// Converts from the object's own bounds to the stage, so the result follows its parents, for
// instance a bar halfway through its slide.
vel::Point middleOf(const vel::DisplayObject& o) {
    const vel::Rect b = o.localBounds();
    return o.localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
}

}  // namespace

const MediaPlan Inventory::kPlan = [] {
    MediaPlan p;
    p.name = "Inventory";
    p.title = "Inventory";
    for (const auto& f : GamePlayHandler::hudFiles())
        if (f.tag.starts_with("inventory_")) p.files.push_back(f);
    // The order matters: front() must be the bar background and back() the armed frame when their
    // word areas are set below, so page numbers and items are appended after that.
    p.pictures = {
        // The bar slides open by itself at every pick-up, over the lower part of the scene.
        {kBarBg, {0, 0}, {557, 89}, kSheetOne, "inventory bar: it opens at each pick-up"},
        {"arrow_left_v001a002", {20, 18}, {35, 70}, kSheetOne, "<"},
        {"arrow_right_v001a002", {500, 18}, {35, 70}, kSheetOne, ">"},
        {kToggleClosed, {0, 400}, {65, 112}, kSheetOne, "bar: open"},
        {kToggleOpen, {0, 400}, {65, 112}, kSheetOne, "bar: close"},
        // A light wash over the armed item's tile, its word along the top, clear of the item's name.
        [] {
            PlanPicture wash{kHighlight, {0, 0}, kItemSize, kSheetOne, "armed"};
            wash.sheer = true;
            wash.wordsIn = {0, 0, kItemSize.x, 19};
            return wash;
        }(),
        // The armed box's frame, where the box lies on the stage: as wide as the armed item's picture
        // needs, so that it ends where the menu button begins.
        {kArmedFrame, {601, 382}, {94, 130}, "", "armed item"},
    };
    // The bar's words stand in the strip above the slots, left of the page's number.
    p.pictures.front().wordsIn = {60, 0, 330, 18};
    // The armed box's word stands above the armed item's tile, which lies in its lower part.
    p.pictures.back().wordsIn = {0, 0, 94, 48};
    // The toggle button and the armed box stay fixed on the stage: no room lays a label under them.
    for (auto& pic : p.pictures)
        if (pic.key == kToggleClosed || pic.key == kToggleOpen || pic.key == kArmedFrame) pic.keepClear = true;
    for (int n = 1; n <= kPages; ++n) {
        PlanPicture number{pageNumberKey(n), kPageNumberAt, kPageNumberSize, kSheetOne,
                           "page " + std::to_string(n) + " of " + std::to_string(kPages)};
        number.wordsIn = {0, 0, kPageNumberSize.x, kPageNumberSize.y};
        p.pictures.push_back(number);
    }
    // The first half of the catalogue shares the first sheet with the bar's own pictures.
    const auto items = itemCatalogue();
    // Integer division makes the split: seven items would put indexes 0 to 2 on the first sheet
    // and 3 to 6 on the second.
    for (std::size_t i = 0; i < items.size(); ++i) {
        p.pictures.push_back({std::string(items[i].barKey),
                              {0, 0},
                              kItemSize,
                              i < items.size() / 2 ? kSheetOne : kSheetTwo,
                              std::string(itemWords(items[i]))});
        // Its name below the armed wash's word.
        p.pictures.back().wordsIn = {0, 20, kItemSize.x, kItemSize.y - 20};
    }
    // Arrow outlines are in bar points and match the pictures: the left arrow at 20, 18 ends at 20
    // + 35 = 55 and 18 + 70 = 88. The outline of hit_Detail is in armed box points, as its polygon
    // is added to that box.
    p.hotspots = {
        {"hit_Detail", "", {{10, 80}, {30, 40}, {100, 40}, {100, 150}, {10, 150}}, "armed box"},
        {"hit_LeftArrow", "", {{20, 18}, {55, 18}, {55, 88}, {20, 88}}, "previous page"},
        {"hit_RightArrow", "", {{500, 18}, {535, 18}, {535, 88}, {500, 88}}, "next page"},
    };
    return p;
}();
// Must stay below kPlan: statics in one source file are initialised in order of definition, so the
// plan is complete when it is registered.
static const bool kInventoryPlan = PlanRegistry::add(Inventory::kPlan);

Inventory::Inventory(Game& game, vel::AssetManager& assets) : Screen(assets, game) {
    name = "Inventory";
    build();
}

Inventory::~Inventory() = default;

// The heads-up files are in before the room manager makes this layer, so it builds at once.
void Inventory::build() {
    // The close-up exists from the start but joins the display list in ToggleCloseUp(), which
    // takes it off again after the fade-out.
    DetailObj = vel::make<InventoryDetail>(*this, game(), assets());

    armedBox = vel::make<vel::Container>();
    armedBox->name = "armedBox";
    const vel::Point boxAt = kPlan.picture(kArmedFrame)->pos;
    armedBox->x = boxAt.x;
    armedBox->y = boxAt.y;
    addChild(armedBox);
    detailBg = image(kArmedFrame, 0, 0, false);
    armedBox->addChild(detailBg);
    // This texture is a filler until ChangeDetail() sets the armed item's own; alpha 0 hides it
    // meanwhile. At x 24 a tile 70 wide ends at 94, the frame's right edge.
    detailImage = image("inven_mushroom_sm", 24, 50, true);
    detailImage->name = "detailImage";
    detailImage->alpha = 0;
    armedBox->addChild(detailImage);
    CreateDetailHit();

    toggleButton = image(kToggleClosed, 0, 400, true);
    toggleButton->name = "toggleButton";
    addChild(toggleButton);

    inventoryBarObj = vel::make<InventoryBar>();
    // The background goes in before the arrows, which are inserted at fixed child indexes just
    // above it.
    inventoryBarObj->addBg(image(kBarBg, 0, 0, true));
    inventoryBarObj->x = kBarX;
    inventoryBarObj->y = kBarClosedY;
    inventoryBarObj->setWidth(557);
    inventoryBarObj->setHeight(89);
    addChild(inventoryBarObj);
    inventoryBarObj->addLeftArrow(image("arrow_left_v001a002", 0, 0, false));
    inventoryBarObj->addRightArrow(image("arrow_right_v001a002", 0, 0, false));
    for (int n = 1; n <= kPages; ++n) {
        auto number = image(pageNumberKey(n), kPageNumberAt.x, kPageNumberAt.y, false);
        number->name = pageNumberKey(n);
        inventoryBarObj->addPageNumber(n, std::move(number));
    }

    armedHighlight = image(kHighlight, 0, 0, false);
    armedHighlight->name = "armedHighlight";

    // Needs the bar and the highlight to exist, since restoring items adds pictures to the one and
    // may sync the other. The list does not record which item was armed, so nothing is armed
    // afterwards.
    CheckSavedState();
    on(vel::EventType::Touch, [this](vel::Event& e) { onClickHandler(e); });
}

void Inventory::CreateDetailHit() {
    hit_Detail = vel::make<vel::Polygon>(kPlan.hotspot("hit_Detail")->outline);
    hit_Detail->name = "hit_Detail";
    hit_Detail->alpha = 0;
    hit_Detail->touchable = false;
    armedBox->addChild(hit_Detail);
}

const MediaPlan* Inventory::mediaPlan() const { return &kPlan; }

ReadOut* Inventory::readOut() const {
    const auto& m = game().screenGamePlayHandler;
    return m ? m->ReadOutObj.get() : nullptr;
}

// --- the saved list

int Inventory::indexOf(std::string_view itemName) const {
    // Names work as unique keys: adding and swapping both refuse a name already listed, so the
    // first match is the sole one.
    for (std::size_t i = 0; i < SaveArray->size(); ++i)
        if ((*SaveArray)[i].at(kName).asString() == itemName) return static_cast<int>(i);
    return -1;
}

// Asks the list, not the pictures, so the numbers from 30 up held by waiting items count as taken
// too and each waiting item gets its own.
bool Inventory::slotTaken(int slot) const {
    for (const auto& e : *SaveArray)
        if (slotValue(e.at(kSlot)) == slot) return true;
    return false;
}

// With slots 0, 1 and 3 taken this gives 2. With 0 to 29 taken it gives 30 or more, which callers
// must treat as no place in the bar.
int Inventory::CalculatePos() const {
    int slot = 0;
    while (slotTaken(slot)) ++slot;
    return slot;
}

std::vector<Inventory::Entry> Inventory::entries() const {
    std::vector<Entry> out;
    for (const auto& e : *SaveArray)
        out.push_back({e.at(kName).asString(), e.at(kKey).asString(), slotValue(e.at(kSlot)),
                       static_cast<int>(e.at(kPage).asNumber())});
    return out;
}

void Inventory::store() { game().SavedGame.SaveInventoryData(SaveArray); }

void Inventory::CheckSavedState() {
    const vel::Value stored = game().SavedGame.game("Inventory");
    // With nothing saved, the empty list created along with the object stays in use.
    if (stored.isNull()) return;
    if (!stored.isList()) {
        vel::logLine("the saved inventory is not a list; the inventory starts empty");
        return;
    }
    SaveArray = stored.list();
    vel::LogFold fold;
    rebuildLog_ = &fold;
    // Each saved item is added again into the same list object, in order, in its own slot.
    const vel::ValueList saved = std::exchange(*SaveArray, {});
    for (const auto& e : saved) {
        const std::string itemName = e.at(kName).asString();
        if (itemName.empty()) {
            note("nameless", [] { return "the saved inventory holds an entry without an item name; it is dropped"; });
            continue;
        }
        int slot = slotValue(e.at(kSlot));
        if (slot < 0) {
            note("no slot", [&] { return "the saved inventory gives " + vel::quote(itemName) + " no slot; it takes a free one"; });
            // An out-of-range number defers the item: it is listed with slot -1 and placed by
            // placeWaiting(). Passing -1 here would pick a free slot at once, perhaps one that a
            // later saved item owns.
            slot = kSlots;
        }
        // A saved string key is kept as it is; otherwise a known item gets its catalogue key. For
        // an unknown item the key is irrelevant, since AddItemToInventory() drops it.
        const vel::Value key = e.at(kKey);
        const ItemInfo* item = findItem(itemName);
        AddItemToInventory(itemName, itemName, key.isString() || !item ? key.asString() : std::string(item->barKey),
                           slot, false);
    }
    // Runs while the fold is still set, so its lines about a full bar are folded as well.
    placeWaiting();
    // The fold is a local of this method, so the pointer must be cleared before it goes out of
    // scope; later notes go straight to the log.
    rebuildLog_ = nullptr;
}

void Inventory::note(std::string_view kind, const std::function<std::string()>& line) {
    if (rebuildLog_) rebuildLog_->add(kind, line);
    else vel::logLine(line());
}

// --- adding, removing, swapping

void Inventory::AddItemToInventory(std::string_view, std::string_view itemName, std::string_view itemImage,
                                   int ArrayPos, bool SaveIt) {
    const std::string nameStr(itemName);
    if (!findItem(nameStr)) {
        note("unknown item", [&] { return "there is no item named " + vel::quote(nameStr) + "; the inventory is unchanged"; });
        return;
    }
    if (const int i = indexOf(nameStr); i >= 0) {
        note("held already", [&] { return nameStr + " is in the inventory already; it keeps its slot"; });
        // In the rebuild this drops the second of two saved entries with the same name, as the
        // first is already back in the list.
        if (!SaveIt) return;
        if (const int page = pageOfSlot(slotValue((*SaveArray)[static_cast<std::size_t>(i)].at(kSlot))); page > 0)
            showPage(page);
        game().SoundFXObj->PlaySFX_ItemPickUp();
        armAndPresent(nameStr);
        return;
    }
    int slot = ArrayPos;
    // Suppose two saved entries claim slot 4: the first gets it, the second is listed with -1 and
    // settled after the later ones have theirs. A pick-up that asks for a taken slot gets the
    // lowest free one at once.
    if (ArrayPos < 0 || ArrayPos >= kSlots || slotTaken(ArrayPos)) {
        if (ArrayPos >= 0 && ArrayPos < kSlots)
            note("slot taken", [&] { return "slot " + std::to_string(ArrayPos) + " is taken; " + nameStr + " takes a free one"; });
        // The rebuild finds free slots only once every saved item is back in its own.
        slot = SaveIt || ArrayPos == -1 ? CalculatePos() : -1;
    }
    SaveArray->push_back(makeEntry(nameStr, std::string(itemImage), slot, pageOfSlot(slot)));
    // A slot of -1 exists just during the rebuild; such an entry gets no picture until
    // placeWaiting() has numbered it.
    if (slot >= 0) place(SaveArray->size() - 1);
    if (!SaveIt) return;
    game().SoundFXObj->PlaySFX_ItemPickUp();
    store();
    armAndPresent(nameStr);
}

// Recomputes the entry's page from its slot, because placeWaiting() changes the slot alone.
void Inventory::place(std::size_t index) {
    const vel::Value& e = (*SaveArray)[index];
    const std::string itemName = e.at(kName).asString();
    const int slot = slotValue(e.at(kSlot));
    const int page = pageOfSlot(slot);
    (*e.list())[kPage] = page;
    if (page == 0) {
        note("bar full", [&] {
            return "every slot of the inventory bar is taken; " + itemName + " waits in the saved inventory for a free one";
        });
        return;
    }
    // Slot 13 is the second on its page: 13 % 6 = 1, so its x is 70.
    auto pic = image(e.at(kKey).asString(), kSlotWidth * static_cast<float>(slot % kSlotsPerPage), 0, true);
    pic->name = itemName;
    inventoryBarObj->addItem(std::move(pic), itemName, page);
    // addItem() has just turned the bar to this page, so the inventory's own page number has to
    // follow.
    currentSet = page;
}

void Inventory::placeWaiting() {
    // place() turns the bar to the page of each item it draws, so the current page is remembered
    // here and shown again at the end.
    const int shown = currentSet;
    bool changed = false;
    for (std::size_t i = 0; i < SaveArray->size(); ++i) {
        const vel::Value& e = (*SaveArray)[i];
        const int slot = slotValue(e.at(kSlot));
        if (slot >= 0 && slot < kSlots) continue;
        // An entry with slot -1 goes on even when the bar is full: it receives a number of 30 or
        // more and place() logs that it waits.
        const int free = CalculatePos();
        if (free >= kSlots && slot >= 0) continue;  // still waiting, and said so when it began to
        (*e.list())[kSlot] = free;
        place(i);
        changed = true;
    }
    if (!changed) return;
    showPage(shown);
    syncHighlight();
}

void Inventory::removeItemFromInventory(std::string_view, std::string_view itemName, bool ArmThis) {
    const int i = indexOf(itemName);
    if (i < 0) {
        vel::logLine(std::string(itemName) + " is not in the inventory; nothing is removed");
        return;
    }
    inventoryBarObj->removeItem(itemName);
    // The entry goes before placeWaiting() runs, so that its slot counts as free; store() comes
    // after, so that the saved list includes an item moved up into it.
    SaveArray->erase(SaveArray->begin() + i);
    placeWaiting();
    store();
    // A removed item is never armed, whatever `ArmThis` says.
    if (!ArmThis || armed_ == itemName) armed_.clear();
    detailImage->alpha = 0;
    syncHighlight();
}

void Inventory::ChangeInventoryItem(std::string_view, std::string_view itemName, std::string_view itemImage,
                                    std::string_view, std::string_view targetName) {
    swap(std::string(itemName), std::string(itemImage), std::string(targetName));
}

bool Inventory::swap(const std::string& itemName, const std::string& itemImage, const std::string& targetName) {
    const int t = indexOf(targetName);
    if (t < 0) {
        vel::logLine(targetName + " is not in the inventory; it cannot become " + itemName);
        return false;
    }
    if (!findItem(itemName)) {
        vel::logLine("there is no item named " + itemName + "; " + targetName + " stays as it is");
        return false;
    }
    if (holds(itemName)) {
        vel::logLine(itemName + " is in the inventory already; " + targetName + " stays as it is");
        return false;
    }
    // The target may itself be waiting with a slot of 30 or more; the new item then inherits that
    // number and place() gives it no picture.
    const int slot = slotValue((*SaveArray)[static_cast<std::size_t>(t)].at(kSlot));
    // The new item lies over the old one in its slot until the old one leaves.
    SaveArray->push_back(makeEntry(itemName, itemImage, slot, pageOfSlot(slot)));
    place(SaveArray->size() - 1);
    game().SoundFXObj->PlaySFX_ItemPickUp();
    store();
    armAndPresent(itemName);
    // The old entry leaves after the new one is listed, so the shared slot still counts as taken
    // and placeWaiting() cannot give it to a waiting item. Passing true keeps the new item armed.
    removeItemFromInventory(targetName, targetName, true);
    // The removal hid the picture in the armed box; arming again brings it back.
    ArmItem();
    return true;
}

// --- arming, the close-up and the bar

void Inventory::armAndPresent(const std::string& itemName) {
    armed_ = itemName;
    ArmItem();
    // ToggleCloseUp() would close a close-up that is open, so that one is refreshed in place
    // instead.
    if (!DetailLoaded) {
        ToggleCloseUp();
    } else {
        DetailObj->ChangeImageDetail();
        DetailObj->ReadOutReturns();
    }
    if (!ToggleBar) toggleInvetory();
}

// Brings the highlight, the armed box and an open close-up in line with armed_, which the caller
// must set first.
void Inventory::ArmItem() {
    game().SoundFXObj->PlaySFX_ClickTiny();
    syncHighlight();
    ChangeDetail();
    if (DetailLoaded) DetailObj->ChangeImageDetail();
}

void Inventory::ChangeDetail() {
    if (const int i = indexOf(armed_); i >= 0)
        detailImage->setTexture(tex((*SaveArray)[static_cast<std::size_t>(i)].at(kKey).asString()), true);
    detailImage->alpha = 1;
}

// The highlight lies beneath the armed item's picture, on its page; off the bar while nothing there is armed.
void Inventory::syncHighlight() {
    vel::Image* pic = armed_.empty() ? nullptr : inventoryBarObj->item(armed_);
    if (!pic) {
        armedHighlight->removeFromParent();
        return;
    }
    pic->parent()->addChildAt(armedHighlight, 0);
    armedHighlight->x = pic->x;
    armedHighlight->y = 0;
}

void Inventory::disarm() {
    game().SoundFXObj->PlaySFX_ClickTiny();
    armed_.clear();
    detailImage->alpha = 0;
    syncHighlight();
    // The test is needed because ToggleCloseUp() would open a close-up that is closed.
    if (DetailLoaded) ToggleCloseUp();
}

void Inventory::ToggleCloseUp() {
    ReadOut* r = readOut();
    if (!DetailLoaded) {
        if (r) r->HideReadOut();
        if (DetailObj->animating) return;
        DetailObj->animating = true;
        DetailObj->alpha = 0;
        addChildAt(DetailObj, 0);
        // Set when the fade starts, not when it ends, so ArmItem() already refreshes the close-up
        // while it is fading in.
        DetailLoaded = true;
        DetailObj->ChangeImageDetail();
        DetailObj->ReadOutReturns();
        tween(*DetailObj, kFade).animate(DetailObj->propAlpha(), 1).onComplete([this] {
            DetailObj->animating = false;
        });
        return;
    }
    if (DetailObj->animating) return;
    if (r) r->HideReadOut();
    DetailObj->animating = true;
    // From here the close-up counts as closed, though it stays on the display list until the fade
    // completes.
    DetailLoaded = false;
    tween(*DetailObj, kFade).animate(DetailObj->propAlpha(), 0).onComplete([this] {
        removeChild(DetailObj.get());
        DetailObj->animating = false;
    });
}

void Inventory::toggleInvetory() {
    game().SoundFXObj->PlaySFX_InvenOpen();
    ToggleBar = !ToggleBar;
    toggleButton->setTexture(tex(ToggleBar ? kToggleOpen : kToggleClosed));
    // A toggle during a slide turns the bar round from where it is.
    juggler().remove(barSlide_);
    // The id is kept so that the next toggle can cancel this slide; otherwise two slides would
    // drive the bar's y at once.
    barSlide_ =
        tween(*inventoryBarObj, kSlide).animate(inventoryBarObj->propY(), ToggleBar ? kBarOpenY : kBarClosedY).id();
    setChildIndex(toggleButton.get(), numChildren() - 1);
}

// Both page numbers must change together: the bar decides by its own what is visible, while
// touches and nextTapFor() go by currentSet.
void Inventory::showPage(int n) {
    currentSet = n;
    inventoryBarObj->showPage(n);
}

// --- touches

void Inventory::onClickHandler(vel::Event& e) {
    const auto touches = e.touchesOn(this);
    if (touches.empty()) return;
    e.stopPropagation();
    const vel::Touch& t = touches.front();
    // A tap acts when the finger goes down. Later phases are swallowed without effect, since
    // propagation has been stopped above.
    if (t.phase != vel::TouchPhase::Began) return;
    // The arrows are tested by point because their pictures take no touches. They come before the
    // items, so a point inside an arrow's outline turns the page even if an item's picture was the
    // target.
    InventoryBar& bar = *inventoryBarObj;
    if (t.target == toggleButton.get()) {
        toggleInvetory();
    } else if (bar.hit_LeftArrow->containsGlobal(t.global)) {
        game().SoundFXObj->PlaySFX_ClickTiny();
        showPage(currentSet == 1 ? kPages : currentSet - 1);
    } else if (bar.hit_RightArrow->containsGlobal(t.global)) {
        game().SoundFXObj->PlaySFX_ClickTiny();
        showPage(currentSet == kPages ? 1 : currentSet + 1);
    } else if (t.target == detailImage.get()) {
        if (hit_Detail->containsGlobal(t.global) && !armed_.empty()) {
            game().SoundFXObj->PlaySFX_PowmTwo();
            ToggleCloseUp();
        }
    } else if (t.target && t.target->parent() == &bar.page(currentSet)) {
        // The armed highlight is a child of the page too, but it is not registered as an item, so
        // its name comes back empty and the touch does nothing.
        if (std::string tapped = bar.itemNameOf(t.target); !tapped.empty()) itemTap(tapped);
    }
}

void Inventory::itemTap(const std::string& tapped) {
    // Tested first, so an item is never looked up for a combination with itself.
    if (tapped == armed_) {
        disarm();
    } else if (const ItemCombination* c = armed_.empty() ? nullptr : findCombination(armed_, tapped)) {
        combine(armed_, tapped, *c);
    } else {
        armed_ = tapped;
        ArmItem();
    }
}

// The names are taken by value because itemTap() passes armed_ itself, which swap() overwrites
// before the armed item is removed. With the armed item in slot 2 and the tapped one in slot 5,
// the result takes slot 5 and slot 2 is freed.
void Inventory::combine(std::string armed, std::string tapped, const ItemCombination& c) {
    const std::string result(c.result);
    // If the swap is refused, for instance because the result is held already, both ingredients
    // stay and no flag is recorded.
    if (!swap(result, std::string(findItem(result)->barKey), tapped)) return;
    removeItemFromInventory(armed, armed);
    auto& save = game().SavedGame;
    // An existing record is extended, so the flags of earlier combinations remain in it.
    vel::MapPtr record = save.record("InvenPuzzle");
    if (!record) record = std::make_shared<vel::ValueMap>();
    (*record)[std::string(c.flag)] = vel::Value("yes");
    save.SaveRoomData("InvenPuzzle", record);
    // Removing the first ingredient cleared armed_ and hid the armed picture, so the result has to
    // be armed a second time.
    armed_ = result;
    ArmItem();
}

// --- views

std::optional<vel::Point> Inventory::stagePointOf(std::string_view itemName) const {
    const vel::Image* pic = inventoryBarObj->item(itemName);
    if (!pic) return std::nullopt;
    return middleOf(*pic);
}

std::optional<vel::Point> Inventory::nextTapFor(std::string_view itemName) const {
    const int i = indexOf(itemName);
    if (i < 0 || !inventoryBarObj->item(itemName)) return std::nullopt;
    if (!ToggleBar) return middleOf(*toggleButton);
    const int page = pageOfSlot(slotValue((*SaveArray)[static_cast<std::size_t>(i)].at(kSlot)));
    if (page != currentSet) {
        // Picks the shorter way round. From page 1 to 4 the forward distance is 3, above 5 / 2 =
        // 2, so it is the left arrow: 1, 5, 4. From 5 to 2 it is (2 - 5 + 5) % 5 = 2, so the right
        // arrow.
        const bool forward = (page - currentSet + kPages) % kPages <= kPages / 2;
        return middleOf(forward ? *inventoryBarObj->hit_RightArrow : *inventoryBarObj->hit_LeftArrow);
    }
    return stagePointOf(itemName);
}

}  // namespace vellorin
