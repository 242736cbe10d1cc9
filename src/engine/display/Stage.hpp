#pragma once
#include <cstdint>
#include <map>

#include "engine/display/DisplayObject.hpp"

namespace vel {

// The root of the display tree: routes touches, broadcasts frames, draws.
class Stage : public Container {
public:
    Stage(int width, int height);
    ~Stage() override;

    int stageWidth() const { return w_; }
    int stageHeight() const { return h_; }

    // A touch with `id` changed at stage point `p`. The target is fixed when the touch begins; moves
    // and the end go to that target and bubble to its ancestors.
    void processTouch(int id, TouchPhase phase, Point p);
    int activeTouches() const { return static_cast<int>(touches_.size()); }

    void broadcastEnterFrame(double dt);
    void renderFrame(Renderer& r);
    // A fingerprint of the frame renderFrame would draw now: equal fingerprints, equal frames.
    // What an opaque cover hides, or what is fully transparent, does not count.
    std::uint64_t digest(Renderer& r);
    const char* kind() const override { return "Stage"; }

private:
    int w_, h_;
    std::map<int, std::weak_ptr<DisplayObject>> touches_;
};

// Objects taken off the tree stay alive until this runs (the engine calls it at the end of each frame).
void releaseDeferred();
void keepAliveThisFrame(DisplayObjectPtr obj);

}  // namespace vel
