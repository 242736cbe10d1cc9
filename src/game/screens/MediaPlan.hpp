#pragma once
// What a screen or room shows, as a table beside its class: the files it queues (with their asset
// tags), its pictures and clips with their texture keys, positions and sizes, its hotspot outlines and
// the clues its art must carry. The screen builds from this table; the placeholder media generator
// draws the same table, so the art can never disagree with the code.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <cstdio>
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
    Swatch,  // a plain shape in the colour its label names, with no words (a mark that turns with its part)
};

// A hotspot of the same plan, by name and state ("" for a hotspot with one outline).
struct PlanHotspotRef {
    std::string name;
    std::string state = {};
};

// A short legible text the art puts at a point of a picture (a letter on a wheel, a row of numbers,
// a mark on a screen), centred there.
struct PlanMark {
    std::string text;
    vel::Point at;              // in the picture's own pixels
    float size = 18;            // letter height in pixels
    std::uint32_t rgb = 0x1A1A1A;
};

// A part the room turns about a pivot as it plays (a ring, a wheel, a pointer, a dial, a disc): the art
// gives it coloured divisions and a bold mark in the part of it that shows, so that any turn shows, and
// no words of its own, which would turn upside down with it (its name goes on the backdrop instead).
struct PlanTurn {
    bool turns = false;
    vel::Point pivot = {-1, -1};  // in its own pixels; negative: its centre
    float hidden = 0;             // the radius about the pivot that the parts drawn over it hide
    float markDeg = 0;            // where the mark points at rotation 0: degrees clockwise from the right
    int divisions = 12;           // coloured divisions round it (or along it, for a pointer)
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
    std::vector<PlanMark> marks = {};  // texts at points of the picture, drawn over everything else
    bool sheer = false;  // a glow or a frame: the art is a light wash, so that what lies beneath shows
    PlanTurn turn = {};  // for a part that turns as the room plays
    // A part of a thing that stays when the part goes (a lid over a chest): the thing's hotspot is the
    // backdrop's to draw, not this picture's.
    bool part = false;
    // What a tap on the picture's own words reaches while it shows, where the layout cannot tell it
    // (a ring's face that turns one way above and the other below, a thing set on another that changes
    // form under it, a button the room tests after a neighbour in the state it shows in): the words
    // stand where a tap reaches that hotspot by the plan's order of hotspots, and name it; for a
    // hotspot of no name, where no hotspot lies in any form, naming none. See wordsNaming().
    std::optional<PlanHotspotRef> wordsName = std::nullopt;
    // A backdrop the room shows instead of its opening one, in a state whose hotspots are not the
    // opening's (the machine once lit): the opening's hotspots are neither outlined nor named on it.
    bool otherState = false;
    // Where on the picture its own words stand, in its own pixels (empty: the layout decides): a
    // small picture shared with something drawn over it (a tile under the armed item's wash) keeps
    // its words to its part, set as small as that part needs.
    vel::Rect wordsIn = {};
    // A marker the room moves from thing to thing as it plays (the frame round a selected square): its
    // words say what it marks and name none of the things it comes to lie on; with no label it is a
    // plain frame with no words. See movingMarker().
    bool marker = false;
    // The shape the placeholder draws the picture as, in the coordinates `pos` is in (empty: its box):
    // a part of an irregular thing whose picture is its bounding box (a band of a spiral), drawn in the
    // colour its words name.
    std::vector<vel::Point> drawnAs = {};
    // A picture the room shows later over the backdrop's words for its thing as it was (a patch over
    // the words of the break it mends), which lie wholly under it and which it hides: its own words
    // may stand where those stood. See replacingWordsUnder().
    bool replacesWordsUnder = false;
    // A picture of a way out that opens only while it shows (a screen lit): its words name the room a
    // tap on it leads to as that room's plan titles it, after the picture's own words. See leadingTo().
    std::string leadsTo = {};
};

// `p`, the picture of a way out to room `to` (see PlanPicture::leadsTo).
inline PlanPicture leadingTo(PlanPicture p, std::string to) {
    p.leadsTo = std::move(to);
    return p;
}

// `p`, a part of a thing that stays when the part goes (see PlanPicture::part).
inline PlanPicture partOfThing(PlanPicture p) {
    p.part = true;
    return p;
}

// `p`, a marker the room moves (see PlanPicture::marker).
inline PlanPicture movingMarker(PlanPicture p) {
    p.marker = true;
    return p;
}

// `p`, its own words naming hotspot `h`, or none for `{}` (see PlanPicture::wordsName).
inline PlanPicture wordsNaming(PlanPicture p, PlanHotspotRef h = {}) {
    p.wordsName = std::move(h);
    return p;
}

// `p`, whose words may stand over the backdrop's words it hides (see PlanPicture::replacesWordsUnder).
inline PlanPicture replacingWordsUnder(PlanPicture p) {
    p.replacesWordsUnder = true;
    return p;
}

// `p`, a backdrop of a state with hotspots of its own (see PlanPicture::otherState).
inline PlanPicture backdropOfAnotherState(PlanPicture p) {
    p.otherState = true;
    return p;
}

// `p`, drawn as a part that turns (see PlanTurn).
inline PlanPicture turning(PlanPicture p, float hidden = 0, float markDeg = 0, vel::Point pivot = {-1, -1},
                           int divisions = 12) {
    p.turn = {true, pivot, hidden, markDeg, divisions};
    return p;
}

// `n` with a leading zero below ten: "07", "12" (the numbering of the plans' keys and frames).
inline std::string twoDigits(int n) {
    char d[16];
    std::snprintf(d, sizeof d, "%02d", n);
    return d;
}

// The region name of frame `i` of a clip asked for by `prefix`: the prefix and two digits, so that
// name order is frame order ("fire_" gives "fire_00", "fire_01", ...).
inline std::string clipFrameName(const std::string& prefix, std::size_t i) {
    return prefix + twoDigits(static_cast<int>(i));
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
    // "" when the outline is in stage points; else the name of the (turning) container whose own
    // points it is in. The art outlines only the stage's.
    std::string frame = {};
    // Pictures the room shows over it while it answers nothing there (a question over the words that
    // led to it): its words stand where every one of them covers it, so that they show only while true.
    std::vector<std::string> inertUnder = {};
    // The room answers it only in some of its states, no picture of the room comes and goes with
    // them, and no caption beside it could show which shape it names (a ring inside others that
    // turn over it, which would hide a leader): the backdrop, drawn in every state, shows its shape
    // with no words on it, and the plan's title or clues name it. Wherever there is room, `beside`.
    bool answersAtTimes = false;
    // For a thing the room stops answering in a state that shows no picture of its own (the hull
    // once the hatch stands open, the desktop's icons under an open window): a box beside it where
    // a tap reaches nothing whenever the box is seen. Its words stand there and name nothing, so
    // that they stay true in every state, and a thin leader runs from them to the thing (empty: on
    // the thing, naming it).
    vel::Rect beside = {};
    // A way out: the room a tap on this outline leads to (its class name). Its words name that room
    // as the room's own plan titles it ("to the junk's lower level"), so that a new title reaches
    // every way there; `label` then holds only the plan's own words for the way, where they say
    // something the room's name does not ("down the hatch"), or nothing. See wayOut().
    std::string leadsTo = {};
};

// `h`, answered only at times (see PlanHotspot::answersAtTimes).
inline PlanHotspot answeringAtTimes(PlanHotspot h) {
    h.answersAtTimes = true;
    return h;
}

// `h`, its words set beside it in `box` (see PlanHotspot::beside).
inline PlanHotspot wordsBeside(PlanHotspot h, vel::Rect box) {
    h.beside = box;
    return h;
}

// `h`, a way out to room `to` (see PlanHotspot::leadsTo).
inline PlanHotspot wayOut(PlanHotspot h, std::string to) {
    h.leadsTo = std::move(to);
    return h;
}

// An outline filling the box from (x0, y0) to (x1, y1), its corners cut by `cut` of the box's shorter
// side: for things a plan gives only as a box. Its bounds are the box.
std::vector<vel::Point> boxOutline(float x0, float y0, float x1, float y1, float cut = 0.15f);

struct MediaPlan {
    std::string name = {};                 // the class name
    std::vector<TaggedFile> files = {};    // in queue order
    std::vector<PlanPicture> pictures = {};
    std::vector<PlanClip> clips = {};
    std::vector<PlanHotspot> hotspots = {};
    std::vector<std::string> clues = {};   // text painted on the background
    vel::Rect clueBox = {};                // where the clues are painted (empty: along the lower left)
    // The scene's words, in this one place: its title on the screen, and the names the hints and
    // solutions call it by (screens/hints/PlacePhrases.hpp reads them), without their article, each
    // once ("cave's dark corridor"). The art writes the title once and, smaller beneath it, each name
    // the title does not carry; a way back to the scene names it by its title.
    std::string title = {};
    std::vector<std::string> names = {};

    const PlanPicture* picture(std::string_view key) const;
    const PlanHotspot* hotspot(std::string_view name, std::string_view state = {}) const;
};

// The outline of a box (x, y, w, h), and of a box with boxes cut out of it: a hotspot that surrounds
// others leaves them out, each hole joined to the corner by a slit that the even-odd test ignores, so
// every hotspot keeps points of its own.
inline std::vector<vel::Point> planBox(vel::Rect r) {
    return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
}
inline std::vector<vel::Point> planBoxWithout(vel::Rect outer, std::initializer_list<vel::Rect> holes) {
    std::vector<vel::Point> pts = planBox(outer);
    for (const vel::Rect& h : holes) {
        pts.push_back({outer.x, outer.y});
        pts.insert(pts.end(), {{h.x, h.y}, {h.x, h.y + h.h}, {h.x + h.w, h.y + h.h}, {h.x + h.w, h.y}, {h.x, h.y}});
    }
    return pts;
}

// A round outline of `points` corners about `centre`.
inline std::vector<vel::Point> planCircle(vel::Point centre, float radius, int points = 16) {
    std::vector<vel::Point> pts;
    for (int i = 0; i < points; ++i) {
        const double a = 6.283185307179586 * i / points;
        pts.push_back({centre.x + radius * static_cast<float>(std::cos(a)), centre.y + radius * static_cast<float>(std::sin(a))});
    }
    return pts;
}

// Every plan of the game, for the media generator and the coverage test.
class PlanRegistry {
public:
    static bool add(const MediaPlan& plan);
    static const std::vector<const MediaPlan*>& all();
    static const MediaPlan* find(std::string_view name);
};

}  // namespace vellorin
