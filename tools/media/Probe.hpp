#pragma once
// What each room shows when it opens on a fresh game: the game itself is started headless with no
// records (and no pictures: stand-ins at the sizes the sheets' atlases give take their places), each
// room is entered in turn, and its live hotspots and pictures are read off the display. Nothing is
// asked of the rooms' authors: the art follows whatever the code builds.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Geometry.hpp"

namespace vellorin::media {

struct StartView {
    std::set<std::pair<std::string, std::string>> live;  // (hotspot name, state) live when the room opens
    std::map<std::string, vel::Rect> placed;             // texture key -> stage rectangle, shown or not
    std::set<std::string> shown;                         // texture keys of the pictures shown when it opens
    // Texture keys whose pixels do not lie on the stage as they are: turned or scaled as the room
    // opens, or shown in several places at once.
    std::set<std::string> loose;
    std::string held;  // the plan of the preload holder whose sheets it shows pictures from ("" for none)
};

// By plan name, for every room of the build that could be entered.
std::map<std::string, StartView> probeRoomStarts();

}  // namespace vellorin::media
