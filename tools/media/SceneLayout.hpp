#pragma once
// One scene's placeholder art as it is laid out, shared by the files that lay it out (the generator's
// own; nothing outside tools/media includes it). `composeScene` (Art.cpp) runs the steps in order:
//
//   ScenePictures.cpp    which pictures the plan has, where each lies, which hotspots each shows
//   TapReach.cpp         where a tap reaches each live hotspot (the room's own order and answers)
//   PlaceWords.cpp       the label board every word shares: layers, what words keep off, captions
//   Marks.cpp            the marks (a clue's numbers, a turning part's signs), placed and drawn turned
//   PlaceTitles.cpp      the scene's own words: its title, where the back button leads, its clues
//   PlacePropWords.cpp   a picture's words: a prop's name, a button's, a panel's, a page's text
//   PlaceHotspotWords.cpp  the backdrop's words for its hotspots, captions beside a thing and their leaders
//   DrawScene.cpp        the drawing: backdrops, props, clips, effects, pages, turning parts, shapes
//
// Names.cpp words things and scenes (a hotspot's words, a title, a way back), Looks.cpp colours them.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Art.hpp"
#include "mediagen/Region.hpp"

namespace vellorin::media::layout {

namespace fs = std::filesystem;

inline constexpr vel::Rect kStage{0, 0, 800, 512};
// The narration bar as it speaks, and the inventory bar when it is open: heads-up layers that come
// and go over the room (stage points).
inline constexpr vel::Rect kNarrationBar{0, 0, 670, 113};
inline constexpr vel::Rect kOpenInventoryBar{65, 424, 557, 88};
// The column under the back arrow, where a room's title and its way back stand first.
inline constexpr vel::Rect kSideColumn{672, 82, 126, 224};

// --- geometry

inline float area(vel::Rect r) { return std::max(0.0f, r.w) * std::max(0.0f, r.h); }
inline vel::Rect intersect(vel::Rect a, vel::Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
// The share of `inner` that lies inside `outer`.
inline float shareInside(vel::Rect inner, vel::Rect outer) {
    const float a = area(inner);
    return a > 0 ? area(intersect(inner, outer)) / a : 0;
}
inline std::vector<vel::Point> shifted(const std::vector<vel::Point>& pts, vel::Point by) {
    std::vector<vel::Point> out;
    out.reserve(pts.size());
    for (const auto& p : pts) out.push_back({p.x + by.x, p.y + by.y});
    return out;
}
inline vel::Rect shifted(vel::Rect r, vel::Point by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }
inline std::vector<vel::Point> corners(vel::Rect r) {
    return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
}
inline bool holdsRect(vel::Rect outer, vel::Rect r) {
    return r.x >= outer.x - 0.01f && r.y >= outer.y - 0.01f && r.x + r.w <= outer.x + outer.w + 0.01f &&
           r.y + r.h <= outer.y + outer.h + 0.01f;
}

// --- words (Names.cpp)

// Whether `text` holds any of `words` (in any case).
bool has(std::string_view text, std::initializer_list<const char*> words);
// A name run together in the code's way ("RedStoneTwo") as the words it is made of ("red stone two").
std::string spokenWords(const std::string& text);
// A hotspot's words and a picture's words, each with the words the hints call its thing by.
std::string hotspotWords(const MediaPlan& plan, const PlanHotspot& h);
// Its shorter words where those do not fit: a way out's room name without the way's own words.
std::vector<std::string> hotspotAlternatives(const MediaPlan& plan, const PlanHotspot& h);
std::string pictureWords(const MediaPlan& plan, const PlanPicture& p);
// A picture's words where it is the button of hotspot `h`, with the words the hints call `h`'s thing by.
std::string buttonWords(const MediaPlan& plan, const std::string& words, const PlanHotspot& h);
bool wordsOnBackdrop(const PlanHotspot& h);
// "to the tar pit" for a room titled "The tar pit"; a title that says where keeps its own word.
std::string wayTo(std::string title);
// A scene's title as drawn, and the first of its names for a caption that leads there.
std::string titleOf(const MediaPlan& plan);
std::vector<std::string> otherNamesOf(const MediaPlan& plan);
std::string firstNameOf(const MediaPlan& plan);

// --- colours (Looks.cpp)

float hueOf(std::string_view key);
mg::Color hueColor(std::string_view key, float s = 0.45f, float v = 0.85f);
std::optional<mg::Color> namedColour(std::string_view words);
bool looksRound(std::string_view key);
mg::LabelLook lookOf(std::uint32_t plate, std::uint32_t ink, std::uint32_t edge);
mg::LabelLook backLook();
mg::LabelLook titleLook();
mg::LabelLook namesLook();
mg::LabelLook clueLook();
mg::LabelLook paperLook();

// --- pictures

enum class Kind { Backdrop, Page, Effect, Particle, Blank, Sheer, Prop };

struct Pic {
    const PlanPicture* plan = nullptr;  // null for a backdrop the plan does not list
    std::string key, sheet, words;
    int w = 0, h = 0;
    Kind kind = Kind::Prop;
    vel::Point offset{0, 0};  // top left on the stage (or in the plan's own coordinates)
    bool onBoard = false;     // laid out with the scene's other pictures
    bool shown = false;       // shown when the room opens
    bool seen = false;        // found on the stage when the room opens (shown or not), at its own size
    bool unplaced = false;    // its place on the stage is not known (turned or scaled, or set as it plays)
    bool headsUp = false;     // a heads-up layer's picture fixed on the stage at its plan's place
    // A heads-up layer's control or frame (a button, the bar, the armed box) drawn over every room: a
    // thin frame on a light wash with a small word, so that the room shows through it.
    bool control = false;
    std::optional<vel::Rect> covers;  // the part of the stage it is drawn over, where that is known
    std::vector<const PlanHotspot*> shows;
    int layer = 0;
    std::vector<ArtLabel> labels;  // board coordinates until the end
    const PlanClip* clip = nullptr;  // for a clip's frame: the clip
    int frame = 0;
};

// A stage-sized backdrop that outlines and names the hotspots live as the room opens.
bool carriesOpeningHotspots(const Pic& p);
// A picture drawn over the backdrop, whose words the layout places (a prop or a glow).
bool overlay(const Pic& p);
Kind kindOf(const PlanPicture& p);
// A part that turns about its middle and is about as wide as it is high (DrawScene.cpp).
bool roundPart(float w, float h, const PlanTurn& t);
bool roundPart(const PlanPicture& p);
// The hole of a round part that turns, drawn only as the band beyond it (what lies over it, or what
// shows through): its radius over the part's, 0 for none or for a part that is not round.
float holeOf(const PlanPicture& p);

// The cells where the room, asked as it opens, answers with hotspot `name` (TapReach.cpp).
mg::Region answeredBy(const StartView& v, const std::string& name);

// --- words placed and drawn

// The page's words in its writing area (PlacePropWords.cpp).
// `over`: what comes over the page at times, in its pixels, that its words keep off where they fit.
ArtLabel pageText(const Pic& p, std::span<const vel::Rect> over = {});
// A caption's leader from `plate` to a point of `thing` (PlaceHotspotWords.cpp).
std::vector<vel::Point> captionLeader(vel::Rect plate, const mg::Region& thing);
// A label turned about its plate's middle (Marks.cpp).
void drawTurnedLabel(mg::Canvas& c, const ArtLabel& l);

// The stage backdrop as the room opens, with the hotspots it outlines and no words (DrawScene.cpp).
struct BareBackdrop {
    const MediaPlan* plan = nullptr;
    std::string key;
    std::vector<const PlanHotspot*> shapes;  // the hotspots it outlines
    // It, less the outlines of `without`.
    void draw(mg::Canvas& c, const std::vector<const PlanHotspot*>& without) const;
    // Shows it, less `without`, through `c` (a picture whose top left lies at `offset` on the stage)
    // over `areas` (in the picture's pixels).
    void showThrough(mg::Canvas& c, const std::vector<std::vector<vel::Point>>& areas, vel::Point offset,
                     const std::vector<const PlanHotspot*>& without) const;
};

// --- the layout of one scene, step by step

class SceneLayout {
public:
    SceneLayout(const MediaPlan& plan, const StartView* start, std::span<const vel::Rect> keepClear,
                const MediaPlan* held);
    SceneLayout(const SceneLayout&) = delete;
    SceneLayout& operator=(const SceneLayout&) = delete;

    // ScenePictures.cpp
    void gatherPictures();
    void placePictures();
    void findShownHotspots();
    // TapReach.cpp
    void findReach();
    // PlaceWords.cpp
    void setUpBoard();
    // Marks.cpp
    void placeMarks();
    // PlaceTitles.cpp
    void placeClues();
    void findScenePlaces();
    void placeTitleAndWayBack();
    void placeNames();
    // PlacePropWords.cpp
    void placePropWords();
    void placePageTexts();
    // PlaceHotspotWords.cpp
    void placeBackdropWords();
    void nameByAnswers();
    // DrawScene.cpp
    SceneArt pictures();

private:
    using HotspotKey = std::pair<std::string, std::string>;
    struct NamedWords {
        mg::Region area;
        const PlanHotspot* names = nullptr;
    };
    struct Carrier {
        Pic* pic;
        vel::Rect rect;  // on the stage
    };

    // ScenePictures.cpp
    void addFiles(const MediaPlan& from);
    static vel::Rect stageRect(const Pic& p) { return vel::Rect{p.offset.x, p.offset.y, float(p.w), float(p.h)}; }
    static HotspotKey key(const PlanHotspot& h) { return std::make_pair(h.name, h.state); }
    const PlanHotspot* find(const PlanHotspotRef& r) const;
    bool otherStateLive(const PlanHotspot& h) const;
    bool hiddenWhileInert(const PlanHotspot& h) const;
    // For a picture drawn as a shape of its own (PlanPicture::drawnAs): that shape where a tap reaches
    // the thing its words name, in the coordinates its plan gives (DrawScene.cpp).
    std::optional<mg::Region> drawnRegion(const Pic& p) const;

    // TapReach.cpp
    // `r` less the outlines of the hotspots the room tests before `h` (listed before it in the plan;
    // not its own other forms) that `takes` picks.
    template <class Takes>
    mg::Region lessTestedBefore(mg::Region r, const PlanHotspot& h, const Takes& takes) const {
        for (const auto& g : plan.hotspots) {
            if (&g == &h) break;
            if (g.name != h.name && takes(g)) r = r.minus(mg::Region::of(g.outline));
        }
        return r;
    }
    bool liveAsItOpens(const PlanHotspot& g) const { return reachOf.count(&g) > 0; }
    mg::Region outlineOnStage(const PlanHotspot& h) const;
    mg::Region reachLater(const PlanHotspot& h) const;
    mg::Region reachOfNamed(const PlanHotspot& h) const;
    std::optional<NamedWords> namedWords(const Pic& p) const;

    // PlaceWords.cpp
    std::vector<vel::Rect> overlayRects(const Pic* p) const;
    void countWords(const std::string& text);
    mg::LabelBoard ownBoard(const Pic& p) const;
    static void add(Pic& p, const std::optional<mg::PlacedLabel>& placed, const mg::LabelLook& look, std::string what,
                    std::vector<vel::Point> touch = {}, const PlanHotspot* names = nullptr);
    std::optional<mg::PlacedLabel> placeCaption(mg::LabelBoard& b, mg::LabelRequest q, bool onStage,
                                                bool orUnderPictures = true);
    // `q` placed on `b`; where that lies under a bar the room cannot keep off (the narration bar as
    // it speaks, the open inventory bar), smaller and clear of both instead, where its place leaves
    // room.
    std::optional<mg::PlacedLabel> placeClearOfBars(mg::LabelBoard& b, const mg::LabelRequest& q) const;

    // PlaceTitles.cpp
    bool alwaysThere(const Carrier& c) const;
    mg::Region seenAlways(mg::Region free) const;
    mg::Region sceneWordsFree(vel::Rect w) const;
    mg::Region overBroadThings(vel::Rect w) const;
    // Where the scene's words are tried (see placeSceneWords).
    enum class Tries { Scene, ByTheArrow, UnderTheArrowOnly };
    std::optional<mg::PlacedLabel> placeSceneWords(mg::LabelBoard& b, const mg::LabelRequest& side,
                                                   const mg::LabelRequest& anywhere, bool offPicturesOnly = false,
                                                   Tries tries = Tries::Scene);
    void addSceneWords(const std::optional<mg::PlacedLabel>& placed, const mg::LabelLook& look,
                       const std::string& what, const std::vector<Pic*>& on);
    void placeTitles();
    std::optional<mg::PlacedLabel> placeOtherNames(mg::LabelBoard& b, const mg::PlacedLabel& title, int layer,
                                                   const std::string& stateWords = {});
    bool placeBack();
    int titlesShown() const;

    // PlacePropWords.cpp
    void propLabels(Pic& p);
    ArtLabel pageTextOf(const Pic& p) const;

    // PlaceHotspotWords.cpp
    std::optional<mg::Region> inertUnderArea(const PlanHotspot& h) const;
    bool comesLater(const PlanHotspot& g) const;
    std::pair<mg::LabelRequest, std::string> hotspotLabel(const PlanHotspot& h, const std::string& what) const;
    // `layers`: the board layers of the pictures its words would lie under.
    std::optional<mg::LabelRequest> underOtherForms(const PlanHotspot& h, const mg::LabelRequest& q,
                                                    std::vector<int>& layers) const;
    std::optional<mg::LabelRequest> underDocument(const mg::LabelRequest& q) const;
    void onEveryStageBackdrop(const std::optional<mg::PlacedLabel>& placed, const mg::LabelLook& look,
                              const std::string& what, const PlanHotspot* names = nullptr);
    bool placeUnderItsPicture(const PlanHotspot& h);
    bool namesThing(const Pic& p, const PlanHotspot& h) const;
    bool standsFor(const Pic& p, const PlanHotspot& h) const;
    bool picturesThing(const Pic& p, const PlanHotspot& h) const;

    // DrawScene.cpp
    // What of a thing made only later the pictures hiding it cover (stage points): all the backdrop
    // draws of it, and what each of those pictures paints out while it shows.
    mg::Region hiddenPart(const PlanHotspot& h) const;
    bool madeInertBy(const Pic& p, const ArtLabel& l) const;
    // The words of the stage backdrop the room opens with (`opening`), or of its other backdrops,
    // that `p` hides, plate and leader in its pixels.
    std::vector<mg::PlacedLabel> backdropWordsUnder(const Pic& p, bool opening) const;
    std::shared_ptr<const BareBackdrop> bareBackdrop;
    void thingOf(const Pic& p, const std::vector<std::vector<vel::Point>>& outlines, ArtPicture& a) const;

    const MediaPlan& plan;
    const StartView* start;
    std::span<const vel::Rect> keepClear;
    const MediaPlan* held;
    const bool room;
    const bool stagePlan;

    // the pictures and the hotspots they show
    std::vector<Pic> pics;
    std::set<std::string> done;
    std::set<HotspotKey> live;
    std::set<const PlanHotspot*> onShownProps;
    bool stageBackdrop = false;
    std::vector<const PlanHotspot*> liveOnBackdrop;
    // Things the room makes only later, under pictures it opens with that hide them until then (a
    // doorway behind a shut door, a door's swung-open form under its shut picture): the backdrop
    // draws them as far as the pictures hide them and names them there.
    std::vector<const PlanHotspot*> laterUnderCover;
    std::vector<const PlanHotspot*> drawnUnderCover;  // and those whose words the plan sets beside them

    // where a tap reaches
    std::map<const PlanHotspot*, mg::Region> reachOf;
    mg::Region allLive;  // every live hotspot on the stage: a leader's plate stands outside them
    mg::Region anyHotspot;

    // the board
    mg::LabelBoard board{kStage};
    std::vector<vel::Rect> allOverlays;
    mg::Region shownOver;
    std::map<std::string, int> wordUse;
    std::function<int(std::string_view)> common;

    // the scene's own words
    std::vector<Carrier> stills;
    mg::Region moving;
    std::vector<mg::Region> places;
    bool wordsUnderNarration = false;
    // While the way back is placed: where a tap reaches a way out to the room the back button leads
    // to, which its words may lie over, being true there too.
    mg::Region sameWayBack;
    mg::Region smallThings;
    std::vector<Pic*> stageBackdrops;
    bool titleOnPictures = false;
    // The titles placed, whose other names stand by them once the things' words have their places.
    struct PendingNames {
        Pic* pic;  // the backdrop it stands on, or none: on `on` and on the still pictures that hold it
        mg::PlacedLabel title;
        int layer = 0;
        std::string stateWords;
        std::vector<Pic*> on;
    };
    std::vector<PendingNames> pendingNames;

    // a backdrop's words
    std::optional<vel::Rect> document;
    // (picture, hotspot): the backdrop's words for a thing that stand under the picture of it the room
    // opens with, which paints them out while it shows (placeUnderItsPicture).
    std::set<std::pair<std::string, std::string>> wordsUnderItsPicture;
};

}  // namespace vellorin::media::layout
