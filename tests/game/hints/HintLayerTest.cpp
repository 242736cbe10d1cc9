// The hint button and panel in play: there with the hints switch on as play begins and absent with it
// off, the hint on opening, the walkthrough on the title, the closing touch, and the fades that ignore
// touches.
#include <gtest/gtest.h>

#include "../shell/PlayFixture.hpp"
#include "HintStores.hpp"
#include "engine/store/LocalStore.hpp"
#include "screens/hints/Hint.hpp"
#include "screens/hud/Menu.hpp"
#include "screens/hud/ReadOut.hpp"

namespace vellorin::testing {
namespace {

constexpr vel::Point kButton{768, 338};
constexpr vel::Point kTitle{395, 285};
constexpr vel::Point kElsewhere{120, 460};

class HintPanel : public PlayFixture {
protected:
    // The hints switch as the options page leaves it, before launch.
    void hintsSwitch(std::optional<bool> on) {
        vel::LocalStore hintStore(dataDir, "Vellorin_Hint_Save");
        if (on) (*hintStore.data())["Enabled"] = vel::Value(*on);
        else hintStore.data()->erase("Enabled");
        hintStore.flush();
    }
    void startIn(const std::string& room, bool hintsOn = true) {
        if (game->running()) game->quit();
        hintsSwitch(hintsOn);
        play(room);
        game->wait(1.2);  // the fade in from black
    }
    Hint* layer() { return dynamic_cast<Hint*>(manager().HintObj.get()); }
    void open() {
        game->tap(kButton);
        game->wait(Hint::kFade + 0.05);
    }
};

TEST_F(HintPanel, TheButtonStandsBetweenTheInventoryAndTheMenuButtonWithTheSwitchOn) {
    startIn("Raft");
    ASSERT_NE(layer(), nullptr);
    const auto& kids = manager().children();
    auto index = [&](const vel::DisplayObject* o) { return manager().childIndex(o); };
    EXPECT_LT(index(manager().InventoryObj.get()), index(layer()));
    EXPECT_LT(index(layer()), index(manager().MenuButtonObj.get()));
    EXPECT_LT(index(manager().MenuButtonObj.get()), index(manager().ReadOutObj.get()));
    EXPECT_FALSE(kids.empty());
    auto* button = findIn(layer(), "HintButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->x, 740);
    EXPECT_EQ(button->y, 310);
    EXPECT_FALSE(layer()->panelShown());
}

TEST_F(HintPanel, ThereIsNoButtonWithTheSwitchOffOrNeverSet) {
    for (std::optional<bool> sw : {std::optional<bool>(false), std::optional<bool>()}) {
        if (game->running()) game->quit();
        hintsSwitch(sw);
        play("Raft");
        EXPECT_EQ(manager().HintObj, nullptr);
        EXPECT_EQ(game->find("HintButton"), nullptr);
    }
}

TEST_F(HintPanel, TheHintThenTheSolutionOnTheTitleThenAnyTouchCloses) {
    startIn("Raft");
    open();
    ASSERT_TRUE(layer()->panelShown());
    EXPECT_EQ(layer()->hintText(), "Open the box marked with a tool.");
    EXPECT_FALSE(layer()->solutionShown());
    EXPECT_TRUE(findIn(layer(), "HintTitle")->visible);

    game->tap(kTitle);
    EXPECT_TRUE(layer()->solutionShown());
    EXPECT_NE(layer()->solutionText().find("handle"), std::string::npos);
    EXPECT_FALSE(findIn(layer(), "HintText")->visible);
    EXPECT_FALSE(findIn(layer(), "HintTitle")->visible);

    game->tap(kTitle);  // the title area a second time closes
    EXPECT_TRUE(layer()->busy());
    game->wait(Hint::kFade + 0.05);
    EXPECT_FALSE(layer()->panelShown());
    EXPECT_FALSE(layer()->busy());
}

TEST_F(HintPanel, ATouchOutsideTheTitleClosesTheHintAndReachesNothingBeneath) {
    startIn("RaftBox");
    open();
    ASSERT_TRUE(layer()->panelShown()) << sceneName();
    auto before = game->store("game");
    game->tap({600, 370});  // the box's lid lies beneath, outside the title
    game->wait(Hint::kFade + 0.05);
    EXPECT_FALSE(layer()->panelShown());
    EXPECT_EQ(game->store("game").value("RaftBox", nlohmann::json()), before.value("RaftBox", nlohmann::json()));
}

TEST_F(HintPanel, TouchesDuringTheFadesAreIgnored) {
    startIn("Raft");
    game->tap(kButton);
    game->wait(0.1);
    game->tap(kTitle);  // the title cannot be touched before the panel has faded in
    EXPECT_FALSE(layer()->solutionShown());
    EXPECT_TRUE(layer()->panelShown());
    game->wait(Hint::kFade);
    game->tap(kElsewhere);
    game->wait(0.1);
    game->tap(kButton);  // still closing
    game->wait(Hint::kFade);
    EXPECT_FALSE(layer()->panelShown());
}

TEST_F(HintPanel, EveryOpeningAsksAfreshAndStartsWithTheHint) {
    startIn("Raft");
    open();
    game->tap(kTitle);
    game->tap(kElsewhere);
    game->wait(Hint::kFade + 0.05);
    // The raft's door opened meanwhile: the next opening gives the next milestone's hint.
    auto raft = std::make_shared<vel::ValueMap>();
    (*raft)["Door"] = vel::Value("open");
    game->game().SavedGame.SaveRoomData("Raft", raft);
    open();
    EXPECT_FALSE(layer()->solutionShown());
    EXPECT_EQ(layer()->solutionText(), "");
    EXPECT_NE(layer()->hintText(), "Open the box marked with a tool.");
    EXPECT_TRUE(findIn(layer(), "HintText")->visible);
}

TEST_F(HintPanel, OpeningSlidesTheNarrationBarAway) {
    startIn("Raft");
    manager().ReadOutObj->ToggleReadOut("A line.");
    game->wait(0.5);
    ASSERT_TRUE(manager().ReadOutObj->shown());
    open();
    EXPECT_FALSE(manager().ReadOutObj->shown());
}

TEST_F(HintPanel, ALongWalkthroughFitsThePanel) {
    // The number triangle's walkthrough is the longest.
    StoreBuilder progress;
    progress.doneThrough(63);
    for (const auto& [name, record] : *progress.store().map()) seed(name, record);
    startIn("TemplePascal");
    Hint* h = layer();
    ASSERT_NE(h, nullptr);
    open();
    game->tap(kTitle);
    ASSERT_TRUE(h->solutionShown());
    auto* field = const_cast<vel::TextField*>(h->solutionField());
    const vel::Rect used = field->textBounds();
    EXPECT_LE(used.h, field->localBounds().h);
    EXPECT_LE(used.w, field->localBounds().w);
}

}  // namespace
}  // namespace vellorin::testing
