#pragma once
// A volume slider of the options page: a track, a knob the player drags sideways and a label. One
// class serves music, effects and ambience; what differs between them is a row of one table.
//
// The knob's place is its holder's x in the slider's own coordinates: 13 for volume 0, 413 for
// volume 1, four points per step of 0.01. With no volume saved the knob stands at 220 while the
// volume in force is the default 0.5.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Polygon.hpp"

namespace vellorin {

class Game;
class Save;
class SoundManager;

// One sound player's volume: where it is stored, how it is labelled, and where it takes effect.
struct VolumeChannel {
    std::string_view identity;  // "Music", "SoundFX" or "Ambient"
    std::string_view storeKey;  // in the sound store
    std::string_view labelKey;  // the label's texture key
    SoundManager& (*manager)(Game&);
    double& (*level)(Game&);  // the player's globalVol: the level its later sounds start at
    void (Save::*save)(double);
};

// Music, effects, ambience: the order in which the menu applies the saved volumes.
std::span<const VolumeChannel> volumeChannels();
// The saved volume of a channel, clamped to 0..1; nothing when none is saved or the stored value is
// not a finite number.
std::optional<double> storedVolume(const Save& save, const VolumeChannel& channel);

class VolSlider : public vel::Container {
public:
    static constexpr float kKnobMin = 13, kKnobMax = 413;
    static constexpr float kKnobUnsaved = 220;
    // How far right of the knob holder a finger sits when it holds the knob.
    static constexpr float kGrip = 24.5f;

    // Throws std::invalid_argument for an identity the table does not hold.
    VolSlider(vel::AssetManager& textureRef, Game& game, std::string identity);

    const std::string& identity() const { return _identity; }
    // Whether a touch beginning at this stage point takes hold of the knob.
    bool grabs(vel::Point stage) const;
    // The knob follows a finger at stage x `stageX` (only x counts); the volume at the knob's new
    // place is set on the player and saved. Past either end the knob stops at that end.
    void follow(float stageX);
    float knob() const { return sliderHolder ? sliderHolder->x : kKnobUnsaved; }

    static float knobFor(double volume) { return static_cast<float>(volume * 400 + kKnobMin); }
    // Whole steps of 0.01 below the knob's place.
    static double volumeAt(float knobX);

    const char* kind() const override { return "VolSlider"; }

private:
    void onAddedToStage();
    void CreateHitSlider();
    void moveKnob(float knobX);

    vel::AssetManager& assets;
    Game& game;
    std::string _identity;
    const VolumeChannel& channel_;
    std::shared_ptr<vel::Image> bg;
    std::shared_ptr<vel::Container> sliderHolder;
    std::shared_ptr<vel::Image> slider;
    std::shared_ptr<vel::Polygon> hit_slider;
    std::shared_ptr<vel::Image> Lable;
};

}  // namespace vellorin
