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
        hit_corner = CreateHit("hit_corner");
        hit_underMenu = CreateHit("hit_underMenu");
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
        } else if (hits(hit_corner, p)) {
            taps.push_back("corner");
        }
    }
    std::string parentRoom() const override { return "TestRoomB"; }

private:
    std::shared_ptr<vel::Polygon> hit_first, hit_second, hit_door, hit_cut, hit_nowhere, hit_corner, hit_underMenu;
};

const MediaPlan TestRoomA::plan = [] {
    MediaPlan p;
    p.name = "TestRoomA";
    p.files = roomFiles("TestRoomA", "testRoomA", {"testRoomA_bg.jpg"});
    p.hotspots = {{"hit_first", "", {{100, 100}, {300, 100}, {300, 200}, {100, 200}}},
                  {"hit_second", "", {{200, 150}, {400, 150}, {400, 250}, {200, 250}}},
                  {"hit_door", "", {{500, 100}, {600, 100}, {600, 300}, {500, 300}}},
                  {"hit_cut", "", {{500, 350}, {600, 350}, {600, 450}, {500, 450}}},
                  {"hit_nowhere", "", {{100, 350}, {200, 350}, {200, 450}, {100, 450}}},
                  // Partly and wholly under the heads-up menu button in the lower right corner.
                  {"hit_corner", "", {{640, 440}, {800, 440}, {800, 512}, {640, 512}}},
                  {"hit_underMenu", "", {{740, 470}, {790, 470}, {790, 505}, {740, 505}}}};
    return p;
}();

class TestRoomB : public Room {
public:
    static const MediaPlan plan;
    TestRoomB(vel::AssetManager& a, Game& g) : Room(a, g, plan) {}

protected:
    // Its arrival writes a mark, as many rooms' do.
    void onLoadAssets() override {
        setBackground("testRoomB_bg");
        markSeen();
    }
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
    void setBusy(bool b) { Room::setBusy(b); }

protected:
    void onLoadAssets() override {
        setBackground("testRoomDrag_bg");
        hit_under = CreateHit("hit_under");
        hit_over = CreateHit("hit_over");
        addBackButton();
    }
    void TouchHandler(vel::Event& e) override { followTouch(e); }
    // Where the two overlap the later one takes the touch, but not in its left quarter, where
    // nothing does; right of x 400 the room does not say.
    const vel::Polygon* touchedAt(vel::Point p) const override {
        if (p.x >= 400) return nullptr;
        if (hit_over->containsGlobal(p)) return p.x < 250 ? nothingHere() : hit_over.get();
        return hit_under->containsGlobal(p) ? hit_under.get() : nothingHere();
    }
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
    std::shared_ptr<vel::Polygon> hit_under, hit_over;
};

const MediaPlan TestRoomDrag::plan = [] {
    MediaPlan p;
    p.name = "TestRoomDrag";
    p.files = roomFiles("TestRoomDrag", "testRoomDrag",
                        {"testRoomDrag_bg.jpg", "TestRoomDrag_Sprite.png", "TestRoomDrag_Sprite.xml"});
    p.hotspots = {{"hit_under", "", planBox({200, 200, 400, 100})}, {"hit_over", "", planBox({200, 200, 400, 100})}};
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

// The point the script driver taps for a hotspot is one a player could touch: not under a heads-up
// layer, where the touch would go to the layer instead.
TEST_F(RoomLife, AHotspotIsTappedWhereATouchReachesTheRoomAndNotAtAllWhenLayersCoverIt) {
    play("TestRoomA");
    game->wait(1);
    const auto corner = game->hotspotPoint("hit_corner");
    ASSERT_TRUE(corner);
    EXPECT_TRUE(game->reachesRoom(*corner));
    game->tap(*corner);
    EXPECT_EQ(roomA()->taps, (std::vector<std::string>{"corner"}));
    EXPECT_FALSE(game->hotspotPoint("hit_underMenu"));
    EXPECT_TRUE(game->hotspotLive("hit_underMenu"));
    EXPECT_FALSE(game->hotspotLive("hit_noSuchThing"));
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

TEST_F(RoomLife, TheOldRoomsPictureIsHeldHalfASecondThenFadesLinearlyOverASecond) {
    play("TestRoomA");
    game->wait(1);
    auto* old = roomA();
    // Frame 0, the tap's own frame, is the first 1/60 s of the cross-fade: the picture replaces the
    // room 30 frames in (frame 29) and is gone 60 frames later.
    game->tap(*game->hotspotPoint("hit_door"));
    auto* snapshot = dynamic_cast<vel::Image*>(game->find("crossFadeSnapshot"));
    ASSERT_TRUE(snapshot);
    const vel::TextureSource& pixels = *snapshot->texture()->source();
    // How strongly the old room shows: itself until its picture replaces it, then its picture.
    auto oldShows = [&] {
        if (!game->find("crossFadeSnapshot")) return 0.0f;
        return old->alpha > 0 ? old->alpha * (1 - snapshot->alpha) + snapshot->alpha : snapshot->alpha;
    };
    struct Sample {
        int frame;
        float shows;
    };
    const Sample samples[] = {{1, 1}, {15, 1}, {28, 1}, {29, 1}, {36, 0.883f}, {44, 0.75f}, {59, 0.5f},
                              {74, 0.25f}, {83, 0.1f}, {88, 1.0f / 60}, {89, 0}};
    int frame = 0;
    std::uint64_t taken = 0;
    for (const Sample& s : samples) {
        while (frame < s.frame) {
            game->frame();
            ++frame;
            if (frame == 28) {
                taken = pixels.version();
                EXPECT_EQ(old->alpha, 1.0f) << "the room itself still shows while its picture is taken";
            }
            if (frame == 29) { EXPECT_EQ(pixels.version(), taken) << "the picture is not drawn again as it is shown"; }
        }
        EXPECT_NEAR(oldShows(), s.shows, 0.005f) << "frame " << s.frame;
    }
    EXPECT_GT(taken, 1u) << "the old room was drawn into the snapshot the frame before it showed";
    EXPECT_EQ(manager().prevLoaded(), nullptr);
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

// What a resume rebuilds at each moment of a way out: the room the player sees (the one left until
// its picture is half faded, or until the black cut's turn), and the coming room's arrival whole or
// not at all: its mark reaches the device with its being the current room, never before.
struct LeavingMoment {
    const char* name;
    const char* hotspot;
    int frames;  // after the tap's own frame
    const char* resumesIn;
};

void PrintTo(const LeavingMoment& m, std::ostream* os) { *os << m.name; }

class ResumeDuringAWayOut : public RoomLife, public ::testing::WithParamInterface<LeavingMoment> {};

TEST_P(ResumeDuringAWayOut, RebuildsTheRoomOnScreenWithTheComingRoomsArrivalWholeOrNotAtAll) {
    const LeavingMoment& c = GetParam();
    play("TestRoomA");
    game->wait(1);
    game->tap(*game->hotspotPoint(c.hotspot));
    for (int i = 0; i < c.frames; ++i) game->frame();
    game->quit();
    game->launch();
    EXPECT_EQ(stored("CurrentRoomClass").asString(), c.resumesIn);
    const bool arrived = std::string(c.resumesIn) == "TestRoomB";
    EXPECT_EQ(vel::looseEquals(stored("TestRoomB").get("SeenIt"), vel::Value("Yes")), arrived);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ResumeDuringAWayOut,
    ::testing::Values(LeavingMoment{"CrossFadeAsTheNextRoomIsBuilt", "hit_door", 2, "TestRoomA"},
                      LeavingMoment{"CrossFadeAsThePictureReplacesTheRoom", "hit_door", 29, "TestRoomA"},
                      LeavingMoment{"CrossFadeJustBeforeHalfFaded", "hit_door", 58, "TestRoomA"},
                      LeavingMoment{"CrossFadeHalfFaded", "hit_door", 59, "TestRoomB"},
                      LeavingMoment{"CrossFadeOver", "hit_door", 95, "TestRoomB"},
                      LeavingMoment{"BlackCutDarkening", "hit_cut", 15, "TestRoomA"},
                      LeavingMoment{"BlackCutJustBeforeItsTurn", "hit_cut", 28, "TestRoomA"},
                      LeavingMoment{"BlackCutAtItsTurn", "hit_cut", 29, "TestRoomB"},
                      LeavingMoment{"BlackCutOver", "hit_cut", 70, "TestRoomB"}),
    [](const ::testing::TestParamInfo<LeavingMoment>& i) { return std::string(i.param.name); });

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

// A stored current room that is no play room of this build.
struct NotARoom {
    const char* name;
    vel::Value stored;
    std::string named;  // how the line names it
};
void PrintTo(const NotARoom& c, std::ostream* os) { *os << c.name; }

class StoredNonRoom : public RoomLife, public ::testing::WithParamInterface<NotARoom> {};

TEST_P(StoredNonRoom, StartsTheOpeningAsANewGameWouldWithOneShortLine) {
    const NotARoom c = GetParam();
    seed("CurrentRoomClass", c.stored);
    vel::LogCapture log;
    startPlay();
    settle();
    EXPECT_EQ(sceneName(), "IntroSequence");
    EXPECT_FALSE(manager().InventoryObj) << "the opening shows no heads-up layers";
    EXPECT_FALSE(manager().MenuButtonObj);
    ASSERT_EQ(log.count("the saved game names"), 1u);
    for (const auto& l : log.lines()) {
        if (l.find("the saved game names") == std::string::npos) continue;
        EXPECT_NE(l.find(c.named), std::string::npos) << l;
        EXPECT_LT(l.size(), 200u) << "a stored value is quoted, never echoed whole";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , StoredNonRoom,
    ::testing::Values(NotARoom{"NoSuchRoom", vel::Value("NoRoomOfThisName"), "\"NoRoomOfThisName\""},
                      NotARoom{"TheOpening", vel::Value("IntroSequence"), "\"IntroSequence\", which is not a room"},
                      NotARoom{"TheStorm", vel::Value("IntroSequencePartTwo"), "\"IntroSequencePartTwo\", which is not a room"},
                      NotARoom{"ANumber", vel::Value(42), "\"42"},
                      NotARoom{"AHugeName", vel::Value(std::string(1 << 20, 'R')), "(1048576 bytes)"},
                      NotARoom{"ANameWithANul", vel::Value(std::string("Raft\0Box", 8)), "\"Raft\\x00Box\""}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(RoomLife, AResumedStormStillEndsWithTheHeadsUpLayersAddedOnce) {
    seed("CurrentRoomClass", vel::Value("IntroSequencePartTwo"));
    startPlay();
    game->wait(10);  // the heads-up files, the cabin and the first page
    ASSERT_EQ(sceneName(), "IntroSequence");
    for (int page = 0; page < 4; ++page) {
        game->tap({400, 256});
        game->wait(1.2);
    }
    game->wait(17);  // to black, the storm, to black again, the raft
    ASSERT_EQ(sceneName(), "Raft");
    int inventories = 0, menus = 0, readOuts = 0;
    for (const auto& c : manager().children()) {
        inventories += dynamic_cast<Inventory*>(c.get()) != nullptr;
        menus += dynamic_cast<Menu*>(c.get()) != nullptr;
        readOuts += dynamic_cast<ReadOut*>(c.get()) != nullptr;
    }
    EXPECT_EQ(inventories, 1);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(readOuts, 1);
    manager().addInventory();  // once per play, whoever asks again
    EXPECT_EQ(manager().numChildren(), inventories + menus + readOuts + 1);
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

// What a tap reaches in a room that follows its touches is what the room says a touch beginning
// there takes; where it says nothing does, nothing; where it does not say, the order it laid them in.
TEST_F(RoomLife, ADragRoomSaysWhichHotspotATouchTakesOrThatNoneDoes) {
    play("TestRoomDrag");
    game->wait(1);
    auto* room = dynamic_cast<TestRoomDrag*>(scene());
    ASSERT_TRUE(room);
    EXPECT_EQ(room->hitAt({300, 250}), "hit_over");
    EXPECT_EQ(room->hitAt({220, 250}), "");
    EXPECT_EQ(room->hitAt({500, 250}), "hit_under");
    EXPECT_EQ(room->hitAt({100, 100}), "");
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
