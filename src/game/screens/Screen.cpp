/*
 * Provides what screens share: tagged loading, one-time stage set-up, tweens and picture lookup.
 * Files are queued first and loadQueue then loads them, while clearTags lets them be queued again
 * later. Callbacks are tied to a life token or to the screen's own scheduler, so work left pending
 * does not reach a screen that has gone.
 */
#include "screens/Screen.hpp"

#include "Game.hpp"
#include "engine/render/Renderer.hpp"
#include "screens/MediaPlan.hpp"

namespace vellorin {

Screen::Screen(vel::AssetManager& assets, Game& game)
    : game_(game), assets_(assets), sched_(game.engine().rootScheduler()) {}

// Covers a screen destroyed without being disposed of first; onDispose covers one disposed of but
// still held.
Screen::~Screen() { sched_.cancel(); }

void Screen::onDispose() { sched_.cancel(); }

void Screen::queueTagged(const std::vector<TaggedFile>& files) {
    for (const auto& f : files) {
        // The tag is set on queueing, not when loading ends, so a tag repeated within one list is
        // queued only once.
        if (game_.CheckAsset(f.tag)) continue;
        assets_.enqueue(f.path);
        game_.TrackAssets(f.tag);
    }
}

void Screen::loadQueue(std::function<void()> done, std::function<void(double)> progress) {
    assets_.loadQueue(
        [this, done = std::move(done), progress = std::move(progress)](double p) {
            // A disposed screen that somebody still holds has a live token, so the token alone
            // would let this call through.
            if (disposed()) return;
            if (progress) progress(p);
            if (p >= 1.0 && done) done();
        },
        lifeToken());
}

void Screen::clearTags(const std::vector<TaggedFile>& files) {
    for (const auto& f : files) game_.falseAsset(f.tag);
}

void Screen::whenAddedToStage(std::function<void()> f) {
    // The listener needs its own id to remove itself, but on() returns that id only after the
    // lambda is made; the shared slot is filled in afterwards.
    auto id = std::make_shared<vel::ListenerId>(0);
    *id = on(vel::EventType::AddedToStage, [this, id, f = std::move(f)](vel::Event& e) {
        // An event aimed at another object leaves the listener in place.
        if (e.target() != this) return;
        off(*id);
        f();
    });
}

vel::Tween& Screen::tween(vel::DisplayObject& target, double seconds, vel::Ease ease) {
    return sched_.tween(seconds, ease).guard(target.lifeToken());
}

vel::TexturePtr Screen::tex(const std::string& key) const {
    // A region of one of the screen's own sheets comes from that sheet, even when a sheet another
    // screen keeps loaded holds a region of the same name.
    if (const MediaPlan* plan = mediaPlan())
        if (const PlanPicture* p = plan->picture(key); p && !p->sheet.empty())
            if (auto atlas = assets_.getTextureAtlas(p->sheet))
                if (auto own = atlas->texture(key)) return own;
    vel::TexturePtr t = assets_.textureOrPlaceholder(key);
    vel::Renderer* r = assets_.context().renderer;
    if (t && t->placeholder() && r)
        if (const MediaPlan* plan = mediaPlan())
            if (const PlanPicture* p = plan->picture(key)) {
                t = r->placeholder(p->size.x, p->size.y);
                t->setName(key);
            }
    return t;
}

std::shared_ptr<vel::Image> Screen::image(const std::string& key, float x, float y, bool touchable) const {
    auto img = vel::make<vel::Image>(tex(key));
    img->x = x;
    img->y = y;
    img->touchable = touchable;
    img->name = key;
    return img;
}

}  // namespace vellorin
