#pragma once
// The one way the game plays a sound: sounds registered under an id, the newest play of each id
// tracked, and levels, fades and stops by id. Each sound player owns one; an id is known only to
// the manager that registered it.
//
// Rules the rest of the game relies on:
// - Playing an id that holds no sound prints one line naming the id and changes nothing.
// - A replay of an id leaves an older play of a finite count to run to its end untracked; an older
//   play on an endless count is stopped, so nothing plays that stopSound cannot reach.
// - Levels are clamped to 0..1 wherever they come from.
// - A fade keeps the play it began with. The stop of tweenVolumeComplex(..., "stop") ends that play
//   only, never a newer play of the same id.
// - Fades run on a scheduler of the manager's own under the frame clock it is given, so no screen's
//   purge cuts them off; they die with the manager.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Scheduler.hpp"
#include "engine/audio/Audio.hpp"

namespace vellorin {

// One tracked play, for diagnostics.
struct PlayingSound {
    std::string id;
    double volume = 0.0;
    double positionMs = 0.0;
};

class SoundManager {
public:
    // `clock` is the frame clock the fades hang under (the engine's system scheduler).
    SoundManager(vel::audio::Device& device, vel::Scheduler& clock);
    ~SoundManager();  // stops what it tracks
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Registers (or replaces) the sound of an id; plays already running are left alone. An empty
    // sound counts as not registered.
    void addSound(std::string_view id, vel::audio::SoundPtr sound);
    bool soundIsAdded(std::string_view id) const;
    bool soundIsPlaying(std::string_view id) const;

    // Play counts: 0 and 1 play once, 999 loops until stopped. Every pass starts at `position` ms.
    void playSound(std::string_view id, double volume = 1, int repetitions = 1, double panning = 0,
                   double position = 0);
    // As playSound; `callback` runs when the play ends by itself (never after a stop).
    void playMusic(std::string_view id, double volume = 1, int repetitions = 1, double panning = 0,
                   double position = 0, std::function<void()> callback = {});
    void ResumeMusic(std::string_view id, double volume = 1, int repetitions = 1, double panning = 0,
                     double position = 0, std::function<void()> callback = {});

    void stopSound(std::string_view id);
    void stopAllSounds();

    // A linear fade of the id's play to `volume` over `tweenDuration` seconds, from the level it
    // has at the next frame. Does nothing for an id that is not playing.
    void tweenVolume(std::string_view id, double volume = 0, double tweenDuration = 2);
    // The same fade; with "stop" the play is stopped when the fade's time is up.
    void tweenVolumeComplex(std::string_view id, double volume = 0, double tweenDuration = 2,
                            std::string_view onCompleteFunction = {});

    // Re-levels every play tracked now; later plays use the level their caller passes.
    void setGlobalVolume(double volume);
    // The id's current position in ms, 0 when it is not playing.
    double getPausePos(std::string_view id) const;

    // The tracked plays, by id.
    std::vector<PlayingSound> playing() const;

private:
    struct Entry {
        vel::audio::ChannelPtr channel;
        double volume = 0.0;  // the level last set; the channel follows it
    };
    using EntryPtr = std::shared_ptr<Entry>;

    void play(std::string_view id, double volume, int repetitions, double panning, double position,
              std::function<void()> callback);
    void fade(const EntryPtr& entry, double volume, double seconds);
    // Stops one play and drops its entry if it is still the id's tracked one.
    void stopPlayback(const std::string& id, const vel::audio::ChannelPtr& channel);

    vel::audio::Device& device_;
    vel::Scheduler fades_;
    std::map<std::string, vel::audio::SoundPtr, std::less<>> sounds_;
    std::map<std::string, EntryPtr, std::less<>> playing_;
    // Completions of untracked plays may arrive after the manager is gone; they check this first.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace vellorin
