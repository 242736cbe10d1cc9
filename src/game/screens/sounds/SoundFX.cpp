#include "screens/sounds/SoundCatalogue.hpp"
#include "screens/sounds/SoundFX.hpp"

#include <string>

#include "engine/app/Engine.hpp"

namespace vellorin {

namespace {

struct Effect {
    const char* id;
    const char* folder;
    const char* file;
};

#define VELLORIN_FX_ROW(id, folder, file) {#id, folder, file},
constexpr Effect kEffects[] = {VELLORIN_SOUND_FX(VELLORIN_FX_ROW, VELLORIN_FX_ROW)};
#undef VELLORIN_FX_ROW

}  // namespace

SoundFX::SoundFX(vel::Engine& engine)
    : soundManager(engine.audio(), engine.systemScheduler()), assets_(engine.assetContext(), "effects") {}

void SoundFX::LoadGlobalGamePlaySoundFX() {
    for (const Effect& e : kEffects)
        assets_.enqueue(effectPath(e.folder, e.file));
    // The asset manager lives in this object, so the callback cannot outlive it.
    assets_.loadQueue([this](double progress) {
        if (progress >= 1.0) onLoadGlobalGamePlaySoundFX();
    });
}

void SoundFX::onLoadGlobalGamePlaySoundFX() {
    // A file that gave no sound registers empty, which the manager treats as not registered.
    for (const Effect& e : kEffects) soundManager.addSound(e.id, assets_.getSound(e.file));
}

}  // namespace vellorin
