#pragma once
// The dark hole at the back of the monster's cave, close up: a creature hides in it, showing only a
// pair of blinking eyes. Food laid on the ground before the hole (the fish, the apple, the bananas,
// in any order over any visits) is taken by a hand two seconds later; when the third has gone the
// hand comes out once more and puts down the seven-dot dragon ball, and the creature is gone for good.
// Potatoes can be laid down too, but only lie there until taken back.
#include <optional>

#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CliffMonsterMonster : public Room {
public:
    static const MediaPlan plan;
    CliffMonsterMonster(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    enum class Food { Fish, Apple, Bananas };
    struct FoodState {
        std::shared_ptr<vel::Image> picture;
        std::shared_ptr<vel::MovieClip> hand;
        bool attached = false;
    };

    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CliffMonsterCave"; }

    // A clip stopped on its first frame, hidden: the first frame lasts one period of `fps`, each later
    // one its own time.
    std::shared_ptr<vel::MovieClip> sequence(const std::string& name,
                                             const std::vector<std::pair<std::string, double>>& frames, vel::Point at,
                                             double fps);
    FoodState& food(Food f) { return foods[static_cast<int>(f)]; }
    void FoodHandler();
    void layFood(Food f);
    void FoodAnimator(Food f);
    void feedingDone(Food f);
    void Solve();
    void startHandOver();
    void DragonballAnimator();
    void PlayMonsterBeat();
    void DragonBallHandler();
    void PotatoHandler();
    void HoleHandlder();
    // Runs `f` once, on the first display frame at which `clip` stands on `frame`.
    void atFrame(vel::MovieClip& clip, int frame, std::function<void()> f);
    // Runs `f` once, when `clip` has played its last frame.
    void whenPlayed(vel::MovieClip& clip, std::function<void()> f);

    std::shared_ptr<vel::Image> potatoes, dragonball;
    std::shared_ptr<vel::MovieClip> hand_dragonball_mc, eyes_mc;
    FoodState foods[3];
    std::shared_ptr<vel::Polygon> hit_foods, hit_hole;
    int PhraseCounter = 0;
    bool PotatoesAttached = false, DragonBallAttached = false, Solved = false;
};

}  // namespace vellorin
