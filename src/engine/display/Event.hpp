#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace vel {

class DisplayObject;

enum class EventType { AddedToStage, RemovedFromStage, EnterFrame, Touch, Complete };

enum class TouchPhase { Began, Moved, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point global;                     // stage coordinates
    DisplayObject* target = nullptr;  // the object hit when the touch began
};

class Event {
public:
    Event(EventType t, DisplayObject* target, double dt = 0) : type_(t), target_(target), dt_(dt) {}
    EventType type() const { return type_; }
    DisplayObject* target() const { return target_; }
    DisplayObject* currentTarget() const { return current_; }
    double passedTime() const { return dt_; }
    void stopPropagation() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    // Touch events carry the touch that changed.
    const std::vector<Touch>& touches() const { return touches_; }
    // The touches of this event whose target is `obj` or lies inside it; empty when none.
    std::vector<Touch> touchesOn(const DisplayObject* obj) const;
    const Touch* touch() const { return touches_.empty() ? nullptr : &touches_.front(); }

    // internal
    void setCurrent(DisplayObject* o) { current_ = o; }
    std::vector<Touch>& mutableTouches() { return touches_; }

private:
    EventType type_;
    DisplayObject* target_;
    DisplayObject* current_ = nullptr;
    double dt_;
    bool stopped_ = false;
    std::vector<Touch> touches_;
};

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

}  // namespace vel
