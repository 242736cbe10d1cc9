// The script's `item` command: a refusal says why the item could not be tapped, not just "not held".
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "HeadlessGame.hpp"
#include "../shell/HostileFixture.hpp"
#include "ScriptCommands.hpp"
#include "engine/display/DisplayObject.hpp"

namespace vellorin {
namespace {

// A declared game resumed in the raft with two items in the bag.
struct InTheRaft {
    test::TempTree tree{"item"};
    testkit::HeadlessGame game{{tree.path() / "data", testkit::defaultMedia(), {800, 512}}};
    std::ostringstream out;
    testkit::ScriptRunner runner{game, out};
    InTheRaft() {
        for (const char* line : {"seed items item_Ladder item_Flint", "seed CurrentRoomClass \"Raft\"", "launch", "wait 8.5",
                                 "tap 400 256", "wait 8", "tap 200 100", "wait 6"})
            runner.line(line);
    }
    std::string refusal(const std::string& line) {
        try {
            runner.line(line);
        } catch (const testkit::ScriptFailure& f) {
            return f.line;
        }
        return {};
    }
};

TEST(ScriptItem, TapsAHeldItemAndRefusesOneNotHeld) {
    InTheRaft s;
    ASSERT_NE(s.game.room(), nullptr);
    EXPECT_EQ(s.refusal("item item_Flint"), "");
    EXPECT_EQ(s.refusal("item item_Handle"), "item: \"item_Handle\" is not held");
}

TEST(ScriptItem, SaysWhatLiesOverTheBarWhenTheInGameMenuIsLeaving) {
    InTheRaft s;
    const vel::DisplayObject* menu = s.game.find("menuButton");
    ASSERT_NE(menu, nullptr);
    const vel::Rect b = menu->boundsIn(nullptr);
    s.game.tap({b.x + b.w / 2, b.y + b.h / 2});  // the menu button: play fades out to the main menu
    s.game.wait(0.1);
    const std::string why = s.refusal("item item_Flint");
    EXPECT_NE(why.find("item: \"item_Flint\" is held but cannot be tapped"), std::string::npos) << why;
    EXPECT_NE(why.find("black fade"), std::string::npos) << why;
}

}  // namespace
}  // namespace vellorin
