#include "screens/inventory/InventoryDetail.hpp"

#include <string>

#include "Game.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/hud/GoBackButton.hpp"
#include "screens/hud/ReadOut.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/inventory/ItemCatalogue.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr std::size_t kPicturesPerSheet = 15;  // seven sheets, in catalogue order
// What the close-up is while it shows and how it goes, in the column under the back arrow, clear of
// the pictures, the narration bar, the hint button and the boxes in the lower right: its backdrop
// takes every tap over the room, so the tap after a pick-up closes it rather than reaching the room.
constexpr const char* kCaption = "closeUp_caption";
constexpr const char* kCaptionText = "CLOSE-UP\n\nTap the item's middle: what it is.\n\nTap anywhere else, or Back: it closes.";
}  // namespace

const MediaPlan InventoryDetail::kPlan = [] {
    MediaPlan p;
    p.name = "InventoryDetail";
    p.title = "Item close-ups";
    for (const auto& f : GamePlayHandler::hudFiles())
        if (f.tag.starts_with("inven_detail_")) p.files.push_back(f);
    const auto items = itemCatalogue();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemInfo& it = items[i];
        p.pictures.push_back({std::string(it.detailKey),
                              {it.detailRect.x, it.detailRect.y},
                              {it.detailRect.w, it.detailRect.h},
                              "InvenDetails_SpriteSheet_v00" + std::to_string(i / kPicturesPerSheet + 1),
                              std::string(itemWords(it)) + " (close-up)"});
    }
    p.pictures.push_back({kCaption, {652, 88}, {144, 214}, "InvenDetails_SpriteSheet_v007", "close-up", kCaptionText});
    p.hotspots = {{"hit_area",
                   "",
                   {{235, 138}, {310, 70}, {473, 67}, {575, 165}, {583, 275}, {495, 346}, {355, 341}, {242, 280}},
                   "the picture"}};
    return p;
}();
static const bool kDetailPlan = PlanRegistry::add(InventoryDetail::kPlan);

// Its pictures are in before the inventory layer makes it, so it builds at once.
InventoryDetail::InventoryDetail(Inventory& o, Game& g, vel::AssetManager& a) : owner(o), game(g), assets(a) {
    name = "InventoryDetail";
    CreateBg();
    LargeDetailImage = vel::make<vel::Image>();
    LargeDetailImage->name = "LargeDetailImage";
    LargeDetailImage->touchable = false;
    addChild(LargeDetailImage);
    CreateAreaHit();
    caption = vel::make<vel::Image>(assets.textureOrPlaceholder(kCaption));
    caption->name = kCaption;
    caption->x = kPlan.picture(kCaption)->pos.x;
    caption->y = kPlan.picture(kCaption)->pos.y;
    caption->touchable = false;  // a tap on it is a tap on the backdrop: it closes
    addChild(caption);
    goback = vel::make<GoBackButton>(assets, game);
    addChild(goback);
    on(vel::EventType::Touch, [this](vel::Event& e) { OnClickHandler(e); });
}

void InventoryDetail::CreateBg() {
    bg = vel::make<vel::Polygon>(std::vector<vel::Point>{{0, 0}, {800, 0}, {800, 512}, {0, 512}}, 0x000000);
    bg->name = "closeUpBackdrop";
    bg->alpha = 0.5f;
    addChildAt(bg, 0);
}

void InventoryDetail::CreateAreaHit() {
    hit_area = vel::make<vel::Polygon>(kPlan.hotspot("hit_area")->outline);
    hit_area->name = "hit_area";
    hit_area->alpha = 0;
    hit_area->touchable = false;
    addChild(hit_area);
}

void InventoryDetail::ChangeImageDetail() {
    const ItemInfo* item = findItem(owner.armedItemName());
    if (!item) return;
    LargeDetailImage->setTexture(assets.textureOrPlaceholder(std::string(item->detailKey)));
    LargeDetailImage->x = item->detailRect.x;
    LargeDetailImage->y = item->detailRect.y;
    LargeDetailImage->setWidth(item->detailRect.w);
    LargeDetailImage->setHeight(item->detailRect.h);
}

void InventoryDetail::ReadOutReturns() {
    const ItemInfo* item = findItem(owner.armedItemName());
    ReadOut* r = owner.readOut();
    if (item && r) r->ToggleReadOut(std::string(item->description));
}

void InventoryDetail::close() {
    game.SoundFXObj->PlaySFX_PowmTwo();
    owner.ToggleCloseUp();
    if (ReadOut* r = owner.readOut()) r->HideReadOut();
}

// Every touch on the close-up is its own: none goes on to the inventory layer beneath.
void InventoryDetail::OnClickHandler(vel::Event& e) {
    const auto touches = e.touchesOn(this);
    if (touches.empty()) return;
    e.stopPropagation();
    const vel::Touch& t = touches.front();
    if (t.phase != vel::TouchPhase::Began) return;
    if (goback->SourceImage && t.target == goback->SourceImage.get()) {
        close();
    } else if (hit_area->containsGlobal(t.global)) {
        if (!animating) ReadOutReturns();
    } else if (bg->containsGlobal(t.global)) {
        close();
    }
}

}  // namespace vellorin
