#pragma once
// A small fixed set of worker threads that lives as long as its owner (the engine): jobs go in at
// one end and run in the order given. Destroying the pool finishes the jobs that are running and
// drops those that wait (their futures then report a broken promise).
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vel {

class WorkerPool {
public:
    explicit WorkerPool(int threads = defaultSize());
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int size() const { return static_cast<int>(threads_.size()); }
    // Up to three threads, one fewer than the machine has cores (at least one).
    static int defaultSize();

    template <class F>
    auto submit(F f) -> std::future<decltype(f())> {
        using R = decltype(f());
        auto task = std::make_shared<std::packaged_task<R()>>(std::move(f));
        std::future<R> out = task->get_future();
        post([task] { (*task)(); });
        return out;
    }

private:
    void post(std::function<void()> job);
    void run();

    std::mutex m_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace vel
