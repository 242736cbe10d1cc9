#pragma once
// The deck of the ancient trireme under the waterfall. It gives the fish skeleton and holds an old
// book of two pages, which opens over the room; inside the book the back button closes it, and the
// deck has no other. Through the opening to the hold it shows the hold's ladder until taken and the
// device's lid once opened. The book answers while it fades: a tap on the back button closes it at
// once, and the deck's hotspots answer from that tap on.
#include "screens/ingamescreens/Room.hpp"
#include "screens/ingamescreens/Book.hpp"
#include "screens/ingamescreens/DocumentOverlay.hpp"

namespace vellorin {

class TriremeDeck : public Room {
public:
    static const MediaPlan plan;
    TriremeDeck(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {
        documentPart().blocks = false;
        bookPart().setPages({"page_00", "page_01"});
    }

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;

    void FishHandler();

    std::shared_ptr<vel::Image> fish, ladder, lid;
    std::shared_ptr<vel::Polygon> hit_FarCoastCorner, hit_TriremeInterior, hit_fish, hit_book, hit_vase, hit_sheild,
        hit_rope;
};

}  // namespace vellorin
