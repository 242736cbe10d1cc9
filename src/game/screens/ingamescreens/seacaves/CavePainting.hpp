#pragma once
// The painting on the rock wall of the cave behind the stone door, seen whole. It shows the pictures of
// the sealed door behind the waterfall as that door's discs must line them up; nothing here moves.
#include <string>
#include <vector>

#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CavePainting : public Room {
public:
    static const MediaPlan plan;
    CavePainting(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

    // What the painting shows, as its art carries it: the pictures from the bottom up, and the turn of
    // each disc (in fifths of a turn), outermost first.
    static std::vector<std::string> clueLines();

private:
    void onLoadAssets() override;
    std::string parentRoom() const override { return "Cave"; }
};

}  // namespace vellorin
