#pragma once
// Six symbols etched into the enclave's wall: the positions of the six levers that switch on the
// submarine's main power. The lines cycle through three; once the power is on they say what the
// symbols mean. The first entry marks the room seen.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleEnclaveMessage : public Room {
public:
    static const MediaPlan plan;
    JungleEnclaveMessage(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleEnclave"; }

    std::shared_ptr<vel::Polygon> hit_message;
    bool SubSolved = false;
    int MessagePhraseCounter = 0;
};

}  // namespace vellorin
