// The display tree: transforms, sizes, parenting, disposal and stage events.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"

namespace vel {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Compares within 1e-3, because float sines and cosines of angles such as kPi / 2 are not exact.
void expectPoint(Point got, Point want, const char* what = "") {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

// ---------------------------------------------------------------------------------------------
// Transforms

TEST(Transform, PlacesPivotsRotatesAndScales) {
    // Each expected point is (local - pivot), scaled, rotated, then moved by (x, y). With no pivot
    // yet, (10, 20) simply becomes (210, 120).
    auto q = make<Quad>(100, 50);
    q->x = 200;
    q->y = 100;
    expectPoint(q->localToGlobal({10, 20}), {210, 120}, "moved");

    q->pivotX = 50;
    q->pivotY = 25;
    expectPoint(q->localToGlobal({50, 25}), {200, 100}, "the pivot sits at x, y");

    q->rotation = kPi / 2;  // clockwise on screen: +x turns into +y
    // (60, 25) lies (10, 0) from the pivot; a quarter turn makes that (0, 10), and adding (200,
    // 100) gives (200, 110).
    expectPoint(q->localToGlobal({60, 25}), {200, 110}, "rotated about the pivot");

    q->rotation = 0;
    q->scaleX = 2;
    q->scaleY = 3;
    // (60, 35) lies (10, 10) from the pivot, which scales to (20, 30) and lands on (220, 130).
    expectPoint(q->localToGlobal({60, 35}), {220, 130}, "scaled about the pivot");
}

TEST(Transform, TurningPointsStayPutAndAnglesWrapWithinAHalfTurn) {
    constexpr double pi = std::numbers::pi;
    // A wheel turned about the point (402, 402) of its picture, placed at (432, 251).
    auto wheel = make<Quad>(804, 804);
    wheel->pivotX = wheel->pivotY = 402;
    wheel->x = 432;
    wheel->y = 251;
    // The pivot's offset from itself is zero, so no angle can move it; any drift would mean the
    // rotation is applied about another point.
    for (double deg : {0.0, 69.25, -138.5, 180.0}) {
        wheel->rotation = static_cast<float>(wrapAngle(deg * pi / 180));
        expectPoint(wheel->localToGlobal({402, 402}), {432, 251}, "the turning point");
    }
    wheel->rotation = static_cast<float>(wrapAngle(pi / 2));
    // The rim point lies (-402, 0) from the pivot. A clockwise quarter turn makes that (0, -402),
    // and y grows downwards, so it ends above the centre.
    expectPoint(wheel->localToGlobal({0, 402}), {432, 251 - 402}, "the left rim turned clockwise goes up");

    // Both ends of the range are kept, so pi and -pi are not folded into each other. Beyond them
    // whole turns are added or taken off: 181 degrees becomes -179, and -7.5 pi plus four turns is
    // 0.5 pi. NaN gives 0, which keeps it out of a rotation.
    EXPECT_DOUBLE_EQ(wrapAngle(pi), pi);
    EXPECT_DOUBLE_EQ(wrapAngle(-pi), -pi);
    EXPECT_NEAR(wrapAngle(181 * pi / 180), -179 * pi / 180, 1e-12);
    EXPECT_NEAR(wrapAngle(-181 * pi / 180), 179 * pi / 180, 1e-12);
    EXPECT_NEAR(wrapAngle(5 * pi), pi, 1e-12);
    EXPECT_NEAR(wrapAngle(-7.5 * pi), 0.5 * pi, 1e-12);
    EXPECT_EQ(wrapAngle(std::nan("")), 0);
}

TEST(Transform, NestsAndInvertsThroughContainers) {
    auto stage = make<Stage>(800, 512);
    auto outer = make<Container>();
    auto inner = make<Container>();
    auto leaf = make<Quad>(10, 10);
    stage->addChild(outer);
    outer->addChild(inner);
    inner->addChild(leaf);
    outer->x = 100;
    outer->scaleX = outer->scaleY = 2;
    inner->y = 50;
    inner->rotation = kPi;
    leaf->x = 5;
    // From the inside out: (0, 0) moves to (5, 0) in inner, the half turn makes it (-5, 0), and y
    // 50 gives (-5, 50). Outer doubles that to (-10, 100) and adds 100 to x, giving (90, 100).
    expectPoint(leaf->localToGlobal({0, 0}), {90, 100});
    for (Point p : {Point{0, 0}, Point{3, -7}, Point{400, 250}})
        expectPoint(leaf->localToGlobal(leaf->globalToLocal(p)), p, "round trip");
}

// ---------------------------------------------------------------------------------------------
// Sizes

TEST(Size, FollowsScaleAndRotationAndStretchesWhenSet) {
    auto q = make<Quad>(100, 50);
    EXPECT_FLOAT_EQ(q->width(), 100);
    EXPECT_FLOAT_EQ(q->height(), 50);
    q->scaleX = 2;
    EXPECT_FLOAT_EQ(q->width(), 200);
    // Width and height measure the upright box around the turned quad: 200 by 50 after scaling
    // becomes 50 by 200.
    q->rotation = kPi / 2;
    EXPECT_NEAR(q->width(), 50, 1e-3);
    EXPECT_NEAR(q->height(), 200, 1e-3);

    auto r = make<Quad>(100, 50);
    // Setting a size works by changing the scale: 300 / 100 gives 3 and 25 / 50 gives 0.5.
    r->setWidth(300);
    r->setHeight(25);
    EXPECT_FLOAT_EQ(r->scaleX, 3);
    EXPECT_FLOAT_EQ(r->scaleY, 0.5f);
    EXPECT_FLOAT_EQ(r->width(), 300);
    EXPECT_FLOAT_EQ(r->height(), 25);
}

TEST(Size, OfAContainerCoversItsChildren) {
    auto c = make<Container>();
    auto a = make<Quad>(10, 10);
    auto b = make<Quad>(20, 5);
    a->x = -10;
    b->x = 30;
    b->y = 40;
    c->addChild(a);
    c->addChild(b);
    // The first quad spans x -10 to 0 and y 0 to 10, the second x 30 to 50 and y 40 to 45. Their
    // union starts at (-10, 0) and is 60 by 45, so a width of 120 needs a scale of 2.
    EXPECT_EQ(c->localBounds(), (Rect{-10, 0, 60, 45}));
    c->setWidth(120);
    EXPECT_FLOAT_EQ(c->scaleX, 2);
    EXPECT_FLOAT_EQ(c->width(), 120);
}

// ---------------------------------------------------------------------------------------------
// Parenting

struct Tree : ::testing::Test {
    // Three named children under one root, held by the fixture as well as by the parent, so a test
    // can still inspect a child after removing it.
    std::shared_ptr<Container> root = make<Container>();
    std::shared_ptr<Quad> a = make<Quad>(1, 1), b = make<Quad>(1, 1), c = make<Quad>(1, 1);
    void SetUp() override {
        a->name = "a";
        b->name = "b";
        c->name = "c";
        root->addChild(a);
        root->addChild(b);
        root->addChild(c);
    }
    // Spells the children's names from the bottom of the stack to the top, so one string
    // comparison checks both membership and order.
    std::string order() const {
        std::string s;
        for (const auto& ch : root->children()) s += ch->name;
        return s;
    }
    // Objects let go of during a test may still be held for the end of a frame; releasing them
    // here keeps them from lingering into the next test.
    void TearDown() override { releaseDeferred(); }
};

TEST_F(Tree, AddsAtTheTopOrAtAnIndex) {
    EXPECT_EQ(order(), "abc");
    auto d = make<Quad>(1, 1);
    d->name = "d";
    root->addChildAt(d, 1);
    EXPECT_EQ(order(), "adbc");
    EXPECT_EQ(d->parent(), root.get());
    auto e = make<Quad>(1, 1);
    e->name = "e";
    root->addChildAt(e, 99);  // past the end: on top
    EXPECT_EQ(order(), "adbce");
}

// Adding a present child first takes it out of its old place, so the count stays 3 and no child
// appears twice.
TEST_F(Tree, AddingAChildAgainMovesIt) {
    root->addChild(a);
    EXPECT_EQ(order(), "bca");
    root->addChildAt(a, 0);
    EXPECT_EQ(order(), "abc");
    EXPECT_EQ(root->numChildren(), 3);
}

// A child has one parent at a time: adding it elsewhere must update the old parent's list, the new
// one's, and the child's own parent pointer.
TEST_F(Tree, AddingAChildOfAnotherParentTakesItAway) {
    auto other = make<Container>();
    other->addChild(b);
    EXPECT_EQ(order(), "ac");
    EXPECT_EQ(b->parent(), other.get());
    EXPECT_EQ(other->numChildren(), 1);
}

// Each refused removal returns null, whether given another parent's child, a null pointer or an
// index past the end. The stranger must also stay with its own parent.
TEST_F(Tree, RemovingANonChildChangesNothing) {
    auto stranger = make<Quad>(1, 1);
    auto other = make<Container>();
    other->addChild(stranger);
    EXPECT_EQ(root->removeChild(stranger.get()), nullptr);
    EXPECT_EQ(root->removeChild(nullptr), nullptr);
    EXPECT_EQ(root->removeChildAt(7), nullptr);
    EXPECT_EQ(order(), "abc");
    EXPECT_EQ(stranger->parent(), other.get());
}

TEST_F(Tree, RemovesAndFindsChildren) {
    EXPECT_EQ(root->childIndex(c.get()), 2);
    EXPECT_EQ(root->childByName("b"), b.get());
    EXPECT_EQ(root->childByName("z"), nullptr);
    root->setChildIndex(c.get(), 0);
    EXPECT_EQ(order(), "cab");
    // Removal hands back the owning pointer, so a caller may keep the child; the removed object
    // then has no parent, and looking up its index gives -1.
    EXPECT_EQ(root->removeChild(a.get()).get(), a.get());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(root->childIndex(a.get()), -1);
    b->removeFromParent();
    EXPECT_EQ(order(), "c");
    EXPECT_TRUE(root->contains(c.get()));
    EXPECT_FALSE(root->contains(a.get()));
}

TEST_F(Tree, RefusesToPutAContainerInsideItself) {
    auto inner = make<Container>();
    root->addChild(inner);
    // Must exist before the attempts, because it gathers their log lines: one for each of the two
    // refusals. The first would close a loop through inner, the second would make root its own
    // parent.
    LogCapture log;
    EXPECT_EQ(inner->addChild(root), nullptr);
    EXPECT_EQ(root->addChild(root), nullptr);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(inner->parent(), root.get());
    EXPECT_EQ(inner->numChildren(), 0);
}

TEST_F(Tree, DisposingASubtreeDisposesAndDetachesEverything) {
    auto sub = make<Container>();
    auto leaf = make<Quad>(1, 1);
    sub->addChild(leaf);
    root->addChild(sub);
    int heard = 0;
    leaf->on(EventType::Complete, [&](Event&) { ++heard; });
    // Goes further than removal: the whole subtree is marked disposed and each link in it is cut,
    // while root's other children are untouched. The local pointers keep both objects alive for
    // the checks.
    sub->dispose();
    EXPECT_TRUE(sub->disposed());
    EXPECT_TRUE(leaf->disposed());
    EXPECT_EQ(sub->parent(), nullptr);
    EXPECT_EQ(leaf->parent(), nullptr);
    EXPECT_EQ(sub->numChildren(), 0);
    EXPECT_EQ(order(), "abc");
    Event e(EventType::Complete, leaf.get());
    // Dispatches straight to the leaf, so a zero count shows that its listener is gone and not
    // merely that the event could not reach it.
    leaf->dispatchHere(e);
    EXPECT_EQ(heard, 0) << "a disposed object keeps no listeners";
}

TEST_F(Tree, ObjectRemovedInItsOwnCallbackLivesUntilTheEndOfTheFrame) {
    std::weak_ptr<DisplayObject> weak = b;
    DisplayObject* raw = b.get();
    // Together with the weak pointer, which does not keep the object alive, this leaves root as
    // the one owner. Disposing then drops the last ordinary reference while the object's own
    // listener is still running.
    b.reset();  // the parent is the only holder now
    bool sawItselfAfterwards = false;
    raw->on(EventType::Complete, [&](Event& e) {
        e.currentTarget()->dispose();
        // Reads the object after its disposal; this is valid only because its release is put off
        // until releaseDeferred runs.
        sawItselfAfterwards = e.currentTarget()->disposed() && e.currentTarget()->name == "b";
    });
    Event e(EventType::Complete, raw);
    raw->dispatchHere(e);
    EXPECT_TRUE(sawItselfAfterwards);
    EXPECT_EQ(order(), "ac");
    EXPECT_FALSE(weak.expired()) << "freed before the end of the frame";
    releaseDeferred();
    EXPECT_TRUE(weak.expired());
}

// Joining a parent that is itself off the stage sends nothing. Moving sub from there to the stage
// sends only the added events, and in both directions a parent hears before its child.
TEST(StageEvents, ReachTheWholeSubtreeWhenItJoinsOrLeavesTheStage) {
    auto stage = make<Stage>(800, 512);
    auto sub = make<Container>();
    auto leaf = make<Quad>(1, 1);
    sub->addChild(leaf);
    std::vector<std::string> heard;
    sub->on(EventType::AddedToStage, [&](Event&) { heard.push_back("sub+"); });
    leaf->on(EventType::AddedToStage, [&](Event&) { heard.push_back("leaf+"); });
    sub->on(EventType::RemovedFromStage, [&](Event&) { heard.push_back("sub-"); });
    leaf->on(EventType::RemovedFromStage, [&](Event&) { heard.push_back("leaf-"); });
    auto offStage = make<Container>();
    offStage->addChild(sub);
    EXPECT_TRUE(heard.empty()) << "not on the stage yet";
    stage->addChild(sub);
    EXPECT_TRUE(leaf->onStage());
    sub->removeFromParent();
    EXPECT_FALSE(leaf->onStage());
    EXPECT_EQ(heard, (std::vector<std::string>{"sub+", "leaf+", "sub-", "leaf-"}));
    releaseDeferred();
}

TEST(Listeners, RunInOrderAndMayBeRemovedWhileRunning) {
    auto q = make<Quad>(1, 1);
    std::vector<int> ran;
    // Declared ahead because the first listener captures it by reference; the id is filled in
    // before any event is dispatched.
    ListenerId second = 0;
    q->on(EventType::Complete, [&](Event&) {
        ran.push_back(1);
        q->off(second);
    });
    second = q->on(EventType::Complete, [&](Event&) { ran.push_back(2); });
    q->on(EventType::Complete, [&](Event&) { ran.push_back(3); });
    q->on(EventType::Touch, [&](Event&) { ran.push_back(9); });
    Event e(EventType::Complete, q.get());
    q->dispatchHere(e);
    // The second listener was removed before its turn and is skipped, without making the third be
    // missed. The 9 is absent because that listener waits for another event type.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(q->hasListener(EventType::Touch));
    q->offAll(EventType::Touch);
    EXPECT_FALSE(q->hasListener(EventType::Touch));
}

// The first object removes a later one in the middle of the broadcast. That one was on the stage
// when the broadcast began, yet must not hear it, so being on the stage counts at the moment of
// delivery.
TEST(EnterFrame, ReachesObjectsOnTheStageOnly) {
    auto stage = make<Stage>(800, 512);
    auto on = make<Quad>(1, 1), off = make<Quad>(1, 1), removedMeanwhile = make<Quad>(1, 1);
    stage->addChild(on);
    stage->addChild(removedMeanwhile);
    std::vector<std::string> heard;
    on->on(EventType::EnterFrame, [&](Event& e) {
        heard.push_back("on " + std::to_string(e.passedTime()));
        removedMeanwhile->removeFromParent();
    });
    off->on(EventType::EnterFrame, [&](Event&) { heard.push_back("off"); });
    removedMeanwhile->on(EventType::EnterFrame, [&](Event&) { heard.push_back("removed"); });
    stage->broadcastEnterFrame(0.5);
    EXPECT_EQ(heard, std::vector<std::string>{"on " + std::to_string(0.5)});
    releaseDeferred();
}

}  // namespace
}  // namespace vel
