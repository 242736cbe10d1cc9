#pragma once
// The frame-clock scheduler: tweens, delayed calls, per-frame callbacks and animatables (clips).
//
// Scheduling is owned. A `Scheduler` object is a handle owned by one screen, room or service; it hangs
// under a parent scheduler, which advances it after its own entries. Destroying the handle, or calling
// cancel(), drops everything it scheduled, so a callback never runs against its destroyed owner.
// purge() empties this scheduler only: never its parent, its siblings or its children.
//
// Frame semantics: one outermost advance() (a root scheduler with everything under it) is a frame.
// Entries added during it first step on the next one, wherever in the tree they were added; a tween
// takes its start values at its first step; entries that finish in the same frame finish in the
// order they were added. (The engine advances its loaders' root before the screens' root, so what a
// loader's callback schedules for a screen already runs in that frame's second advance.)
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.hpp"

namespace vel {

using TaskId = std::uint64_t;

// A numeric property a tween can drive. `guard`, when set, ties the property to its object's life:
// once the guard has expired the tween is dropped silently. An empty guard watches nothing.
struct Property {
    std::function<double()> get;
    std::function<void(double)> set;
    std::weak_ptr<void> guard;

    static Property of(double& v);
    static Property of(float& v);
};

// Something advanced by a scheduler every frame, such as a frame clip.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double dt) = 0;
};

namespace detail {
class SchedulerCore;
}

class Tween {
public:
    Tween& animate(Property p, double target);
    Tween& delay(double seconds);
    Tween& repeat(int count, bool reverse = false);  // count 0 = forever
    Tween& onStart(std::function<void()> f);
    Tween& onUpdate(std::function<void()> f);
    Tween& onComplete(std::function<void()> f);
    // Ties the tween to an object's life (see Property::guard).
    Tween& guard(std::weak_ptr<void> g);
    TaskId id() const { return id_; }
    double progress() const;  // 0..1 of the current pass
    bool finished() const { return done_; }

private:
    friend class detail::SchedulerCore;
    friend class Scheduler;
    struct Channel {
        Property prop;
        double start = 0, end = 0;
    };
    // True when finished. Stops early, returning false, once `dropped` is set by a callback (the
    // owner cancelled its scheduler or removed the tween).
    bool step(double dt, const bool& dropped);
    bool expired() const;

    TaskId id_ = 0;
    double duration_ = 0, delay_ = 0, time_ = 0;
    Ease ease_ = Ease::Linear;
    int repeat_ = 1;
    bool reverse_ = false, started_ = false, done_ = false, reversed_ = false;
    std::vector<Channel> channels_;
    std::function<void()> onStart_, onUpdate_, onComplete_;
    std::vector<std::weak_ptr<void>> guards_;
};

class Scheduler {
public:
    Scheduler();                           // a root scheduler
    explicit Scheduler(Scheduler& parent);  // advanced by `parent` after the parent's own entries
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Tween& tween(double duration, Ease ease = Ease::Linear);
    TaskId delayedCall(double seconds, std::function<void()> fn);
    TaskId everyFrame(std::function<void(double dt)> fn);
    // Advances `a` every frame while `guard` lives (pass the object's life token; an empty guard
    // watches nothing, and `a` must then be removed before it goes).
    TaskId add(Animatable& a, std::weak_ptr<void> guard);

    bool remove(TaskId id);  // false when the id is not (or no longer) pending here
    bool contains(TaskId id) const;
    void purge();   // drops every pending entry of this scheduler (not of its children)
    void cancel();  // purge, then detach from the parent and stop advancing for good
    bool cancelled() const;
    std::size_t pending() const;

    // Normally called by the parent or, for the root, by the engine's frame step.
    void advance(double dt);

    // The number of delayed calls, tweens, callbacks and animatables pending here and below.
    std::size_t pendingTotal() const;

private:
    std::shared_ptr<detail::SchedulerCore> core_;
};

}  // namespace vel
