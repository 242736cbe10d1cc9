#pragma once
// The wrecked fishing boat on the far coast, close up: an old diving helmet lies in it, and a book.
// The book opens over the room at four pages of a novel about a submarine, whose name is the word the
// submarine's hatch keypad wants; a tap on the page turns it, the back button closes the book. The
// helmet leads to its own close-up, and is drawn open here when its lid was opened there.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class FarCoastDingy : public Room {
public:
    static const MediaPlan plan;
    FarCoastDingy(vel::AssetManager& assets, Game& game);

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override { return "FarCoast"; }

    std::shared_ptr<vel::Image> helmet_lid;
    std::shared_ptr<vel::Polygon> hit_boat, hit_helmet, hit_book;
    LookLines boatLines{
        "An old fishing boat.",
        "What did the fisherman want with diving gear?",
        "This boat is beyond repair.",
        "Another soul lost to the sea.",
    };
};

}  // namespace vellorin
