/*
 * Runs the steps common to the chamber rooms: the light is read first, so that a room's build()
 * can already ask light(), and the chambers' bed is requested last. It also stages the crystal
 * reward as a chain in which the end of one step starts the next, and hands the crystal over once.
 * The room's own record carries the reward from visit to visit.
 */
#include "screens/ingamescreens/chambers/ChamberRoom.hpp"

#include "Game.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

// --- the chamber room frame

void ChamberRoom::onLoadAssets() {
    light_ = ChamberLight::read(game().SavedGame);
    build();
    ambient().LoadDarkness(true, 999);
}

namespace {
constexpr double kGrowthAfter = 2, kClusterFade = 2.5, kCrystalFade = 2;
}  // namespace

void ChamberRoom::showOrGrowCrystals(const char* shownKey, vel::Image& cluster, vel::Image& crystal) {
    if (is(shownKey, "Showing")) {
        cluster.visible = true;
        crystal.visible = !is("Crystal", "PickedUp");
        return;
    }
    // The growth runs once: from now on every entry finds it grown, also after a quit during it.
    save(shownKey, "Showing");
    // Busy is released only at the end of the last fade in growCluster(), 6.5 s from here (2 + 2.5
    // + 2), so a break in that chain would leave the room busy.
    setBusy(true);
    delayedCall(kGrowthAfter, [this, &cluster, &crystal] { growCluster(cluster, crystal); });
}

void ChamberRoom::growCluster(vel::Image& cluster, vel::Image& crystal) {
    sfx().PlaySFX_Ohm();
    sfx().PlaySFX_EnergyPulse();
    cluster.alpha = 0;
    cluster.visible = true;
    tween(cluster, kClusterFade).animate(cluster.propAlpha(), 1).onComplete([this, &crystal] {
        sfx().PlaySFX_CrystalWave();
        crystal.alpha = 0;
        crystal.visible = true;
        tween(crystal, kCrystalFade).animate(crystal.propAlpha(), 1).onComplete([this] {
            sfx().PlaySFX_SuccessLow();
            setBusy(false);
        });
    });
}

bool ChamberRoom::takeCrystal(vel::Image& crystal, const char* item, const char* barKey, const char* takenLine) {
    if (is("Crystal", "PickedUp")) {
        say(takenLine);
        return false;
    }
    sfx().PlaySFX_CrystalPing();
    pickUp(&crystal, "Crystal", item, barKey);
    return true;
}

}  // namespace vellorin
