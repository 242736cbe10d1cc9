#include "screens/hud/ReadOut.hpp"


namespace vellorin {

// The bar's slides and holds run on the loaders' clock, which no room can purge; they die with the bar.
ReadOut::ReadOut(vel::AssetManager& a) : assets(a), sched_(*a.context().scheduler) {
    name = "ReadOut";
    auto id = std::make_shared<vel::ListenerId>();
    *id = on(vel::EventType::AddedToStage, [this, id](vel::Event& e) {
        if (e.target() != this) return;
        off(*id);
        build();
    });
}

ReadOut::~ReadOut() { sched_.cancel(); }

void ReadOut::build() {
    containerSprite = vel::make<vel::Container>();
    containerSprite->y = kHiddenY;
    addChild(containerSprite);
    bg = vel::make<vel::Image>(assets.textureOrPlaceholder("readOutBar_v003a001"));
    containerSprite->addChild(bg);
    textBlock = vel::make<vel::TextField>(638.0f, 95.0f, "", "Underwood Champion", 24.0f, 0x00FFFF);
    textBlock->name = "readOutText";
    textBlock->setAlign(vel::TextHAlign::Left, vel::TextVAlign::Top);
    textBlock->x = 16;
    textBlock->y = 16;
    containerSprite->addChild(textBlock);
    CreateContainerHit();
    on(vel::EventType::Touch, [this](vel::Event& e) { onTouch(e); });
}

void ReadOut::CreateContainerHit() {
    hit_container = vel::make<vel::Polygon>(std::vector<vel::Point>{{0, 0}, {650, 0}, {650, 90}, {0, 90}});
    hit_container->alpha = 0;
    hit_container->touchable = false;
    containerSprite->addChild(hit_container);
}

// One slide at a time: a new one starts from where the bar stands, and the one it replaces never
// completes (so a line hidden on its way in leaves no hold behind to cut off a later line).
vel::TaskId ReadOut::slide(float toY, std::function<void()> done) {
    if (ToggleTween) sched_.remove(ToggleTween);
    auto& t = sched_.tween(kSlide).animate(containerSprite->propY(), toY);
    if (done) t.onComplete(std::move(done));
    ToggleTween = t.id();
    return ToggleTween;
}

void ReadOut::ToggleReadOut(const std::string& ReadText) {
    if (!containerSprite) return;
    ++generation_;
    if (!Toggle) {
        Toggle = true;
        textBlock->setText(ReadText);
        slide(0, [this] {
            delayedCall = sched_.delayedCall(kHold, [this] {
                HideReadOut();
                delayedCall = 0;
            });
        });
        return;
    }
    sched_.remove(delayedCall);
    delayedCall = 0;
    textBlock->setText(ReadText);
    const unsigned gen = generation_;
    delayedCall = sched_.delayedCall(kHold, [this, gen] {
        slide(kHiddenY, [this, gen] {
            if (gen == generation_) Toggle = false;
        });
    });
}

void ReadOut::HideReadOut() {
    if (!Toggle || !containerSprite) return;
    ++generation_;
    sched_.remove(delayedCall);
    delayedCall = 0;
    Toggle = false;
    slide(kHiddenY);
}

void ReadOut::onTouch(vel::Event& e) {
    const vel::Touch* t = e.touch();
    if (!t) return;
    e.stopPropagation();  // the bar consumes what it handles
    if (t->phase != vel::TouchPhase::Began) return;
    if (hit_container->containsGlobal(t->global)) HideReadOut();
}

}  // namespace vellorin
