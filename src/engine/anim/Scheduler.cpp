/*
 * Steps tweens, timed calls, frame callbacks and animatables from one advance() call, which walks
 * a scheduler's own entries in order and then its children. Each handle shares its state with a
 * core that can outlive it while callbacks run. Callbacks may add, remove or cancel at any point,
 * so removal only marks an entry dead, and dead entries are erased once that core is no longer
 * advancing. A frame counter shared by all cores holds back entries added during the current
 * frame.
 */
#include "engine/anim/Scheduler.hpp"

#include <algorithm>
#include <cmath>

namespace vel {

namespace {
// Frame times are sums of 1/60 s steps; a second of them may fall a hair short of 1.0.
constexpr double kTimeSlack = 1e-9;

// Whether `w` was ever given an owner (an expired guard still counts: its owner is gone).
bool watchesSomething(const std::weak_ptr<void>& w) {
    // expired() is true for an empty weak_ptr as well, so ownership order is compared with an
    // empty one to tell the two apart.
    const std::weak_ptr<void> none;
    return w.owner_before(none) || none.owner_before(w);
}
}  // namespace

// Keeps a reference to `v` and sets no guard, so `v` must outlive the tween unless the tween is
// given a guard of its own.
Property Property::of(double& v) {
    return {[&v] { return v; }, [&v](double x) { v = x; }, {}};
}
Property Property::of(float& v) {
    return {[&v] { return static_cast<double>(v); }, [&v](double x) { v = static_cast<float>(x); }, {}};
}

// ---------------------------------------------------------------------------------------------
// Tween

Tween& Tween::animate(Property p, double target) {
    // The guard is copied before the next line moves `p` away.
    if (watchesSomething(p.guard)) guards_.push_back(p.guard);
    channels_.push_back({std::move(p), 0, target});
    return *this;
}
Tween& Tween::delay(double s) {
    delay_ = std::max(0.0, s);
    return *this;
}
// `count` is the total number of passes, so 1 plays once and 3 plays three times.
Tween& Tween::repeat(int count, bool reverse) {
    repeat_ = count;
    reverse_ = reverse;
    return *this;
}
Tween& Tween::onStart(std::function<void()> f) {
    onStart_ = std::move(f);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> f) {
    onUpdate_ = std::move(f);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
}
Tween& Tween::guard(std::weak_ptr<void> g) {
    if (watchesSomething(g)) guards_.push_back(std::move(g));
    return *this;
}
double Tween::progress() const { return duration_ <= 0 ? 1.0 : std::clamp(time_ / duration_, 0.0, 1.0); }

// One expired guard drops the whole tween, including channels that belong to other objects.
bool Tween::expired() const {
    for (const auto& g : guards_)
        if (g.expired()) return true;
    return false;
}

// `dropped` refers to the entry's dead flag, so reading it again after a callback shows a removal
// or cancel made inside that callback.
bool Tween::step(double dt, const bool& dropped) {
    if (delay_ > 0) {
        // The delay eats into this frame's time; the rest of the frame already animates.
        if (dt + kTimeSlack < delay_) {
            delay_ -= dt;
            return false;
        }
        // With 0.010 s of delay left and a 0.016 s frame, 0.006 s goes to the animation.
        dt = std::max(0.0, dt - delay_);
        delay_ = 0;
    }
    if (!started_) {
        started_ = true;
        // Start values are read after the delay and before onStart, so a property changed in
        // onStart still animates from its earlier value.
        for (auto& c : channels_) c.start = c.prop.get();
        if (onStart_) onStart_();
        if (dropped) return false;
    }
    time_ += dt;
    const bool passDone = duration_ <= 0 || time_ + kTimeSlack >= duration_;
    const double ratio = passDone ? 1.0 : time_ / duration_;
    // A reversed pass flips the time, not the values, so it retraces the same curve backwards from
    // end to start.
    const double eased = applyEase(ease_, reversed_ ? 1.0 - ratio : ratio);
    for (auto& c : channels_) c.prop.set(c.start + (c.end - c.start) * eased);
    if (onUpdate_) onUpdate_();
    if (dropped || !passDone) return false;

    // A count of 3 drops to 2, then 1, and the third pass finishes the tween; 0 is never
    // decremented. Time past the end of a pass is not carried into the next.
    if (repeat_ == 0 || repeat_ > 1) {
        if (repeat_ > 1) --repeat_;
        time_ = 0;
        if (reverse_) reversed_ = !reversed_;
        return false;
    }
    done_ = true;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Core

namespace detail {

namespace {
// The frame clock shared by every scheduler: the number of outermost advances so far, and how many
// advances are running right now (nested: a parent advancing its children).
std::uint64_t frameNumber = 0;
// Only the advance that raises this from 0 starts a new frame; nested child advances stay in the
// same one.
int advancing = 0;
}  // namespace

class SchedulerCore : public std::enable_shared_from_this<SchedulerCore> {
public:
    enum class Kind { Tween, Call, Frame, Anim };
    struct Entry {
        TaskId id = 0;
        Kind kind = Kind::Call;
        bool dead = false;
        std::uint64_t born = 0;  // the frame it was added in; 0 when added between frames
        std::unique_ptr<Tween> tween;
        double delay = 0, elapsed = 0;
        std::function<void()> call;
        std::function<void(double)> frame;
        Animatable* anim = nullptr;
        std::weak_ptr<void> guard;
        bool guarded = false;
    };

    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<std::shared_ptr<SchedulerCore>> children;
    std::weak_ptr<SchedulerCore> parent;
    bool cancelled = false;
    int depth = 0;  // > 0 while advancing; compaction waits until then

    // Ids start at 1 and are shared by all schedulers, so 0 never names a task and an id from one
    // scheduler matches nothing in another.
    static TaskId nextId() {
        static TaskId n = 0;
        return ++n;
    }

    // Entries are held by pointer, so the returned reference survives growth of the vector, until
    // the entry is compacted away.
    Entry& push(Kind k) {
        auto e = std::make_unique<Entry>();
        e->id = nextId();
        e->kind = k;
        e->born = advancing > 0 ? frameNumber : 0;
        entries.push_back(std::move(e));
        return *entries.back();
    }

    Entry* find(TaskId id) const {
        for (const auto& e : entries)
            if (e->id == id && !e->dead) return e.get();
        return nullptr;
    }

    // Erasing during an advance would shift the indexes of the running loop and could destroy the
    // callback being executed.
    void compact() {
        if (depth > 0) return;
        std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->dead; });
        std::erase_if(children, [](const std::shared_ptr<SchedulerCore>& c) { return c->cancelled; });
    }

    void purge() {
        for (auto& e : entries) e->dead = true;
        compact();
    }

    void advance(double dt) {
        if (cancelled) return;
        auto self = shared_from_this();  // the owner may drop us from inside a callback
        if (advancing++ == 0) ++frameNumber;
        ++depth;
        // The size is read again on each turn because callbacks may append entries.
        for (std::size_t i = 0; i < entries.size() && !cancelled; ++i) {
            Entry* e = entries[i].get();
            // frameNumber is at least 1 here, so entries born between frames, marked 0, are never
            // held back.
            if (e->dead || e->born == frameNumber) continue;  // entries added this frame wait for the next
            switch (e->kind) {
                case Kind::Tween:
                    // Checked before stepping, so no setter runs once a guarded object is gone.
                    if (e->tween->expired()) {
                        e->dead = true;
                    } else if (e->tween->step(dt, e->dead)) {
                        // Marked dead before the callback, which therefore no longer sees this
                        // tween as pending. The callback is moved to a local, so its captures are
                        // released right after the call.
                        e->dead = true;
                        if (auto done = std::move(e->tween->onComplete_)) done();
                    }
                    break;
                case Kind::Call:
                    e->elapsed += dt;
                    if (e->elapsed + kTimeSlack >= e->delay) {
                        e->dead = true;
                        if (auto f = std::move(e->call)) f();
                    }
                    break;
                case Kind::Frame:
                    e->frame(dt);
                    break;
                case Kind::Anim:
                    if (e->guarded && e->guard.expired()) e->dead = true;
                    else e->anim->advanceTime(dt);
                    break;
            }
        }
        if (!cancelled) {
            // Copied after the entries have run, so a child they created is advanced in this
            // frame, though its new entries wait. The copy also keeps each child alive during the
            // loop.
            auto kids = children;  // a child may be created or cancelled by a callback
            for (auto& c : kids)
                if (!c->cancelled) c->advance(dt);
        }
        --depth;
        --advancing;
        compact();
    }

    std::size_t pendingTotal() const {
        std::size_t n = 0;
        for (const auto& e : entries)
            if (!e->dead) ++n;
        for (const auto& c : children)
            if (!c->cancelled) n += c->pendingTotal();
        return n;
    }
};

}  // namespace detail

using detail::SchedulerCore;

Scheduler::Scheduler() : core_(std::make_shared<SchedulerCore>()) {}

// A child of a cancelled parent starts out cancelled and is never attached.
Scheduler::Scheduler(Scheduler& parent) : core_(std::make_shared<SchedulerCore>()) {
    if (parent.core_->cancelled) {
        core_->cancelled = true;
        return;
    }
    core_->parent = parent.core_;
    parent.core_->children.push_back(core_);
}

Scheduler::~Scheduler() { cancel(); }

// On a cancelled scheduler the tween is dead from the start but still exists, so chained setup
// calls work and nothing ever plays.
Tween& Scheduler::tween(double duration, Ease ease) {
    auto& e = core_->push(SchedulerCore::Kind::Tween);
    e.tween = std::make_unique<Tween>();
    e.tween->id_ = e.id;
    e.tween->duration_ = std::max(0.0, duration);
    e.tween->ease_ = ease;
    if (core_->cancelled) e.dead = true;
    return *e.tween;
}

TaskId Scheduler::delayedCall(double seconds, std::function<void()> fn) {
    auto& e = core_->push(SchedulerCore::Kind::Call);
    e.delay = std::max(0.0, seconds);
    e.call = std::move(fn);
    if (core_->cancelled) e.dead = true;
    return e.id;
}

TaskId Scheduler::everyFrame(std::function<void(double)> fn) {
    auto& e = core_->push(SchedulerCore::Kind::Frame);
    e.frame = std::move(fn);
    if (core_->cancelled) e.dead = true;
    return e.id;
}

TaskId Scheduler::add(Animatable& a, std::weak_ptr<void> guard) {
    auto& e = core_->push(SchedulerCore::Kind::Anim);
    e.anim = &a;
    // Must be worked out before the guard is moved into the entry.
    e.guarded = watchesSomething(guard);
    e.guard = std::move(guard);
    if (core_->cancelled) e.dead = true;
    return e.id;
}

// Inside an advance the entry is only marked and is erased later; a second remove of the same id
// returns false either way.
bool Scheduler::remove(TaskId id) {
    if (auto* e = core_->find(id)) {
        e->dead = true;
        core_->compact();
        return true;
    }
    return false;
}

bool Scheduler::contains(TaskId id) const { return core_->find(id) != nullptr; }

void Scheduler::purge() { core_->purge(); }

// The flag must be set before the parent compacts, since that is how the parent recognises the
// child to drop. Children are detached but not cancelled: their handles stay usable, but this
// scheduler no longer advances them. A second call does no harm.
void Scheduler::cancel() {
    if (!core_) return;
    core_->purge();
    core_->cancelled = true;
    for (auto& c : core_->children) c->parent.reset();
    if (auto p = core_->parent.lock()) p->compact();
    core_->parent.reset();
}

bool Scheduler::cancelled() const { return core_->cancelled; }

// Dead entries can still be in the list during an advance, so they are skipped rather than taking
// the list's size.
std::size_t Scheduler::pending() const {
    std::size_t n = 0;
    for (const auto& e : core_->entries)
        if (!e->dead) ++n;
    return n;
}

std::size_t Scheduler::pendingTotal() const { return core_->pendingTotal(); }

void Scheduler::advance(double dt) { core_->advance(dt); }

}  // namespace vel
