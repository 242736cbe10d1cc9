#pragma once
// The open sea seen through the yacht's cabin doorway, in three bands (sky, sea, nearer sea), each
// with its own run of thoughts.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class HeroBoatVista : public Room {
public:
    static const MediaPlan plan;
    HeroBoatVista(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "HeroBoat"; }

    std::shared_ptr<vel::Polygon> hit_sky, hit_sea, hit_seaTwo;
    // Each band starts at its first line on every visit.
    LookLines SkyPhraseTracker{
        "Odd clouds. They hang there as if somebody painted them on.",
        "Broad daylight, and not a sign of the sun anywhere.",
        "A wall of mist hides the horizon all the way round.",
        "Nobody is coming over that horizon. I had better explore this place.",
    };
    LookLines SeaPhraseTracker{
        "The ocean is dead calm now. Hard to believe last night's storm.",
        "How am I ever going to get off this island?",
        "Keep calm and think. Panic never floated a boat.",
        "All that water. It makes me feel very small.",
    };
    LookLines SeaTwoPhraseTracker{
        "Little waves slap against the hull.",
        "The water is so clear I can see the sand below.",
        "I try not to think about what happens if nobody ever finds me.",
        "No man is an island, they say. I hope that holds on this one.",
    };
};

}  // namespace vellorin
