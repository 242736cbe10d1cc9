#pragma once
// The ambience player: each bed is read from "./media/audio/music/<id>.mp3" when it is asked for
// and fades in from silence to the ambience level `globalVol`. Going to the background stops every
// bed; coming back restarts only the current ambience, from its beginning, looping.
//
// currentAmbient is set when a bed starts (and by rooms, which name their main bed) and cleared
// when any bed this player started ends by itself; stops, fades and pauses leave it as it is.
#include <optional>
#include <string>
#include <string_view>

#include "screens/sounds/OnDemandLoader.hpp"
#include "screens/sounds/SoundManager.hpp"

// Every bed, by id; the id is also its file name without ".mp3".
#define VELLORIN_AMBIENT_BEDS(X) \
    X(BirdsOne)                  \
    X(BurningFireOne)            \
    X(CaveDrips)                 \
    X(CaveDripsStream)           \
    X(Crickets_01)               \
    X(Crows)                     \
    X(Darkness)                  \
    X(ElectricHum)               \
    X(Jungle_01)                 \
    X(ShipCreaks)                \
    X(ShipGroansOne)             \
    X(Sonar)                     \
    X(SpaceHum)                  \
    X(SpaceHumPower)             \
    X(TVStatic)                  \
    X(Waterfall)                 \
    X(Waves_01)                  \
    X(Waves_02)                  \
    X(WindOne)

namespace vel {
class Engine;
}

namespace vellorin {

class Ambient {
public:
    explicit Ambient(vel::Engine& engine);
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    SoundManager soundManager;
    double globalVol = 0.5;                     // the ambience level fade-ins end at
    std::optional<std::string> currentAmbient;  // see above; rooms read and write it

    // Load<Id>(p, r, t): load the bed and, when `p`, play it r times (0 and 1 once, 999 endless)
    // with a fade-in of t seconds. Does nothing while the bed plays.
#define VELLORIN_AMBIENT_METHODS(id)                                                     \
    void Load##id(bool p = false, int r = 0, double t = 0) { load(#id, {p, r, t, {}}); } \
    void Play_##id(int repeatCount = 0, double t = 0) { playBed(#id, repeatCount, t); }
    VELLORIN_AMBIENT_BEDS(VELLORIN_AMBIENT_METHODS)
#undef VELLORIN_AMBIENT_METHODS

    void Null_CurrentAmbient() { currentAmbient.reset(); }
    // Deactivation: stop every registered bed.
    void PauseAll();
    // Activation: the current ambience again, from its beginning, looping, at the ambience level.
    void resumeCurrentSong();

private:
    void load(std::string_view id, OnDemandLoader::Request request);
    void playBed(std::string_view id, int repeatCount, double t);

    OnDemandLoader loader_;  // registers into soundManager, so it comes after it
};

}  // namespace vellorin
