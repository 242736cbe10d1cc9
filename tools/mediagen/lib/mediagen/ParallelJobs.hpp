#pragma once
// A small thread pool for generation jobs, collecting which ones failed.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace vel::mediagen {

struct JobFailure {
    std::string name;
    std::string reason;  // the exception's message, or "reported" when the job returned false
};

class ParallelJobs {
public:
    // A job returns false when it failed after reporting why; an exception counts as a failure
    // too and is reported as one line naming the job.
    using Job = std::function<bool()>;

    // threads == 0: one per hardware thread.
    explicit ParallelJobs(unsigned threads = 0);
    // Finishes the queued jobs first.
    ~ParallelJobs();
    ParallelJobs(const ParallelJobs&) = delete;
    ParallelJobs& operator=(const ParallelJobs&) = delete;

    void add(std::string name, Job job);
    // Blocks until every job added so far has run; returns the failures since the previous
    // wait(), in the order the jobs were added.
    std::vector<JobFailure> wait();
    unsigned threads() const { return static_cast<unsigned>(workers_.size()); }

private:
    struct Queued {
        std::size_t order;
        std::string name;
        Job job;
    };
    void work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable done_;
    std::deque<Queued> queue_;
    std::size_t unfinished_ = 0, added_ = 0;
    std::vector<std::pair<std::size_t, JobFailure>> failures_;
    std::vector<std::jthread> workers_;
};

}  // namespace vel::mediagen
