/*
 * Finds a track's file by id, loads it on demand and plays it, with currentSong naming the latest
 * one started or asked for. The theme takes its own path: asked for while still loading, it waits
 * in pendingTheme_ until arrived() starts it. PauseAll stores positions and resumeCurrentSong
 * restarts only the current song from its own.
 */
#include "screens/sounds/SoundCatalogue.hpp"
#include "screens/sounds/Music.hpp"

#include <string>
#include <utility>

#include "engine/app/Engine.hpp"

namespace vellorin {

namespace {

struct Track {
    std::string_view id;
    std::string_view file;
};

#define VELLORIN_MUSIC_ROW(id, file) {#id, file},
constexpr Track kTracks[] = {VELLORIN_MUSIC_TRACKS(VELLORIN_MUSIC_ROW, VELLORIN_MUSIC_ROW)};
#undef VELLORIN_MUSIC_ROW

constexpr std::string_view kTheme = "MainTheme";

std::string_view fileOf(std::string_view id) {
    for (const Track& t : kTracks)
        if (t.id == id) return t.file;
    return {};  // every caller passes an id of the table
}

}  // namespace

Music::Music(vel::Engine& engine)
    : soundManager(engine.audio(), engine.systemScheduler()),
      loader_(engine.assetContext(), "music", soundManager,
              [this](const std::string& id, const OnDemandLoader::Request& r) { arrived(id, r); }) {}

void Music::load(std::string_view id, OnDemandLoader::Request request) {
    loader_.request(id, musicPath(fileOf(id)), std::move(request));
}

void Music::arrived(const std::string& id, const OnDemandLoader::Request& request) {
    if (request.play) {
        if (id == kTheme) Play_MainTheme(request.count, request.fade);
        else playTrack(id, request.count, request.fade, request.onComplete);
    }
    if (id == kTheme && pendingTheme_) {
        // Emptied before the call, so a waiting request is served once.
        const ThemeRequest r = *std::exchange(pendingTheme_, std::nullopt);
        Play_MainTheme(r.count, r.fade);
    }
}

void Music::playTrack(std::string_view id, int repeatCount, double t, std::string_view onComplete) {
    currentSong = std::string(id);
    soundManager.playMusic(id, 0, repeatCount, 0, 0, [this] { Null_CurrentSong(); });
    // Without "stop" this is the plain fade-in; the target is the level as it is now.
    soundManager.tweenVolumeComplex(id, globalVol, t, onComplete);
}

void Music::Play_MainTheme(int repeatCount, double t) {
    currentSong = std::string(kTheme);
    if (!soundManager.soundIsAdded(kTheme) && loader_.loading(kTheme)) {
        pendingTheme_ = ThemeRequest{repeatCount, t};
        return;
    }
    pendingTheme_.reset();
    // currentSong is already set, so resumeCurrentSong starts the theme when the game comes back.
    if (paused_) return;
    playTrack(kTheme, repeatCount, t);  // an unregistered theme gets the manager's line here
}

void Music::PauseAll() {
    paused_ = true;
    for (const Track& track : kTracks) {
        if (!soundManager.soundIsAdded(track.id)) continue;
        // The position is read before stopSound ends playback, and insert_or_assign replaces the
        // one from an earlier pause, which a plain insert would keep.
        pauseArr_.insert_or_assign(std::string(track.id), soundManager.getPausePos(track.id));
        soundManager.stopSound(track.id);
    }
}

void Music::resumeCurrentSong() {
    paused_ = false;
    if (!currentSong) return;
    const std::string id = *currentSong;
    // A theme still on its way starts when it arrives.
    if (id == kTheme && pendingTheme_) return;
    auto stored = pauseArr_.find(id);
    const double position = stored == pauseArr_.end() ? 0.0 : stored->second;
    // The theme resumes endlessly with 999, other tracks with a count of 0; a song with no stored
    // position starts from 0.
    soundManager.ResumeMusic(id, globalVol, id == kTheme ? 999 : 0, 0, position, [this] { Null_CurrentSong(); });
}

}  // namespace vellorin
