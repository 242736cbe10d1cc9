// A device that plays nothing: each channel is a start time on a virtual clock that only update()
// moves, so tests and tools see exactly the positions and completions the game would.
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <utility>

#include "engine/audio/Audio.hpp"
#include "engine/audio/Detail.hpp"

namespace vel::audio {
namespace {

class HeadlessDevice;

class HeadlessChannel final : public detail::Play<HeadlessDevice> {
public:
    HeadlessChannel(HeadlessDevice& device, const SoundPtr& sound, double startMs, int loops, double volume,
                    double pan, double nowMs, std::uint64_t order)
        : Play(device, sound, startMs, loops, volume, pan, order), begunAt_(nowMs) {}

    double positionMs() const override;
    bool playing() const override { return device_ != nullptr; }
    void stop() override;

    // Virtual time at which the last pass ends; infinity for endless plays.
    double endsAt() const {
        return passes() == 0 ? std::numeric_limits<double>::infinity() : begunAt_ + passes() * passMs();
    }
    bool empty() const { return passMs() <= 0.0; }

private:
    void applyMix() override {}

    double begunAt_;
};

class HeadlessDevice final : public Device {
public:
    HeadlessDevice() = default;
    HeadlessDevice(const HeadlessDevice&) = delete;
    HeadlessDevice& operator=(const HeadlessDevice&) = delete;

    ~HeadlessDevice() override {
        for (auto& c : active_) c->halt();
        for (auto& c : done_) c->onComplete = nullptr;
    }

    SoundPtr decode(std::span<const std::uint8_t> bytes, const std::string& name) override {
        return detail::decodeLengthOnly(bytes, name);
    }

    ChannelPtr play(const SoundPtr& sound, double startMs, int loops, double volume, double pan) override {
        if (!sound) return nullptr;
        auto c = std::make_shared<HeadlessChannel>(*this, sound, startMs, loops, volume, pan, nowMs_, ++plays_);
        if (c->empty()) {
            // Nothing to play, endless or not: it has already finished, and completes at the next update.
            detail::reportEmptyPass(*sound, startMs);
            c->finish();
            done_.push_back(c);
        } else {
            active_.push_back(c);
        }
        return c;
    }

    void update(double dtSeconds) override {
        if (dtSeconds > 0.0 && std::isfinite(dtSeconds)) nowMs_ += dtSeconds * 1000.0;

        std::vector<std::shared_ptr<HeadlessChannel>> finished;
        std::erase_if(active_, [&](const std::shared_ptr<HeadlessChannel>& c) {
            if (c->endsAt() > nowMs_) return false;
            finished.push_back(c);
            return true;
        });
        std::sort(finished.begin(), finished.end(), [](const auto& a, const auto& b) {
            return a->endsAt() != b->endsAt() ? a->endsAt() < b->endsAt() : a->order() < b->order();
        });
        for (auto& c : finished) {
            c->finish();
            done_.push_back(std::move(c));
        }
        // One at a time off the queue: a callback may play, stop or update again, and one that
        // throws leaves the rest for the next update.
        while (!done_.empty()) {
            auto c = std::move(done_.front());
            done_.pop_front();
            if (auto complete = std::exchange(c->onComplete, nullptr)) complete();
        }
    }

    std::vector<ChannelPtr> channels() const override { return {active_.begin(), active_.end()}; }

    void stopAll() override {
        auto stopping = std::exchange(active_, {});
        for (auto& c : stopping) c->halt();
    }

    double nowMs() const { return nowMs_; }

    void release(const HeadlessChannel* c) {
        std::erase_if(active_, [c](const auto& p) { return p.get() == c; });
    }

private:
    double nowMs_ = 0.0;
    std::uint64_t plays_ = 0;
    std::vector<std::shared_ptr<HeadlessChannel>> active_;  // oldest first
    std::deque<std::shared_ptr<HeadlessChannel>> done_;     // finished, completion not yet delivered
};

double HeadlessChannel::positionMs() const {
    if (!device_) return endedAt_;
    return startMs() + std::fmod(device_->nowMs() - begunAt_, passMs());
}

void HeadlessChannel::stop() {
    if (!device_) return;
    const ChannelPtr self = shared_from_this();  // the device may hold the last reference
    HeadlessDevice* device = device_;
    halt();
    device->release(this);
}

}  // namespace

std::unique_ptr<Device> makeHeadlessDevice() { return std::make_unique<HeadlessDevice>(); }

}  // namespace vel::audio
