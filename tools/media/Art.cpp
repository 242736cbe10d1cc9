#include "Art.hpp"

#include <algorithm>
#include <array>
#include <numbers>
#include <cctype>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "mediagen/ParallelJobs.hpp"
#include "mediagen/Rng.hpp"
#include "mediagen/Scene.hpp"
#include "mediagen/Shapes.hpp"
#include "mediagen/Text.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/hints/PlacePhrases.hpp"

namespace vellorin::media {

namespace fs = std::filesystem;

namespace {

constexpr vel::Rect kStage{0, 0, 800, 512};

// A thing's hue: the colour its name says ("hit_solder_blue", "redStone"), else one of its own.
float hueOf(std::string_view key) {
    static const std::pair<const char*, float> kNamed[] = {
        {"red", 0},     {"orange", 28}, {"yellow", 55}, {"gold", 48},    {"green", 120}, {"cyan", 185},
        {"blue", 220},  {"purple", 280}, {"violet", 275}, {"pink", 325}, {"magenta", 305},
    };
    std::string word;
    auto named = [&]() -> std::optional<float> {
        for (const auto& [w, hue] : kNamed)
            if (word == w) return hue;
        return std::nullopt;
    };
    for (std::size_t i = 0; i <= key.size(); ++i) {
        const char c = i < key.size() ? key[i] : '_';
        const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        if (!std::isalpha(static_cast<unsigned char>(c)) || (upper && !word.empty())) {
            if (const auto h = named()) return *h;
            word.clear();
        }
        if (std::isalpha(static_cast<unsigned char>(c))) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return static_cast<float>(mg::hashSeed(key) % 360);
}
mg::Color hueColor(std::string_view key, float s = 0.45f, float v = 0.85f) { return mg::Color::hsv(hueOf(key), s, v); }

bool has(std::string_view text, std::initializer_list<const char*> words) {
    const std::string t = lower(std::string(text));
    for (const char* w : words)
        if (t.find(w) != std::string::npos) return true;
    return false;
}

float area(vel::Rect r) { return std::max(0.0f, r.w) * std::max(0.0f, r.h); }
vel::Rect intersect(vel::Rect a, vel::Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
// The share of `inner` that lies inside `outer`.
float shareInside(vel::Rect inner, vel::Rect outer) {
    const float a = area(inner);
    return a > 0 ? area(intersect(inner, outer)) / a : 0;
}

std::vector<vel::Point> shifted(const std::vector<vel::Point>& pts, vel::Point by) {
    std::vector<vel::Point> out;
    out.reserve(pts.size());
    for (const auto& p : pts) out.push_back({p.x + by.x, p.y + by.y});
    return out;
}
vel::Rect shifted(vel::Rect r, vel::Point by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }
std::vector<vel::Point> corners(vel::Rect r) { return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}; }

// A name run together in the code's way ("RedStoneTwo", "CorrodedCylinder") as the words it is
// made of, in lower case ("red stone two"); any other word stays as it is.
std::string spokenWords(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = text.find(' ', i);
        if (j == std::string::npos) j = text.size();
        const std::string word = text.substr(i, j - i);
        bool joined = false;  // a capital after a small letter
        for (std::size_t k = 1; k < word.size(); ++k)
            if (std::islower(static_cast<unsigned char>(word[k - 1])) && std::isupper(static_cast<unsigned char>(word[k])))
                joined = true;
        if (joined) {
            std::string split;
            for (std::size_t k = 0; k < word.size(); ++k) {
                const unsigned char c = static_cast<unsigned char>(word[k]);
                const bool starts = k > 0 && std::isupper(c) &&
                                    (std::islower(static_cast<unsigned char>(word[k - 1])) ||
                                     (k + 1 < word.size() && std::islower(static_cast<unsigned char>(word[k + 1]))));
                if (starts && split.back() != ' ') split += ' ';
                split += static_cast<char>(std::tolower(c));
            }
            out += split;
        } else {
            out += word;
        }
        if (j < text.size()) out += ' ';
        i = j + 1;
    }
    return out;
}

// The backdrop is drawn in every state of the room: a thing the room answers only at times, with no
// picture of its own to carry its words then, shows there only its shape (the plan's title or
// clues name it), since words on it would promise an answer in the states that give none.
bool wordsOnBackdrop(const PlanHotspot& h) { return !h.answersAtTimes; }

std::string hotspotWords(const PlanHotspot& h) {
    if (!h.label.empty()) return h.label;
    return h.name.starts_with("hit_") ? h.name.substr(4) : h.name;
}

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

// A stage-sized backdrop that outlines and names the hotspots live as the room opens: every one
// but a backdrop of another state with hotspots of its own (PlanPicture::otherState).
bool carriesOpeningHotspots(const Pic& p) {
    return p.kind == Kind::Backdrop && p.w == 800 && p.h == 512 && !(p.plan && p.plan->otherState);
}

// A picture drawn over the backdrop, whose words the layout places (a prop or a glow).
bool overlay(const Pic& p) { return p.kind == Kind::Prop || p.kind == Kind::Sheer; }

Kind kindOf(const PlanPicture& p) {
    if (p.turn.turns) return Kind::Prop;
    if (p.art == PlanArt::Effect) return Kind::Effect;
    if (p.art == PlanArt::Blank) return Kind::Blank;
    if (p.sheer) return Kind::Sheer;
    if (!p.text.empty() && p.shows.empty()) return Kind::Page;
    // The stage's size; a whole picture file may be larger (a scene that scrolls).
    const bool stageSized = p.sheet.empty() ? p.size.x >= 800 && p.size.y >= 512 : p.size.x == 800 && p.size.y == 512;
    if (stageSized && p.text.empty() && p.shows.empty()) return Kind::Backdrop;
    // Too small for a single word: a particle's texture or a speck.
    if (std::min(p.size.x, p.size.y) < 14 || p.size.x * p.size.y < 700) return Kind::Particle;
    return Kind::Prop;
}

// The first colour the words name ("section 2, violet"), so that a prop too small for its words
// still shows what matters in a puzzle of colours.
std::optional<mg::Color> namedColour(std::string_view words) {
    static const std::pair<const char*, std::uint32_t> named[] = {
        {"red", 0xE02020},    {"green", 0x20B040}, {"blue", 0x2060E0},    {"yellow", 0xF0D000}, {"violet", 0x8F3FFF},
        {"purple", 0x8030C0}, {"magenta", 0xE020C8}, {"cyan", 0x10D0E0}, {"white", 0xF4F4F4},  {"black", 0x202020},
        {"orange", 0xF08020}, {"pink", 0xF080B0},  {"brown", 0x8B5A2B},   {"grey", 0x909090},   {"gray", 0x909090},
        {"gold", 0xD4AF37},   {"golden", 0xD4AF37}, {"silver", 0xC0C0C0}};
    const std::string t = lower(std::string(words));
    for (std::size_t i = 0; i < t.size();) {
        while (i < t.size() && !std::isalpha(static_cast<unsigned char>(t[i]))) ++i;
        std::size_t j = i;
        while (j < t.size() && std::isalpha(static_cast<unsigned char>(t[j]))) ++j;
        const std::string_view word(t.data() + i, j - i);
        for (const auto& [name, rgb] : named)
            if (word == name) return mg::Color::rgb(rgb);
        i = j;
    }
    return std::nullopt;
}

bool looksRound(std::string_view key) { return has(key, {"disc", "ring", "wheel", "dial", "gear", "knob", "coin", "eye"}); }

// The narration bar as it speaks, and the inventory bar when it is open: heads-up layers that come
// and go over the room (stage points).
constexpr vel::Rect kNarrationBar{0, 0, 670, 113};
constexpr vel::Rect kOpenInventoryBar{65, 424, 557, 88};

// "to the tar pit" for a room titled "The tar pit"; a title that says where already ("Inside the
// raft", "On the longboat") keeps its own word.
std::string wayTo(std::string title) {
    if (title.empty()) return title;
    title[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[0])));
    static const char* const kWheres[] = {"inside ", "in ", "on ", "at ", "under ", "behind ", "beside ", "below ",
                                          "above ", "up ", "down ", "into ", "onto ", "outside ", "before ", "deep "};
    for (const char* w : kWheres)
        if (title.starts_with(w)) return title;
    return "to " + title;
}

// A scene's names: the plan's title, whether it carries one of the words the hints call the place by,
// and those it does not carry.
struct SceneNames {
    std::string planned;
    bool carriesOne = false;
    std::vector<std::string> missing;
};
SceneNames namesOf(const MediaPlan& plan) {
    SceneNames n{plan.title.empty() ? plan.name : plan.title, false, {}};
    for (const auto& pp : hints::placePhrases()) {
        if (pp.room != plan.name) continue;
        if (lower(n.planned).find(lower(std::string(pp.phrase))) != std::string::npos) n.carriesOne = true;
        else n.missing.emplace_back(pp.phrase);
    }
    return n;
}

// A scene's title as drawn: the plan's, with the words the hints call the place by that it does not
// carry after it ("The galleon's upper deck, the top deck"); where it carries none of them, those
// words alone ("The junk merchant ship").
std::string titleOf(const MediaPlan& plan) {
    const SceneNames n = namesOf(plan);
    if (n.missing.empty()) return n.planned;
    std::string all;
    for (const auto& m : n.missing) all += (all.empty() ? "" : ", the ") + m;
    return n.carriesOne ? n.planned + ", the " + all : "The " + all;
}

// The first of a scene's names as its title gives them, for a caption that leads there: "back: to the
// red chamber" (its title carries the rest).
std::string firstNameOf(const MediaPlan& plan) {
    const SceneNames n = namesOf(plan);
    return n.carriesOne || n.missing.empty() ? n.planned : "The " + n.missing.front();
}

// A plate of `plate`, its words in `ink`, framed by `edge`.
mg::LabelLook lookOf(std::uint32_t plate, std::uint32_t ink, std::uint32_t edge) {
    mg::LabelLook l;
    l.plate = mg::Color::rgb(plate);
    l.ink = mg::Color::rgb(ink);
    l.edge = mg::Color::rgb(edge);
    return l;
}
// The back button's words: the plate of the back arrow's own colour.
mg::LabelLook backLook() { return lookOf(0xE8F0FA, 0x102030, 0x3060A0); }
mg::LabelLook titleLook() { return lookOf(0x1C1C22, 0xFFFFFF, 0x6A6A78); }
mg::LabelLook clueLook() { return lookOf(0xFFF8DC, 0x1A1A1A, 0x9A8A60); }
mg::LabelLook paperLook() { return lookOf(0xF4EBD0, 0x222222, 0xF4EBD0); }

// --- drawing

void paintBackdrop(mg::Canvas& c, const MediaPlan& plan, const std::string& key) {
    mg::SceneOptions so;
    so.kind = mg::SceneKind::Outdoor;
    for (const char* inside : {"Raft", "Interior", "Cabin", "Captains", "Lab", "Locker", "Lower", "Table", "Safe",
                               "Console", "Computer", "Torpedo", "Sonar", "Power", "Chamber", "SpaceShip", "Temple",
                               "Trunk", "Box", "Combo", "Door", "Puzzle", "Menu"})
        if ((plan.name + plan.title).find(inside) != std::string::npos) so.kind = mg::SceneKind::Indoor;
    mg::paintScene(c, plan.name + key, so);
}

void drawHotspotShape(mg::Canvas& c, const std::vector<vel::Point>& outline, std::string_view key, std::uint8_t fill) {
    const mg::Color col = hueColor(key, 0.7f, 0.95f);
    c.fillPolygon(outline, col.withAlpha(fill));
    c.strokePolygon(outline, 2, col.darker(0.15f).withAlpha(230));
}

void drawEffect(mg::Canvas& c, const std::string& key, float phase) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const vel::Rect r{1, 1, w - 2, h - 2};
    if (has(key, {"lightning", "bolt", "thunder"})) {
        c.fillPolygon(mg::boltShape(r, phase), mg::Color::rgb(0xFFF6B0, 235));
        c.strokePolygon(mg::boltShape(r, phase), std::max(1.0f, w / 40), mg::Color::rgb(0xFFFFFF, 200));
    } else if (has(key, {"fire", "flame", "burn", "torch", "candle"})) {
        c.fillPolygon(mg::flameShape(r, phase), mg::Color::rgb(0xFF7A1A, 150));
        c.fillPolygon(mg::flameShape({r.x + r.w * 0.25f, r.y + r.h * 0.35f, r.w * 0.5f, r.h * 0.63f}, phase),
                      mg::Color::rgb(0xFFD34A, 170));
    } else if (has(key, {"spark", "star", "glint", "twinkle", "flash"})) {
        c.fillPolygon(mg::sparkShape(r, phase), mg::Color::rgb(0xFFFDE0, 220));
    } else if (has(key, {"rain", "drop", "drip", "streak"}) || h >= 1.8f * w) {
        mg::drawStreak(c, r, mg::Color::rgb(0xDDE6F5, 230));
    } else {
        mg::drawGlow(c, r, hueColor(key, 0.35f, 1.0f).withAlpha(200));
    }
}

// A clip is an effect over the scene, never a control: flames, sparks and stars as they are, water as
// streaks that fall from frame to frame, static as specks, a lit screen or waves as a haze that swells
// and fades, a moon as a disc whose shadow moves. No frame, no box, no bar.
void drawClipFrame(mg::Canvas& c, const PlanClip& clip, int frame) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float phase = static_cast<float>(frame) / static_cast<float>(std::max(1, clip.frames));
    const std::string what = clip.prefix + " " + clip.label;
    if (has(what, {"lightning", "bolt", "fire", "flame", "burn", "spark", "star", "glint", "rain", "drop"})) {
        drawEffect(c, what, phase);
        return;
    }
    const mg::Color tint = hueColor(clip.prefix, 0.35f, 1.0f);
    if (has(what, {"water", "fall", "flow", "stream", "pour"})) {
        // Streaks of falling water, each a little lower in the next frame, over a faint mist.
        mg::drawGlow(c, {0, 0, w, h}, mg::Color::rgb(0xCFE3F5, 40));
        mg::Rng rng(mg::hashSeed(clip.prefix));
        const int streaks = std::clamp(static_cast<int>(w / 14), 4, 40);
        for (int i = 0; i < streaks; ++i) {
            const float x = rng.range(0.05f, 0.95f) * w, len = rng.range(0.25f, 0.5f) * h;
            const float y = std::fmod(rng.uniform() * h + phase * h, h + len) - len;
            mg::drawStreak(c, {x - 3, y, 6, len}, mg::Color::rgb(0xE8F2FF, 170));
        }
        return;
    }
    if (has(what, {"static", "noise", "snow"})) {
        mg::Rng rng(mg::hashSeed(clip.prefix) + static_cast<std::uint64_t>(frame));
        const int specks = static_cast<int>(w * h / 60);
        for (int i = 0; i < specks; ++i) {
            const std::uint8_t v = static_cast<std::uint8_t>(rng.range(60, 255));
            c.fillRect({std::floor(rng.uniform() * w), std::floor(rng.uniform() * h), 2, 2}, mg::Color{v, v, v, 120});
        }
        return;
    }
    if (has(what, {"moon"})) {
        const vel::Point centre{w / 2, h / 2};
        const float r = std::min(w, h) / 2 - 1;
        c.fillDisc(centre, r, mg::Color::rgb(0xF2EED8, 230));
        c.fillDisc({centre.x + (phase * 2 - 1) * 2 * r, centre.y}, r * 0.95f, mg::Color::rgb(0x20242C, 220));
        return;
    }
    // Waves, a lit screen, a machine at work: a haze that swells and fades from frame to frame.
    const float swell = 0.55f + 0.45f * std::sin(phase * 6.2831853f);
    const float k = 0.6f + 0.4f * swell;
    mg::drawGlow(c, {w * (1 - k) / 2, h * (1 - k) / 2, w * k, h * k},
                 tint.withAlpha(static_cast<std::uint8_t>(120 + 80 * swell)));
}

// A prop's fill: `full` for a small one, lighter the more of the stage it covers (down to a third
// for one as large as half the stage), so that the scene's words beneath a large one still read.
std::uint8_t fillAlpha(float pixels, float full) {
    const float share = pixels / (kStage.w * kStage.h);
    const float t = std::clamp((share - 0.1f) / 0.4f, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::lround(full * (1 - t * 2 / 3)));
}

void drawTurning(mg::Canvas& c, const Pic& p);

// A part that turns about its middle and is about as wide as it is high (a ring, a wheel, a disc),
// not a pointer about a pin at one end.
bool roundPart(float w, float h, const PlanTurn& t) {
    const vel::Point pivot = t.pivot.x < 0 || t.pivot.y < 0 ? vel::Point{w / 2, h / 2} : t.pivot;
    return std::abs(w - h) < std::max(w, h) * 0.35f && std::abs(pivot.x - w / 2) < w * 0.1f && std::abs(pivot.y - h / 2) < h * 0.1f;
}
bool roundPart(const PlanPicture& p) { return roundPart(p.size.x, p.size.y, p.turn); }

void drawProp(mg::Canvas& c, const Pic& p, const std::vector<std::vector<vel::Point>>& outlines) {
    if (p.plan && p.plan->turn.turns) {
        drawTurning(c, p);
        return;
    }
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const mg::Color body = hueColor(p.key);
    if (p.plan && !p.plan->text.empty()) {
        // A panel that carries words of its own (a dialogue) and the answer areas on it.
        const auto panel = mg::roundedRect({1, 1, w - 2, h - 2}, std::min(14.0f, std::min(w, h) / 6));
        c.fillPolygon(panel, mg::Color::rgb(0x2A2F3A, 235));
        c.strokePolygon(panel, 2, mg::Color::rgb(0x9AA3B5));
    }
    if (!outlines.empty()) {
        for (std::size_t i = 0; i < outlines.size(); ++i)
            drawHotspotShape(c, outlines[i], p.shows[i]->name + p.shows[i]->state, fillAlpha(w * h, 110));
        return;
    }
    if (p.plan && !p.plan->text.empty()) return;
    // A prop named by its colour is drawn in it, more solidly than the others.
    const std::optional<mg::Color> own = namedColour(p.words);
    const mg::Color tone = own.value_or(body);
    const float inset = 2, line = std::clamp(std::min(w, h) / 40, 1.5f, 3.0f);
    const vel::Rect r{inset, inset, w - 2 * inset, h - 2 * inset};
    const auto shape = looksRound(p.key) && std::abs(w - h) < std::max(w, h) * 0.35f
                           ? mg::ellipse(r)
                           : mg::roundedRect(r, std::min(w, h) / 5);
    c.fillPolygon(shape, tone.withAlpha(fillAlpha(w * h, own ? 170 : 100)));
    c.strokePolygon(shape, line, tone.darker(0.45f).withAlpha(235));
}

// Solid patches of a picture's own tone over the backdrop's words it hides.
void coverWords(mg::Canvas& c, const std::string& key, const std::vector<vel::Rect>& under) {
    for (const vel::Rect& r : under) {
        const auto patch = mg::roundedRect({r.x - 2, r.y - 2, r.w + 4, r.h + 4}, 5);
        c.fillPolygon(patch, hueColor(key, 0.3f, 0.6f));
    }
}

void drawControl(mg::Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const auto shape = mg::roundedRect({1, 1, w - 2, h - 2}, std::min(10.0f, std::min(w, h) / 5));
    c.fillPolygon(shape, mg::Color::rgb(0x18202C, 70));
    c.strokePolygon(shape, 1.5f, mg::Color::rgb(0xE8ECF2, 210));
}

// A part that turns: coloured divisions in the part of it that shows (beyond the radius the parts above
// hide) and a bold mark, an arrow from the pivot outwards, so that the smallest turn that matters moves
// both. A round part (a ring, a wheel, a disc) turns about its centre; a pointer about a pin at one end.
void drawTurning(mg::Canvas& c, const Pic& p) {
    const PlanTurn& t = p.plan->turn;
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const vel::Point pivot = t.pivot.x < 0 || t.pivot.y < 0 ? vel::Point{w / 2, h / 2} : t.pivot;
    const mg::Color tone = namedColour(p.words).value_or(hueColor(p.key, 0.55f, 0.85f));
    const mg::Color ink = mg::Color::rgb(0x101010), edge = mg::Color::rgb(0xFFFFFF);
    const float a = t.markDeg * 3.14159265f / 180;
    const vel::Point along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
    auto at = [&](float r, float side) {
        return vel::Point{pivot.x + along.x * r + across.x * side, pivot.y + along.y * r + across.y * side};
    };
    const int n = std::max(2, t.divisions);
    const bool round = std::abs(w - h) < std::max(w, h) * 0.35f && std::abs(pivot.x - w / 2) < w * 0.1f &&
                       std::abs(pivot.y - h / 2) < h * 0.1f;
    if (round) {
        const float outer = std::min(w, h) / 2 - 2;
        const float inner = std::clamp(t.hidden, 0.0f, outer * 0.8f);
        const float band = outer - inner;
        // Only the band: what lies inside it is another part's, or shows through (a wheel's hub).
        if (inner > 0) c.fillRing(pivot, outer, inner, tone.darker(0.35f).withAlpha(230));
        else c.fillDisc(pivot, outer, tone.darker(0.35f).withAlpha(230));
        // The divisions, light and dark by turns, in the band that shows.
        constexpr int kArcPoints = 24;
        for (int k = 0; k < n; ++k) {
            const float a0 = a + 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
            const float a1 = a + 6.2831853f * static_cast<float>(k + 1) / static_cast<float>(n);
            std::vector<vel::Point> sector;
            for (int i = 0; i <= kArcPoints; ++i) {
                const float b = a0 + (a1 - a0) * static_cast<float>(i) / kArcPoints;
                sector.push_back({pivot.x + (outer - 1) * std::cos(b), pivot.y + (outer - 1) * std::sin(b)});
            }
            for (int i = kArcPoints; i >= 0; --i) {
                const float b = a0 + (a1 - a0) * static_cast<float>(i) / kArcPoints;
                sector.push_back({pivot.x + inner * std::cos(b), pivot.y + inner * std::sin(b)});
            }
            c.fillPolygon(sector, (k % 2 ? tone.darker(0.3f) : tone.lighter(0.25f)).withAlpha(235));
        }
        c.fillRing(pivot, outer, outer - std::max(2.0f, band * 0.06f), tone.darker(0.6f).withAlpha(240));
        if (inner > 0) c.fillRing(pivot, inner + 1.5f, inner - 0.5f, tone.darker(0.6f).withAlpha(200));
        // The mark: a bar across the band, ending in an arrowhead at the rim.
        const float width = std::clamp(band * 0.22f, 5.0f, 16.0f);
        const float from = inner + band * 0.06f, head = inner + band * 0.55f, tip = outer - 1;
        const float half = std::clamp(band * 0.3f, width, 34.0f);
        c.drawLine(at(from, 0), at(head, 0), width + 4, edge);
        c.drawLine(at(from, 0), at(head, 0), width, ink);
        const vel::Point arrow[] = {at(tip, 0), at(head - 2, half), at(head - 2, -half)};
        c.strokePolygon(arrow, 3, edge);
        c.fillPolygon(arrow, ink);
        return;
    }
    // A pointer: from its pin to its tip, banded along its length beyond what lies over it, with an
    // arrowhead at the tip.
    float length = 0;
    for (float r = 0; r < w + h; r += 1) {
        const vel::Point q = at(r, 0);
        if (q.x < 0 || q.y < 0 || q.x > w || q.y > h) break;
        length = r;
    }
    float breadth = 0;
    for (float side = 0; side < w + h; side += 1) {
        const vel::Point q = at(length * 0.5f, side);
        if (q.x < 0 || q.y < 0 || q.x > w || q.y > h) break;
        breadth = side;
    }
    const float from = std::clamp(t.hidden, 0.0f, length * 0.7f);
    const float half = std::max(3.0f, breadth - 2);
    const std::vector<vel::Point> body = {at(0, half * 0.5f), at(length * 0.8f, half), at(length - 1, 0),
                                          at(length * 0.8f, -half), at(0, -half * 0.5f)};
    c.fillPolygon(body, tone.withAlpha(220));
    for (int k = 0; k < n; ++k) {
        if (k % 2 == 0) continue;
        const float r0 = from + (length * 0.8f - from) * static_cast<float>(k) / static_cast<float>(n);
        const float r1 = from + (length * 0.8f - from) * static_cast<float>(k + 1) / static_cast<float>(n);
        const auto wide = [&](float r) { return half * (0.5f + 0.5f * r / (length * 0.8f)); };
        const vel::Point band[] = {at(r0, wide(r0)), at(r1, wide(r1)), at(r1, -wide(r1)), at(r0, -wide(r0))};
        c.fillPolygon(band, tone.darker(0.35f).withAlpha(230));
    }
    c.strokePolygon(body, 2, tone.darker(0.6f).withAlpha(240));
    const float width = std::clamp(half * 0.45f, 4.0f, 12.0f);
    c.drawLine(at(from, 0), at(length * 0.78f, 0), width + 4, edge);
    c.drawLine(at(from, 0), at(length * 0.78f, 0), width, ink);
    const vel::Point arrow[] = {at(length - 2, 0), at(length * 0.72f, half * 0.9f), at(length * 0.72f, -half * 0.9f)};
    c.strokePolygon(arrow, 3, edge);
    c.fillPolygon(arrow, ink);
}

void drawPage(mg::Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillRect({0, 0, w, h}, paperLook().plate);
    c.strokeRect({1, 1, w - 2, h - 2}, 2, mg::Color::rgb(0x8A7A55));
}

// A glow or a frame: a light wash of its colour and a thin edge, so that what lies beneath shows.
void drawSheer(mg::Canvas& c, const std::string& key, const std::string& words) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const mg::Color body = namedColour(words).value_or(hueColor(key));
    c.fillRect({0, 0, w, h}, body.withAlpha(60));
    c.strokeRect({1, 1, w - 2, h - 2}, std::max(2.0f, std::min(w, h) / 60), body.withAlpha(200));
}

void drawBlank(mg::Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const auto shape = mg::roundedRect({1, 1, w - 2, h - 2}, std::min(12.0f, std::min(w, h) / 5));
    c.fillPolygon(shape, mg::Color::rgb(0x101820, 200));
    c.strokePolygon(shape, 2, mg::Color::rgb(0x5A6A80, 230));
}

// The page's words fill its writing area from the top, as large as fits and clear of the marks
// already on the page.
ArtLabel pageText(const Pic& p) {
    const float w = static_cast<float>(p.w), h = static_cast<float>(p.h);
    const vel::Rect box{w * 0.06f, h * 0.08f, w * 0.88f, h * 0.84f};
    const float pad = mg::LabelBoard::kPad;
    mg::TextStyle t;
    t.size = std::clamp(h / 14.0f, 11.0f, 22.0f);
    t.align = mg::Align::Left;
    // The plate is the words' own block with a margin of paper round it.
    auto plate = [&](const mg::TextBlock& b) {
        return vel::Rect{box.x - pad, box.y - pad, std::min(box.w, std::ceil(b.width) + 1) + 2 * pad,
                         std::min(box.h, std::ceil(b.height) + 1) + 2 * pad};
    };
    auto clear = [&](const mg::TextBlock& b) {
        const vel::Rect r = plate(b);
        return std::none_of(p.labels.begin(), p.labels.end(), [&](const ArtLabel& l) { return mg::overlaps(r, l.placed.box); });
    };
    for (mg::TextBlock b = mg::measureText(p.plan->text, box, t); t.size > 7 && !(b.fits && clear(b));
         b = mg::measureText(p.plan->text, box, t))
        t.size -= 0.5f;
    ArtLabel l;
    l.placed = {p.plan->text, plate(mg::measureText(p.plan->text, box, t)), t.size, mg::FontFace::Regular, mg::Align::Left, 0};
    l.look = paperLook();
    l.what = "page text";
    return l;
}

// A mark's plate where nothing else has room: its words at their own size, centred on the mark's
// point and moved, where they would leave it, wholly into the picture.
mg::PlacedLabel markPlate(const PlanMark& m, float w, float h, float scale = 1) {
    mg::TextStyle t;
    t.size = m.size * scale;
    t.face = mg::FontFace::Bold;
    t.align = mg::Align::Centre;
    t.wrap = false;
    const mg::TextBlock b = mg::measureText(m.text, {0, 0, 100000, 100000}, t);
    const float pad = mg::LabelBoard::kPad;
    const float bw = std::ceil(b.width) + 1 + 2 * pad, bh = std::ceil(b.height) + 2 * pad;
    vel::Rect r{std::round(m.at.x - bw / 2), std::round(m.at.y - bh / 2), bw, bh};
    r.x = std::clamp(r.x, 0.0f, std::max(0.0f, w - bw));
    r.y = std::clamp(r.y, 0.0f, std::max(0.0f, h - bh));
    return {m.text, r, t.size, mg::FontFace::Bold, mg::Align::Centre, 0};
}

// A mark in its own ink, on whichever plate (dark or light) it reads better on; an ink that reads
// on neither is moved towards the plate's opposite until it does.
mg::LabelLook markLook(std::uint32_t rgb) {
    const mg::Color own = mg::Color::rgb(rgb), dark = mg::Color::rgb(0x141418), light = mg::Color::rgb(0xFAF7EE);
    const bool onDark = mg::contrastRatio(own, dark) >= mg::contrastRatio(own, light);
    mg::LabelLook l;
    l.plate = onDark ? dark : light;
    l.edge = own;
    l.ink = own;
    for (float t = 0.1f; mg::contrastRatio(l.ink, l.plate) < 5.0f && t < 1.05f; t += 0.1f)
        l.ink = own.mix(onDark ? mg::colors::white : mg::colors::black, t);
    return l;
}

// The words of a hotspot the plan sets beside it (PlanHotspot::beside): a caption inside its box,
// naming nothing (its leader, drawn after, shows the thing it stands for).
mg::LabelRequest besideRequest(const PlanHotspot& h, std::function<int(std::string_view)> common) {
    mg::LabelRequest q;
    q.text = hotspotWords(h);
    q.anchor = corners(h.beside);
    q.within = h.beside;
    q.nearOnly = false;
    q.common = std::move(common);
    q.maxSize = 15, q.minSize = 9, q.maxWidth = h.beside.w;
    return q;
}

// A caption's leader to the thing it stands beside, so that a player sees which shape the words
// belong to where several stand close: from the plate's edge to the point of `thing` nearest the
// plate's middle where the leader's dot lies wholly on it; none where the thing leaves no room for it.
std::vector<vel::Point> captionLeader(vel::Rect plate, const mg::Region& thing) {
    constexpr float kDot = 6;  // the clearance round the leader's end (its dot's radius and a hair)
    constexpr float kStep = 2;
    const vel::Point mid{plate.x + plate.w / 2, plate.y + plate.h / 2};
    const vel::Rect b = thing.bounds();
    std::vector<std::pair<float, vel::Point>> near;
    for (float y = b.y + kDot; y <= b.y + b.h - kDot; y += kStep)
        for (float x = b.x + kDot; x <= b.x + b.w - kDot; x += kStep)
            near.push_back({std::hypot(x - mid.x, y - mid.y), {x, y}});
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& z) { return a.first < z.first; });
    for (const auto& [d, p] : near)
        if (thing.holds({p.x - kDot, p.y - kDot, 2 * kDot, 2 * kDot}))
            return {mg::Region::of(plate).nearest(p), p};
    return {};
}

}  // namespace

std::array<vel::Point, 4> turnedCorners(const ArtLabel& l) {
    const vel::Rect b = l.placed.box;
    const vel::Point mid{b.x + b.w / 2, b.y + b.h / 2};
    const float t = l.turnDeg * std::numbers::pi_v<float> / 180, cs = std::cos(t), sn = std::sin(t);
    std::array<vel::Point, 4> out;
    const vel::Point own[] = {{-b.w / 2, -b.h / 2}, {b.w / 2, -b.h / 2}, {b.w / 2, b.h / 2}, {-b.w / 2, b.h / 2}};
    for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = {mid.x + cs * own[i].x - sn * own[i].y, mid.y + sn * own[i].x + cs * own[i].y};
    return out;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool isImage(const std::filesystem::path& p) {
    const std::string e = lower(p.extension().string());
    return e == ".png" || e == ".jpg" || e == ".jpeg" || e == ".atf";
}

const ArtPicture* SceneArt::find(const std::string& sheet, const std::string& key) const {
    for (const auto& p : pictures)
        if (p.sheet == sheet && p.key == key) return &p;
    return nullptr;
}

std::vector<vel::Rect> keepClearAreas() {
    std::vector<vel::Rect> out;
    for (const MediaPlan* plan : PlanRegistry::all())
        for (const auto& p : plan->pictures)
            if (p.keepClear) out.push_back({p.pos.x, p.pos.y, p.size.x, p.size.y});
    return out;
}

// The cells where the room, asked as it opens, answers with hotspot `name` and no neighbouring cell
// answers with another (so that a point anywhere in what is kept is that hotspot's, not just the
// cell's middle); "" for the cells where it answers with any hotspot at all.
mg::Region answeredBy(const StartView& v, const std::string& name) {
    constexpr int kC = StartView::kHitCols, kR = StartView::kHitRows;
    constexpr float kCell = StartView::kHitCell;
    int want = -1;
    if (!name.empty()) {
        const auto it = std::find(v.hitNames.begin(), v.hitNames.end(), name);
        if (it == v.hitNames.end()) return {};
        want = static_cast<int>(it - v.hitNames.begin());
    }
    auto at = [&](int c, int r) -> int {
        if (c < 0 || r < 0 || c >= kC || r >= kR) return 0;
        return v.hitGrid[std::size_t(r) * kC + c];
    };
    auto keep = [&](int c, int r) {
        const int here = at(c, r);
        if (want < 0) return here != 0;
        if (here != want) return false;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if (const int n = at(c + dc, r + dr); n != 0 && n != want) return false;
        return true;
    };
    std::vector<vel::Rect> runs;
    for (int r = 0; r < kR; ++r)
        for (int c = 0; c < kC;) {
            if (!keep(c, r)) {
                ++c;
                continue;
            }
            int e = c;
            while (e < kC && keep(e, r)) ++e;
            runs.push_back({c * kCell, r * kCell, (e - c) * kCell, kCell});
            c = e;
        }
    return mg::Region::ofBoxes(runs);
}

SceneArt composeScene(const MediaPlan& plan, const StartView* start, std::span<const vel::Rect> keepClear,
                      const MediaPlan* held) {
    const bool room = start != nullptr;
    const bool stagePlan = room || GamePlayHandler::hasScene(plan.name);

    // --- every picture of the plan's files, and of the sheets it takes from a preload holder
    std::vector<Pic> pics;
    std::set<std::string> done;
    auto addFiles = [&](const MediaPlan& from) {
        std::set<std::string> sheets;
        for (const auto& p : from.pictures)
            if (!p.sheet.empty()) sheets.insert(p.sheet);
        for (const auto& c : from.clips) sheets.insert(c.sheet);
        for (const auto& f : from.files) {
            const fs::path path(f.path);
            if (!isImage(path)) continue;
            const std::string stem = path.stem().string();
            if (!done.insert(stem).second) continue;
            if (sheets.count(stem)) {
                for (const auto& p : from.pictures)
                    if (p.sheet == stem) {
                        Pic pic;
                        pic.plan = &p;
                        pic.key = p.key;
                        pic.sheet = stem;
                        pic.w = std::max(1, static_cast<int>(std::lround(p.size.x)));
                        pic.h = std::max(1, static_cast<int>(std::lround(p.size.y)));
                        pic.kind = kindOf(p);
                        pics.push_back(pic);
                    }
                for (const PlanClip& c : from.clips) {
                    if (c.sheet != stem) continue;
                    for (int i = 0; i < c.frames; ++i) {
                        Pic pic;
                        pic.key = c.frame(i);
                        pic.sheet = stem;
                        pic.w = std::max(1, static_cast<int>(std::lround(c.size.x)));
                        pic.h = std::max(1, static_cast<int>(std::lround(c.size.y)));
                        pic.kind = Kind::Effect;
                        pic.clip = &c;
                        pic.frame = i;
                        pics.push_back(pic);
                    }
                }
                continue;
            }
            Pic pic;
            pic.key = stem;
            pic.plan = from.picture(stem);
            if (pic.plan) {
                pic.w = std::max(1, static_cast<int>(std::lround(pic.plan->size.x)));
                pic.h = std::max(1, static_cast<int>(std::lround(pic.plan->size.y)));
                pic.kind = kindOf(*pic.plan);
            } else {
                pic.w = 800, pic.h = 512;
                pic.kind = Kind::Backdrop;
            }
            pics.push_back(pic);
        }
    };
    addFiles(plan);
    if (held) addFiles(*held);

    // --- where each lies, and whether it shows when the room opens
    for (auto& p : pics) {
        if (p.plan) {
            p.words = p.plan->label.empty() ? p.key : spokenWords(p.plan->label);
            p.offset = p.plan->pos;
        } else {
            p.words = p.key;
        }
        if (p.kind == Kind::Backdrop) p.offset = {0, 0};
        if (start) {
            if (auto it = start->placed.find(p.key); it != start->placed.end()) {
                const vel::Rect r = it->second;
                // Only a picture drawn at its own size maps pixel for pixel onto the stage.
                if (!start->loose.count(p.key) && std::abs(r.w - static_cast<float>(p.w)) < 1.5f &&
                    std::abs(r.h - static_cast<float>(p.h)) < 1.5f) {
                    p.offset = {r.x, r.y};
                    p.seen = true;
                } else {
                    p.unplaced = true;
                }
            }
            p.shown = start->shown.count(p.key) > 0;
        }
        // A part that turns as the room plays has no fixed pixels on the stage, whatever its first turn.
        if (p.plan && p.plan->turn.turns) p.unplaced = true;
    }
    if (start)
        for (auto& p : pics) {
            if (p.seen || p.unplaced || !p.plan || p.kind == Kind::Backdrop) continue;
            // A picture the room swaps into an image it shows (one colour of a mark for another) stands
            // where that image stands: the one of the same size at the same place in the plan.
            const Pic* twin = nullptr;
            for (const auto& o : pics)
                if (o.plan && (o.seen || o.unplaced) && o.w == p.w && o.h == p.h && o.plan->pos == p.plan->pos) twin = &o;
            if (twin) {
                p.offset = twin->offset;
                p.unplaced = twin->unplaced;
            } else if (p.plan->pos == vel::Point{0, 0}) {
                p.unplaced = true;  // a prop at the plan's origin is put in place by the room as it plays
            }
        }
    for (auto& p : pics) {
        const vel::Rect r{p.offset.x, p.offset.y, static_cast<float>(p.w), static_cast<float>(p.h)};
        p.onBoard = stagePlan && !p.clip && !p.unplaced && shareInside(r, kStage) > 0.2f &&
                    (p.kind == Kind::Backdrop || p.kind == Kind::Prop || p.kind == Kind::Sheer);
        if (p.onBoard) {
            p.covers = r;
        } else if (start) {
            // Turned or scaled as the room opens: about where the room has put it.
            if (const auto it = start->placed.find(p.key); it != start->placed.end()) p.covers = it->second;
        }
    }
    auto stageRect = [](const Pic& p) { return vel::Rect{p.offset.x, p.offset.y, float(p.w), float(p.h)}; };
    // A heads-up layer's fixed pictures stand at their plan's places on the stage, over every room:
    // those it keeps clear, and its whole pictures wholly on the stage (a panel). The pieces of its
    // sheets may lie in a container that moves (the bar's arrows), the bar slides in from above the
    // stage, and a picture at the origin is placed as it plays.
    const bool headsUpPlan = std::any_of(plan.pictures.begin(), plan.pictures.end(),
                                         [](const PlanPicture& p) { return p.keepClear; });
    if (headsUpPlan && !stagePlan)
        for (auto& p : pics) {
            p.headsUp = p.plan && !p.clip &&
                        (p.plan->keepClear || (p.sheet.empty() && p.plan->pos != vel::Point{0, 0} &&
                                               shareInside(stageRect(p), kStage) >= 1));
            // Its buttons and frames: those fixed on the stage, those at a place of their own in it
            // and a long strip (the bar); an item's picture, placed as it plays, keeps its look.
            p.control = p.plan && !p.clip && p.kind == Kind::Prop && p.plan->text.empty() &&
                        (p.headsUp || p.plan->pos != vel::Point{0, 0} || p.w >= 4 * p.h);
        }

    // --- which hotspots show when the room opens
    auto key = [](const PlanHotspot& h) { return std::make_pair(h.name, h.state); };
    std::set<std::pair<std::string, std::string>> live;
    if (start) {
        live = start->live;
    } else {
        std::set<std::string> named;
        for (const auto& h : plan.hotspots)
            if (named.insert(h.name).second) live.insert(key(h));
    }
    auto find = [&](const PlanHotspotRef& r) -> const PlanHotspot* {
        for (const auto& h : plan.hotspots)
            if (h.name == r.name && h.state == r.state) return &h;
        return nullptr;
    };

    // --- which picture shows which hotspot: as the plan pairs them, or a prop shown at the start that
    // is that thing and little else (the stone lying on the buoy, say): it goes when the thing goes.
    std::set<const PlanHotspot*> onShownProps;
    for (auto& p : pics) {
        if (!p.plan || p.kind != Kind::Prop) continue;
        for (const auto& r : p.plan->shows)
            if (const PlanHotspot* h = find(r)) p.shows.push_back(h);
    }
    // So too a prop hidden at the start and a thing's other state that coincide (the lid raised, the
    // seat lifted): that state comes and goes with its picture. A picture of a part of a thing that
    // stays (a lid over a chest) stands for no hotspot of its own.
    auto otherStateLive = [&](const PlanHotspot& h) {
        return !h.state.empty() && std::any_of(plan.hotspots.begin(), plan.hotspots.end(), [&](const PlanHotspot& o) {
                   return o.name == h.name && o.state != h.state && live.count(key(o));
               });
    };
    if (start)
        for (const auto& h : plan.hotspots) {
            const bool liveNow = live.count(key(h)) > 0;
            if (h.outline.size() < 3 || !h.frame.empty() || (!liveNow && !otherStateLive(h))) continue;
            bool paired = false;
            for (const auto& p : pics)
                if (std::find(p.shows.begin(), p.shows.end(), &h) != p.shows.end()) paired = true;
            if (paired) continue;
            const vel::Rect hb = vel::boundsOf(h.outline);
            Pic* best = nullptr;
            for (auto& p : pics) {
                if (p.kind != Kind::Prop || p.shown != liveNow || !p.plan || !p.plan->shows.empty() || p.plan->part)
                    continue;
                // The two mostly coincide: one lies almost wholly in the other, and neither is much larger.
                const vel::Rect pr = stageRect(p);
                const float common = area(intersect(hb, pr));
                if (common < 0.8f * std::min(area(hb), area(pr)) || common < 0.35f * (area(hb) + area(pr) - common))
                    continue;
                if (!best || area(pr) < area(stageRect(*best))) best = &p;
            }
            if (best) best->shows.push_back(&h);
        }
    // A hotspot the plan gives to a picture is that picture's alone: the backdrop never draws it, also
    // while the picture is hidden (a room may keep such a hotspot and let it answer only then).
    for (const auto& p : pics)
        for (const PlanHotspot* h : p.shows)
            if (p.shown || !start ||
                std::any_of(p.plan->shows.begin(), p.plan->shows.end(),
                            [&](const PlanHotspotRef& r) { return r.name == h->name && r.state == h->state; }))
                onShownProps.insert(h);

    const bool stageBackdrop = std::any_of(pics.begin(), pics.end(), [](const Pic& p) {
        return p.kind == Kind::Backdrop && p.w == 800 && p.h == 512;
    });
    // A backdrop is shown in every state of the room, so it draws only the hotspots live as the room
    // opens that no picture shows; another state's outline drawn there would claim a thing that is not
    // there (the thing of that state is drawn on the picture the room shows for it, where it has one).
    // A thing the room answers only later, that a picture shown as the room opens hides until then
    // (the toys in a trunk under its shut lid, PlanHotspot::inertUnder): the backdrop names it too,
    // under that picture, so that its words show exactly while a tap reaches it.
    auto hiddenWhileInert = [&](const PlanHotspot& h) {
        return start && !h.inertUnder.empty() &&
               std::all_of(h.inertUnder.begin(), h.inertUnder.end(), [&](const std::string& k) {
                   return std::any_of(pics.begin(), pics.end(), [&](const Pic& p) { return p.key == k && p.shown; });
               });
    };
    std::vector<const PlanHotspot*> liveOnBackdrop;
    for (const auto& h : plan.hotspots) {
        // An outline in a turning container's own points has no fixed place on the backdrop.
        if (h.outline.size() < 3 || !stageBackdrop || !h.frame.empty()) continue;
        // A thing that covers the whole scene ("anywhere") is named like any other, where a tap reaches it.
        // One a shown picture names gets a caption too where its plan gives one: for the looks
        // where that picture has gone (a pillow lifted off its place).
        if (live.count(key(h)) && (!onShownProps.count(&h) || (h.beside.w > 0 && h.beside.h > 0)))
            liveOnBackdrop.push_back(&h);
    }
    // A thing's later form that no picture shows (a lid swung open) may still have words beside it
    // (PlanHotspot::beside): they name nothing and stand where nothing answers in any state, so the
    // backdrop carries them; its outline, a form not there as the room opens, it leaves undrawn.
    std::vector<const PlanHotspot*> besideLater;
    for (const auto& h : plan.hotspots)
        if (stageBackdrop && h.frame.empty() && h.outline.size() >= 3 && h.beside.w > 0 && h.beside.h > 0 &&
            !live.count(key(h)) && (otherStateLive(h) || hiddenWhileInert(h)) && !onShownProps.count(&h))
            besideLater.push_back(&h);

    // --- where a tap reaches each live hotspot: the room tests its hotspots in its plan's order (the
    // back button and the heads-up layers before them all), so a hotspot answers only in what of its
    // outline the ones before it and the heads-up layers' fixed areas leave.
    std::map<const PlanHotspot*, mg::Region> reachOf;
    mg::Region allLive;  // every live hotspot on the stage: a leader's plate stands outside them
    if (stagePlan) {
        mg::Region taken;
        if (room)
            for (const auto& r : keepClear) taken = taken.join(mg::Region::of(r));
        for (const auto& h : plan.hotspots) {
            if (!live.count(key(h)) || h.outline.size() < 3 || !h.frame.empty()) continue;
            const mg::Region own = mg::Region::of(h.outline);
            reachOf[&h] = own.minus(taken).meet(kStage);
            taken = taken.join(own);
            allLive = allLive.join(own);
        }
    }
    // The room itself, asked as it opens, has the last word: of what the plan's order leaves a
    // hotspot, only the cells where the room's own handler answers with it count, and of those only
    // the ones no other hotspot's answer touches (a cell's middle is what was asked).
    if (stagePlan && start && !start->hitGrid.empty()) {
        for (auto& [h, reach] : reachOf) reach = reach.meet(answeredBy(*start, h->name));
    }
    // Whatever answers a tap as the room opens, by the plan's outlines or the room's own handler.
    mg::Region anyHotspot = allLive;
    for (const auto& h : plan.hotspots)
        if (h.outline.size() >= 3 && h.frame.empty()) anyHotspot = anyHotspot.join(mg::Region::of(h.outline));
    if (stagePlan && start && !start->hitGrid.empty()) anyHotspot = anyHotspot.join(answeredBy(*start, {}));
    // `r` less the outlines of the hotspots the room tests before `h` (listed before it in the plan;
    // not its own other forms) that `takes` picks.
    auto lessTestedBefore = [&](mg::Region r, const PlanHotspot& h, const auto& takes) {
        for (const auto& g : plan.hotspots) {
            if (&g == &h) break;
            if (g.name != h.name && takes(g)) r = r.minus(mg::Region::of(g.outline));
        }
        return r;
    };
    auto liveAsItOpens = [&](const PlanHotspot& g) { return reachOf.count(&g) > 0; };
    // `h`'s outline on the stage, off the heads-up areas.
    auto outlineOnStage = [&](const PlanHotspot& h) {
        mg::Region r = mg::Region::of(h.outline).meet(kStage);
        if (room)
            for (const auto& k : keepClear) r = r.minus(k);
        return r;
    };
    // Where a tap would reach a hotspot in a form the room does not open with (a lid once open):
    // its outline less the live ones tested before it that stay as they are, less the heads-up areas.
    auto reachLater = [&](const PlanHotspot& h) {
        if (const auto it = reachOf.find(&h); it != reachOf.end()) return it->second;
        return lessTestedBefore(outlineOnStage(h), h, liveAsItOpens);
    };
    // Where a tap reaches hotspot `h` while a picture the room shows later stands: its outline less
    // the hotspots of one form live as the room opens and tested before it (those of several forms may
    // be in another form by then: a lid raised off what lies under it, a seat opened beside a pillow).
    auto reachOfNamed = [&](const PlanHotspot& h) {
        auto forms = [&](const std::string& name) {
            return std::count_if(plan.hotspots.begin(), plan.hotspots.end(), [&](const PlanHotspot& g) { return g.name == name; });
        };
        return lessTestedBefore(outlineOnStage(h), h, [&](const PlanHotspot& g) { return liveAsItOpens(g) && forms(g.name) == 1; });
    };
    // Where the plan says what a tap on a picture's own words reaches (PlanPicture::wordsName): the
    // part of the picture where a tap reaches that hotspot, or (for none) where no hotspot lies in any
    // form; nothing for a hotspot the plan does not have. Unset, or off the stage: the layout decides.
    struct NamedWords {
        mg::Region area;
        const PlanHotspot* names = nullptr;
    };
    auto namedWords = [&](const Pic& p) -> std::optional<NamedWords> {
        if (!p.plan || !p.plan->wordsName || !p.onBoard) return std::nullopt;
        mg::Region area = mg::Region::of(stageRect(p)).meet(kStage);
        if (room)
            for (const auto& k : keepClear) area = area.minus(k);
        const PlanHotspotRef& r = *p.plan->wordsName;
        if (r.name.empty()) return NamedWords{area.minus(anyHotspot)};
        const PlanHotspot* h = find(r);
        for (const auto& g : plan.hotspots)  // no state given: its first form
            if (!h && r.state.empty() && g.name == r.name && g.outline.size() >= 3 && g.frame.empty()) h = &g;
        if (!h) return NamedWords{};
        return NamedWords{area.meet(reachOfNamed(*h)), h};
    };

    // --- labels
    mg::LabelBoard board(kStage);
    if (room)
        for (const auto& r : keepClear) board.keepClear(r);
    int nextLayer = 1000;
    std::vector<int> titleLayers;
    for (auto& p : pics) {
        if (p.kind == Kind::Backdrop && p.onBoard) {
            p.layer = 100 + static_cast<int>(titleLayers.size());
            titleLayers.push_back(p.layer);
        } else if (p.onBoard) {
            p.layer = nextLayer++;
        }
    }
    for (std::size_t i = 0; i < pics.size(); ++i)
        for (std::size_t j = i + 1; j < pics.size(); ++j) {
            const Pic &a = pics[i], &b = pics[j];
            if (!a.onBoard || !b.onBoard) continue;
            // Two backdrops, or two props in the same place, are never shown at once; nor two of the
            // same size that mostly cover each other (a thing's two states drawn a little apart), unless
            // both show when the room opens.
            const bool twoBackdrops = a.kind == Kind::Backdrop && b.kind == Kind::Backdrop;
            const vel::Rect ra = stageRect(a), rb = stageRect(b);
            const bool samePlace = overlay(a) && overlay(b) &&
                                   (ra == rb || (a.w == b.w && a.h == b.h && !(a.shown && b.shown) &&
                                                 area(intersect(ra, rb)) >= 0.5f * area(ra)));
            if (twoBackdrops || samePlace) board.apart(a.layer, b.layer);
        }

    // The smaller pictures drawn over a part of `p` (or, for none, over any part of the stage): a label
    // keeps off them where it can, so that they do not hide it.
    auto overlayRects = [&](const Pic* p) {
        std::vector<vel::Rect> out;
        for (const auto& o : pics) {
            if (&o == p || !o.covers || !overlay(o)) continue;
            const vel::Rect r = *o.covers;
            if (p && (r == stageRect(*p) || o.w * o.h >= p->w * p->h || !mg::overlaps(r, stageRect(*p)))) continue;
            out.push_back(r);
        }
        // The inventory bar, open, lies along the bottom: a room's words keep off it where they can.
        if (room && (!p || p->onBoard)) out.push_back(kOpenInventoryBar);
        return out;
    };
    const std::vector<vel::Rect> allOverlays = overlayRects(nullptr);
    // The pictures over the backdrop as the room opens: a backdrop's words under them would not be seen.
    mg::Region shownOver;
    for (const auto& o : pics)
        if (room && o.onBoard && o.shown && o.kind == Kind::Prop && o.covers) shownOver = shownOver.join(mg::Region::of(*o.covers));

    // How many of the scene's labels use each word: a label too long for its place keeps the words
    // that tell it from the others (the colour of "section 1 violet", the number of "ball seven").
    std::map<std::string, int> wordUse;
    auto countWords = [&](const std::string& text) {
        std::istringstream in(text);
        std::set<std::string> seen;
        for (std::string w; in >> w;)
            if (const std::string plain = mg::plainWord(w); !plain.empty() && seen.insert(plain).second) ++wordUse[plain];
    };
    for (const auto& p : pics) countWords(p.words);
    for (const auto& h : plan.hotspots) countWords(hotspotWords(h));
    const auto common = [&wordUse](std::string_view w) {
        const auto it = wordUse.find(std::string(w));
        return it == wordUse.end() ? 0 : it->second;
    };

    // A board for a picture laid out on its own (a page, a sheet piece of the shell, a prop of a
    // screen that is not on the stage).
    auto ownBoard = [&](const Pic& p) {
        mg::LabelBoard b({0, 0, float(p.w), float(p.h)});
        for (const auto& l : p.labels) b.occupy(l.placed.box);
        // A heads-up picture's words keep off the other heads-up layers' fixed areas.
        if (p.headsUp)
            for (const auto& r : keepClear)
                if (!(r == stageRect(p))) b.keepClear(shifted(r, {-p.offset.x, -p.offset.y}));
        return b;
    };
    auto add = [](Pic& p, const std::optional<mg::PlacedLabel>& placed, const mg::LabelLook& look, std::string what,
                  std::vector<vel::Point> touch = {}, const PlanHotspot* names = nullptr) {
        if (!placed) return;
        p.labels.push_back({*placed, look, std::move(what), std::move(touch)});
        if (names) p.labels.back().hotspot = names->name, p.labels.back().hotspotState = names->state;
    };

    // A caption (a title, the clues, a picture's own name) names no hotspot, so a tap on it must
    // reach none: it stands off every live one where there is room, else as it always would.
    auto placeCaption = [&](mg::LabelBoard& b, mg::LabelRequest q, bool onStage, bool orUnderPictures = true) {
        if (onStage && !allLive.empty()) {
            mg::LabelRequest off = q;
            const vel::Rect w = q.within ? *q.within : b.bounds();
            off.tapArea = mg::Region::of(w).minus(allLive).minus(shownOver);
            if (auto placed = b.place(off)) return placed;
        }
        if (onStage && !shownOver.empty()) {
            mg::LabelRequest clear = q;
            clear.tapArea = mg::Region::of(q.within ? *q.within : b.bounds()).minus(shownOver);
            if (auto placed = b.place(clear)) return placed;
            if (!orUnderPictures) return std::optional<mg::PlacedLabel>();
        }
        return b.place(q);
    };

    // Marks first, every other label keeps clear of them. Each stands on its point; where the marks
    // of a picture would meet (rows set close), all of them are set a little smaller, and a mark that
    // meets something else still is moved the least way that clears it.
    for (auto& p : pics) {
        if (!p.plan || p.plan->marks.empty()) continue;
        mg::LabelBoard own({0, 0, float(p.w), float(p.h)});
        mg::LabelBoard& b = p.onBoard ? board : own;
        const vel::Point at = p.onBoard ? p.offset : vel::Point{0, 0};
        const auto& marks = p.plan->marks;
        float scale = 1;
        for (; scale > 0.7f; scale -= 0.05f) {
            std::vector<vel::Rect> plates;
            for (const auto& m : marks) plates.push_back(markPlate(m, float(p.w), float(p.h), scale).box);
            bool apart = true;
            for (std::size_t i = 0; i < plates.size() && apart; ++i)
                for (std::size_t j = i + 1; j < plates.size() && apart; ++j) {
                    const vel::Rect& r = plates[j];
                    apart = !mg::overlaps(plates[i], {r.x - 2, r.y - 2, r.w + 4, r.h + 4});
                }
            if (apart) break;
        }
        for (const auto& m : marks) {
            mg::LabelRequest q;
            q.text = m.text;
            q.anchor = corners({at.x + m.at.x - 1, at.y + m.at.y - 1, 2, 2});
            q.within = vel::Rect{at.x, at.y, float(p.w), float(p.h)};
            q.maxSize = q.minSize = m.size * scale;
            q.maxWidth = float(p.w), q.reach = m.size * 2;
            q.mayShorten = false;
            q.layer = p.onBoard ? p.layer : 0;
            std::optional<mg::PlacedLabel> l = b.place(q);
            if (!l) {
                l = markPlate(m, float(p.w), float(p.h), scale);
                l->box = shifted(l->box, at);
                l->layer = q.layer;
                b.occupy(l->box, q.layer);
            }
            p.labels.push_back({*l, markLook(m.rgb), "mark " + m.text, {}});
            // A round part turns its words with it: each stands facing outwards from the pivot (the
            // bottom of its letters towards the pivot), so that whichever is at the top reads
            // upright. A part's one name (at its pivot or on its band) is written round it, on its
            // band as often as it fits (at least at every quarter turn), at its pivot at the four
            // quarter turns; several signs round the band (its setting) each face outwards where
            // they stand, so that the one turned to the top reads upright.
            const PlanTurn& turn = p.plan->turn;
            const vel::Point pivot = turn.pivot.x < 0 || turn.pivot.y < 0 ? vel::Point{p.w / 2.0f, p.h / 2.0f} : turn.pivot;
            if (!turn.turns || p.onBoard || !roundPart(float(p.w), float(p.h), turn)) continue;
            ArtLabel name = p.labels.back();
            p.labels.pop_back();
            vel::Rect box = markPlate(m, float(p.w), float(p.h), scale).box;
            // Where the layout put it (moved clear of the others where it had to be).
            const vel::Point placedAt{name.placed.box.x + name.placed.box.w / 2, name.placed.box.y + name.placed.box.h / 2};
            const float dx = placedAt.x - pivot.x, dy = placedAt.y - pivot.y;
            const float atPivot = std::min(p.w, p.h) * 0.1f;
            float radius = std::hypot(dx, dy);
            float from = std::atan2(dy, dx);
            int copies = 1;
            if (radius < atPivot) {
                // Clear of each other at the quarter turns: the top one's plate and the right one's meet
                // nearer than half their length and height together.
                radius = (box.w + box.h) / 2 + 2;
                from = -std::numbers::pi_v<float> / 2;
                copies = 4;
            } else if (marks.size() == 1) {
                radius = std::max(radius, (box.w + box.h) / 2 + 2);  // as for one at the pivot
                const float around = 2 * std::numbers::pi_v<float> * radius;
                copies = std::clamp(static_cast<int>(around / (box.w + 12)), 4, 8) / 4 * 4;
                if (copies > 4 && around < copies * (box.w + 12)) copies = 4;
            }
            for (int k = 0; k < copies; ++k) {
                const float a = from + 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(copies);
                ArtLabel copy = name;
                const vel::Point mid{pivot.x + radius * std::cos(a), pivot.y + radius * std::sin(a)};
                copy.placed.box = {std::round(mid.x - box.w / 2), std::round(mid.y - box.h / 2), box.w, box.h};
                copy.turnDeg = a * 180 / std::numbers::pi_v<float> + 90;
                p.labels.push_back(copy);
            }
        }
    }

    // The clues every backdrop carries: at the bottom left, clear of the heads-up layers.
    if (!plan.clues.empty() && stageBackdrop) {
        std::string all;
        for (const auto& cl : plan.clues) all += (all.empty() ? "" : "\n") + cl;
        mg::LabelRequest q;
        q.text = all;
        q.anchor = corners({80, 330, 420, 170});
        q.maxSize = 17, q.minSize = 10, q.maxWidth = 470, q.reach = 60, q.mayShorten = false, q.nearOnly = false;
        q.face = mg::FontFace::Regular, q.align = mg::Align::Left;
        q.layer = 0;
        q.avoid = allOverlays;
        // Where the plan gives the clues a box, inside it; else (or where they do not fit there) along
        // the lower left; at last anywhere, smaller. They are never shortened.
        std::vector<mg::LabelRequest> tries;
        if (plan.clueBox.w > 0 && plan.clueBox.h > 0) {
            mg::LabelRequest inBox = q;
            inBox.anchor = corners(plan.clueBox);
            inBox.within = plan.clueBox;
            inBox.maxWidth = plan.clueBox.w;
            inBox.minSize = 9;
            tries.push_back(inBox);
        }
        tries.push_back(q);
        mg::LabelRequest anywhere = q;
        anywhere.minSize = 9, anywhere.maxWidth = 640;
        tries.push_back(anywhere);
        std::optional<mg::PlacedLabel> placed;
        for (const auto& t : tries)
            if ((placed = placeCaption(board, t, true))) break;
        for (auto& p : pics)
            if (p.kind == Kind::Backdrop && p.w == 800 && p.h == 512) add(p, placed, clueLook(), "clues");
    }

    // Where the words of the scene itself go (its title, where the back button leads): clear of the
    // heads-up layers, of the narration bar (it slides down over the top left while it speaks) and
    // of the open inventory bar along the bottom, and where a tap reaches nothing in any form of the
    // room, so that they show, and stay true, whatever the room and the layers do. First the column
    // under the back arrow, the same place in every room; else wherever the scene leaves room.
    //
    // A picture the room shows over the backdrop, now or later, would hide them there: they stand
    // off every picture of the plan, or wholly on the still ones (those the room lays at their place
    // and never turns), drawn on each of those there as on the backdrop, so that whichever of them
    // shows carries them at the same place. A part that turns hides all it sweeps; a picture put in
    // place as the room plays, where it was as the room opened.
    const vel::Rect kSideColumn{672, 82, 126, 224};
    struct Carrier {
        Pic* pic;
        vel::Rect rect;  // on the stage
    };
    std::vector<Carrier> stills;
    mg::Region moving;
    if (room) {
        for (auto& p : pics) {
            if (p.clip || p.kind == Kind::Backdrop || p.kind == Kind::Particle || p.kind == Kind::Effect || p.control)
                continue;
            const bool turns = p.plan && p.plan->turn.turns;
            // A page as large as the stage at its origin (a backdrop that carries words, shown in
            // another state) can lie nowhere but there.
            const bool stagePage = p.plan && p.w == 800 && p.h == 512 && p.plan->pos == vel::Point{0, 0};
            const bool placedPage = (p.kind == Kind::Page || p.kind == Kind::Blank) && p.plan &&
                                    ((!p.unplaced && (p.seen || p.plan->pos != vel::Point{0, 0}) &&
                                      shareInside(stageRect(p), kStage) > 0.2f) ||
                                     stagePage);
            // A page that makes the scene's things inert while it shows (an open book) is a document
            // the room lays over a veil: the scene's words are not asked for then.
            const bool document = p.kind == Kind::Page && std::any_of(plan.hotspots.begin(), plan.hotspots.end(), [&](const PlanHotspot& h) {
                return std::find(h.inertUnder.begin(), h.inertUnder.end(), p.key) != h.inertUnder.end();
            });
            if (document) continue;
            if (!turns && (p.onBoard || placedPage)) {
                stills.push_back({&p, stageRect(p)});
                continue;
            }
            if (turns) {
                if (const auto it = start->sweeps.find(p.key); it != start->sweeps.end())
                    for (const auto& sw : it->second)
                        moving = moving.join(mg::Region::of(mg::ellipse(
                            {sw.centre.x - sw.radius, sw.centre.y - sw.radius, 2 * sw.radius, 2 * sw.radius})));
            } else if (p.covers && p.kind != Kind::Blank) {
                moving = moving.join(mg::Region::of(*p.covers));
            }
        }
    }
    // The pictures of a preload holder's sheets the room lays out as it opens, shown or not (the
    // helm's throttle lever, there once it is fitted): drawn by the holder, they carry none of the
    // scene's words, and hide what lies under them. One as large as most of the stage is a page the
    // room shows as its scene, which carries them itself.
    if (room)
        for (const vel::Rect& r : start->others)
            if (area(intersect(r, kStage)) < 0.6f * area(kStage)) moving = moving.join(mg::Region::of(r));
    auto holdsRect = [](vel::Rect outer, vel::Rect r) {
        return r.x >= outer.x - 0.01f && r.y >= outer.y - 0.01f && r.x + r.w <= outer.x + outer.w + 0.01f &&
               r.y + r.h <= outer.y + outer.h + 0.01f;
    };
    // A still picture that shows whenever the room is up: shown as it opens, or in the place of one
    // that is (a page of the same size the room turns to).
    auto alwaysThere = [&](const Carrier& c) {
        return std::any_of(stills.begin(), stills.end(),
                           [&](const Carrier& d) { return d.pic->shown && d.rect == c.rect; });
    };
    // The places the scene's words may take: off every picture (on a stage backdrop), then wholly on
    // each still picture, off the pictures that lie across its edge and off all that moves.
    std::vector<mg::Region> places;
    if (room) {
        mg::Region all = moving;
        for (const auto& c : stills) all = all.join(mg::Region::of(c.rect));
        if (stageBackdrop) places.push_back(mg::Region::of(kStage).minus(all));
        // Wholly on a still picture (or on where two of them meet), off the others that lie across it.
        std::vector<vel::Rect> areas;
        for (const auto& c : stills)
            if (stageBackdrop || alwaysThere(c)) areas.push_back(c.rect);
        const std::size_t single = areas.size();
        for (std::size_t i = 0; i < single; ++i)
            for (std::size_t j = i + 1; j < single; ++j)
                if (const vel::Rect m = intersect(areas[i], areas[j]);
                    area(m) > 0 && !holdsRect(areas[i], areas[j]) && !holdsRect(areas[j], areas[i]))
                    areas.push_back(m);
        // The larger first: their words are the likelier to stay seen.
        std::stable_sort(areas.begin(), areas.end(), [](vel::Rect a, vel::Rect b) { return area(a) > area(b); });
        for (const vel::Rect& r : areas) {
            mg::Region on = mg::Region::of(r).meet(kStage).minus(moving);
            for (const auto& d : stills) {
                if (!holdsRect(d.rect, r)) {
                    on = on.minus(d.rect);
                    continue;
                }
                // A page's words already laid out (its marks, its text) are kept clear of.
                if (d.pic->onBoard) continue;
                for (const auto& l : d.pic->labels) on = on.minus(shifted(l.placed.box, d.pic->offset));
                if (d.pic->kind == Kind::Page) on = on.minus(shifted(pageText(*d.pic).placed.box, d.pic->offset));
            }
            if (!on.empty()) places.push_back(on);
        }
    } else {
        places.push_back(mg::Region::of(kStage).minus(shownOver));
    }
    // Set only for the way back's last resort: the narration bar covers it while a line shows.
    bool wordsUnderNarration = false;
    auto seenAlways = [&](mg::Region free) {
        for (const auto& r : keepClear) free = free.minus(r);
        // The boxes the plan gives a thing's words beside it are theirs.
        for (const auto& h : plan.hotspots)
            if (h.beside.w > 0 && h.beside.h > 0) free = free.minus(h.beside);
        return (wordsUnderNarration ? free : free.minus(kNarrationBar)).minus(kOpenInventoryBar);
    };
    auto sceneWordsFree = [&](vel::Rect w) { return seenAlways(mg::Region::of(w).meet(kStage).minus(anyHotspot)); };
    // Where a scene covered by its hotspots leaves no such place: the column under the back arrow,
    // over the broad things there (the sky, the ground, a wall) but off the smaller ones, which need
    // their place for their own words. A tap there reaches the broad thing, which is named elsewhere.
    mg::Region smallThings;
    for (const auto& h : plan.hotspots)
        if (h.outline.size() >= 3 && h.frame.empty())
            if (const mg::Region r = mg::Region::of(h.outline).meet(kStage); r.area() < 0.12 * kStage.w * kStage.h)
                smallThings = smallThings.join(r);
    auto overBroadThings = [&](vel::Rect w) { return seenAlways(mg::Region::of(w).minus(smallThings)); };
    // The scene's words in the column (`side`), else anywhere on the scene (`anywhere`): first where
    // a tap reaches nothing, then over the broad things; in each, off the pictures first, then on them.
    auto placeSceneWords = [&](mg::LabelBoard& b, const mg::LabelRequest& side, const mg::LabelRequest& anywhere,
                               bool offPicturesOnly = false) {
        std::optional<mg::PlacedLabel> placed;
        for (int t = 0; t < 4 && !placed; ++t) {
            const bool inColumn = t % 2 == 0;
            const vel::Rect w = inColumn ? kSideColumn : kStage;
            const mg::Region free = t >= 2 ? overBroadThings(w) : sceneWordsFree(w);
            for (std::size_t k = 0; k < places.size() && !placed; ++k) {
                if (offPicturesOnly && (k > 0 || !stageBackdrop)) break;
                const mg::Region there = free.meet(places[k]);
                if (there.empty()) continue;
                mg::LabelRequest r = inColumn ? side : anywhere;
                r.within = w;
                r.tapArea = there;
                placed = b.place(r);
            }
        }
        return placed;
    };
    // The scene's words, placed on the stage, on the backdrops `on` and on every still picture that
    // holds them whole.
    auto addSceneWords = [&](const std::optional<mg::PlacedLabel>& placed, const mg::LabelLook& look,
                             const std::string& what, const std::vector<Pic*>& on) {
        if (!placed) return;
        for (Pic* p : on) add(*p, placed, look, what);
        for (const auto& c : stills) {
            if (!holdsRect(c.rect, placed->box)) continue;
            mg::PlacedLabel copy = *placed;
            if (!c.pic->onBoard) copy.box = shifted(copy.box, {-c.pic->offset.x, -c.pic->offset.y});
            add(*c.pic, copy, look, what);
        }
    };
    std::vector<Pic*> stageBackdrops;
    for (auto& p : pics)
        if (p.kind == Kind::Backdrop && p.onBoard) stageBackdrops.push_back(&p);
    // Titles of the backdrops. In a room each backdrop's own (with its state's words) off the
    // pictures where it can; where one has no room there, the room's title once, on the pictures.
    bool titleOnPictures = false;
    auto placeTitles = [&] {
        titleOnPictures = false;
        for (auto& p : pics) {
            if (p.kind != Kind::Backdrop) continue;
            mg::LabelBoard own = ownBoard(p);
            mg::LabelBoard& b = p.onBoard ? board : own;
            const std::string title = titleOf(plan);
            const bool subtitle = !p.sheet.empty() && p.plan;
            const std::string text = subtitle && p.words != title ? title + ": " + p.words : title;
            mg::LabelRequest q;
            q.text = text;
            q.anchor = corners({8, 6, 300, 30});
            q.maxSize = 21, q.minSize = 11, q.maxWidth = 520, q.reach = 40;
            q.mayShorten = false;  // a title cut short ("…rings") names no place: smaller, or none
            q.layer = p.onBoard ? p.layer : 0;
            q.within = vel::Rect{0, 0, float(p.w), std::min(float(p.h), 140.0f)};
            if (p.onBoard) q.avoid = allOverlays;
            q.nearOnly = false;  // anywhere along the top, before it lies over a prop
            // A title names nothing, so on the stage it stands only where a tap reaches nothing in any
            // form of the room, and where the pictures the room opens with leave it seen; else it is left out.
            // The whole title (with the state's words), else the room's name alone.
            std::optional<mg::PlacedLabel> placed;
            std::vector<std::string> forms{text};
            if (text != title) forms.push_back(title);
            for (const std::string& words : forms) {
                if (placed) break;
                q.text = words;
                q.within = vel::Rect{0, 0, float(p.w), std::min(float(p.h), 140.0f)};
                if (p.onBoard && stagePlan && room) {
                    // In the column under the back arrow, smaller and wrapped where it must be; else
                    // wherever the scene's words are seen.
                    mg::LabelRequest side = q;
                    side.anchor = corners({kSideColumn.x, kSideColumn.y, kSideColumn.w, 8});
                    side.maxSize = 17, side.minSize = 10, side.maxWidth = kSideColumn.w;
                    q.maxSize = 17;  // as in the column: the way back wants room beside it
                    placed = placeSceneWords(b, side, q, true);
                    if (!placed && words == title && !titleOnPictures) {
                        // On the still pictures too: placed once for every backdrop, at the room's layer.
                        titleOnPictures = true;
                        side.layer = q.layer = 0;
                        auto onPictures = placeSceneWords(b, side, q);
                        if (!onPictures) {
                            // A scene crowded everywhere (discs that sweep most of it): smaller.
                            side.minSize = q.minSize = 9;
                            onPictures = placeSceneWords(b, side, q);
                        }
                        addSceneWords(onPictures, titleLook(), "title", stageBackdrops);
                    }
                } else if (p.onBoard && stagePlan) {
                    // Along the top where it can, else anywhere on the picture.
                    for (const vel::Rect w : {*q.within, vel::Rect{0, 0, float(p.w), float(p.h)}}) {
                        mg::Region free = mg::Region::of(w).minus(anyHotspot).minus(shownOver);
                        if (room)
                            for (const auto& r : keepClear) free = free.minus(r);
                        if (free.empty()) continue;
                        q.within = w;
                        q.tapArea = free;
                        if ((placed = b.place(q))) break;
                    }
                } else {
                    placed = placeCaption(b, q, p.onBoard, false);
                }
            }
            add(p, placed, titleLook(), "title");
        }
        // A room with no stage backdrop (a screen of static and the page over it): its title on the
        // pictures that always show.
        if (room && !stageBackdrop && !places.empty()) {
            mg::LabelRequest q;
            q.text = titleOf(plan);
            q.anchor = corners({kSideColumn.x, kSideColumn.y, kSideColumn.w, 8});
            q.maxSize = 17, q.minSize = 10, q.maxWidth = 300, q.reach = 40;
            q.mayShorten = false, q.nearOnly = false, q.layer = 0;
            addSceneWords(placeSceneWords(board, q, q), titleLook(), "title", {});
        }
    };

    // The back button's way, named beside it, where the title leaves room. True unless the room has
    // a way back and its words found no place.
    auto placeBack = [&]() -> bool {
        if (room && !start->back.empty() && (stageBackdrop || !places.empty())) {
            const MediaPlan* to = PlanRegistry::find(start->back);
            const std::string words = "back: " + wayTo(to ? firstNameOf(*to) : start->back);
            mg::LabelRequest q;
            q.text = words;
            q.anchor = corners({690, 80, 110, 4});
            q.maxSize = 14, q.minSize = 9.5f, q.maxWidth = 126, q.reach = 60, q.mayShorten = false, q.nearOnly = false;
            q.layer = 0;
            q.avoid = allOverlays;
            std::optional<mg::PlacedLabel> placed = placeSceneWords(board, q, q);
            if (!placed) {
                // Where the title took the room it had: smaller, in a wider box.
                q.minSize = 8, q.maxWidth = 170;
                placed = placeSceneWords(board, q, q);
            }
            if (!placed) {
                // Nowhere else: where the narration bar covers it only while a line shows.
                wordsUnderNarration = true;
                q.maxWidth = 126;
                placed = placeSceneWords(board, q, q);
                wordsUnderNarration = false;
            }
            // Set far from the back arrow, the words are led to it, so that they read as the button's
            // and not as a thing's of the scene.
            if (placed)
                for (const vel::Rect& k : keepClear) {
                    if (k.x < 600 || k.y > 40) continue;  // the back arrow, top right
                    const vel::Rect& b = placed->box;
                    const float dx = std::max({k.x - (b.x + b.w), b.x - (k.x + k.w), 0.0f});
                    const float dy = std::max({k.y - (b.y + b.h), b.y - (k.y + k.h), 0.0f});
                    if (std::hypot(dx, dy) > 24) placed->leader = captionLeader(b, mg::Region::of(k));
                }
            addSceneWords(placed, backLook(), "back", stageBackdrops);
            return placed.has_value();
        }
        return true;
    };
    // The title first; where it took the only room the way back could have (a scene a turning
    // part sweeps nearly whole), the way back first and the title after, if both then show.
    const mg::LabelBoard boardBeforeWords = board;
    std::vector<std::vector<ArtLabel>> labelsBeforeWords;
    for (const auto& p : pics) labelsBeforeWords.push_back(p.labels);
    auto titlesShown = [&] {
        int n = 0;
        for (const auto& p : pics)
            n += static_cast<int>(std::count_if(p.labels.begin(), p.labels.end(), [](const ArtLabel& l) { return l.what == "title"; }));
        return n;
    };
    placeTitles();
    if (!placeBack()) {
        const int titlesFirst = titlesShown();
        const mg::LabelBoard boardFirst = board;
        std::vector<std::vector<ArtLabel>> labelsFirst;
        for (const auto& p : pics) labelsFirst.push_back(p.labels);
        auto restore = [&](const mg::LabelBoard& bd, const std::vector<std::vector<ArtLabel>>& ls) {
            board = bd;
            for (std::size_t i = 0; i < pics.size(); ++i) pics[i].labels = ls[i];
        };
        restore(boardBeforeWords, labelsBeforeWords);
        const bool backPlaced = placeBack();
        placeTitles();
        if (!backPlaced || titlesShown() < titlesFirst) restore(boardFirst, labelsFirst);
    }


    // A prop's words: inside the outline it shows (or its own shape), else beside it within the picture.
    auto propLabels = [&](Pic& p) {
        if (p.plan->turn.turns) return;  // words on a turning part would turn upside down with it
        mg::LabelBoard own = ownBoard(p);
        mg::LabelBoard& b = p.onBoard ? board : own;
        const vel::Point at = p.onBoard ? p.offset : vel::Point{0, 0};
        const vel::Rect within{at.x, at.y, float(p.w), float(p.h)};
        const std::vector<vel::Rect> avoid = p.onBoard ? overlayRects(&p) : std::vector<vel::Rect>{};
        auto request = [&](std::string text, std::vector<vel::Point> anchor) {
            mg::LabelRequest q;
            q.text = std::move(text);
            q.anchor = std::move(anchor);
            q.within = within;
            q.avoid = avoid;
            q.common = common;
            q.layer = p.onBoard ? p.layer : 0;
            q.maxSize = p.control ? 11.0f : std::clamp(std::min(float(p.w), float(p.h)) / 5, 10.0f, 17.0f);
            q.minSize = 8.5f;
            q.maxWidth = std::max(40.0f, float(p.w) - 6);
            return q;
        };
        // Outlines in the board's coordinates: stage points for a room's prop, else the plan's own
        // coordinates moved to the picture's corner.
        auto outlineOf = [&](const PlanHotspot& h) {
            return p.onBoard ? h.outline : shifted(h.outline, {-p.offset.x, -p.offset.y});
        };
        const bool paired = !p.plan->shows.empty();  // as the plan says (a button), not as found
        // On the stage a hotspot's words stand where a tap reaches it.
        auto reachInside = [&](mg::LabelRequest& q, const PlanHotspot& h) {
            q.insideOnly = true;
            if (const auto it = reachOf.find(&h); p.onBoard && it != reachOf.end()) {
                q.tapArea = it->second;
                q.leader = true;
                q.shun = allLive;
            }
        };
        // Where a button's whole name has no room inside it: beside it, within the picture and
        // off every hotspot, with a leader to where a tap reaches it.
        auto besideButton = [&](mg::LabelRequest q, const PlanHotspot& h) {
            const mg::Region touch = mg::Region::of(outlineOf(h));
            q.insideOnly = false;
            q.leader = true;
            q.tapArea = q.tapArea ? q.tapArea->meet(touch) : touch;
            if (q.tapArea->empty()) q.tapArea = touch;
            q.shun = p.onBoard ? allLive.join(touch) : touch;
            return q;
        };
        // Where the picture leaves no room beside it either: centred on it, over its edge.
        auto overButton = [&](mg::LabelRequest q, const PlanHotspot& h) {
            q.insideOnly = false;
            q.leader = false;
            q.centredOnIt = true;  // on a point where a tap reaches it, where that is known
            q.anchor = outlineOf(h);
            return q;
        };
        if (p.shows.size() == 1 && p.plan->text.empty()) {
            // A button's words lie inside its touch area; a prop found to be a thing may label it beside.
            auto q = request(p.words, outlineOf(*p.shows[0]));
            reachInside(q, *p.shows[0]);
            if (const auto named = namedWords(p); named && named->names == p.shows[0]) {
                q.tapArea = named->area;
                q.leader = false;
            }
            auto placed = b.place(q);
            // Where the picture's own words have no room, the thing's (shorter) name does.
            if (!placed && hotspotWords(*p.shows[0]) != p.words) {
                auto named = q;
                named.text = hotspotWords(*p.shows[0]);
                placed = b.place(named);
            }
            if (!placed) placed = b.place(besideButton(q, *p.shows[0]));
            if (!placed) placed = b.place(overButton(q, *p.shows[0]));
            if (placed || paired) {
                add(p, placed, mg::tintedLook(hueOf(p.key)), "button " + p.shows[0]->name, outlineOf(*p.shows[0]),
                    p.shows[0]);
                return;
            }
            q.insideOnly = false;
            q.tapArea.reset();
            q.leader = false;
            add(p, b.place(q), mg::tintedLook(hueOf(p.key)), "prop " + p.key);
            return;
        }
        // Answer areas: each carries its own words, inside it.
        for (const PlanHotspot* h : p.shows) {
            auto q = request(hotspotWords(*h), outlineOf(*h));
            reachInside(q, *h);
            auto placed = b.place(q);
            if (!placed) placed = b.place(besideButton(q, *h));
            if (!placed) placed = b.place(overButton(q, *h));
            add(p, placed, mg::tintedLook(hueOf(h->name + h->state)), "button " + h->name, outlineOf(*h), h);
        }
        const std::string text = p.plan->text.empty() ? (p.shows.empty() ? p.words : std::string()) : p.plan->text;
        if (text.empty()) return;
        // A panel's own words in its upper part; a glow's name along its top, so that the glow shows.
        vel::Rect area = within;
        if (!p.plan->text.empty()) area.h = within.h * 0.45f;
        else if (p.kind == Kind::Sheer) area.h = std::min(within.h, 40.0f);
        else if (p.control && p.w >= 4 * p.h) area.h = std::min(within.h, 22.0f);  // the bar: above its items
        // Where the plan keeps the words to a part of the picture, there, as small as that part needs.
        const vel::Rect& part = p.plan->wordsIn;
        const bool kept = part.w > 0 && part.h > 0;
        if (kept) area = {within.x + part.x, within.y + part.y, part.w, part.h};
        auto q = request(text, corners(area));
        q.nearOnly = false;
        if (kept) q.within = area, q.minSize = 6.5f, q.maxSize = std::min(q.maxSize, 11.0f), q.maxWidth = part.w - 2;
        q.mayShorten = p.plan->text.empty();
        q.maxSize = p.plan->text.empty() ? q.maxSize : 20;
        const mg::LabelLook look = p.plan->text.empty() ? mg::tintedLook(hueOf(p.key)) : titleLook();
        if (const auto named = namedWords(p); named && p.shows.empty()) {
            // Where the plan says what its words name, they stand there or nowhere.
            mg::LabelRequest on = q;
            on.tapArea = named->area.meet(area);
            add(p, b.place(on), look, "prop " + p.key, {}, named->names);
            return;
        }
        // A picture of a part of something the room answers for (a seat of the couch, the apple on
        // the barrels): its name stands where a tap reaches that thing, and names it.
        const PlanHotspot* partOf = nullptr;
        if (p.onBoard && p.shows.empty()) {
            const vel::Rect pr = stageRect(p);
            const mg::Region own = mg::Region::of(pr);
            // The thing itself first: the smallest hotspot (in any of its forms) that holds most of it.
            double smallest = 0;
            for (const auto& h : plan.hotspots) {
                if (h.outline.size() < 3 || !h.frame.empty()) continue;
                const mg::Region hr = mg::Region::of(h.outline);
                const double a = hr.area();
                if (hr.meet(own).area() >= 0.6 * own.area() && (!partOf || a < smallest)) smallest = a, partOf = &h;
            }
            double best = partOf ? 1e300 : 0.45 * (pr.w * pr.h);
            for (const auto& [h, reach] : reachOf)
                if (const double a = reach.meet(own).area(); a > best) best = a, partOf = h;
            // One the room shows later: the thing in the form it has then.
            if (!partOf && !p.shown)
                for (const auto& h : plan.hotspots)
                    if (h.outline.size() >= 3 && h.frame.empty() && !reachOf.count(&h))
                        if (const double a = reachLater(h).meet(own).area(); a > best) best = a, partOf = &h;
        }
        if (partOf) {
            mg::LabelRequest on = q;
            on.tapArea = reachLater(*partOf).meet(area);
            if (auto placed = b.place(on)) {
                add(p, placed, look, "prop " + p.key, {}, partOf);
                return;
            }
        }
        // Wherever it went, it names what a tap there reaches.
        const auto placed = placeCaption(b, q, p.onBoard);
        // (A thing the room shows later is judged by its outline: what is tested before it then is
        // not known here.)
        const bool onThing = placed && partOf &&
                             (reachOf.count(partOf) ? reachOf.at(partOf) : mg::Region::of(partOf->outline))
                                 .contains({placed->box.x + placed->box.w / 2, placed->box.y + placed->box.h / 2});
        add(p, placed, look, "prop " + p.key, {}, onThing ? partOf : nullptr);
    };
    // Where every picture the plan says makes hotspot `h` inert covers it (PlanHotspot::inertUnder):
    // the only place its words stay true, being hidden whenever it answers nothing; nullopt for none.
    auto inertUnderArea = [&](const PlanHotspot& h) -> std::optional<mg::Region> {
        if (h.inertUnder.empty()) return std::nullopt;
        mg::Region under = mg::Region::of(kStage);
        for (const std::string& k : h.inertUnder) {
            const auto it = std::find_if(pics.begin(), pics.end(), [&](const Pic& p) { return p.key == k; });
            under = it == pics.end() ? mg::Region() : under.meet(stageRect(*it));
        }
        return under;
    };
    // A stage hotspot the room does not open with: what it takes of a backdrop's hotspot once it
    // comes, as the room tests it first (listed before it in the plan: the powder poured out before
    // the barrel, a door swung open over the picture beside it), words that stay there keep off.
    auto comesLater = [&](const PlanHotspot& g) { return g.outline.size() >= 3 && g.frame.empty() && !live.count(key(g)); };
    auto hotspotLabel = [&](const PlanHotspot& h, const std::string& what) {
        mg::LabelRequest q;
        q.text = hotspotWords(h);
        q.anchor = h.outline;
        q.avoid = allOverlays;
        q.common = common;
        q.maxSize = 15, q.minSize = 9, q.maxWidth = 230;
        if (const auto it = reachOf.find(&h); it != reachOf.end()) {
            // The backdrop stays while the thing changes form: where every form of it answers, if
            // that leaves room.
            mg::Region always = it->second;
            for (const auto& g : plan.hotspots)
                if (g.name == h.name && &g != &h && g.outline.size() >= 3 && g.frame.empty())
                    always = always.meet(reachLater(g));
            const mg::Region steady = lessTestedBefore(always, h, comesLater);
            q.tapArea = (steady.area() >= 400 ? steady : always.area() >= 400 ? always : it->second).minus(shownOver);
            q.leader = true;
            q.shun = allLive.join(shownOver);
        }
        if (const auto it = reachOf.find(&h); hiddenWhileInert(h) && (it == reachOf.end() || it->second.area() < 400)) {
            // Reached only later: where no hotspot tested before it lies in any form but those that
            // go with the pictures hiding it (the shut lid's own outline).
            auto goesWithCover = [&](const PlanHotspot& g) {
                return std::any_of(pics.begin(), pics.end(), [&](const Pic& p) {
                    return std::find(h.inertUnder.begin(), h.inertUnder.end(), p.key) != h.inertUnder.end() &&
                           std::find(p.shows.begin(), p.shows.end(), &g) != p.shows.end();
                });
            };
            q.tapArea = lessTestedBefore(mg::Region::of(h.outline).meet(kStage), h, [&](const PlanHotspot& g) {
                return g.outline.size() >= 3 && g.frame.empty() && !goesWithCover(g);
            });
            // Its words belong under the pictures that hide it: they do not keep off them.
            for (const auto& p : pics)
                if (p.covers && std::find(h.inertUnder.begin(), h.inertUnder.end(), p.key) != h.inertUnder.end())
                    std::erase(q.avoid, *p.covers);
        }
        if (const auto under = inertUnderArea(h)) {
            // True only where the pictures that make it inert hide it while they show: there or nowhere.
            q.tapArea = (q.tapArea ? *q.tapArea : mg::Region::of(h.outline)).meet(*under);
            q.leader = false;
        }
        return std::make_pair(q, what + " " + h.name);
    };
    // A document the room opens over most of the scene (a book's pages) leaves the rest of the scene
    // dimmed round it, and the room answers only the document while it is open: a backdrop's words
    // stand wholly under it where they can, so that none shows then that a tap would not answer.
    std::optional<vel::Rect> document;
    for (const auto& p : pics) {
        if (p.kind != Kind::Page || !p.plan || !stagePlan) continue;
        const vel::Rect r = intersect(stageRect(p), kStage);
        if (area(r) < 0.8f * area(kStage) || area(r) >= area(kStage)) continue;
        document = document ? intersect(*document, r) : r;
    }
    auto underDocument = [&](const mg::LabelRequest& q) -> std::optional<mg::LabelRequest> {
        if (!document || !q.tapArea) return std::nullopt;
        mg::LabelRequest under = q;
        under.within = q.within ? intersect(*q.within, *document) : *document;  // on its shape, or led to it
        return under;
    };
    auto onEveryStageBackdrop = [&](const std::optional<mg::PlacedLabel>& placed, const mg::LabelLook& look,
                                    const std::string& what, const PlanHotspot* names = nullptr) {
        for (auto& p : pics)
            if (carriesOpeningHotspots(p)) add(p, placed, look, what, {}, names);
    };

    // A prop's words must lie within its own picture, a hotspot's only near its outline: the props go
    // first, those shown when the room opens before the others, the smallest (whose words have the
    // fewest places to go) first.
    std::vector<Pic*> props;
    for (auto& p : pics)
        if (overlay(p)) props.push_back(&p);
    std::stable_sort(props.begin(), props.end(), [](const Pic* a, const Pic* b) {
        return a->w * a->h < b->w * b->h;
    });
    for (Pic* p : props) propLabels(*p);
    std::set<const PlanHotspot*> laterUnderCover;
    std::vector<const PlanHotspot*> onBackdrop = liveOnBackdrop;
    onBackdrop.insert(onBackdrop.end(), besideLater.begin(), besideLater.end());
    // A thing the room makes only later, under a picture it opens with that hides it until then (a
    // doorway behind a shut door): its words stand under that picture, seen exactly once it goes.
    for (const auto& h : plan.hotspots)
        if (stageBackdrop && h.frame.empty() && h.outline.size() >= 3 && !live.count(key(h)) && hiddenWhileInert(h) &&
            h.beside.w <= 0 && !onShownProps.count(&h) &&
            std::none_of(liveOnBackdrop.begin(), liveOnBackdrop.end(), [&](const PlanHotspot* g) { return g->name == h.name; }))
            onBackdrop.push_back(&h), laterUnderCover.insert(&h);
    for (const PlanHotspot* h : onBackdrop) {
        if (h->beside.w > 0 && h->beside.h > 0) {
            auto placed = board.place(besideRequest(*h, common));
            if (placed) {
                // To where a tap reaches it as the room opens, else (a thing the room answers only
                // later) to what of its outline the hotspots tested before it leave.
                const auto reach = reachOf.find(h);
                std::vector<mg::Region> targets;
                if (reach != reachOf.end()) targets.push_back(reach->second);
                targets.push_back(lessTestedBefore(mg::Region::of(h->outline).meet(kStage), *h, liveAsItOpens));
                for (const mg::Region& target : targets) {
                    if (!placed->leader.empty()) break;
                    // Where every form of the thing answers (the box open or shut) where that leaves
                    // room, so that the leader's end is true in each.
                    mg::Region everyForm = target;
                    for (const auto& g : plan.hotspots)
                        if (g.name == h->name && &g != h && g.outline.size() >= 3 && g.frame.empty())
                            everyForm = everyForm.meet(reachLater(g));
                    if (everyForm.area() >= 400) placed->leader = captionLeader(placed->box, everyForm);
                    if (placed->leader.empty()) placed->leader = captionLeader(placed->box, target);
                }
                // One that answers once a cover goes: to where a tap reaches it then.
                if (placed->leader.empty() && hiddenWhileInert(*h))
                    if (const auto later = hotspotLabel(*h, "hotspot").first.tapArea)
                        placed->leader = captionLeader(placed->box, *later);
            }
            // Words standing on the thing itself (under the picture of it the room may lift away) name it.
            const bool onIt = placed && mg::Region::of(h->outline).contains({placed->box.x + placed->box.w / 2,
                                                                              placed->box.y + placed->box.h / 2});
            onEveryStageBackdrop(placed, mg::tintedLook(hueOf(h->name + h->state)), "caption " + h->name,
                                 onIt ? h : nullptr);
            continue;
        }
        if (!wordsOnBackdrop(*h)) continue;
        auto [q, what] = hotspotLabel(*h, "hotspot");
        // Words seen once a cover goes stand off the other pictures the room opens with.
        if (laterUnderCover.count(h) && q.tapArea)
            for (const auto& o : pics)
                if (o.onBoard && o.shown && o.kind == Kind::Prop && o.covers &&
                    std::find(h->inertUnder.begin(), h->inertUnder.end(), o.key) == h->inertUnder.end())
                    q.tapArea = q.tapArea->minus(*o.covers);
        std::optional<mg::PlacedLabel> placed;
        if (const auto under = underDocument(q)) placed = board.place(*under);
        if (!placed) placed = board.place(q);
        onEveryStageBackdrop(placed, mg::tintedLook(hueOf(h->name + h->state)), what, h);
    }
    // A picture's own name on a picture shown, where it lies, as the room opens names what the room
    // answers a tap there with (the fuse drawn on the wick answers as the wick), as the room itself says.
    if (stagePlan && start && !start->hitGrid.empty())
        for (auto& p : pics) {
            if (!p.onBoard || !p.seen || start->loose.count(p.key) || (p.plan && p.plan->wordsName)) continue;
            for (auto& l : p.labels) {
                if (!l.what.starts_with("prop ") || !l.placed.leader.empty()) continue;
                const vel::Rect& b = l.placed.box;
                const auto reached = start->reachedAt({b.x + b.w / 2, b.y + b.h / 2});
                if (!reached || *reached == l.hotspot) continue;
                // One the room shows later: the thing that answers there as the room opens, if any,
                // is still the thing there then (the room's tests and their order stay).
                if (!p.shown && !l.hotspot.empty()) continue;
                if (!p.shown) {
                    // What answers there then is the smallest thing there (a lid raised shows the
                    // buttons under it; a cushion lifted is the cushion, not the couch).
                    const PlanHotspot* later = nullptr;
                    double smallest = 0;
                    const vel::Point mid{b.x + b.w / 2, b.y + b.h / 2};
                    for (const auto& h : plan.hotspots) {
                        if (h.outline.size() < 3 || !h.frame.empty()) continue;
                        const mg::Region hr = mg::Region::of(h.outline);
                        if (!hr.contains(mid)) continue;
                        if (const double a = hr.area(); !later || a < smallest) later = &h, smallest = a;
                    }
                    if (later) {
                        l.hotspot = later->name, l.hotspotState = later->state;
                        continue;
                    }
                    if (reached->empty()) continue;
                }
                const PlanHotspot* names = nullptr;
                for (const auto& h : plan.hotspots)
                    if (h.name == *reached && live.count(key(h))) names = &h;
                const vel::Rect middle{b.x + b.w / 2 - 3, b.y + b.h / 2 - 3, 6, 6};
                if (!reached->empty() && (!names || !answeredBy(*start, *reached).holds(middle))) continue;
                l.hotspot = names ? names->name : std::string();
                l.hotspotState = names ? names->state : std::string();
            }
        }
    // A thing's other forms carry no words: a label names only what a tap reaches while it shows.
    for (auto& p : pics)
        if (p.kind == Kind::Page) p.labels.push_back(pageText(p));

    // The backdrop's words that a picture the room shows later lies wholly over (in its pixels): its
    // body hides them, as the real picture would, so that the words of the state it replaces (a
    // locker door shut) do not show through it.
    // So too a picture shown as the room opens hides the words of the things it makes inert while it
    // shows (PlanHotspot::inertUnder), and only those.
    auto madeInertBy = [&](const Pic& p, const ArtLabel& l) {
        const PlanHotspot* h = plan.hotspot(l.hotspot, l.hotspotState);
        // A caption beside a thing (the empty shelf behind a shut door) goes by that thing.
        if (!h && l.hotspot.empty() && l.what.starts_with("caption ")) h = plan.hotspot(l.what.substr(8));
        return h && std::find(h->inertUnder.begin(), h->inertUnder.end(), p.key) != h->inertUnder.end();
    };
    auto backdropWordsUnder = [&](const Pic& p) {
        std::vector<vel::Rect> out;
        if (!room || !p.onBoard || p.kind != Kind::Prop || (!p.shown && p.control)) return out;
        const vel::Rect r = stageRect(p);
        for (const auto& b : pics) {
            if (b.kind != Kind::Backdrop || !b.onBoard) continue;
            for (const auto& l : b.labels) {
                if (p.shown && !madeInertBy(p, l)) continue;
                const vel::Rect x = shifted(l.placed.box, b.offset);
                if (holdsRect(r, x)) out.push_back(shifted(x, {-r.x, -r.y}));
            }
        }
        return out;
    };

    // --- the pictures, labels in their own pixels
    SceneArt out;
    out.plan = plan.name;
    for (auto& p : pics) {
        ArtPicture a;
        a.key = p.key;
        a.sheet = p.sheet;
        a.planned = p.plan;
        a.width = p.w;
        a.height = p.h;
        a.onStage = p.onBoard || p.headsUp;
        a.stageOffset = p.offset;
        a.underHeadsUp = (room && p.onBoard) || p.headsUp;
        a.shownAtStart = room && p.onBoard && (p.shown || p.kind == Kind::Backdrop);
        a.backdrop = p.kind == Kind::Backdrop;
        const vel::Point back = p.onBoard ? vel::Point{-p.offset.x, -p.offset.y} : vel::Point{0, 0};
        for (auto& l : p.labels) {
            if (p.kind != Kind::Page) {
                l.placed.box = shifted(l.placed.box, back);
                l.placed.leader = shifted(l.placed.leader, back);
                if (!l.touchArea.empty() && p.onBoard) l.touchArea = shifted(l.touchArea, back);
            }
            a.labels.push_back(l);
        }
        std::vector<std::vector<vel::Point>> outlines;
        for (const PlanHotspot* h : p.shows)
            outlines.push_back(shifted(h->outline, p.onBoard ? back : vel::Point{-p.offset.x, -p.offset.y}));
        std::vector<std::vector<vel::Point>> liveShapes;
        std::vector<std::string> liveKeys;
        if (carriesOpeningHotspots(p))
            for (const PlanHotspot* h : liveOnBackdrop) liveShapes.push_back(h->outline), liveKeys.push_back(h->name + h->state);
        const auto labels = a.labels;
        const MediaPlan* pp = &plan;
        const PlanClip* clip = p.clip;
        const std::vector<vel::Rect> covered = backdropWordsUnder(p);
        auto self = std::make_shared<Pic>(p);
        a.draw = [self, pp, clip, labels, outlines, liveShapes, liveKeys, covered](mg::Canvas& c) {
            const Pic& p = *self;
            switch (p.kind) {
                case Kind::Backdrop:
                    paintBackdrop(c, *pp, p.key);
                    for (std::size_t i = 0; i < liveShapes.size(); ++i) drawHotspotShape(c, liveShapes[i], liveKeys[i], 60);
                    break;
                case Kind::Page: drawPage(c); break;
                case Kind::Blank: drawBlank(c); break;
                case Kind::Sheer: drawSheer(c, p.key, p.words); break;
                case Kind::Particle:
                case Kind::Effect:
                    if (clip) drawClipFrame(c, *clip, p.frame);
                    else drawEffect(c, p.key + " " + p.words, 0);
                    break;
                case Kind::Prop:
                    coverWords(c, p.key, covered);
                    if (p.control) drawControl(c);
                    else drawProp(c, p, outlines);
                    break;
            }
            for (const auto& l : labels) mg::drawLabelLeader(c, l.placed, l.look);
            for (const auto& l : labels) {
                if (std::abs(std::remainder(l.turnDeg, 360.0f)) < 0.01f) {
                    mg::drawPlacedLabel(c, l.placed, l.look, {0, 0}, false);
                    continue;
                }
                // Drawn on its own, then laid on the picture turned about its middle.
                const vel::Rect b = l.placed.box;
                const int w = static_cast<int>(std::ceil(b.w)), h = static_cast<int>(std::ceil(b.h));
                mg::Canvas own(w, h);
                mg::drawPlacedLabel(own, l.placed, l.look, {-b.x, -b.y}, false);
                const std::array<vel::Point, 4> at = turnedCorners(l);
                float x0 = at[0].x, y0 = at[0].y, x1 = x0, y1 = y0;
                for (const vel::Point q : at) x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
                const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
                const int tw = static_cast<int>(std::ceil(x1)) - left, th = static_cast<int>(std::ceil(y1)) - top;
                mg::Canvas turned(std::max(1, tw), std::max(1, th));
                const float t = l.turnDeg * std::numbers::pi_v<float> / 180, cs = std::cos(t), sn = std::sin(t);
                const vel::Point mid{b.x + b.w / 2, b.y + b.h / 2};
                for (int y = 0; y < th; ++y)
                    for (int x = 0; x < tw; ++x) {
                        // The pixel's middle, turned back into the plate's own pixels (nearest pixel).
                        const float px = left + x + 0.5f - mid.x, py = top + y + 0.5f - mid.y;
                        const float u = cs * px + sn * py + b.w / 2, v = -sn * px + cs * py + b.h / 2;
                        const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
                        if (iu >= 0 && iv >= 0 && iu < w && iv < h) turned.setPixel(x, y, own.pixel(iu, iv));
                    }
                c.drawCanvas(turned, left, top);
            }
        };
        out.pictures.push_back(std::move(a));
    }
    return out;
}

std::string labelMap(const SceneArt& scene) {
    nlohmann::json pictures = nlohmann::json::array(), round = nlohmann::json::array();
    for (const auto& p : scene.pictures) {
        // A round part that turns is drawn only in the circle its picture holds: what lies beside
        // its rim shows.
        // A ring (a part drawn only as the band beyond what lies over it) is clear in its hole too.
        if (p.planned && p.planned->turn.turns && roundPart(*p.planned)) {
            const float outer = std::min(p.planned->size.x, p.planned->size.y) / 2 - 2;
            round.push_back({{"key", p.key}, {"hole", std::clamp(p.planned->turn.hidden, 0.0f, outer * 0.8f) / (outer + 2)}});
        }
        if (p.labels.empty()) continue;
        nlohmann::json labels = nlohmann::json::array();
        for (const auto& l : p.labels) {
            const vel::Rect b = l.placed.box;
            nlohmann::json j{{"rect", {b.x, b.y, b.w, b.h}}, {"text", l.placed.text}, {"what", l.what}};
            if (!l.hotspot.empty()) j["hotspot"] = l.hotspot, j["state"] = l.hotspotState;
            // A caption names nothing, a tap on its words reaches nothing: its leader only points at
            // the thing it stands beside.
            if (l.placed.leader.size() == 2 && l.what.starts_with("caption "))
                j["pointsAt"] = {{"hotspot", l.what.substr(8)}, {"at", {l.placed.leader[1].x, l.placed.leader[1].y}}};
            else if (l.placed.leader.size() == 2)
                j["leader"] = {l.placed.leader[1].x, l.placed.leader[1].y};
            labels.push_back(std::move(j));
        }
        nlohmann::json pic{{"sheet", p.sheet}, {"key", p.key}, {"width", p.width}, {"height", p.height},
                           {"labels", std::move(labels)}};
        if (p.onStage) pic["stage"] = {p.stageOffset.x, p.stageOffset.y};  // where it was laid out
        pictures.push_back(std::move(pic));
    }
    return nlohmann::json{{"plan", scene.plan}, {"pictures", std::move(pictures)}, {"round", std::move(round)}}.dump(1) + "\n";
}

std::map<std::string, SceneArt> composeAll(const std::map<std::string, StartView>& starts) {
    const auto& plans = PlanRegistry::all();
    const auto clear = keepClearAreas();
    std::vector<SceneArt> art(plans.size());
    {
        mg::ParallelJobs jobs;
        for (std::size_t i = 0; i < plans.size(); ++i) {
            const auto it = starts.find(plans[i]->name);
            const StartView* start = it == starts.end() ? nullptr : &it->second;
            const MediaPlan* held = start && !start->held.empty() ? PlanRegistry::find(start->held) : nullptr;
            jobs.add("layout of " + plans[i]->name, [&art, &plans, &clear, i, start, held] {
                art[i] = composeScene(*plans[i], start, clear, held);
                return true;
            });
        }
        jobs.wait();
    }
    std::map<std::string, SceneArt> out;
    for (std::size_t i = 0; i < plans.size(); ++i) out[plans[i]->name] = art[i];
    // A holder's sheets as the (first) room that shows them lays them out.
    for (const auto& [name, start] : starts)
        if (!start.held.empty() && out.count(name)) out[start.held] = out[name];
    return out;
}

}  // namespace vellorin::media
