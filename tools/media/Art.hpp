#pragma once
// The placeholder art of one plan, laid out before anything is drawn: which picture shows which
// hotspot, where every label goes (clear of each other, of the heads-up layers and of the stage's
// edges), and how each picture is drawn. The generator writes these pictures; the art test reads
// the same layout back to check it.
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "Probe.hpp"
#include "engine/core/Geometry.hpp"
#include "mediagen/Canvas.hpp"
#include "mediagen/Labels.hpp"
#include "screens/MediaPlan.hpp"

namespace vellorin::media {

namespace mg = vel::mediagen;

struct ArtLabel {
    mg::PlacedLabel placed;  // in the picture's own pixels
    mg::LabelLook look;
    std::string what;                    // what the label names, for messages ("hotspot hit_lid", "title", ...)
    std::vector<vel::Point> touchArea;   // a button's or an answer's touch area the words must lie in (pixels)
    // The hotspot the words name, where they name one (a tap on them must reach it); "" for a
    // caption, a title, a mark or a page.
    std::string hotspot = {};
    std::string hotspotState = {};
    // Drawn turned about its plate's middle, in degrees clockwise (a round turning part's words face
    // outwards from its pivot, so that the one turned to the top reads upright).
    float turnDeg = 0;
};

// A label's plate as drawn, turned: its corners on its picture, clockwise from its top left.
std::array<vel::Point, 4> turnedCorners(const ArtLabel& l);

struct ArtPicture {
    std::string key;    // the region's name in its sheet, or the file's stem
    std::string sheet;  // the sheet's stem, "" for a whole-file picture
    const PlanPicture* planned = nullptr;  // its entry in the plan (or in the holder's), if it has one
    int width = 0, height = 0;
    // A picture of a room or of the opening, or a heads-up layer's fixed on the stage, whose pixels
    // lie on the stage.
    bool onStage = false;
    vel::Point stageOffset{0, 0};  // where its top left corner lies on the stage, when onStage
    // Its words must keep off the heads-up layers' fixed areas (a room's picture, or a heads-up
    // layer's own, which keeps off the others').
    bool underHeadsUp = false;
    // A room's picture shown as the room opens, drawn over its backdrop (a prop), or the backdrop.
    bool shownAtStart = false;
    bool backdrop = false;
    std::vector<ArtLabel> labels;
    // The thing of the room it is a picture of, where it is one (a prop a player takes or uses, a
    // button), and the middle of what is drawn of it (its pixels): a tap there must reach the thing.
    std::string thing = {};
    vel::Point thingAt{0, 0};
    std::function<void(mg::Canvas&)> draw;  // everything, labels included, on a transparent canvas
};

struct SceneArt {
    std::string plan;
    std::vector<ArtPicture> pictures;  // every picture and clip frame of the plan's files
    const ArtPicture* find(const std::string& sheet, const std::string& key) const;
};

std::string lower(std::string s);
// A picture file the game reads (a sheet or a whole picture).
bool isImage(const std::filesystem::path& p);

// The heads-up layers' fixed areas on the stage: the pictures the heads-up plans mark keepClear.
std::vector<vel::Rect> keepClearAreas();

// `start` is what the room shows when it opens with no records (nullptr for a plan that is not a
// room: then every hotspot without a state and the first state of every other counts as shown).
// `held` is the plan of the preload holder whose sheets the room shows pictures from: they are laid
// out with the room's own, and the art holds them too.
SceneArt composeScene(const MediaPlan& plan, const StartView* start, std::span<const vel::Rect> keepClear,
                      const MediaPlan* held = nullptr);

// By plan name: the art of every plan, each room's with its holder's sheets, and each holder whose
// sheets a room shows drawn as that room lays them out.
std::map<std::string, SceneArt> composeAll(const std::map<std::string, StartView>& starts);

// Where the art of `scene` put each label, as JSON: for every picture with labels its sheet and key,
// and for each label its plate (in the picture's pixels), its words and the hotspot it names.
std::string labelMap(const SceneArt& scene);

}  // namespace vellorin::media
