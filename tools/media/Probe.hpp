#pragma once
// What each room shows when it opens on a fresh game: the game itself is started headless with no
// records (and no pictures: stand-ins at the sizes the sheets' atlases give take their places), each
// room is entered in turn, and its live hotspots and pictures are read off the display. Nothing is
// asked of the rooms' authors: the art follows whatever the code builds.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace vellorin::media {

struct StartView {
    std::set<std::pair<std::string, std::string>> live;  // (hotspot name, state) live when the room opens
    std::map<std::string, vel::Rect> placed;             // texture key -> stage rectangle, shown or not
    std::set<std::string> shown;                         // texture keys of the pictures shown when it opens
    // The stage rectangles of the pictures it lays out as it opens, shown or not, that are no
    // picture of its plan (a preload holder's frames: the helm's throttle lever).
    std::vector<vel::Rect> others;
    // Texture keys whose pixels do not lie on the stage as they are: turned or scaled as the room
    // opens, or shown in several places at once.
    std::set<std::string> loose;
    // For a part the plan says turns (PlanTurn): the discs it sweeps on the stage as it turns about its
    // pivot (its centre and radius), one for each place the room shows it at.
    struct Sweep {
        vel::Point centre;
        float radius = 0;
    };
    std::map<std::string, std::vector<Sweep>> sweeps;
    std::string back;  // the room its back button leads to ("" for none)
    std::string held;  // the plan of the preload holder whose sheets it shows pictures from ("" for none)
    // What a tap reaches as the room opens, asked of the room's own tap handler on a grid of cells
    // kHitCell points wide (the point asked is each cell's middle): an index into hitNames, 0 for no
    // hotspot. The room's tests decide, in its order and with its conditions, so the art need not guess.
    static constexpr int kHitCell = 4;
    static constexpr int kHitCols = 800 / kHitCell, kHitRows = 512 / kHitCell;
    std::vector<std::string> hitNames;  // [0] is ""
    std::vector<std::uint8_t> hitGrid;  // kHitRows rows of kHitCols cells; empty: not asked
    // The hotspot a tap reaches at stage point `p` ("" for none), or nullopt when the room was not asked.
    std::optional<std::string> reachedAt(vel::Point p) const;
};

// By plan name, for every room of the build that could be entered.
std::map<std::string, StartView> probeRoomStarts();

}  // namespace vellorin::media
