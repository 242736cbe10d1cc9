#pragma once
// The crater at the end of the journey: a short dialogue, one page of text at a time, advanced by taps,
// ending in two questions; the answer to the second leads back to the stars for the title.
#include <array>

#include "screens/ingamescreens/chambers/ChamberRoom.hpp"

namespace vellorin {

class OuttroCrater : public OuttroRoom {
public:
    static const MediaPlan plan;
    OuttroCrater(vel::AssetManager& assets, Game& game) : OuttroRoom(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;

    void CreateHitMainTextBlock();
    void CreateHitpart4();
    void CreateHitpart5();
    void FadeInText(int page);
    void FadeOutText(int from, int to);
    void Answer(bool yes);

    std::array<std::shared_ptr<vel::DisplayObject>, 6> pages;
    std::shared_ptr<vel::Image> replyAfterNo, replyAfterYes;
    std::shared_ptr<vel::Polygon> hit_MainBlock, hit_part_04_yes, hit_part_04_no, hit_part_05_yes, hit_part_05_no;
    int TextState = 0;
};

}  // namespace vellorin
