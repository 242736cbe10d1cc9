#pragma once
// Loads music tracks and ambience beds when they are asked for, one file per request, registers
// each in its player's sound manager on arrival and then hands the request back to the player.
//
// A request for an id that is playing does nothing. A request for an id whose file is still on its
// way starts no second load: it only joins the pending one (a request to play wins over one that
// only loads, and the latest request to play sets the count and the fade), so the file's arrival
// starts at most one play.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/AssetManager.hpp"

namespace vellorin {

class SoundManager;

class OnDemandLoader {
public:
    struct Request {
        bool play = false;
        int count = 0;           // play count: 0 and 1 once, 999 endless
        double fade = 0.0;       // fade-in seconds
        std::string onComplete;  // word handed to the fade-in ("stop" or nothing)
    };
    using Arrived = std::function<void(const std::string& id, const Request& request)>;

    OnDemandLoader(vel::AssetContext ctx, std::string label, SoundManager& sounds, Arrived arrived);

    // `path` is relative to the install folder ("./media/audio/music/...mp3").
    void request(std::string_view id, const std::string& path, Request request);
    // True while the id's file is on its way.
    bool loading(std::string_view id) const { return pending_.contains(id); }

private:
    vel::AssetManager assets_;
    SoundManager& sounds_;
    Arrived arrived_;
    std::map<std::string, Request, std::less<>> pending_;
};

}  // namespace vellorin
