#pragma once
// The locked trunk on the longboat's deck. The pirate key unlocks it and is used up; a second later the
// lid is gone and the inside shows a teddy bear, a doll and the brass pointer, which can be taken. Once
// unlocked the lid opens and shuts at a tap. The bear and the doll each cycle through three lines.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleVikingTrunk : public Room {
public:
    static const MediaPlan plan;
    JungleVikingTrunk(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleVikingDeck"; }
    // The sheet stays loaded and tagged for the rest of the run: later visits load only the background.
    bool keepsHeld(const std::string& key) const override { return key == "JungleVikingTrunk_Sprite"; }

    void Unlocker();
    void LidHandler();
    void HandleHandler();
    void CreateidHit();
    void CreateHitHandle();

    std::shared_ptr<vel::Image> handle, lid, lid_open;
    std::shared_ptr<vel::Polygon> hit_lid, hit_handle, hit_bear, hit_doll;
    bool Unlocked = false;
    bool LidOpen = false;
    LookLines bear{"A teddy bear? In a Viking trunk?", "Where would Vikings get a teddy bear?",
                   "I suppose everyone has a soft spot."};
    LookLines doll{"A doll, of all things.", "This doll is of modern make.", "The Vikings must have found it. Or plundered it."};
};

}  // namespace vellorin
