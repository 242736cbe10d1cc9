#pragma once
// The great stone statue: its empty eye holes (their close-up is the eyes puzzle), its sealed mouth,
// a second statue sunk into the earth, logs on the ground and paths on. The logs can be taken at any
// time. Once the eyes hold both red stones, the next entry here opens the mouth by itself and shows
// the wooden disc; after the disc is taken the mouth opens and shuts at a tap. The statue's song
// plays once, on a visit after the eyes are solved.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CoastMoai : public Room {
public:
    static const MediaPlan plan;
    CoastMoai(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CoastCorner"; }

    // The mouth-opening sequence: marked open at once, shown 2 s later (busy meanwhile).
    void openMouth();
    void openMouthOnSolve();
    // The statue's song, once per game, when the statue has a record and no song plays.
    void songCheck();
    void MouthHandler();
    void WoodCircleHandler();
    void LogsHandler();

    std::shared_ptr<vel::Image> logs, leftEye, rightEye, mouth, wood_circle;
    std::shared_ptr<vel::Polygon> hit_CoastJungle, hit_JungleEdge, hit_mountain, hit_moai_nose, hit_other_moai,
        hit_moai_base, hit_CoastCaveExterior, hit_CoastMoaiEyes, hit_mouth, hit_logs;
    bool MouthIsOpen = false;
};

}  // namespace vellorin
