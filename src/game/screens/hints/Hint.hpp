#pragma once
// The hint layer: a question-mark button at the right edge during play. A touch on it opens a panel over
// the whole stage with the hint for the first unfinished milestone, worded for the current room; a touch
// on the panel's title "See Solution?" shows the milestone's full walkthrough instead; any other touch
// closes the panel. The room manager builds the layer only when the hints switch is on as play begins.
#include <memory>

#include "engine/display/Image.hpp"
#include "engine/display/Polygon.hpp"
#include "engine/display/TextField.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/Screen.hpp"
#include "screens/hints/HintGenerator.hpp"

namespace vellorin {

class Hint : public Screen {
public:
    static const MediaPlan plan;
    static constexpr double kFade = 0.5;
    static constexpr float kHintSize = 28, kSolutionSize = 24;
    static constexpr std::uint32_t kYellow = 0xFFFF00;

    Hint(vel::AssetManager& assets, Game& game);

    // For tests and tools: the panel is open (or fading), and what it shows.
    bool panelShown() const { return HintDialogueSprite && HintDialogueSprite->parent() == this; }
    bool solutionShown() const { return SolutionText && SolutionText->visible; }
    std::string hintText() const { return HintText ? HintText->text() : std::string(); }
    std::string solutionText() const { return SolutionText ? SolutionText->text() : std::string(); }
    bool busy() const { return animating; }
    const vel::TextField* solutionField() const { return SolutionText.get(); }
    const vel::TextField* hintField() const { return HintText.get(); }

protected:
    const MediaPlan* mediaPlan() const override { return &plan; }

private:
    void onLoadAssets();
    void CreateBg();
    void CreateHintTitleHit();
    void OnClickHandler(vel::Event& e);
    void openPanel();
    void showSolution();
    void closePanel();

    std::unique_ptr<HintGenerator> HintGenObj;
    std::unique_ptr<HintSolutionGenerator> SolutionGenObj;
    std::shared_ptr<vel::Image> HintButton;
    std::shared_ptr<vel::Container> HintDialogueSprite;
    std::shared_ptr<vel::Quad> bg;
    std::shared_ptr<vel::Image> dialogueBgImage;
    std::shared_ptr<vel::TextField> HintText, HintTitle, SolutionText;
    std::shared_ptr<vel::Polygon> hit_hintTitle;
    bool toggled = false;
    bool animating = false;
};

// Puts `text` in `field` at `size`, shrinking the face a point at a time until the wrapped lines fit the
// field's box (down to a floor, where the lines still wrap within the width).
void fitText(vel::TextField& field, const std::string& text, float size);

}  // namespace vellorin
