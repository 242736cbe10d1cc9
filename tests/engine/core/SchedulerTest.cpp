// The frame-clock scheduler: tween curves and timing, calls, removal, and who owns what.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.hpp"
#include "engine/anim/Scheduler.hpp"
#include "engine/display/Image.hpp"

namespace vel {
namespace {

// One frame at 60 frames a second, so a time of d seconds spans d * 60 frames: 0.1 s is 6 frames,
// 0.5 s is 30. The frame counts in the tests below are worked out this way.
constexpr double kFrame = 1.0 / 60.0;

// Steps one frame at a time instead of making one long advance, because rounding, entry order and
// "starts next frame" rules only show up over separate steps.
void frames(Scheduler& s, int n) {
    for (int i = 0; i < n; ++i) s.advance(kFrame);
}

// ---------------------------------------------------------------------------------------------
// Curves

struct CurveCase {
    Ease ease;
    // t is progress through the curve from 0 to 1; want is the eased progress expected there.
    double t, want;
};

TEST(Ease, CurvesHitTheirKnownValues) {
    // The cubic rows can be checked by hand: EaseIn is t^3, so 0.5 gives 0.125, and EaseOut is 1 -
    // (1 - t)^3, giving 0.875. The two-part bounces run a half-size curve in each half:
    // OutInBounce at 0.25 is half of Bounce at 0.5, 0.765625 / 2 = 0.3828125, and InOutBounce at
    // 0.25 is (1 - 0.765625) / 2 = 0.1171875.
    const CurveCase cases[] = {
        {Ease::Linear, 0.25, 0.25},      {Ease::Linear, 0.5, 0.5},
        {Ease::EaseIn, 0.5, 0.125},      {Ease::EaseIn, 0.25, 0.015625},
        {Ease::EaseOut, 0.5, 0.875},     {Ease::EaseOut, 0.75, 0.984375},
        {Ease::EaseInOut, 0.25, 0.0625}, {Ease::EaseInOut, 0.5, 0.5},
        {Ease::EaseInOut, 0.75, 0.9375}, {Ease::Bounce, 0.25, 0.47265625},
        {Ease::Bounce, 0.5, 0.765625},   {Ease::Bounce, 0.9, 0.988125},
        {Ease::InOutBounce, 0.25, 0.1171875}, {Ease::InOutBounce, 0.5, 0.5},
        {Ease::InOutBounce, 0.75, 0.8828125},
        {Ease::OutInBounce, 0.25, 0.3828125}, {Ease::OutInBounce, 0.5, 0.5},
        {Ease::OutInBounce, 0.75, 0.6171875},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(applyEase(c.ease, c.t), c.want, 1e-9) << "ease " << int(c.ease) << " at " << c.t;
}

// Curves missing from the table above, such as EaseInBack and EaseOutIn, are pinned here at their
// end points only. A tween relies on these ends to leave from its start value and arrive at its
// target.
TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::EaseIn, Ease::EaseOut, Ease::EaseInOut, Ease::EaseOutIn, Ease::EaseInBack,
                   Ease::EaseOutBack, Ease::Bounce, Ease::InOutBounce, Ease::EaseInBounce, Ease::OutInBounce}) {
        EXPECT_NEAR(applyEase(e, 0), 0, 1e-9) << int(e);
        EXPECT_NEAR(applyEase(e, 1), 1, 1e-9) << int(e);
    }
}

TEST(Tween, DrivesAPropertyAlongItsCurve) {
    for (Ease e : {Ease::Linear, Ease::EaseIn, Ease::EaseOut, Ease::EaseInOut, Ease::Bounce, Ease::InOutBounce}) {
        Scheduler s;
        double v = 10;
        s.tween(1.0, e).animate(Property::of(v), 30);
        s.advance(0.25);
        // The value is start + (target - start) * eased progress. With EaseIn a quarter of the way
        // through, that is 10 + 20 * 0.015625 = 10.3125.
        EXPECT_NEAR(v, 10 + 20 * applyEase(e, 0.25), 1e-9) << int(e);
        s.advance(0.5);
        EXPECT_NEAR(v, 10 + 20 * applyEase(e, 0.75), 1e-9) << int(e);
        s.advance(0.25);
        // Checked more tightly than the steps before it: at the end the value must be the target
        // itself, whatever the curve.
        EXPECT_DOUBLE_EQ(v, 30) << int(e);
    }
}

TEST(Tween, DrivesFloatsAndDisplayObjectProperties) {
    Scheduler s;
    auto img = make<Image>();
    float f = 0;
    // One tween can drive several properties of different types. No curve is named, and the
    // halfway values show that the default is linear; the scale goes from 1 to 3, so it reads 2 on
    // both axes.
    s.tween(0.5).animate(Property::of(f), 1).animate(img->propX(), 100).animate(img->propScale(), 3);
    s.advance(0.25);
    EXPECT_FLOAT_EQ(f, 0.5f);
    EXPECT_FLOAT_EQ(img->x, 50);
    EXPECT_FLOAT_EQ(img->scaleX, 2);
    EXPECT_FLOAT_EQ(img->scaleY, 2);
}

// ---------------------------------------------------------------------------------------------
// Timing

TEST(Tween, TakesItsStartValuesAtItsFirstStep) {
    Scheduler s;
    double v = 0;
    s.tween(1.0).animate(Property::of(v), 10);
    v = 6;  // changed after the tween was made, before it first ran
    s.advance(0.5);
    // 6 + (10 - 6) * 0.5 = 8. Had the start value been read when the tween was made, the result
    // would be 5.
    EXPECT_DOUBLE_EQ(v, 8);
}

TEST(Tween, MadeDuringAFrameStartsOnTheNext) {
    Scheduler s;
    double v = 0;
    bool made = false;
    s.delayedCall(0, [&] {
        // Made while advance() is running the scheduler's entries, so this tween must wait for the
        // next advance() and not join the current one.
        s.tween(1.0).animate(Property::of(v), 60);
        made = true;
    });
    s.advance(kFrame);
    ASSERT_TRUE(made);
    EXPECT_EQ(v, 0) << "the tween ran in the frame that made it";
    v = 30;
    // Half of the way from 30 to 60 is 45, which also shows that the frame that made the tween
    // used up none of its duration.
    s.advance(0.5);
    EXPECT_DOUBLE_EQ(v, 45) << "the start value is the one at the first step";
}

TEST(Tween, OfZeroDurationEndsAtItsFirstStep) {
    Scheduler s;
    double v = 1;
    int done = 0;
    s.tween(0).animate(Property::of(v), 5).onComplete([&] { ++done; });
    // Even with no duration, making the tween writes nothing; the value changes and completion
    // fires inside advance().
    EXPECT_EQ(v, 1);
    s.advance(kFrame);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(s.pending(), 0u);
}

TEST(Tween, EndsOnTheFrameItsDurationIsReached) {
    // 0.5 s is 30 frames of 1/60 s, even though thirty 1/60 s steps add up to a hair under 0.5.
    for (double seconds : {0.5, 0.25, 1.0, 2.0, 0.1}) {
        Scheduler s;
        double v = 0;
        bool done = false;
        s.tween(seconds).animate(Property::of(v), 1).onComplete([&] { done = true; });
        const int n = static_cast<int>(std::lround(seconds * 60));
        // Stopping one frame short catches a tween that ends early, and the single frame after it
        // catches one that ends late. For 0.1 s that means 5 frames, then the sixth.
        frames(s, n - 1);
        EXPECT_FALSE(done) << seconds;
        EXPECT_LT(v, 1) << seconds;
        frames(s, 1);
        EXPECT_TRUE(done) << seconds;
        EXPECT_EQ(v, 1) << seconds;
    }
}

TEST(Tween, DelayWaitsBeforeTakingStartValues) {
    Scheduler s;
    double v = 0;
    bool started = false;
    s.tween(0.5).delay(0.5).animate(Property::of(v), 10).onStart([&] { started = true; });
    frames(s, 29);
    // Changed while the delay is still running, so the tween must pick up 4 as its start, not the
    // 0 it was made with.
    v = 4;
    EXPECT_FALSE(started);
    frames(s, 1);
    EXPECT_TRUE(started) << "a 0.5 s delay is over after 30 frames";
    EXPECT_DOUBLE_EQ(v, 4) << "the frame the delay ends in has no time left over";
    frames(s, 15);
    // 15 frames are 0.25 s, half of the duration: 4 + (10 - 4) * 0.5 = 7.
    EXPECT_NEAR(v, 7, 1e-6);
}

TEST(Tween, CallsUpdateEveryStepAndCompleteOnce) {
    Scheduler s;
    double v = 0;
    std::vector<double> seen;
    int starts = 0, completes = 0;
    s.tween(4 * kFrame)
        .animate(Property::of(v), 4)
        .onStart([&] { ++starts; })
        .onUpdate([&] { seen.push_back(v); })
        .onComplete([&] { ++completes; });
    // Two frames more than the tween lasts, so a repeated completion or a late update would be
    // counted.
    frames(s, 6);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    ASSERT_EQ(seen.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(seen[i], i + 1, 1e-9);
}

TEST(Tween, RepeatsAndReverses) {
    Scheduler s;
    double v = 0;
    int done = 0;
    // The count is the total number of runs, not extra ones: 2 with reversing means 30 frames up
    // to 10 and 30 frames back to 0. Completion waits for the end of the last run.
    s.tween(0.5).animate(Property::of(v), 10).repeat(2, true).onComplete([&] { ++done; });
    frames(s, 30);
    EXPECT_EQ(v, 10);
    EXPECT_EQ(done, 0);
    frames(s, 15);
    EXPECT_NEAR(v, 5, 1e-6);
    frames(s, 15);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(done, 1);
}

TEST(Tween, OnTheSamePropertyTheLaterSetsTheValueAndTheEarlierStillCompletes) {
    Scheduler s;
    double v = 0;
    bool firstDone = false;
    s.tween(1.0).animate(Property::of(v), 100).onComplete([&] { firstDone = true; });
    frames(s, 30);
    ASSERT_NEAR(v, 50, 1e-6);
    // Does not replace the first tween. Both write v in each frame, in the order they were
    // started, so the later one has the last word.
    s.tween(1.0).animate(Property::of(v), 0);
    // Next frame the first tween moves on to 100 * 31/60, then the second takes that as its start
    // and runs down to 0 over 60 frames: it is half way 30 frames later.
    const double secondStart = 100.0 * 31 / 60;
    frames(s, 30);
    EXPECT_TRUE(firstDone) << "the first tween completes at its own end";
    // In this frame the first tween finishes by writing 100, then the second overwrites it with
    // about 25.83, half of 51.67.
    EXPECT_NEAR(v, secondStart / 2, 1e-6) << "the second, started later, sets the value";
    frames(s, 30);
    EXPECT_NEAR(v, 0, 1e-6);
}

TEST(Scheduler, EntriesEndingInOneFrameEndInTheOrderTheyWereStarted) {
    Scheduler s;
    std::vector<std::string> order;
    double a = 0, b = 0;
    s.delayedCall(0.5, [&] { order.push_back("call"); });
    // Its delay and duration add up to 0.5 s, so it ends in frame 30 with the others. Its place in
    // the order comes from when it was added, not from when its delay ran out.
    s.tween(0.25).delay(0.25).animate(Property::of(a), 1).onComplete([&] { order.push_back("delayed tween"); });
    s.tween(0.5).animate(Property::of(b), 1).onComplete([&] { order.push_back("tween"); });
    s.delayedCall(0.5, [&] { order.push_back("second call"); });
    frames(s, 29);
    EXPECT_TRUE(order.empty());
    frames(s, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"call", "delayed tween", "tween", "second call"}));
}

// ---------------------------------------------------------------------------------------------
// Calls

TEST(DelayedCall, RunsOnceWhenItsTimeHasPassed) {
    Scheduler s;
    std::vector<int> got;
    // Due at frames 6, 12 and 18, which the 5, 1 and 12 frames below step around. i is captured by
    // value because the loop variable is gone by the time the calls run.
    for (int i = 1; i <= 3; ++i) s.delayedCall(0.1 * i, [&got, i] { got.push_back(i); });
    frames(s, 5);
    EXPECT_TRUE(got.empty());
    frames(s, 1);
    EXPECT_EQ(got, std::vector<int>{1});
    frames(s, 12);
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3}));
    frames(s, 60);
    EXPECT_EQ(got.size(), 3u);
    EXPECT_EQ(s.pending(), 0u);
}

TEST(DelayedCall, AddedDuringAFrameRunsOnTheNext) {
    Scheduler s;
    int inner = 0;
    // A delay of 0 means the next frame at the earliest. If the inner call could join the running
    // frame, a call that keeps rescheduling itself would never let advance() return.
    s.delayedCall(0, [&] { s.delayedCall(0, [&] { ++inner; }); });
    s.advance(kFrame);
    EXPECT_EQ(inner, 0);
    s.advance(kFrame);
    EXPECT_EQ(inner, 1);
}

TEST(Scheduler, EntriesAddedToAnotherSchedulerDuringAFrameRunOnTheNext) {
    // A room made by a screen's callback: its scheduler and what it schedules start next frame.
    Scheduler root;
    Scheduler screen(root);
    // Hung under root after screen, so root reaches it later in the same frame. An entry added
    // from screen's callback would run at once if only the scheduler being stepped held back new
    // entries.
    Scheduler sibling(root);
    std::unique_ptr<Scheduler> room;
    std::vector<std::string> ran;
    screen.delayedCall(0, [&] {
        room = std::make_unique<Scheduler>(screen);
        room->delayedCall(0, [&] { ran.push_back("room"); });
        sibling.delayedCall(0, [&] { ran.push_back("sibling"); });
    });
    root.advance(kFrame);
    EXPECT_TRUE(ran.empty());
    root.advance(kFrame);
    // Only the number is checked; the order of the two is left open here.
    EXPECT_EQ(ran.size(), 2u);
}

TEST(EveryFrame, RunsEachFrameWithItsTimeUntilRemoved) {
    Scheduler s;
    std::vector<double> dts;
    // The callback is handed the dt given to advance() unchanged, which is why the recorded times
    // can be compared exactly.
    const TaskId id = s.everyFrame([&](double dt) { dts.push_back(dt); });
    s.advance(0.01);
    s.advance(0.02);
    EXPECT_TRUE(s.remove(id));
    s.advance(0.03);
    EXPECT_EQ(dts, (std::vector<double>{0.01, 0.02}));
}

TEST(Scheduler, RemovesOneEntryOnly) {
    Scheduler s;
    int a = 0, b = 0;
    const TaskId ida = s.delayedCall(0.1, [&] { ++a; });
    s.delayedCall(0.1, [&] { ++b; });
    EXPECT_TRUE(s.contains(ida));
    EXPECT_TRUE(s.remove(ida));
    EXPECT_FALSE(s.contains(ida));
    EXPECT_FALSE(s.remove(ida)) << "already gone";
    // An unknown id is reported by returning false, the same as for an entry already removed.
    EXPECT_FALSE(s.remove(987654321)) << "never there";
    frames(s, 10);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(Scheduler, EntryMayRemoveItselfOrALaterOneInItsCallback) {
    Scheduler s;
    int self = 0, later = 0;
    // Captured by reference, since neither id is known when the first callback is written; both
    // are set before the first frame runs.
    TaskId selfId = 0, laterId = 0;
    selfId = s.everyFrame([&](double) {
        ++self;
        s.remove(selfId);
        // The later entry has not had its turn in this frame yet, and removing it must take effect
        // at once: its count stays at 0.
        s.remove(laterId);
    });
    laterId = s.everyFrame([&](double) { ++later; });
    frames(s, 3);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(s.pending(), 0u);
}

TEST(Tween, RemovedByIdStopsWithoutCompleting) {
    Scheduler s;
    double v = 0;
    bool done = false;
    // The chained calls return the tween itself, so its id can be read from the result and passed
    // to remove().
    Tween& t = s.tween(1.0).animate(Property::of(v), 1).onComplete([&] { done = true; });
    frames(s, 30);
    EXPECT_TRUE(s.remove(t.id()));
    frames(s, 60);
    EXPECT_FALSE(done);
    // Removal leaves the property where the last step put it, halfway after 30 of 60 frames, and
    // neither restores nor finishes it.
    EXPECT_NEAR(v, 0.5, 1e-6);
}

// ---------------------------------------------------------------------------------------------
// Ownership

TEST(SchedulerOwnership, DestroyingTheHandleDropsItsEntries) {
    Scheduler root;
    auto room = std::make_unique<Scheduler>(root);
    int calls = 0;
    double v = 0;
    room->delayedCall(0.1, [&] { ++calls; });
    room->tween(0.1).animate(Property::of(v), 1).onComplete([&] { ++calls; });
    room->everyFrame([&](double) { ++calls; });
    // pendingTotal() on root includes the entries of the schedulers under it; root itself has none
    // here.
    EXPECT_EQ(root.pendingTotal(), 3u);
    room.reset();
    EXPECT_EQ(root.pendingTotal(), 0u);
    frames(root, 10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(v, 0);
}

TEST(SchedulerOwnership, CancelDropsEverythingAndRefusesMore) {
    Scheduler root;
    Scheduler room(root);
    int calls = 0;
    room.delayedCall(0, [&] { ++calls; });
    room.cancel();
    EXPECT_TRUE(room.cancelled());
    // After cancel(), new entries are refused without an error, so callers need not check
    // cancelled() first.
    room.delayedCall(0, [&] { ++calls; });
    room.everyFrame([&](double) { ++calls; });
    Scheduler child(room);  // hung under a cancelled scheduler: never advanced
    child.delayedCall(0, [&] { ++calls; });
    frames(root, 3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(room.pending(), 0u);
}

TEST(SchedulerOwnership, PurgeEmptiesOnlyThatScheduler) {
    Scheduler root;
    Scheduler screen(root);
    Scheduler room(screen);
    Scheduler sibling(root);
    std::vector<std::string> ran;
    root.delayedCall(0, [&] { ran.push_back("root"); });
    screen.delayedCall(0, [&] { ran.push_back("screen"); });
    room.delayedCall(0, [&] { ran.push_back("room"); });
    sibling.delayedCall(0, [&] { ran.push_back("sibling"); });
    // Drops screen's own entries only: room hangs under screen, yet keeps its call.
    screen.purge();
    EXPECT_EQ(screen.pending(), 0u);
    EXPECT_FALSE(screen.cancelled()) << "a purged scheduler keeps working";
    screen.delayedCall(0, [&] { ran.push_back("screen again"); });
    root.advance(kFrame);
    // Also fixes the order of a frame: a scheduler's own entries first, then each child with
    // everything below it, in the order the children were made. That puts room before sibling.
    EXPECT_EQ(ran, (std::vector<std::string>{"root", "screen again", "room", "sibling"}));
}

TEST(SchedulerOwnership, OwnerMayDestroyItsSchedulerInsideItsCallback) {
    Scheduler root;
    auto room = std::make_unique<Scheduler>(root);
    int later = 0, grandchild = 0;
    Scheduler* raw = room.get();
    auto kid = std::make_unique<Scheduler>(*raw);
    kid->delayedCall(0, [&] { ++grandchild; });
    // Destroys the scheduler whose entry is running at that moment, so the step must notice this
    // when the callback returns and go no further into its entries or children.
    room->delayedCall(0, [&] { room.reset(); });
    room->delayedCall(0, [&] { ++later; });
    root.advance(kFrame);
    EXPECT_EQ(room, nullptr);
    EXPECT_EQ(later, 0) << "the rest of a destroyed scheduler's frame does not run";
    EXPECT_EQ(grandchild, 0) << "nor its children";
    frames(root, 3);
    EXPECT_EQ(later, 0);
}

TEST(SchedulerOwnership, PurgeInsideACallbackDropsTheRestOfTheFrameButNotWhatComesAfter) {
    Scheduler s;
    int later = 0, fresh = 0;
    s.delayedCall(0, [&] {
        // Clears what was scheduled up to this point, including the later call still due in this
        // frame. The call added on the next line comes after the purge, so it survives and waits
        // for the next frame.
        s.purge();
        s.delayedCall(0, [&] { ++fresh; });
    });
    s.delayedCall(0, [&] { ++later; });
    s.advance(kFrame);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(fresh, 0);
    s.advance(kFrame);
    EXPECT_EQ(fresh, 1);
}

TEST(SchedulerOwnership, TweenWhoseOwnerGoesInItsUpdateDoesNotComplete) {
    Scheduler root;
    auto room = std::make_unique<Scheduler>(root);
    double v = 0;
    bool completed = false;
    // Lasting a single frame, the tween has its update and its completion due in the same step.
    // The owner must be checked again between the two.
    room->tween(kFrame).animate(Property::of(v), 1).onUpdate([&] { room.reset(); }).onComplete([&] {
        completed = true;
    });
    root.advance(kFrame);
    EXPECT_EQ(room, nullptr);
    EXPECT_FALSE(completed) << "completion ran against a destroyed owner";
}

TEST(SchedulerOwnership, TweenWhoseOwnerGoesInItsStartDoesNotUpdate) {
    Scheduler root;
    auto room = std::make_unique<Scheduler>(root);
    double v = 0;
    int updates = 0;
    // The same check one stage earlier: onStart and the first onUpdate fall in one step, and the
    // owner goes away between them.
    room->tween(1).animate(Property::of(v), 1).onStart([&] { room.reset(); }).onUpdate([&] { ++updates; });
    root.advance(kFrame);
    EXPECT_EQ(updates, 0);
}

TEST(SchedulerOwnership, TweenOnADestroyedObjectIsDroppedSilently) {
    Scheduler s;
    auto img = make<Image>();
    bool done = false;
    s.tween(1.0).animate(img->propX(), 100).onComplete([&] { done = true; });
    frames(s, 10);
    EXPECT_GT(img->x, 0);
    img.reset();
    // Well past the 60 frames the tween would have needed, so a completion that was merely late
    // would show up. The property made by propX() watches its image, so the test passes no guard.
    frames(s, 120);
    EXPECT_FALSE(done);
    EXPECT_EQ(s.pending(), 0u);
}

TEST(SchedulerOwnership, AGuardGivenToAHandMadePropertyIsHonoured) {
    Scheduler s;
    auto target = std::make_shared<double>(0);
    std::weak_ptr<double> weak = target;
    // The third member is the guard. Both functions dereference weak.lock() without a check, so
    // they may be called only while the target lives; they hold it weakly so as not to keep it
    // alive themselves.
    Property p{[weak] { return *weak.lock(); }, [weak](double v) { *weak.lock() = v; }, target};
    s.tween(1.0).animate(std::move(p), 1);
    frames(s, 2);
    target.reset();
    frames(s, 2);  // would dereference the freed value if the guard were ignored
    EXPECT_EQ(s.pending(), 0u);
}

TEST(SchedulerOwnership, TweenGuardedByAnExpiredOwnerIsDropped) {
    Scheduler s;
    double v = 0;
    auto owner = std::make_shared<int>(0);
    // The guard need not have anything to do with the property: v outlives the tween, but the
    // tween is dropped once owner is gone.
    s.tween(1.0).animate(Property::of(v), 1).guard(owner);
    s.tween(1.0).animate(Property::of(v), 2).guard({});  // watches nothing: runs
    owner.reset();
    frames(s, 60);
    EXPECT_EQ(v, 2);
}

struct Counter : Animatable {
    int steps = 0;
    // Counts calls and ignores the time, so the count equals the number of frames in which it was
    // stepped.
    void advanceTime(double) override { ++steps; }
};

TEST(SchedulerOwnership, AnimatableRunsWhileItsGuardLives) {
    Scheduler s;
    auto owner = std::make_shared<Counter>();
    Counter& c = *owner;
    // The scheduler gets a plain reference and does not own the object; the guard tells it when
    // that reference may no longer be used.
    s.add(c, owner);
    frames(s, 3);
    EXPECT_EQ(c.steps, 3);
    std::weak_ptr<Counter> w = owner;
    owner.reset();
    frames(s, 3);  // must not touch the freed counter
    EXPECT_EQ(s.pending(), 0u);
    // Resetting owner was enough to free the counter, so the scheduler's guard held no share in
    // it.
    EXPECT_TRUE(w.expired());
}

}  // namespace
}  // namespace vel
