// The room contract: entering, the touch rule, the two transitions, the record idioms, leaving.
#include <gtest/gtest.h>

#include "PlayFixture.hpp"
#include "engine/core/Log.hpp"
#include "engine/display/Polygon.hpp"
#include "screens/hud/GoBackButton.hpp"
#include "screens/hud/Menu.hpp"
#include "screens/hud/ReadOut.hpp"
#include "screens/ingamescreens/Room.hpp"
#include "screens/inventory/Inventory.hpp"

namespace vellorin {

// Two small rooms that exist only in these tests.
class TestRoomA : public Room {
public:
    static const MediaPlan plan;
    TestRoomA(vel::AssetManager& a, Game& g) : Room(a, g, plan) {}
    std::vector<std::string> taps;

protected:
    void onLoadAssets() override {
        setBackground("testRoomA_bg");
        hit_first = CreateHit("hit_first");
        hit_second = CreateHit("hit_second");
        hit_door = CreateHit("hit_door");
        hit_cut = CreateHit("hit_cut");
        hit_nowhere = CreateHit("hit_nowhere");
        addBackButton();
    }
    void onTap(vel::Point p) override {
        if (hits(hit_first, p)) {
            taps.push_back("first");
            save("First", "Yes");
        } else if (hits(hit_second, p)) {
            taps.push_back("second");
            save("Second", 2);
        } else if (hits(hit_door, p)) {
            FadeOut("TestRoomB", true);
        } else if (hits(hit_cut, p)) {
            FadeOut("TestRoomB", false);
        } else if (hits(hit_nowhere, p)) {
            taps.push_back("nowhere");
            FadeOut("NoSuchRoom", true);
        }
    }
    std::string parentRoom() const override { return "TestRoomB"; }

private:
    std::shared_ptr<vel::Polygon> hit_first, hit_second, hit_door, hit_cut, hit_nowhere;
};

const MediaPlan TestRoomA::plan = [] {
    MediaPlan p;
    p.name = "TestRoomA";
    p.files = roomFiles("TestRoomA", "testRoomA", {"testRoomA_bg.jpg"});
    p.hotspots = {{"hit_first", "", {{100, 100}, {300, 100}, {300, 200}, {100, 200}}},
                  {"hit_second", "", {{200, 150}, {400, 150}, {400, 250}, {200, 250}}},
                  {"hit_door", "", {{500, 100}, {600, 100}, {600, 300}, {500, 300}}},
                  {"hit_cut", "", {{500, 350}, {600, 350}, {600, 450}, {500, 450}}},
                  {"hit_nowhere", "", {{100, 350}, {200, 350}, {200, 450}, {100, 450}}}};
    return p;
}();

class TestRoomB : public Room {
public:
    static const MediaPlan plan;
    TestRoomB(vel::AssetManager& a, Game& g) : Room(a, g, plan) {}

protected:
    void onLoadAssets() override { setBackground("testRoomB_bg"); }
};

const MediaPlan TestRoomB::plan = [] {
    MediaPlan p;
    p.name = "TestRoomB";
    p.files = roomFiles("TestRoomB", "testRoomB", {"testRoomB_bg.jpg"});
    return p;
}();

// A room that follows its touches through their phases, as drag puzzles do, and keeps its sheet held.
class TestRoomDrag : public Room {
public:
    static const MediaPlan plan;
    TestRoomDrag(vel::AssetManager& a, Game& g) : Room(a, g, plan) {}
    std::vector<std::string> phases;
    void setBusy(bool b) { Animating = b; }

protected:
    void onLoadAssets() override {
        setBackground("testRoomDrag_bg");
        addBackButton();
    }
    void TouchHandler(vel::Event& e) override { followTouch(e); }
    void onTouchBegan(const vel::Touch& t) override {
        if (isBackTouch(t)) FadeOut("TestRoomB", true);
        else phases.push_back("began " + at(t.global));
    }
    void onTouchMoved(vel::Point p) override { phases.push_back("moved " + at(p)); }
    void onTouchEnded(vel::Point p) override { phases.push_back("ended " + at(p)); }
    bool keepsHeld(const std::string& key) const override { return key == "TestRoomDrag_Sprite"; }

private:
    static std::string at(vel::Point p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

const MediaPlan TestRoomDrag::plan = [] {
    MediaPlan p;
    p.name = "TestRoomDrag";
    p.files = roomFiles("TestRoomDrag", "testRoomDrag",
                        {"testRoomDrag_bg.jpg", "TestRoomDrag_Sprite.png", "TestRoomDrag_Sprite.xml"});
    return p;
}();

VELLORIN_SCENE(TestRoomA);
VELLORIN_SCENE(TestRoomB);
VELLORIN_SCENE(TestRoomDrag);

namespace {

using testing::PlayFixture;

class RoomLife : public PlayFixture {
protected:
    TestRoomA* roomA() { return dynamic_cast<TestRoomA*>(scene()); }
};

TEST_F(RoomLife, ResumeRebuildsTheStoredRoomUnderTheHeadsUpLayersAndFadesInFromBlack) {
    play("TestRoomA");
    ASSERT_EQ(sceneName(), "TestRoomA");
    auto& m = manager();
    // Order from the bottom: the room, the inventory, the menu button, the narration bar, the black.
    EXPECT_EQ(m.childIndex(scene()), 0);
    EXPECT_LT(m.childIndex(m.InventoryObj.get()), m.childIndex(m.MenuButtonObj.get()));
    EXPECT_LT(m.childIndex(m.MenuButtonObj.get()), m.childIndex(m.ReadOutObj.get()));
    ASSERT_EQ(m.BlackOutRect->parent(), &m);
    EXPECT_GT(m.BlackOutRect->alpha, 0.3f);
    game->wait(1.0);  // the fade from black lasts 1 s from the moment the room was built
    EXPECT_EQ(m.BlackOutRect->parent(), nullptr);
    EXPECT_EQ(stored("CurrentRoomClass").asString(), "TestRoomA");
    EXPECT_EQ(stored("CurrentRoomName").asString(), "TestRoomAObj");
}

TEST_F(RoomLife, OverlappingHotspotsAreDecidedByTheRoomsOrder) {
    play("TestRoomA");
    game->wait(1);
    game->tap({250, 175});  // inside both the first and the second outline
    game->tap({350, 225});  // only inside the second
    EXPECT_EQ(roomA()->taps, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RoomLife, OnlyTheEndOfATouchCountsAndTheBackButtonIsJudgedByWhereItBegan) {
    play("TestRoomA");
    game->wait(1);
    game->touchBegin({250, 175});
    game->frame();
    EXPECT_TRUE(roomA()->taps.empty());
    // Began on the room, ended over the back arrow: tested against the hotspots at its end point.
    const auto back = game->backButtonPoint();
    ASSERT_TRUE(back);
    game->touchEnd(*back);
    game->frame();
    EXPECT_EQ(sceneName(), "TestRoomA");
    // Began on the back arrow, ended elsewhere: the back action.
    game->touchBegin(*back);
    game->touchEnd({250, 175});
    game->frame();
    EXPECT_EQ(sceneName(), "TestRoomB");
    EXPECT_TRUE(roomA() == nullptr);
}

TEST_F(RoomLife, ACrossFadeShowsTheOldRoomHalfASecondThenFadesItsPictureOverASecond) {
    play("TestRoomA");
    game->wait(1);
    auto* old = roomA();
    game->tap(*game->hotspotPoint("hit_door"));
    auto& m = manager();
    EXPECT_EQ(sceneName(), "TestRoomB");
    EXPECT_EQ(m.prevLoaded(), old);
    EXPECT_EQ(m.childIndex(scene()), 0);
    EXPECT_EQ(m.childIndex(old), 2);  // the snapshot lies between the two
    // A tap on the room area during the transition reaches no room.
    game->tap({250, 175});
    EXPECT_TRUE(old->taps.empty());
    game->wait(0.5);
    EXPECT_EQ(old->alpha, 0.0f);  // replaced by its picture
    game->wait(1.05);
    EXPECT_EQ(m.prevLoaded(), nullptr);
    EXPECT_FALSE(game->find("crossFadeSnapshot"));
    EXPECT_FALSE(game->game().CheckAsset("testRoomA_01"));
    EXPECT_EQ(stored("CurrentRoomClass").asString(), "TestRoomB");
}

TEST_F(RoomLife, ABlackCutIsFullyBlackAtItsTurnAndTheOldRoomNeverShowsAgain) {
    play("TestRoomA");
    game->wait(1);
    game->tap(*game->hotspotPoint("hit_cut"));
    auto& m = manager();
    game->wait(0.5 - 1.0 / 60);
    EXPECT_EQ(m.BlackOutRect->parent(), &m);
    EXPECT_FLOAT_EQ(m.BlackOutRect->alpha, 1.0f);
    EXPECT_EQ(m.prevLoaded(), nullptr);  // the old room's Exit ran at full black
    game->wait(0.5);
    EXPECT_EQ(m.BlackOutRect->parent(), nullptr);
    EXPECT_EQ(sceneName(), "TestRoomB");
}

TEST_F(RoomLife, ALinkToARoomNotInTheBuildLeavesTheRoomLiveWithOneLine) {
    play("TestRoomA");
    game->wait(1);
    vel::LogCapture log;
    game->tap(*game->hotspotPoint("hit_nowhere"));
    EXPECT_TRUE(log.contains("NoSuchRoom"));
    EXPECT_EQ(sceneName(), "TestRoomA");
    game->tap({250, 175});
    EXPECT_EQ(roomA()->taps, (std::vector<std::string>{"nowhere", "first"}));
}

TEST_F(RoomLife, RecordKeysWrittenOneAfterTheOtherBothSurviveARestart) {
    play("TestRoomA");
    game->wait(1);
    game->tap({250, 175});
    game->tap({350, 225});
    game->quit();
    game->launch();
    auto r = game->game().SavedGame.record("TestRoomA");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->at("First").asString(), "Yes");
    EXPECT_EQ(r->at("Second").asNumber(), 2);
}

TEST_F(RoomLife, AStoredRoomNameThatNamesNoRoomStartsTheOpeningWithOneLine) {
    vel::LogCapture log;
    play("NoRoomOfThisName");
    EXPECT_TRUE(log.contains("NoRoomOfThisName"));
    EXPECT_EQ(sceneName(), "IntroSequence");
    EXPECT_FALSE(manager().InventoryObj);
}

TEST_F(RoomLife, RoomsThatAreOnScreenWhenPlayIsLeftKeepTheirFilesForTheNextVisit) {
    play("TestRoomA");
    game->wait(1);
    EXPECT_TRUE(game->game().CheckAsset("testRoomA_01"));
    manager().UnloadScene(true);  // what leaving by the menu button does to the room on screen
    EXPECT_TRUE(game->game().CheckAsset("testRoomA_01"));
    EXPECT_TRUE(manager().LoadScene("TestRoomA"));
    game->frame();
    EXPECT_EQ(game->game().assets->queued(), 0u);
}

TEST_F(RoomLife, ADragRoomSeesItsTouchBeginMoveAndEndButNothingWhileBusy) {
    play("TestRoomDrag");
    game->wait(1);
    auto* room = dynamic_cast<TestRoomDrag*>(scene());
    ASSERT_TRUE(room);
    game->drag({100, 100}, {300, 100}, 2);
    EXPECT_EQ(room->phases, (std::vector<std::string>{"began 100,100", "moved 200,100", "moved 300,100", "ended 300,100"}));
    room->phases.clear();
    room->setBusy(true);
    game->drag({100, 100}, {300, 100}, 2);
    EXPECT_TRUE(room->phases.empty());
    room->setBusy(false);
    // The back arrow acts as the touch begins.
    const auto back = game->backButtonPoint();
    ASSERT_TRUE(back);
    game->touchBegin(*back);
    game->frame();
    EXPECT_EQ(sceneName(), "TestRoomB");
}

TEST_F(RoomLife, AHeldSheetStaysLoadedAndTaggedAfterTheRoomIsLeftTheRestIsReleased) {
    play("TestRoomDrag");
    game->wait(1);
    game->touchBegin(*game->backButtonPoint());
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "TestRoomB");
    EXPECT_FALSE(game->game().CheckAsset("testRoomDrag_01"));
    EXPECT_TRUE(game->game().CheckAsset("testRoomDrag_02"));
    EXPECT_TRUE(game->game().CheckAsset("testRoomDrag_03"));
    EXPECT_TRUE(game->game().assets->getTexture("TestRoomDrag_Sprite"));
    EXPECT_FALSE(game->game().assets->getTexture("testRoomDrag_bg"));
}

}  // namespace
}  // namespace vellorin
