/*
 * Runs named jobs on a fixed set of threads and gathers the failures. `add` queues a job, a worker
 * takes it from the front, and `wait` sleeps until the unfinished count is zero. One mutex guards
 * queue, counters and failures, while the jobs themselves run outside it.
 */
#include "mediagen/ParallelJobs.hpp"

#include <algorithm>
#include <exception>

#include "mediagen/Report.hpp"

namespace vel::mediagen {

ParallelJobs::ParallelJobs(unsigned threads) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    workers_.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this](std::stop_token stop) { work(stop); });
}

ParallelJobs::~ParallelJobs() {
    wait();
    // `workers_` is declared last and so destroyed first: the threads have joined before the mutex
    // and queue they use go away.
    for (auto& w : workers_) w.request_stop();
    wake_.notify_all();
}  // the jthreads join here

void ParallelJobs::add(std::string name, Job job) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back({added_++, std::move(name), std::move(job)});
        ++unfinished_;
    }
    wake_.notify_one();
}

// Must not be called from inside a job: that job is itself still counted as unfinished.
std::vector<JobFailure> ParallelJobs::wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return unfinished_ == 0; });
    std::sort(failures_.begin(), failures_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<JobFailure> out;
    out.reserve(failures_.size());
    for (auto& f : failures_) out.push_back(std::move(f.second));
    failures_.clear();
    return out;
}

void ParallelJobs::work(std::stop_token stop) {
    for (;;) {
        Queued q;
        {
            std::unique_lock lock(mutex_);
            // Returns false only when a stop is requested and the queue is empty, so queued jobs
            // still run after a stop.
            if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
            q = std::move(queue_.front());
            queue_.pop_front();
        }
        std::string reason;  // set when the job failed without reporting
        bool failed = true;
        try {
            if (!q.job) reason = "nothing to run";
            else failed = !q.job();
        } catch (const std::exception& e) {
            reason = *e.what() ? e.what() : "exception";
        } catch (...) {
            reason = "unknown exception";
        }
        if (!reason.empty()) report("job " + q.name + " failed: " + reason);
        else if (failed) reason = "reported";
        {
            const std::lock_guard lock(mutex_);
            if (failed) failures_.push_back({q.order, {std::move(q.name), std::move(reason)}});
            // Counted down after the failure is stored, under the same lock, so `wait` cannot miss
            // it.
            if (--unfinished_ == 0) done_.notify_all();
        }
    }
}

}  // namespace vel::mediagen
