#pragma once
// The chamber hub behind the temple's number-triangle wall: the way to the prism room on the left,
// down to the red wing and up to the green and blue ones. A light burns for each colour the prism's
// beam reaches; in full light all three burn, a beam falls on the pedestal and a turning portal opens
// over the way to the prism room, which then leads into the closing sequence.
#include "screens/ingamescreens/chambers/ChamberRoom.hpp"

namespace vellorin {

class Chamber : public ChamberRoom {
public:
    static const MediaPlan plan;
    Chamber(vel::AssetManager& assets, Game& game) : ChamberRoom(assets, game, plan) {}

private:
    void build() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "TemplePascal"; }

    void FadeInPortal();
    void AddPortalEnterFrame();
    void GoToOutto();
    void look(const char* const (&lines)[3], const char* portalLine);

    std::shared_ptr<vel::Image> red, green, blue, lightbeam, vortex;
    std::shared_ptr<vel::Polygon> hit_ChamberPrism, hit_Red, hit_Green, hit_Blue, hit_steps, hit_wallOne, hit_wallTwo;
    bool PortalOpen = false;
    bool turning_ = false;
    LookCounter PhraseCounter{3};
};

}  // namespace vellorin
