#pragma once
// The narration bar: waits above the stage, slides down to show one line, holds it 3.25 s and
// slides back up. A touch on the shown bar clears it.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Polygon.hpp"
#include "engine/display/TextField.hpp"
#include "screens/Screen.hpp"

namespace vellorin {

class ReadOut : public vel::Container {
public:
    static constexpr float kHiddenY = -113;
    static constexpr double kSlide = 0.25, kHold = 3.25;

    explicit ReadOut(vel::AssetManager& assets);
    ~ReadOut() override;

    void ToggleReadOut(const std::string& ReadText = {});
    void HideReadOut();

    // For tests and tools: whether the bar counts as shown, and the line it carries.
    bool shown() const { return Toggle; }
    std::string text() const { return textBlock ? textBlock->text() : std::string{}; }
    float barY() const { return containerSprite ? containerSprite->y : kHiddenY; }

private:
    void build();
    void CreateContainerHit();
    vel::TaskId slide(float toY, std::function<void()> done = {});
    void onTouch(vel::Event& e);

    vel::AssetManager& assets;
    vel::Scheduler sched_;
    std::shared_ptr<vel::Container> containerSprite;
    std::shared_ptr<vel::Image> bg;
    std::shared_ptr<vel::TextField> textBlock;
    std::shared_ptr<vel::Polygon> hit_container;
    bool Toggle = false;
    vel::TaskId ToggleTween = 0;
    vel::TaskId delayedCall = 0;
    // Counts lines and hides: a slide-out that ends a replaced line may only clear the bar when no
    // newer line or hide came meanwhile.
    unsigned generation_ = 0;
};

}  // namespace vellorin
