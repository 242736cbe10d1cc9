#pragma once
// The submarine captain's cabin: the bunk and the desk with its computer lead to their close-ups and
// show what was done there; a bookshelf and two ship models answer with a line; a book on the bed opens
// over the room, three pages to turn either way.
#include "screens/ingamescreens/Room.hpp"
#include "screens/ingamescreens/Book.hpp"

namespace vellorin {

class SubmarineCaptains : public Room {
public:
    static const MediaPlan plan;
    // The book's pages come ready in the sheet that the preload holder put into the shared manager at start-up.
    SubmarineCaptains(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {
        bookPart().setPages({"chinese_page_01", "chinese_page_02", "chinese_page_03"});
    }

    static constexpr double kSongAfter = 0.5;

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override { return "SubmarineInterior"; }

    std::shared_ptr<vel::Image> bed_coin, bed_wire_cutters, bed_pillow, bed_lid, table_disc, table_screen;
    std::shared_ptr<vel::Polygon> hit_bed, hit_table, hit_book, hit_books, hit_boat, hit_carrier, hit_bedspread;
};

}  // namespace vellorin
