#pragma once
// The front of the laboratory desk, up close: the stone mortar, into which the water, the flower and
// the mushroom go in any order and which the pestle then grinds, to be taken as the filled mortar; the
// cordless soldering iron; a book of two pages that opens over the room; and the lit corner of the
// computer's screen, which leads to its desktop while the computer runs.
#include "screens/ingamescreens/TracedRoom.hpp"
#include "screens/ingamescreens/Book.hpp"

namespace vellorin {

class LabDeskDetail : public TracedRoom {
public:
    static const MediaPlan plan;
    LabDeskDetail(vel::AssetManager& assets, Game& game);
    // The book's page on growing the green crystal, what goes into the mortar as its table has it.
    static std::string crystalPage();

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override { return "LabDesk"; }
    // The open book takes its touches without writing them.
    bool tracesTouches() const override { return !bookShown(); }

    void SolderHandler(vel::Point p);
    void MortarHandler();
    void MortarPickerUpper(vel::Point p);
    void putIn(const char* item);
    void showBowl();

    std::shared_ptr<vel::Image> solder, mortar, contents, screenCorner;
    std::shared_ptr<vel::Polygon> hit_solder, hit_mortar, hit_screen, hit_book, hit_glasses, hit_mat;
    std::string BowlState;
};

}  // namespace vellorin
