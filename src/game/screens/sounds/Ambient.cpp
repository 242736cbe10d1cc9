/*
 * Starts beds directly or through the loader, whose callback runs playBed once a bed is in, if the
 * request asked for play. Either way currentAmbient records the bed, and resumeCurrentSong reads
 * it after PauseAll has stopped everything.
 */
#include "screens/sounds/SoundCatalogue.hpp"
#include "screens/sounds/Ambient.hpp"

#include <string>
#include <utility>

#include "engine/app/Engine.hpp"

namespace vellorin {

namespace {

#define VELLORIN_AMBIENT_ROW(id) std::string_view(#id),
// X(Crows), for example, becomes std::string_view("Crows"), so a bed added to the header's list is
// also stopped by PauseAll.
constexpr std::string_view kBeds[] = {VELLORIN_AMBIENT_BEDS(VELLORIN_AMBIENT_ROW)};
#undef VELLORIN_AMBIENT_ROW

}  // namespace

Ambient::Ambient(vel::Engine& engine)
    : soundManager(engine.audio(), engine.systemScheduler()),
      loader_(engine.assetContext(), "ambience", soundManager,
              [this](const std::string& id, const OnDemandLoader::Request& r) {
                  if (r.play) playBed(id, r.count, r.fade);
              }) {}

void Ambient::load(std::string_view id, OnDemandLoader::Request request) {
    loader_.request(id, ambiencePath(id), std::move(request));
}

void Ambient::playBed(std::string_view id, int repeatCount, double t) {
    currentAmbient = std::string(id);
    soundManager.playMusic(id, 0, repeatCount, 0, 0, [this] { Null_CurrentAmbient(); });
    soundManager.tweenVolume(id, globalVol, t);
}

void Ambient::PauseAll() {
    for (std::string_view bed : kBeds) soundManager.stopSound(bed);
}

void Ambient::resumeCurrentSong() {
    // Once a bed has ended by itself there is nothing to bring back.
    if (!currentAmbient) return;
    soundManager.ResumeMusic(*currentAmbient, globalVol, 999, 0, 0, [this] { Null_CurrentAmbient(); });
}

}  // namespace vellorin
