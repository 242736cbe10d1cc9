#pragma once
// Songs and sounds that start later, mixed into every room: a first visit's song, a song once the
// room is quiet, and calls that outlive the room (on the game's clock) or outlive it but not play (on
// the room manager's clock, dropped once play is left). A room's own tweens and calls die with it;
// these are the ways past that rule.
#include <functional>
#include <initializer_list>

namespace vellorin {

class Room;

class TimedMusic {
public:
    explicit TimedMusic(Room& room) : room_(room) {}

    // First-visit music: on the room's first visit while no song plays (or whatever plays, with
    // `evenOverSong`), marks "FirstTime" = "Yes" at once and starts the song `delay` seconds later. While
    // a song plays nothing is marked and nothing starts, so a later visit tries again. The start
    // outlives the room.
    void firstVisitMusic(double delay, std::function<void()> startSong, bool evenOverSong = false);
    // The same rule for a room whose song must not follow another (never over a song): the start is
    // tested again when it fires, and it is dropped once play is left (songLater).
    void firstVisitSong(double delay, std::function<void()> startSong);
    // A song that a puzzle or a prop starts: only when no song plays at this moment, `delay` seconds
    // later. The start outlives the room.
    void songIfQuiet(double delay, std::function<void()> startSong) const;
    // A song `seconds` later, started only if no song plays at that moment; it outlives the room but
    // not play (whilePlaying).
    void songLater(double seconds, std::function<void()> startSong) const;
    // A delayed call that outlives the room but not play: it runs on the room manager's clock and is
    // dropped once play is being left (the menu button) or gone (the end of the game).
    void whilePlaying(double seconds, std::function<void()> f) const;
    // A delayed call that outlives the room (a song that starts in the next room).
    void afterRoom(double seconds, std::function<void()> f) const;
    // Fades the beds of neighbouring areas to silence over `seconds` and stops them.
    void fadeOutBeds(std::initializer_list<const char*> ids, double seconds = 0.5) const;

private:
    // The first-visit rule: false when the room has had its first visit or a song plays (unless
    // `evenOverSong`); else marks "FirstTime" = "Yes" and gives true.
    bool firstVisit(bool evenOverSong);

    Room& room_;
};

}  // namespace vellorin
