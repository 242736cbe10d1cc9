#pragma once
// The submarine captain's cabin: the bunk and the desk with its computer lead to their close-ups and
// show what was done there; a bookshelf and two ship models answer with a line; a book on the bed opens
// over the room, three pages to turn either way.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class SubmarineCaptains : public Room {
public:
    static const MediaPlan plan;
    SubmarineCaptains(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

    static constexpr int kPages = 3;
    static constexpr double kSongAfter = 0.5;

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override { return "SubmarineInterior"; }

    void OpenBook(bool fade);
    void RemoveBook();
    void turnPage(int step);

    std::shared_ptr<vel::Image> bed_coin, bed_wire_cutters, bed_pillow, bed_lid, table_disc, table_screen;
    std::shared_ptr<vel::Polygon> hit_bed, hit_table, hit_book, hit_books, hit_boat, hit_carrier, hit_bedspread,
        hit_openBookNext, hit_openBookBack;
    int openBookcurrentPage = 0;
    bool BookIsOpen = false;
};

}  // namespace vellorin
