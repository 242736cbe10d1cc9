#pragma once
// Labels laid out so that they never collide: each label is a plate of its own (opaque, so that
// its words read at full contrast whatever lies beneath) placed at the first spot, near the shape it
// names, that lies within the board's bounds, outside its keep-clear areas and clear of every label
// already placed. Where no spot fits, the label is made smaller, wrapped, shortened and at last
// dropped; it is never stacked on another.
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "mediagen/Canvas.hpp"
#include "mediagen/Color.hpp"
#include "mediagen/Region.hpp"
#include "mediagen/Text.hpp"

namespace vel::mediagen {

// The colours of a plate: words in `ink` on `plate`, framed by `edge`.
struct LabelLook {
    Color plate = Color::rgb(0xFAF7EE);
    Color ink = Color::rgb(0x141414);
    Color edge = Color::rgb(0x505050);
};
// A light plate tinted by `hue` (degrees), dark ink, an edge of the hue.
LabelLook tintedLook(float hue);

struct LabelRequest {
    std::string text;
    std::vector<Point> anchor;  // the shape the label names (board coordinates); empty: `within` itself
    bool insideOnly = false;    // the plate must lie wholly inside the anchor (a button's words)
    bool nearOnly = true;       // else: no farther than `reach` from the anchor's bounds
    float reach = 36;
    bool mayShorten = true;
    // Shorter words of its own, tried in turn where the whole text does not fit and before any
    // word of it is dropped (a way out's room name without the way's own words).
    std::vector<std::string> alternatives;
    // Where the whole text does not fit, how many labels share each of its words: the shorter forms
    // drop the common ones first (none given: the first words go first).
    std::function<int(std::string_view)> common;
    float maxSize = 15, minSize = 9;
    float maxWidth = 280;       // widest plate
    FontFace face = FontFace::Bold;
    Align align = Align::Centre;
    int layer = 0;              // labels of layers kept apart never meet on one picture
    std::optional<Rect> within; // tighter bounds than the board's for this label
    std::vector<Rect> avoid;    // areas the plate keeps off where it can (other pictures drawn over it)
    std::vector<Rect> keepOff;  // areas it may not meet, for this label alone (a bar over the scene)
    // Where a tap does what the label says (a hotspot less what is tested before it): the plate
    // stands inside it, at its most interior point, and the anchor's inside is not searched.
    std::optional<Region> tapArea;
    // Where `tapArea` has no room for the plate at the smallest size and shortest words: the plate
    // stands outside every area of `shun` (all the hotspots), joined to `tapArea` by a thin leader.
    bool leader = false;
    Region shun;
    // Only centred on a point of the anchor (of `tapArea`, where given), over its edge where it must,
    // never beside it.
    bool centredOnIt = false;
    // The words of a picture that paints over the plates of these layers lying wholly in `hidden`
    // whenever it shows (a patch over the words of what it mends): they may lie over those plates.
    std::vector<int> hidesLayers;
    Rect hidden{};
};

struct PlacedLabel {
    std::string text;  // as drawn (it may have been shortened)
    Rect box;          // the plate
    float size = 0;
    FontFace face = FontFace::Bold;
    Align align = Align::Centre;
    int layer = 0;
    // For a plate that stands outside what it names: from a point of the plate's edge to the
    // point inside the shape it names (empty: it stands on its shape).
    std::vector<Point> leader = {};
};

class LabelBoard {
public:
    explicit LabelBoard(Rect bounds) : bounds_(bounds) {}

    // No label may lie over `r` (a heads-up layer, say).
    void keepClear(Rect r) { clear_.push_back(r); }
    // Labels of layers `a` and `b` are never shown together, so they may overlap.
    void apart(int a, int b) { apart_.insert({std::min(a, b), std::max(a, b)}); }
    // Something that is not a label but must not be covered (a clue panel placed by hand, say).
    void occupy(Rect r, int layer = 0) { placed_.push_back({{}, r, 0, FontFace::Bold, Align::Centre, layer}); }

    std::optional<PlacedLabel> place(const LabelRequest& request);
    const std::vector<PlacedLabel>& placed() const { return placed_; }
    Rect bounds() const { return bounds_; }

    static constexpr float kPad = 4;  // between a plate's edge and its words

private:
    bool free(Rect r, const LabelRequest& q, Rect within) const;
    // What of `area` is left for the plate `q` asks for: less the keep-clear areas and the plates
    // placed (with a hair of space round them) that it may not lie over.
    Region freeOf(Region area, const LabelRequest& q) const;
    // A plate placed that the plate `q` asks for may lie over: of a layer never shown with it, or
    // hidden whenever it shows.
    bool passes(const PlacedLabel& p, const LabelRequest& q) const;

    Rect bounds_;
    std::vector<Rect> clear_;
    std::set<std::pair<int, int>> apart_;
    std::vector<PlacedLabel> placed_;
};

// The shorter forms of `text`, each a word shorter than the one before, down to one word: the words
// that `common` counts highest (the ones many other labels share) go first, the first of equals
// before the later ones, so that what tells a label from its neighbours stays longest ("section 1
// violet" gives "1 violet", then "violet"). An ellipsis stands for words dropped at either end.
std::vector<std::string> shorterForms(const std::string& text, const std::function<int(std::string_view)>& common);
// A word as `shorterForms` hands it to `common`: lower case, without the punctuation round it.
std::string plainWord(std::string_view word);

// Draws the plate and its words, shifted by `offset` (board to canvas coordinates).
void drawPlacedLabel(Canvas& canvas, const PlacedLabel& label, const LabelLook& look, Point offset = {0, 0},
                     bool withLeader = true);
// A label's leader alone: drawn for all labels of a picture before their plates, no leader runs over
// another label's words.
void drawLabelLeader(Canvas& canvas, const PlacedLabel& label, const LabelLook& look, Point offset = {0, 0});

// Whether `r` lies wholly inside the polygon `outline` (even-odd).
bool rectInside(Rect r, std::span<const Point> outline);
bool overlaps(Rect a, Rect b);

}  // namespace vel::mediagen
