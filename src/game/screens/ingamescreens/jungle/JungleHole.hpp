#pragma once
// A hole in the ground at the jungle's edge under a cover that a tap pushes aside and puts back. With
// the cover off, a book lies in the hole: the buccaneers' sea flags, numbered in roman numerals, a
// page of the chain that opens the flag lock in the sea cave. It opens over the room, turns through
// its three pages and closes with the back button; an open book and its page come back on resume.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleHole : public Room {
public:
    static const MediaPlan plan;
    JungleHole(vel::AssetManager& assets, Game& game);

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override { return "JungleEdge"; }

    void CoverTouch();
    void showCover();

    std::shared_ptr<vel::Image> book, cover;
    std::shared_ptr<vel::Polygon> hit_cover, hit_book;
    bool coverOpen = false;
};

}  // namespace vellorin
