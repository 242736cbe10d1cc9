/*
 * Plays a list of textures as an animation, each shown for its own duration. The playhead is a
 * time in seconds, and advanceTime moves it, wraps or stops it at the end, then looks up the frame
 * that time falls in. Changes to the frames or their durations must also update the total length,
 * since the end test relies on it.
 */
#include "engine/display/MovieClip.hpp"

#include <algorithm>

namespace vel {

namespace {
// Frame times are sums of 1/60 s steps, which fall a hair short of the exact durations.
constexpr double kTimeSlack = 1e-9;
}  // namespace

// The base class is built before frames_, so the first texture is copied out before the vector is
// moved. A rate that is not positive becomes 12.
MovieClip::MovieClip(std::vector<TexturePtr> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps > 0 ? fps : 12) {
    durations_.assign(frames_.size(), 1.0 / fps_);
    totalTime_ = static_cast<double>(frames_.size()) / fps_;
}

void MovieClip::setFps(double fps) {
    if (fps <= 0) return;
    // Scaling the playhead with the durations keeps the same frame showing: going from 12 to 24
    // fps gives k = 0.5, so 0.5 s in becomes 0.25 s.
    const double k = fps_ / fps;
    for (auto& d : durations_) d *= k;
    time_ *= k;
    totalTime_ *= k;
    fps_ = fps;
}

void MovieClip::setFrameDuration(int frame, double seconds) {
    if (frame < 0 || frame >= numFrames()) return;
    totalTime_ += seconds - durations_[static_cast<std::size_t>(frame)];
    durations_[static_cast<std::size_t>(frame)] = seconds;
}

void MovieClip::addFrame(TexturePtr texture, double seconds) {
    if (seconds <= 0) seconds = 1.0 / fps_;
    frames_.push_back(std::move(texture));
    durations_.push_back(seconds);
    totalTime_ += seconds;
    // The first frame of an empty clip also sets the image's size; showFrame keeps that size for
    // later ones.
    if (frames_.size() == 1) {
        current_ = 0;
        setTexture(frames_.front());
    }
}

double MovieClip::frameDuration(int frame) const {
    return frame >= 0 && frame < numFrames() ? durations_[static_cast<std::size_t>(frame)] : 0.0;
}

double MovieClip::frameStart(int frame) const {
    double t = 0;
    for (int i = 0; i < frame; ++i) t += durations_[static_cast<std::size_t>(i)];
    return t;
}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    frame = std::clamp(frame, 0, numFrames() - 1);
    time_ = frameStart(frame);
    showFrame(frame);
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::showFrame(int frame) {
    current_ = frame;
    setTexture(frames_[static_cast<std::size_t>(frame)], true);
}

void MovieClip::advanceTime(double dt) {
    if (!playing_ || frames_.empty() || dt <= 0) return;
    // A finished clip that is played again stays at its end unless it loops, in which case it
    // starts over.
    if (time_ + kTimeSlack >= totalTime_) {
        if (!loop) return;
        time_ = 0;
    }
    time_ += dt;
    bool completed = false;
    if (time_ + kTimeSlack >= totalTime_) {
        completed = true;
        if (loop) {
            while (time_ + kTimeSlack >= totalTime_ && totalTime_ > 0) time_ -= totalTime_;
            // The slack lets a time just short of the end wrap, which can leave it slightly below
            // zero.
            time_ = std::max(0.0, time_);
        } else {
            time_ = totalTime_;
            playing_ = false;
        }
    }
    int frame = numFrames() - 1;
    if (time_ < totalTime_) {
        double t = 0;
        for (int i = 0; i < numFrames(); ++i) {
            t += durations_[static_cast<std::size_t>(i)];
            if (time_ + kTimeSlack < t) {
                frame = i;
                break;
            }
        }
    }
    if (frame != current_) showFrame(frame);
    if (completed) {
        Event e(EventType::Complete, this);
        // A listener may drop the last outside pointer to the clip, so this one keeps it alive
        // until dispatch returns. The clip must therefore be owned by a shared pointer.
        auto keep = shared_from_this();
        dispatchHere(e);
    }
}

}  // namespace vel
