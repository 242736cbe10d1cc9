#pragma once
// The room frames of the crystal chambers and of the closing sequence, apart from the chambers' tables
// (ChambersShared.hpp) so that what reads only the tables does not depend on the room base.
#include <string>

#include "screens/ingamescreens/Room.hpp"
#include "screens/ingamescreens/chambers/ChambersShared.hpp"

namespace vellorin {

// --- The frame of every chamber room: the light read once when it builds, the chambers' bed, and
// every way out by cross-fade.
class ChamberRoom : public Room {
protected:
    using Room::Room;
    // Reads the light, builds the room (build), then asks for the bed of the chambers.
    void onLoadAssets() final;
    virtual void build() = 0;
    const ChamberLight& light() const { return light_; }
    void leaveFor(const std::string& room) { FadeOut(room, true); }

    // A wing's reward once its close-up is solved: a cluster of crystals on the wall holding one that
    // can be taken. Shown at once when the room's record has `shownKey` = "Showing"; otherwise that is
    // stored now and the cluster grows, the room busy throughout: 2 s, the cluster (2.5 s), the crystal
    // (2 s). The crystal shows unless it was taken.
    void showOrGrowCrystals(const char* shownKey, vel::Image& cluster, vel::Image& crystal);
    // Takes the wing's crystal, once (true then); afterwards `takenLine`.
    bool takeCrystal(vel::Image& crystal, const char* item, const char* barKey, const char* takenLine);

private:
    void growCluster(vel::Image& cluster, vel::Image& crystal);

    ChamberLight light_;
};

// --- The screens of the closing sequence: rooms without a back button or look lines that store the
// chamber hub, not themselves, as the current room, so that a game quit anywhere in the ending resumes
// in the hub with its portal open.
class OuttroRoom : public Room {
protected:
    using Room::Room;
    std::string currentRoomClass() const override { return "Chamber"; }
};

}  // namespace vellorin
