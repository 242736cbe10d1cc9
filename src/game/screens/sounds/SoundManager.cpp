/*
 * Keeps two maps by id: the registered sounds and the newest running play of each. Every play
 * method ends in play(), which starts a channel, hooks its completion and stores an entry that
 * stops, fades and position queries then look up. Fades and delayed stops hold on to the entry or
 * channel they began with instead of looking the id up again, so a replay does not redirect them.
 */
#include "screens/sounds/SoundManager.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.hpp"

namespace vellorin {

namespace {

// Rooms compute levels such as "music volume minus 0.3"; whatever comes in, the output gets 0..1.
double level(double volume) { return std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0); }

}  // namespace

SoundManager::SoundManager(vel::audio::Device& device, vel::Scheduler& clock) : device_(device), fades_(clock) {}

SoundManager::~SoundManager() { stopAllSounds(); }

void SoundManager::addSound(std::string_view id, vel::audio::SoundPtr sound) {
    sounds_.insert_or_assign(std::string(id), std::move(sound));
}

bool SoundManager::soundIsAdded(std::string_view id) const {
    auto it = sounds_.find(id);
    return it != sounds_.end() && it->second != nullptr;
}

bool SoundManager::soundIsPlaying(std::string_view id) const { return playing_.contains(id); }

void SoundManager::playSound(std::string_view id, double volume, int repetitions, double panning, double position) {
    play(id, volume, repetitions, panning, position, {});
}

void SoundManager::playMusic(std::string_view id, double volume, int repetitions, double panning, double position,
                             std::function<void()> callback) {
    play(id, volume, repetitions, panning, position, std::move(callback));
}

void SoundManager::ResumeMusic(std::string_view id, double volume, int repetitions, double panning, double position,
                               std::function<void()> callback) {
    play(id, volume, repetitions, panning, position, std::move(callback));
}

void SoundManager::play(std::string_view id, double volume, int repetitions, double panning, double position,
                        std::function<void()> callback) {
    auto registered = sounds_.find(id);
    // The callback is dropped along with the play, so a caller must not wait for it here.
    if (registered == sounds_.end() || !registered->second) {
        vel::logLine("The sound you are trying to play (" + std::string(id) +
                     ") is not in the Sound Manager. Try adding it to the Sound Manager first.");
        return;
    }
    // A requested 0.2 - 0.3 = -0.1 starts at 0, and the entry stores that clamped level, where a
    // later fade begins.
    const double startLevel = level(volume);
    auto channel = device_.play(registered->second, position, repetitions, startLevel, panning);
    if (!channel) return;  // the output has no channel to give: the play is dropped

    // `ended` is a raw pointer used only for comparison; a shared one would make the channel own
    // itself through its own callback.
    channel->onComplete = [this, life = std::weak_ptr<char>(life_), ended = channel.get(),
                           callback = std::move(callback)] {
        if (life.expired()) return;
        // Runs while the id still counts as playing. It may replay the id or destroy the manager,
        // hence the second life check.
        if (callback) callback();
        if (life.expired()) return;
        // Matches the channel, not the id, so the end of an older, untracked play leaves the newer
        // entry in place.
        std::erase_if(playing_, [ended](const auto& kv) { return kv.second->channel.get() == ended; });
    };

    auto entry = std::make_shared<Entry>(Entry{channel, startLevel});
    auto [slot, added] = playing_.try_emplace(std::string(id), entry);
    if (added) return;
    // The older play goes untracked. One on a finite count ends by itself; an endless one would
    // never end and nothing could reach it any more, so it stops here.
    const auto& older = slot->second->channel;
    if (older->loops() >= vel::audio::kLoopForever) older->stop();
    slot->second = std::move(entry);
}

void SoundManager::stopSound(std::string_view id) {
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    // Copied first, because erasing the entry may release its hold on the channel.
    const auto channel = it->second->channel;
    playing_.erase(it);
    channel->stop();
}

void SoundManager::stopAllSounds() {
    // The map is emptied before the first stop, so the loop walks a list that nothing else can
    // change.
    for (auto& [id, entry] : std::exchange(playing_, {})) entry->channel->stop();
}

void SoundManager::fade(const EntryPtr& entry, double volume, double seconds) {
    vel::Property p;
    p.get = [entry] { return entry->volume; };
    p.set = [entry](double v) {
        entry->volume = v;
        entry->channel->setVolume(v);
    };
    fades_.tween(seconds).animate(std::move(p), level(volume));
}

void SoundManager::tweenVolume(std::string_view id, double volume, double tweenDuration) {
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    fade(it->second, volume, tweenDuration);
}

void SoundManager::tweenVolumeComplex(std::string_view id, double volume, double tweenDuration,
                                      std::string_view onCompleteFunction) {
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    fade(it->second, volume, tweenDuration);
    if (onCompleteFunction != "stop") return;
    // Captures the channel as it is now, so a replay during the fade is not stopped by it.
    fades_.delayedCall(tweenDuration, [this, key = it->first, channel = it->second->channel] {
        stopPlayback(key, channel);
    });
}

void SoundManager::stopPlayback(const std::string& id, const vel::audio::ChannelPtr& channel) {
    auto it = playing_.find(id);
    // After a replay the id maps to another channel; that entry stays and only the old channel
    // stops.
    if (it != playing_.end() && it->second->channel == channel) playing_.erase(it);
    channel->stop();
}

void SoundManager::setGlobalVolume(double volume) {
    const double v = level(volume);
    for (auto& [id, entry] : playing_) {
        entry->volume = v;
        entry->channel->setVolume(v);
    }
}

double SoundManager::getPausePos(std::string_view id) const {
    auto it = playing_.find(id);
    // Has to be read before stopSound, which removes the entry and makes this 0.
    return it == playing_.end() ? 0.0 : it->second->channel->positionMs();
}

std::vector<PlayingSound> SoundManager::playing() const {
    std::vector<PlayingSound> out;
    out.reserve(playing_.size());
    for (const auto& [id, entry] : playing_) out.push_back({id, entry->volume, entry->channel->positionMs()});
    return out;
}

}  // namespace vellorin
