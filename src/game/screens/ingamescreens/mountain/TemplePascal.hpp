#pragma once
// The number-triangle wall at the inner end of the temple tunnel: 34 stone squares in a triangle, five
// control stones that light up when their dragon balls sit in the side tunnels, a combo display and two
// clearing controls. Lit stones compose a number on the display (their numbers multiply, within twelve
// number words); a selected square takes the number at a tap on the display. Filled with the rows of
// the binomial triangle, the wall dissolves over 13.5 s and opens the way to the crystal chambers.
#include <array>
#include <optional>

#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class TemplePascal : public Room {
public:
    static const MediaPlan plan;
    TemplePascal(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "TempleTunnel"; }
    const MediaPlan* preloaded() const override;

    void CreateSq();
    void CreateSQHits();
    void CreateControlHits();
    void CreateComboHits();
    void CheckSavedState();
    void unsolvedTap(vel::Point p);
    void solvedTap(vel::Point p);
    // A tap on stone `i` (0 to 4) of the control stones, lit or not.
    void ControlHandler(std::size_t i);
    void SqHandler(std::size_t square, bool fromSave = false);
    void ComboHandler();
    void ClearCombo();
    void ClearAllSQ();
    void showSquare(std::size_t square);
    void Solve();
    void RunSolve(bool fromSave = false);
    void AnimateFadeSquareBg();
    void AnimateFadeTriangleBg();
    void AnimateFade02();
    void AnimateFade03();
    void ClearHits();
    bool anyStoneLit() const;

    std::shared_ptr<vel::Container> faceLayer, controlsLayer;
    std::shared_ptr<vel::Image> squarebg, trianglebg, fade_02, fade_03, combo, clear_combo, clear_triangle, highlight;
    std::array<std::shared_ptr<vel::Image>, 5> controls;
    std::array<std::shared_ptr<vel::Image>, 34> sq;
    std::array<std::shared_ptr<vel::Polygon>, 34> hit_sq;
    std::array<std::shared_ptr<vel::Polygon>, 5> hit_controls;
    std::shared_ptr<vel::Polygon> hit_combo, hit_clear_combo, hit_clear_triangle, hit_Chamber;

    vel::MapPtr SQArray;                   // key "01".."34" -> number word, or null for an empty square
    std::optional<std::string> ComboFlag;  // the number on the display
    std::optional<std::size_t> SQFlag;     // the selected square
    std::array<bool, 5> ControlActive{};   // stones 1, 2, 3, 5 and 7 lit
    bool Solved = false;
};

}  // namespace vellorin
