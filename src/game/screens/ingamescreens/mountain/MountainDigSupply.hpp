#pragma once
// The dig's supplies, close up: a crate with its lid nailed shut, a trowel beside it, two emptied
// crates behind and the doctor's diary. The trowel is there for the taking; the hammer pulls the
// nails (it leaves the bag at the last of its three uses, with the pirate cave's two barrels), and
// the lid then comes off on the marble inside. The diary opens over the room at one of its two pages.
#include "screens/ingamescreens/Room.hpp"
#include "screens/ingamescreens/Book.hpp"

namespace vellorin {

class MountainDigSupply : public Room {
public:
    static const MediaPlan plan;
    MountainDigSupply(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {
        bookPart().setPages({"doctor_book_page_00", "doctor_book_page_01"});
    }

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override { return "MountainDig"; }

    void TrowelHandler();
    void Unlocker();
    void LidHandler();
    void MarbleHandler();
    void CreateLidHit(bool open);

    std::shared_ptr<vel::Image> marble, lid, trowel;
    std::shared_ptr<vel::Polygon> hit_boxOne, hit_boxTwo, hit_lid, hit_trowel, hit_diary, hit_marble;
    bool LidUnlocked = false, LidOpen = false;
};

}  // namespace vellorin
