#pragma once
// The music player: each track is read from "./media/audio/music/" when it is asked for, fades in
// from silence to the music level `globalVol` and, while it plays, is the current song. Going to
// the background remembers every track's position; coming back resumes only the current song.
//
// currentSong is set when a track starts (before the play is attempted) and cleared when any
// track this player started ends by itself; stops, fades and pauses leave it as it is.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "screens/sounds/OnDemandLoader.hpp"
#include "screens/sounds/SoundManager.hpp"

// Every track: X(id, file in "./media/audio/music/"). Tracks listed with S have their methods
// written out below.
#define VELLORIN_MUSIC_TRACKS(X, S)                        \
    X(BeachStrings, "BeachStrings_01.mp3")                 \
    X(BeatDownOne, "BeatDownOne.mp3")                      \
    X(BeatNowOne, "BeatNowOne.mp3")                        \
    X(BeatUpOne, "BeatUpOne.mp3")                          \
    X(DeepDrums, "DeepDrums_v00a001.mp3")                  \
    X(DeepSpace, "DeepSpace.mp3")                          \
    X(Doom, "Doom.mp3")                                    \
    X(JamLoop, "JamLoop.mp3")                              \
    X(LightBeam, "LightBeam.mp3")                          \
    S(MainTheme, "MainTheme.mp3")                          \
    X(MonsterBeat, "MonsterBeat.mp3")                      \
    X(MoonBeams, "MoonBeams.mp3")                          \
    S(MountainFluteOne, "MountainFluteOne.mp3")            \
    X(MountainViolin, "MountainViolin_001a005.mp3")        \
    X(PainPitch, "PainPitch.mp3")                          \
    X(PianoOne, "PianoOne.mp3")                            \
    X(SciFiWhistle, "ScifWhistle_v001a002.mp3")            \
    X(SpeedDial, "SpeedDial.mp3")                          \
    X(SubBop, "SubBop.mp3")                                \
    X(SunShine, "SunShine.mp3")                            \
    X(TenseOut, "TenseOut.mp3")                            \
    X(XFiles, "XFiles.mp3")

namespace vel {
class Engine;
}

namespace vellorin {

class Music {
public:
    explicit Music(vel::Engine& engine);
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    SoundManager soundManager;
    double globalVol = 0.5;                  // the music level fade-ins end at
    std::optional<std::string> currentSong;  // see above

    // Load<Id>(p, r, t): load the track and, when `p`, play it r times (0 and 1 once, 999 endless)
    // with a fade-in of t seconds. Does nothing while the track plays.
#define VELLORIN_MUSIC_METHODS(id, file)                                           \
    void Load##id(bool p = false, int r = 0, double t = 0) { load(#id, {p, r, t, {}}); } \
    void Play_##id(int repeatCount = 0, double t = 0) { playTrack(#id, repeatCount, t); }
#define VELLORIN_MUSIC_WRITTEN_OUT(id, file)
    VELLORIN_MUSIC_TRACKS(VELLORIN_MUSIC_METHODS, VELLORIN_MUSIC_WRITTEN_OUT)
#undef VELLORIN_MUSIC_METHODS
#undef VELLORIN_MUSIC_WRITTEN_OUT

    // The root loads the theme without playing it; the main menu then plays it. Asked for before
    // its file is in, the theme starts as soon as it is registered. While paused it only becomes
    // the current song, and the resume starts it.
    void LoadMainTheme(bool p = false, int r = 0, double t = 0) { load("MainTheme", {p, r, t, {}}); }
    void Play_MainTheme(int repeatCount = 0, double t = 0);
    // `onComplete` goes to the fade-in: with "stop" the track stops when the fade-in ends.
    void LoadMountainFluteOne(bool p = false, int r = 0, double t = 0, std::string onComplete = {}) {
        load("MountainFluteOne", {p, r, t, std::move(onComplete)});
    }
    void Play_MountainFluteOne(int repeatCount = 0, double t = 0, std::string_view onComplete = {}) {
        playTrack("MountainFluteOne", repeatCount, t, onComplete);
    }

    void Null_CurrentSong() { currentSong.reset(); }
    // Deactivation: remember every registered track's position, then stop it.
    void PauseAll();
    // Activation: the current song again at the music level, from its remembered position; the
    // theme loops, any other track plays once to its end.
    void resumeCurrentSong();

private:
    struct ThemeRequest {
        int count = 0;
        double fade = 0.0;
    };

    void load(std::string_view id, OnDemandLoader::Request request);
    void arrived(const std::string& id, const OnDemandLoader::Request& request);
    void playTrack(std::string_view id, int repeatCount, double t, std::string_view onComplete = {});

    bool paused_ = false;
    std::map<std::string, double, std::less<>> pauseArr_;  // id -> position in ms at the pause
    std::optional<ThemeRequest> pendingTheme_;             // the theme asked for before it was in
    OnDemandLoader loader_;  // registers into soundManager, so it comes after it
};

}  // namespace vellorin
