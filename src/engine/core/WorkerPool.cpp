/*
 * Runs posted jobs on a fixed set of threads that share one queue and a stop flag under m_. Each
 * job runs outside the lock, so other jobs can be queued or started meanwhile.
 */
#include "engine/core/WorkerPool.hpp"

#include <algorithm>

namespace vel {

int WorkerPool::defaultSize() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // 8 cores give 3 threads and 2 give 1; an unknown count, reported as 0, also gives 1.
    return std::clamp(cores - 1, 1, 3);
}

WorkerPool::WorkerPool(int threads) {
    threads = std::max(1, threads);
    threads_.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_);
        stop_ = true;
        dropped.swap(jobs_);
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
    dropped.clear();  // outside the lock: their futures learn they will never be done
}

void WorkerPool::post(std::function<void()> job) {
    {
        std::lock_guard lock(m_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_);
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            // Checked before the queue: stopping wins over waiting jobs, and front() needs a
            // non-empty queue.
            if (stop_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace vel
