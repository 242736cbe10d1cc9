// Touches: phases, the target fixed at the start, bubbling, and device pixels to stage points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/platform/Platform.hpp"

namespace vel {
namespace {

// One call of one listener. The target is a bare pointer kept to compare addresses, never
// followed.
struct Heard {
    std::string who;
    TouchPhase phase;
    Point at;
    DisplayObject* target;
};

// The door covers x 100 to 200 and y 0 to 200, the lamp x 500 to 550 and y 0 to 50. So (150, 20)
// hits the door, (520, 20) the lamp and (700, 500) neither.
struct TouchRouting : ::testing::Test {
    std::shared_ptr<Stage> stage = make<Stage>(800, 512);
    std::shared_ptr<Container> room = make<Container>();
    std::shared_ptr<Quad> door = make<Quad>(100, 200), lamp = make<Quad>(50, 50);
    std::vector<Heard> heard;

    void SetUp() override {
        stage->addChild(room);
        room->addChild(door);
        room->addChild(lamp);
        door->x = 100;
        lamp->x = 500;
        listen(*stage, "stage");
        listen(*room, "room");
        listen(*door, "door");
        listen(*lamp, "lamp");
    }
    void TearDown() override { releaseDeferred(); }
    // The listener keeps its own copy of who, as it runs long after listen has returned.
    // e.target() is the object the touch began on, which differs from the listening object o once
    // the event bubbles.
    void listen(DisplayObject& o, std::string who) {
        o.on(EventType::Touch, [this, who](Event& e) {
            const Touch* t = e.touch();
            ASSERT_NE(t, nullptr);
            heard.push_back({who, t->phase, t->global, e.target()});
        });
    }
    std::vector<std::string> who() const {
        std::vector<std::string> w;
        for (const auto& h : heard) w.push_back(h.who);
        return w;
    }
};

TEST_F(TouchRouting, PhasesArriveWithStagePointsAndBubbleUp) {
    stage->processTouch(1, TouchPhase::Began, {150, 20});
    ASSERT_EQ(who(), (std::vector<std::string>{"door", "room", "stage"}));
    for (const auto& h : heard) {
        EXPECT_EQ(h.phase, TouchPhase::Began);
        EXPECT_EQ(h.at, (Point{150, 20}));
        EXPECT_EQ(h.target, door.get());
    }
    heard.clear();
    stage->processTouch(1, TouchPhase::Moved, {160, 30});
    stage->processTouch(1, TouchPhase::Ended, {170, 40});
    // Two phases times three listeners: entries 0 to 2 are the move, 3 to 5 the end.
    ASSERT_EQ(heard.size(), 6u);
    EXPECT_EQ(heard[0].phase, TouchPhase::Moved);
    EXPECT_EQ(heard[0].at, (Point{160, 30}));
    EXPECT_EQ(heard[3].phase, TouchPhase::Ended);
    EXPECT_EQ(heard[3].at, (Point{170, 40}));
    EXPECT_EQ(stage->activeTouches(), 0);
}

// The object is looked up when the touch begins; later phases go to it and its parents, whatever
// lies under the finger by then.
TEST_F(TouchRouting, TheTargetStaysWhereTheTouchBegan) {
    stage->processTouch(1, TouchPhase::Began, {150, 20});
    heard.clear();
    stage->processTouch(1, TouchPhase::Moved, {520, 20});  // now over the lamp
    stage->processTouch(1, TouchPhase::Ended, {700, 500});  // now over nothing
    for (const auto& h : heard) EXPECT_EQ(h.target, door.get());
    const auto names = who();
    EXPECT_EQ(names.front(), "door");
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string("lamp")), 0);
}

// The room has two listeners here, the recording one from SetUp and this one. Stopping keeps the
// event from the stage, not from the room's own listeners.
TEST_F(TouchRouting, StopPropagationEndsTheBubbling) {
    room->on(EventType::Touch, [](Event& e) { e.stopPropagation(); });
    stage->processTouch(1, TouchPhase::Began, {520, 20});
    EXPECT_EQ(who(), (std::vector<std::string>{"lamp", "room"})) << "the room's other listeners still run";
}

TEST_F(TouchRouting, ATouchOnNothingGoesToTheStage) {
    stage->processTouch(3, TouchPhase::Began, {700, 500});
    ASSERT_EQ(who(), std::vector<std::string>{"stage"});
    EXPECT_EQ(heard[0].target, stage.get());
}

TEST_F(TouchRouting, TouchesAreKeptApartByTheirIds) {
    stage->processTouch(1, TouchPhase::Began, {150, 20});
    stage->processTouch(2, TouchPhase::Began, {520, 20});
    EXPECT_EQ(stage->activeTouches(), 2);
    heard.clear();
    // The touch ends over the door, but it began on the lamp, so the lamp hears it.
    stage->processTouch(2, TouchPhase::Ended, {150, 20});
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0].who, "lamp");
    heard.clear();
    stage->processTouch(7, TouchPhase::Moved, {150, 20});  // never began
    stage->processTouch(2, TouchPhase::Ended, {150, 20});  // already over
    EXPECT_TRUE(heard.empty());
}

// The parents to bubble to are those at the time of the event: with the door out of the tree,
// neither the room nor the stage hears the end. The fixture's shared_ptr keeps the door alive.
TEST_F(TouchRouting, ATargetRemovedMidTouchStillHearsTheRest) {
    stage->processTouch(1, TouchPhase::Began, {150, 20});
    door->removeFromParent();
    heard.clear();
    stage->processTouch(1, TouchPhase::Ended, {150, 20});
    EXPECT_EQ(who(), std::vector<std::string>{"door"});
}

// touchesOn picks a touch whose target is the object or something inside it, so one on the door
// counts for the room but not for the lamp beside it.
TEST_F(TouchRouting, TouchesOnPicksTheTouchesWithinAnObject) {
    std::vector<Touch> onRoom, onLamp;
    stage->on(EventType::Touch, [&](Event& e) {
        onRoom = e.touchesOn(room.get());
        onLamp = e.touchesOn(lamp.get());
    });
    stage->processTouch(1, TouchPhase::Began, {150, 20});
    EXPECT_EQ(onRoom.size(), 1u);
    EXPECT_TRUE(onLamp.empty());
}

// ---------------------------------------------------------------------------------------------
// Through the engine

// A device that reports touches in its own pixels, as a phone would.
class DevicePlatform : public Platform {
public:
    Renderer& renderer() override { return inner.renderer(); }
    audio::Device& audio() override { return inner.audio(); }
    Size screenSize() const override { return {1600, 1200}; }
    double wallClockMs() const override { return 0; }
    // Appends to out without clearing it, and empties pending so that an event is handed over
    // once.
    void poll(std::vector<PlatformEvent>& out) override {
        out.insert(out.end(), pending.begin(), pending.end());
        pending.clear();
    }
    void applyViewport(Rect, Size) override {}
    bool hasScreen() const override { return false; }

    HeadlessPlatform inner;
    std::vector<PlatformEvent> pending;
};

TEST(EngineTouch, DevicePixelsMapToStagePointsThroughTheViewport) {
    DevicePlatform device;
    Engine engine(device, "media");
    // The 800 by 512 stage drawn into a 1000 by 1024 part of the screen, from (300, 100): each axis
    // has its own scale.
    engine.setViewport({300, 100, 1000, 1024});
    auto q = make<Quad>(800, 512);
    engine.stage().addChild(q);
    std::vector<Point> got;
    q->on(EventType::Touch, [&](Event& e) { got.push_back(e.touch()->global); });
    // Across, the scale is 1000 / 800 = 1.25, and down it is 1024 / 512 = 2. The move to (800,
    // 612) thus gives ((800 - 300) / 1.25, (612 - 100) / 2) = (400, 256). The last point is the
    // stage's far corner, which the quad still hears about because the touch began on it.
    device.pending.push_back({PlatformEventKind::TouchBegan, 1, {300, 100}});
    device.pending.push_back({PlatformEventKind::TouchMoved, 1, {800, 612}});
    device.pending.push_back({PlatformEventKind::TouchEnded, 1, {1300, 1124}});
    engine.step();
    EXPECT_EQ(got, (std::vector<Point>{{0, 0}, {400, 256}, {800, 512}}));
}

TEST(EngineTouch, HeadlessTouchesArriveInStagePointsOnTheNextStep) {
    HeadlessPlatform platform;
    platform.setScreenSize({2048, 1536});
    Engine engine(platform, "media");
    auto q = make<Quad>(100, 100);
    q->x = 200;
    engine.stage().addChild(q);
    std::vector<TouchPhase> phases;
    q->on(EventType::Touch, [&](Event& e) {
        phases.push_back(e.touch()->phase);
        EXPECT_EQ(e.touch()->global, (Point{250, 50}));
    });
    // The headless platform takes stage points, so the 2048 by 1536 screen must not scale them.
    // They wait until step() polls, which is why no phase has arrived before it.
    platform.touch(PlatformEventKind::TouchBegan, 1, {250, 50});
    platform.touch(PlatformEventKind::TouchEnded, 1, {250, 50});
    EXPECT_TRUE(phases.empty());
    engine.step();
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

}  // namespace
}  // namespace vel
