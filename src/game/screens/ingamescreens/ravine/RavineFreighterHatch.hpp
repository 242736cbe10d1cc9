#pragma once
// The deck hatch from above, rusted shut. Vinegar alone cleans half the rust; the powder from the
// cannon, spread on the lid and then wetted with vinegar, or the acid the two make together, clears
// it all (each cleaning fades the rust away, the room busy meanwhile). Once clean the lid opens and
// shuts at a tap, here and on the deck, and the open hatchway leads down to the lower deck.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class RavineFreighterHatch : public Room {
public:
    static const MediaPlan plan;
    RavineFreighterHatch(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "RavineFreighterDeck"; }

    void HatchHandler();
    void lockedTap();
    void showLid(bool open);
    void unlock();
    // Fades `layer` out over the one beneath in `seconds`, then frees the room and says `line`.
    void cleaningFade(vel::Image& layer, double seconds, const char* line);
    void RustyToHalfCleanAnima();
    void RustyToFullCleanAnima();
    void HalfToFullCleanAnima();

    std::shared_ptr<vel::Image> lid_clean, lid_open, lid_clean_rust, lid_rust, dust;
    std::shared_ptr<vel::Polygon> hit_hatch, hit_lowerlevel;
    bool HatchOpen = false;
    bool HatchUnlocked = false;
    bool DustApplied = false;
    bool HalfCleaned = false;
};

}  // namespace vellorin
