#pragma once
// A skeleton on the shore outside the sea cave, a nautilus shell held against it and a book beside
// it. The shell can be taken once; the book opens over the room at one of its two pages, which turn
// at a tap on either half, and the back button closes it. An open book, and its page, come back on
// the next entry. The room's song plays on the first visit made in silence.
#include "screens/ingamescreens/Room.hpp"
#include "screens/ingamescreens/Book.hpp"

namespace vellorin {

class CoastSkeleton : public Room {
public:
    static const MediaPlan plan;
    CoastSkeleton(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {
        bookPart().setPages({"page_00", "page_01"});
    }

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override { return "CoastCaveExterior"; }

    void ShellHandler();

    std::shared_ptr<vel::Image> shell;
    std::shared_ptr<vel::Polygon> hit_shell, hit_skeleton, hit_book;
};

}  // namespace vellorin
