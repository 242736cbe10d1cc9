#include "screens/sounds/OnDemandLoader.hpp"

#include <filesystem>
#include <utility>

#include "screens/sounds/SoundManager.hpp"

namespace vellorin {

OnDemandLoader::OnDemandLoader(vel::AssetContext ctx, std::string label, SoundManager& sounds, Arrived arrived)
    : assets_(std::move(ctx), std::move(label)), sounds_(sounds), arrived_(std::move(arrived)) {}

void OnDemandLoader::request(std::string_view id, const std::string& path, Request request) {
    if (sounds_.soundIsPlaying(id)) return;
    if (auto it = pending_.find(id); it != pending_.end()) {
        if (request.play) it->second = std::move(request);
        return;
    }
    std::string key(id);
    pending_.emplace(key, std::move(request));
    assets_.enqueue(path);
    // The asset manager lives in this object, so the callback cannot outlive it.
    assets_.loadQueue([this, key, stem = std::filesystem::path(path).stem().string()](double progress) {
        if (progress < 1.0) return;
        const Request arrived = std::move(pending_.extract(key).mapped());
        auto sound = assets_.getSound(stem);
        if (!sound) return;  // missing or broken: the asset manager has printed its line
        sounds_.addSound(key, std::move(sound));
        arrived_(key, arrived);
    });
}

}  // namespace vellorin
