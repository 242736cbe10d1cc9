/*
 * Puts sounds on clocks other than the room's own, so that a call can fire after the room is gone.
 * The first-visit calls share one gate on the room's record, then use the game's clock or the
 * manager's. Callbacks handed in must not rely on the room still being there.
 */
#include "screens/ingamescreens/TimedMusic.hpp"

#include "Game.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/ingamescreens/Room.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {

bool TimedMusic::firstVisit(bool evenOverSong) {
    if (room_.is("FirstTime", "Yes")) return false;
    if (!evenOverSong && room_.music().currentSong) return false;
    // Saved before the delay runs, so a start dropped later is not tried again next visit.
    room_.save("FirstTime", "Yes");
    return true;
}

void TimedMusic::firstVisitMusic(double delay, std::function<void()> startSong, bool evenOverSong) {
    if (firstVisit(evenOverSong)) afterRoom(delay, std::move(startSong));
}

void TimedMusic::firstVisitSong(double delay, std::function<void()> startSong) {
    if (firstVisit(false)) songLater(delay, std::move(startSong));
}

void TimedMusic::songIfQuiet(double delay, std::function<void()> startSong) const {
    if (!room_.music().currentSong) afterRoom(delay, std::move(startSong));
}

void TimedMusic::songLater(double seconds, std::function<void()> startSong) const {
    // Binds the music, not the room. With 5 seconds set, a song begun at 3 and still current
    // blocks the start.
    whilePlaying(seconds, [&m = room_.music(), start = std::move(startSong)] {
        if (!m.currentSong) start();
    });
}

void TimedMusic::whilePlaying(double seconds, std::function<void()> f) const {
    GamePlayHandler& m = room_.manager();
    m.juggler().delayedCall(seconds, [&m, f = std::move(f)] {
        if (!m.leavingPlay()) f();
    });
}

void TimedMusic::afterRoom(double seconds, std::function<void()> f) const {
    // Nothing is tested again when this fires.
    room_.game().juggler().delayedCall(seconds, std::move(f));
}

void TimedMusic::fadeOutBeds(std::initializer_list<const char*> ids, double seconds) const {
    for (const char* id : ids) room_.ambient().soundManager.tweenVolumeComplex(id, 0, seconds, "stop");
}

}  // namespace vellorin
