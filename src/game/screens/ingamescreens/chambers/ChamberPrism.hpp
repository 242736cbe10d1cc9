#pragma once
// The prism room: a stone pedestal with a mirror mount at the top, four sockets (red, green, blue and
// white) and four diamonds that relay the light. Once the mirror is seated each tap turns it to the
// next of five positions, back and forth, and each position sends the beam along its own path past
// some sockets; a seated colour crystal on the path glows, and its wing of the chambers is lit. The
// white crystal seated with the mirror in the middle gives full light: every crystal glows, an end
// beam fades in and the way leads back to the hub, which opens the portal.
#include <array>
#include <map>

#include "screens/ingamescreens/chambers/ChamberRoom.hpp"

namespace vellorin {

class ChamberPrism : public ChamberRoom {
public:
    static const MediaPlan plan;
    ChamberPrism(vel::AssetManager& assets, Game& game) : ChamberRoom(assets, game, plan) {}

private:
    void build() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "Chamber"; }

    void MakeBeamSprite();
    void CreateDiamondHits();
    void CreateHitMirror();
    void MirrorAttacher();
    void MirrorHandler();
    void SocketHandler(Colour c);
    void WhiteHandler();
    void Solve();
    void FadeEndBeam();
    void ChangeRoom();

    // What the room draws: at entry, after a turn, and once solved.
    void drawEntry(int pos);
    void drawTurn(int pos);
    void drawSolved();
    void showBeamsOf(int pos);
    void showDiamonds(std::initializer_list<int> shown);
    void showCrystalsLitAt(int pos);
    void showCrystal(Colour c, bool lit);
    void storePosition();
    void ping();
    void wave();

    std::shared_ptr<vel::Image> mirror, white;
    std::array<std::shared_ptr<vel::Image>, 4> diamonds;
    std::array<std::shared_ptr<vel::Image>, 3> crystals;  // red, green, blue
    std::shared_ptr<vel::Container> beamLayer;
    std::map<std::string, std::shared_ptr<vel::Image>> beams;
    std::shared_ptr<vel::Polygon> hit_mirror, hit_red, hit_green, hit_blue, hit_white;
    std::array<std::shared_ptr<vel::Polygon>, 4> hit_d;

    bool MirrorAttached = false;
    std::array<bool, 3> seated{};  // red, green, blue
    bool WhiteAttached = false;
    int MirrorPos = 1;
    bool MirrorDir = false;
    bool soundBool = false;
};

}  // namespace vellorin
