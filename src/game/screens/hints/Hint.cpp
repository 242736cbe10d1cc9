#include "screens/hints/Hint.hpp"

#include "Game.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/hud/ReadOut.hpp"

namespace vellorin {

namespace {
constexpr const char* kButton = "questionMake_v001a001";
constexpr const char* kPanel = "hint_bg_03a002";
constexpr const char* kTitle = "See Solution?";
constexpr float kSmallestFace = 12;
}  // namespace

// The room manager queues the two pictures with the other heads-up files (whether or not hints are on),
// so the layer's files are the manager's.
const MediaPlan Hint::plan = [] {
    MediaPlan p;
    p.name = "Hint";
    p.title = "Hints";
    p.files = GamePlayHandler::hintFiles();
    // A backing over the dimmed room: the hint, the title and the walkthrough are written on it, and
    // the room's own words beneath do not show through them.
    PlanPicture panel{kPanel, {0, 40}, {800, 400}, "", "hints"};
    panel.art = PlanArt::Blank;
    // The button stays fixed on the stage while hints are on: no room lays a label under it.
    PlanPicture button{kButton, {740, 310}, {56, 56}, "", "?"};
    button.keepClear = true;
    p.pictures = {button, panel};
    p.hotspots = {
        {"hit_hintTitle", "", {{266, 240}, {521, 240}, {521, 330}, {266, 330}}, kTitle},
    };
    return p;
}();
static const bool kHintPlan = PlanRegistry::add(Hint::plan);
static const bool kHintLayer = HudLayerRegistry::instance().add(
    "Hint", [](vel::AssetManager& a, Game& g) -> std::shared_ptr<vel::Container> { return vel::make<Hint>(a, g); });

void fitText(vel::TextField& field, const std::string& text, float size) {
    field.setText(text);
    field.setFontSize(size);
    const vel::Rect box = field.localBounds();
    while (field.fontSize() > kSmallestFace) {
        const vel::Rect used = field.textBounds();
        if (used.h <= box.h && used.w <= box.w) break;
        field.setFontSize(field.fontSize() - 1);
    }
}

Hint::Hint(vel::AssetManager& a, Game& g) : Screen(a, g) {
    name = "Hint";
    // The room manager has loaded the pictures already; finishing the queue builds at once then.
    whenAddedToStage([this] { loadQueue([this] { onLoadAssets(); }); });
}

void Hint::onLoadAssets() {
    if (HintButton) return;
    HintGenObj = std::make_unique<HintGenerator>(game());
    SolutionGenObj = std::make_unique<HintSolutionGenerator>(game());

    HintButton = image(kButton, 740, 310, true);
    HintButton->name = "HintButton";
    addChild(HintButton);

    HintDialogueSprite = vel::make<vel::Container>();
    HintDialogueSprite->name = "HintDialogueSprite";
    HintDialogueSprite->alpha = 0;
    CreateBg();
    dialogueBgImage = image(kPanel, 0, 40, false);
    dialogueBgImage->name = "dialogueBgImage";
    HintDialogueSprite->addChild(dialogueBgImage);

    auto field = [this](float x, float y, float w, float h, float size, const char* fieldName) {
        auto f = vel::make<vel::TextField>(w, h, "", "Arial", size, kYellow);
        f->name = fieldName;
        f->x = x;
        f->y = y;
        f->touchable = false;
        f->setAlign(vel::TextHAlign::Center, vel::TextVAlign::Center);
        HintDialogueSprite->addChild(f);
        return f;
    };
    HintText = field(80, 100, 638, 130, kHintSize, "HintText");
    HintTitle = field(270, 240, 250, 100, kHintSize, "HintTitle");
    HintTitle->setText(kTitle);
    SolutionText = field(72, 85, 638, 260, kSolutionSize, "SolutionText");
    SolutionText->visible = false;
    CreateHintTitleHit();

    on(vel::EventType::Touch, [this](vel::Event& e) { OnClickHandler(e); });
}

void Hint::CreateBg() {
    bg = vel::make<vel::Quad>(800.0f, 512.0f, 0x000000);
    bg->name = "hintBackdrop";
    bg->alpha = 0.5f;
    HintDialogueSprite->addChild(bg);
}

void Hint::CreateHintTitleHit() {
    hit_hintTitle = vel::make<vel::Polygon>(plan.hotspot("hit_hintTitle")->outline);
    hit_hintTitle->name = "hit_hintTitle";
    hit_hintTitle->alpha = 0;
    hit_hintTitle->touchable = false;
    HintDialogueSprite->addChild(hit_hintTitle);
}

void Hint::OnClickHandler(vel::Event& e) {
    const vel::Touch* t = e.touch();
    if (!t) return;
    e.stopPropagation();  // the layer consumes what it handles
    if (t->phase != vel::TouchPhase::Began || animating) return;
    if (!toggled) {
        if (t->target == HintButton.get()) openPanel();
        return;
    }
    if (!solutionShown() && hit_hintTitle->containsGlobal(t->global)) showSolution();
    else closePanel();
}

void Hint::openPanel() {
    SolutionText->setText("");
    if (auto* manager = game().screenGamePlayHandler.get(); manager && manager->ReadOutObj) manager->ReadOutObj->HideReadOut();
    toggled = true;
    animating = true;
    fitText(*HintText, HintGenObj->GetHint(), kHintSize);
    HintText->visible = true;
    HintTitle->visible = true;
    SolutionText->visible = false;
    HintDialogueSprite->alpha = 0;
    addChild(HintDialogueSprite);  // on top of the layer
    tween(*HintDialogueSprite, kFade).animate(HintDialogueSprite->propAlpha(), 1.0f).onComplete([this] { animating = false; });
}

void Hint::showSolution() {
    fitText(*SolutionText, SolutionGenObj->GetSolution(), kSolutionSize);
    HintText->visible = false;
    HintTitle->visible = false;
    SolutionText->visible = true;
}

void Hint::closePanel() {
    toggled = false;
    animating = true;
    tween(*HintDialogueSprite, kFade).animate(HintDialogueSprite->propAlpha(), 0.0f).onComplete([this] {
        removeChild(HintDialogueSprite.get());
        animating = false;
    });
}

}  // namespace vellorin
