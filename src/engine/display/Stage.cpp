/*
 * Runs the root of the display tree: a touch is bound to the object hit at its start, frame events
 * go to listeners gathered from the tree, and drawing starts from the identity matrix at full
 * alpha.
 */
#include "engine/display/Stage.hpp"

#include "engine/render/Renderer.hpp"

namespace vel {

Stage::Stage(int width, int height) : w_(width), h_(height) {}

Stage::~Stage() {
    // Children go first, so that whatever their removal leaves waiting for release is freed here
    // too.
    removeChildren(true);
    releaseDeferred();
}

void Stage::processTouch(int id, TouchPhase phase, Point p) {
    DisplayObjectPtr target;
    if (phase == TouchPhase::Began) {
        DisplayObject* hit = hitTest(p);
        if (!hit) hit = this;
        target = hit->shared_from_this();
        touches_[id] = target;
    } else {
        auto it = touches_.find(id);
        if (it == touches_.end()) return;  // a move or end of a touch we never saw begin
        target = it->second.lock();
        // Forgotten before the dispatch, so activeTouches() no longer counts it when listeners
        // run.
        if (phase == TouchPhase::Ended) touches_.erase(it);
        if (!target) return;
    }
    Event e(EventType::Touch, target.get());
    e.mutableTouches().push_back({id, phase, p, target.get()});
    target->dispatchBubbling(e);
}

void Stage::broadcastEnterFrame(double dt) {
    // Gathered before anything is dispatched, so listeners may change the tree. Children are
    // pushed last to first and so pop in order, a parent ahead of its children.
    std::vector<DisplayObjectPtr> listeners;
    std::vector<DisplayObject*> stack{this};
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        if (o->hasListener(EventType::EnterFrame)) listeners.push_back(o->shared_from_this());
        if (auto* c = dynamic_cast<Container*>(o))
            for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) stack.push_back(it->get());
    }
    for (auto& o : listeners) {
        if (!o->onStage()) continue;  // removed by an earlier listener this frame
        Event e(EventType::EnterFrame, o.get(), dt);
        o->dispatchHere(e);
    }
}

std::uint64_t Stage::digest(Renderer& r) {
    r.beginDigest();
    Container::render(r, Matrix{}, 1.0f);
    return r.endDigest();
}

void Stage::renderFrame(Renderer& r) {
    r.beginFrame();
    Container::render(r, Matrix{}, 1.0f);
    r.endFrame();
}

}  // namespace vel
