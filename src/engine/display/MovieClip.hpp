#pragma once
#include <vector>

#include "engine/display/Image.hpp"

namespace vel {

// A frame clip: an image that steps through textures at a frame rate. Add it to a scheduler
// (`sched.add(*clip, clip->lifeToken())`) to animate it; it then dies with that scheduler's owner.
// A Complete event fires each time the clip has shown its last frame for that frame's duration;
// a clip that does not loop then stops on its last frame.
class MovieClip : public Image, public Animatable {
public:
    MovieClip(std::vector<TexturePtr> frames, double fps = 12);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    void setCurrentFrame(int frame);  // manual stepping; clamped
    void setFrameDuration(int frame, double seconds);
    // Appends a frame that shows `texture` for `seconds` (the clip's frame period when not positive).
    // A texture may stand at several frames, as in a blink that closes and opens again.
    void addFrame(TexturePtr texture, double seconds = 0);
    double frameDuration(int frame) const;
    double fps() const { return fps_; }
    void setFps(double fps);

    bool loop = true;
    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    void stop();  // back to the first frame, paused
    bool isPlaying() const { return playing_; }
    bool isComplete() const { return !loop && !playing_ && current_ == numFrames() - 1 && time_ >= totalTime_; }

    void advanceTime(double dt) override;
    const char* kind() const override { return "MovieClip"; }

private:
    void showFrame(int frame);
    double frameStart(int frame) const;

    std::vector<TexturePtr> frames_;
    std::vector<double> durations_;
    double fps_;
    double time_ = 0, totalTime_ = 0;
    int current_ = 0;
    bool playing_ = true;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace vel
