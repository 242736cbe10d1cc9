#pragma once
// What a screen or room shows, as a table beside its class: the files it queues (with their asset
// tags), its pictures and clips with their texture keys, positions and sizes, its hotspot outlines and
// the clues its art must carry. The screen builds from this table; the placeholder media generator
// draws the same table, so the art can never disagree with the code.
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "screens/Screen.hpp"

namespace vellorin {

// How the placeholder art draws a picture. Left as it is, the generator decides from the picture's
// size and contents: a backdrop, a page of text, a particle, or a prop with its label.
enum class PlanArt {
    Auto,
    Effect,  // a plain shape and no words: lightning, flames, sparks, a particle's texture
    Blank,   // a plain panel with no words of its own (a bar the game writes its own text on)
};

// A hotspot of the same plan, by name and state ("" for a hotspot with one outline).
struct PlanHotspotRef {
    std::string name;
    std::string state = {};
};

struct PlanPicture {
    std::string key;       // texture key: an atlas region, or a whole picture's file name stem
    vel::Point pos;        // where the screen puts it (stage points, or its container's)
    vel::Point size;       // its size in the art
    std::string sheet = {};  // the stem of the sheet that holds it ("" for a whole-file picture)
    std::string label = {};  // what the placeholder art writes on it (default: the key)
    std::string text = {}; // legible text the art must carry (a page, a clue)
    // The hotspots this picture shows (in the coordinates `pos` is in): the art draws the picture as
    // those outlines, with their words inside them, instead of as a shape of its own.
    std::vector<PlanHotspotRef> shows = {};
    PlanArt art = PlanArt::Auto;
    // A heads-up layer fixed on the stage at `pos`: no label of any room lies under it.
    bool keepClear = false;
};

// The region name of frame `i` of a clip asked for by `prefix`: the prefix and two digits, so that
// name order is frame order ("fire_" gives "fire_00", "fire_01", ...).
inline std::string clipFrameName(const std::string& prefix, std::size_t i) {
    return prefix + (i < 10 ? "0" : "") + std::to_string(i);
}

struct PlanClip {
    std::string prefix;  // the prefix the screen asks for, such as "fire_"; frames prefix00, prefix01, ...
    int frames = 1;
    vel::Point size;
    std::string sheet = {};
    std::string label = {};

    std::string frame(int i) const { return clipFrameName(prefix, static_cast<std::size_t>(i)); }
};

struct PlanHotspot {
    std::string name;   // the hotspot field, such as "hit_lid"
    std::string state = {};  // "" or the state in which this outline holds ("open", "shut", ...)
    std::vector<vel::Point> outline;
    std::string label = {};
};

struct MediaPlan {
    std::string name = {};                 // the class name
    std::vector<TaggedFile> files = {};    // in queue order
    std::vector<PlanPicture> pictures = {};
    std::vector<PlanClip> clips = {};
    std::vector<PlanHotspot> hotspots = {};
    std::vector<std::string> clues = {};   // text painted on the background
    std::string title = {};           // the scene's name on the placeholder art

    const PlanPicture* picture(std::string_view key) const;
    const PlanHotspot* hotspot(std::string_view name, std::string_view state = {}) const;
};

// Every plan of the game, for the media generator and the coverage test.
class PlanRegistry {
public:
    static bool add(const MediaPlan& plan);
    static const std::vector<const MediaPlan*>& all();
    static const MediaPlan* find(std::string_view name);
};

}  // namespace vellorin
