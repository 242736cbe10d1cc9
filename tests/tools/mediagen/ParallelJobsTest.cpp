/*
 * Exercises a thread pool whose jobs return true or false, through running, failure reporting,
 * reuse after wait() and destruction. Jobs run on worker threads, so counters they share are
 * atomic and are read only after wait() or the destructor has joined up with the work. Results are
 * checked in the order jobs were added, whatever order they finish in.
 */
#include "mediagen/ParallelJobs.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.hpp"

namespace vel::mediagen {
namespace {

TEST(ParallelJobs, RunsEveryJob) {
    std::atomic<int> ran{0};
    ParallelJobs jobs(4);
    EXPECT_EQ(jobs.threads(), 4u);
    for (int i = 0; i < 500; ++i) jobs.add("job" + std::to_string(i), [&] { return ++ran, true; });
    EXPECT_TRUE(jobs.wait().empty());
    EXPECT_EQ(ran.load(), 500);
    EXPECT_GE(ParallelJobs().threads(), 1u);
}

TEST(ParallelJobs, CollectsFailuresInTheOrderAdded) {
    LogCapture log;
    ParallelJobs jobs(3);
    for (int i = 0; i < 30; ++i) {
        const std::string name = "bg/" + std::to_string(i);
        if (i % 10 == 3) jobs.add(name, [] { return false; });
        else if (i % 10 == 7) jobs.add(name, [i]() -> bool { throw std::runtime_error("boom " + std::to_string(i)); });
        else jobs.add(name, [] { return true; });
    }
    jobs.add("empty", {});
    jobs.add("odd", []() -> bool { throw 42; });
    const auto failures = jobs.wait();
    // Jobs 3, 13 and 23 return false, 7, 17 and 27 throw, and the two extra jobs fail as well,
    // making eight. The three that return false are not logged, which leaves five lines.
    ASSERT_EQ(failures.size(), 8u);
    EXPECT_EQ(failures[0].name, "bg/3");
    EXPECT_EQ(failures[0].reason, "reported");
    EXPECT_EQ(failures[1].name, "bg/7");
    EXPECT_EQ(failures[1].reason, "boom 7");
    EXPECT_EQ(failures[5].name, "bg/27");
    EXPECT_EQ(failures[6].name, "empty");
    EXPECT_EQ(failures[7].reason, "unknown exception");
    // One line for each failure that had not reported itself.
    EXPECT_EQ(log.lines().size(), 5u);
    EXPECT_TRUE(log.contains("job bg/17 failed: boom 17"));
}

TEST(ParallelJobs, EachWaitReturnsOnlyNewFailures) {
    ParallelJobs jobs(2);
    jobs.add("first", [] { return false; });
    EXPECT_EQ(jobs.wait().size(), 1u);
    // The pool stays usable after wait(), and the failure of the first job must not be returned
    // again.
    jobs.add("second", [] { return true; });
    EXPECT_TRUE(jobs.wait().empty());
    jobs.add("third", [] { return false; });
    const auto f = jobs.wait();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].name, "third");
}

TEST(ParallelJobs, RunsJobsAtTheSameTime) {
    // Two jobs that each wait for the other to start: they only both succeed side by side.
    std::atomic<int> started{0};
    auto meet = [&] {
        ++started;
        // The deadline turns a pool that runs jobs one after another into a failed test instead of
        // an endless wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (started.load() < 2)
            if (std::chrono::steady_clock::now() > deadline) return false;
            else std::this_thread::yield();
        return true;
    };
    ParallelJobs jobs(2);
    jobs.add("a", meet);
    jobs.add("b", meet);
    EXPECT_TRUE(jobs.wait().empty());
}

TEST(ParallelJobs, DestructionFinishesQueuedJobs) {
    // Declared outside the inner scope so that it outlives the workers; with no wait() call, the
    // destructor alone must drain the queue.
    std::atomic<int> ran{0};
    {
        ParallelJobs jobs(2);
        for (int i = 0; i < 50; ++i)
            jobs.add("slow", [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return ++ran, true;
            });
    }
    EXPECT_EQ(ran.load(), 50);
}

}  // namespace
}  // namespace vel::mediagen
