#pragma once
// What every screen and room has: the root object, the shared asset manager and a scheduler of its
// own. Everything a screen schedules dies with it; purging empties only this screen's scheduler.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Scheduler.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"

namespace vellorin {

class Game;
struct MediaPlan;

// A file a screen loads and the asset tag that marks it as held.
struct TaggedFile {
    std::string tag;
    std::string path;
};

class Screen : public vel::Container {
public:
    Screen(vel::AssetManager& assets, Game& game);
    ~Screen() override;

    Game& game() const { return game_; }
    vel::AssetManager& assets() const { return assets_; }
    vel::Scheduler& juggler() { return sched_; }

    // Queues each file whose tag is not set and sets its tag.
    void queueTagged(const std::vector<TaggedFile>& files);
    // Loads what is queued; `done` runs once everything is in (at once when nothing was queued), and
    // never after this screen is gone.
    void loadQueue(std::function<void()> done, std::function<void(double)> progress = {});
    // Clears the tags of `files` (after the screen removed what it loaded).
    void clearTags(const std::vector<TaggedFile>& files);

    // Runs `f` once, when the screen is first put on the stage.
    void whenAddedToStage(std::function<void()> f);

    // A tween on this screen's scheduler, dropped if `target` goes first.
    vel::Tween& tween(vel::DisplayObject& target, double seconds, vel::Ease ease = vel::Ease::Linear);
    vel::TaskId delayedCall(double seconds, std::function<void()> f) { return sched_.delayedCall(seconds, std::move(f)); }
    // Drops everything this screen has pending (and nothing of anybody else).
    void purge() { sched_.purge(); }

    // The picture `key`; a missing one stands in at the size the screen's plan gives it (so that a
    // layout survives missing art), else at the stand-in's own size.
    vel::TexturePtr tex(const std::string& key) const;
    std::shared_ptr<vel::Image> image(const std::string& key, float x = 0, float y = 0, bool touchable = false) const;

protected:
    // The table this screen draws from, when it has one.
    virtual const MediaPlan* mediaPlan() const { return nullptr; }
    void onDispose() override;

private:
    Game& game_;
    vel::AssetManager& assets_;
    vel::Scheduler sched_;
};

}  // namespace vellorin
