/*
 * Turns a finger's stage x into a knob place, and that place into a volume that is set on the
 * channel's sound manager, stored as the player's level and saved. The constructor resolves the
 * identity to one row of the channel table, and the steps that differ by channel go through that
 * row. The display parts are built once the slider is first on stage; until then grabs() answers
 * false and follow() does nothing.
 */
#include "screens/sounds/VolSlider.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Game.hpp"
#include "screens/MainMenu.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {

// The lambdas capture nothing, so they convert to plain function pointers. Each looks its player
// up in the Game when called, so that player must exist by then.
constexpr VolumeChannel kChannels[] = {
    {"Music", "MusicVol", "MusicVol", [](Game& g) -> SoundManager& { return g.MusicObj->soundManager; },
     [](Game& g) -> double& { return g.MusicObj->globalVol; }, &Save::SaveMusicVol},
    {"SoundFX", "SoundFXVol", "SoundFXVol", [](Game& g) -> SoundManager& { return g.SoundFXObj->soundManager; },
     [](Game& g) -> double& { return g.SoundFXObj->globalVol; }, &Save::SaveSoundFXVol},
    {"Ambient", "AmbientVol", "AmbientVol", [](Game& g) -> SoundManager& { return g.AmbientObj->soundManager; },
     [](Game& g) -> double& { return g.AmbientObj->globalVol; }, &Save::SaveAmbientVol},
};

const VolumeChannel& channelOf(std::string_view identity) {
    for (const VolumeChannel& c : kChannels)
        if (c.identity == identity) return c;
    throw std::invalid_argument("no volume slider for \"" + std::string(identity) + "\"");
}

}  // namespace

std::span<const VolumeChannel> volumeChannels() { return kChannels; }

std::optional<double> storedVolume(const Save& save, const VolumeChannel& channel) {
    const vel::Value v = save.sound(std::string(channel.storeKey));
    // NaN has to be turned away here, since std::clamp would hand it back unchanged.
    if (!v.isNumber() || !std::isfinite(v.asNumber())) return std::nullopt;
    return std::clamp(v.asNumber(), 0.0, 1.0);
}

double VolSlider::volumeAt(float knobX) {
    // A knob at 275.5 is 65.625 steps from the left end, which floors to 65 and gives 0.65.
    const double steps = std::floor((knobX - kKnobMin) / 4.0);
    return std::clamp(steps, 0.0, 100.0) / 100.0;
}

// channelOf() reads the member, as the parameter has been moved from; _identity must therefore
// stay declared before channel_.
VolSlider::VolSlider(vel::AssetManager& textureRef, Game& g, std::string identity)
    : assets(textureRef), game(g), _identity(std::move(identity)), channel_(channelOf(_identity)) {
    name = _identity + "VolSlider";
    whenFirstOnStage(*this, [this] { onAddedToStage(); });
}

void VolSlider::onAddedToStage() {
    bg = menuPicture(assets, "VolBG");
    addChild(bg);

    sliderHolder = vel::make<vel::Container>();
    sliderHolder->name = "sliderHolder";
    sliderHolder->x = kKnobUnsaved;
    sliderHolder->y = 16;
    slider = menuPicture(assets, "VolButton");
    slider->pivotX = 24.5f;
    slider->pivotY = 25.5f;
    sliderHolder->addChild(slider);
    CreateHitSlider();
    // Sets x directly instead of calling moveKnob(), so showing a saved volume neither applies nor
    // saves it again.
    if (auto v = storedVolume(game.SavedGame, channel_)) sliderHolder->x = knobFor(*v);
    addChild(sliderHolder);

    Lable = menuPicture(assets, channel_.labelKey);
    addChild(Lable);
}

void VolSlider::CreateHitSlider() {
    hit_slider = menuHit("hit_slider");
    // As a child of the holder, the hit area travels with the knob.
    sliderHolder->addChild(hit_slider);
}

bool VolSlider::grabs(vel::Point stage) const { return hit_slider && hit_slider->containsGlobal(stage); }

void VolSlider::follow(float stageX) {
    if (!sliderHolder) return;
    const float d = stageX - x;
    if (d < kKnobMin) moveKnob(kKnobMin);
    else if (d > kKnobMax + kGrip) moveKnob(kKnobMax);
    else if (d >= kKnobMin + kGrip) moveKnob(d - kGrip);
    // Between the left end and the grip's reach the knob stays where it is.
}

void VolSlider::moveKnob(float knobX) {
    sliderHolder->x = knobX;
    const double v = volumeAt(knobX);
    channel_.manager(game).setGlobalVolume(v);
    channel_.level(game) = v;
    (game.SavedGame.*channel_.save)(v);
}

}  // namespace vellorin
