// The hint layer's views: in a file of their own, so that a program without the hints (an area's room
// tests) links the kit without them.
#include "HeadlessGame.hpp"

#include "Game.hpp"
#include "Main.hpp"
#include "engine/app/Engine.hpp"
#include "engine/display/Polygon.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/hints/Hint.hpp"

namespace vellorin::testkit {

Hint* HeadlessGame::hintLayer() const {
    if (!main_) return nullptr;
    auto& m = main_->game().screenGamePlayHandler;
    auto* h = m ? dynamic_cast<Hint*>(m->HintObj.get()) : nullptr;
    return h && h->onStage() ? h : nullptr;
}

namespace {
// `p` lies on `target` or inside it, as the stage's hit test finds it.
bool touchReaches(vel::Engine& engine, vel::Point p, const vel::DisplayObject* target) {
    for (const vel::DisplayObject* o = engine.stage().hitTest(p); o; o = o->parent())
        if (o == target) return true;
    return false;
}
}  // namespace

std::optional<vel::Point> HeadlessGame::hintButtonPoint() const {
    Hint* h = hintLayer();
    if (!h || h->panelShown()) return std::nullopt;
    const vel::DisplayObject* button = findIn(h, "HintButton");
    if (!button || !button->onStage()) return std::nullopt;
    const vel::Rect b = button->boundsIn(nullptr);
    for (const vel::Point p : {vel::Point{b.x + b.w / 2, b.y + b.h / 2}, vel::Point{b.x + b.w / 4, b.y + b.h / 4},
                               vel::Point{b.x + 3 * b.w / 4, b.y + 3 * b.h / 4}})
        if (touchReaches(main_->engine(), p, button)) return p;
    return std::nullopt;
}

namespace {
// The open panel's title hotspot.
const vel::Polygon* hintTitle(Hint* h) {
    return h && h->panelShown() ? dynamic_cast<const vel::Polygon*>(findIn(h, "hit_hintTitle")) : nullptr;
}
}  // namespace

std::optional<vel::Point> HeadlessGame::hintPanelClosePoint() const {
    Hint* h = hintLayer();
    const vel::Polygon* title = hintTitle(h);
    if (!title) return std::nullopt;
    // Corners of the stage first: the panel's picture and title lie in the middle, the menu button
    // and the narration bar (above the layer) in their own places.
    for (const vel::Point p : {vel::Point{120, 460}, vel::Point{20, 20}, vel::Point{400, 20}, vel::Point{400, 490}})
        if (!title->containsGlobal(p) && touchReaches(main_->engine(), p, h)) return p;
    return std::nullopt;
}

std::optional<vel::Point> HeadlessGame::hintTitlePoint() const {
    Hint* h = hintLayer();
    const vel::Polygon* title = hintTitle(h);
    if (!title) return std::nullopt;
    const vel::Rect b = title->boundsIn(nullptr);
    const vel::Point p{b.x + b.w / 2, b.y + b.h / 2};
    if (!touchReaches(main_->engine(), p, h)) return std::nullopt;
    return p;
}

}  // namespace vellorin::testkit
