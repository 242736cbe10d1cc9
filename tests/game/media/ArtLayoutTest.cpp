// The placeholder art of every registered scene, drawn as the generator draws it and checked by its
// pixels: no two labels of a picture overlap, every label reads at a contrast of 4.5:1 or more against
// what lies behind its words, lies wholly inside its picture (and, in a room, inside the stage and
// clear of the heads-up layers' fixed areas), and the words of every button a picture shows lie
// inside that button's touch area. The words the plans carry (pages, clues, marks) are all there, in
// full, and every label's words fit its plate, no word broken across lines; no label of a room's
// backdrop lies under a picture the room shows over it as it opens. Rooms added later are covered by
// the same test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Art.hpp"
#include "Probe.hpp"
#include "mediagen/ParallelJobs.hpp"
#include "mediagen/Region.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/inventory/ItemCatalogue.hpp"

namespace vellorin::media {
namespace {

struct Checked {
    std::string where;  // scene / picture
    const ArtPicture* picture;
    const MediaPlan* plan;
    const SceneArt* scene = nullptr;
};

std::string rectText(vel::Rect r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
    return s.str();
}

// A point of a label's plate as drawn: turned with the plate about its middle (a round turning
// part's words face outwards from its pivot, and a player reads each plate as it is turned).
vel::Point asDrawn(const ArtLabel& l, float x, float y) {
    const vel::Rect b = l.placed.box;
    const float t = l.turnDeg * 3.14159265f / 180, cs = std::cos(t), sn = std::sin(t);
    const float u = x - (b.x + b.w / 2), v = y - (b.y + b.h / 2);
    return {b.x + b.w / 2 + cs * u - sn * v, b.y + b.h / 2 + sn * u + cs * v};
}

// Two plates as drawn meet: no line separates their corners (either one's edges).
bool platesMeet(const ArtLabel& a, const ArtLabel& b) {
    if (a.turnDeg == 0 && b.turnDeg == 0) return mg::overlaps(a.placed.box, b.placed.box);
    const auto pa = turnedCorners(a), pb = turnedCorners(b);
    for (const auto* poly : {&pa, &pb})
        for (std::size_t i = 0; i < 4; ++i) {
            const vel::Point e0 = (*poly)[i], e1 = (*poly)[(i + 1) % 4];
            const vel::Point n{e1.y - e0.y, e0.x - e1.x};
            auto range = [&](const std::array<vel::Point, 4>& q) {
                float lo = 1e9f, hi = -1e9f;
                for (const vel::Point c : q) {
                    const float d = n.x * c.x + n.y * c.y;
                    lo = std::min(lo, d), hi = std::max(hi, d);
                }
                return std::make_pair(lo, hi);
            };
            const auto [alo, ahi] = range(pa);
            const auto [blo, bhi] = range(pb);
            if (ahi <= blo || bhi <= alo) return false;
        }
    return true;
}

// The worst contrast between a label's ink and the pixels round its words: a ring just inside the
// plate, clear of its frame and of its rounded corners, where no glyph reaches.
float worstContrast(const mg::Canvas& c, const ArtLabel& l) {
    const vel::Rect b = l.placed.box;
    float worst = 21;
    auto sample = [&](float sx, float sy) {
        const vel::Point at = asDrawn(l, sx, sy);
        const float x = at.x, y = at.y;
        const mg::Color px = c.pixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
        // Whatever the picture is laid over, the pixel must read: judge it over black and over white.
        for (const mg::Color under : {mg::colors::black, mg::colors::white}) {
            const mg::Color seen = under.mix(px.withAlpha(255), px.a / 255.0f);
            worst = std::min(worst, mg::contrastRatio(l.look.ink, seen));
        }
    };
    constexpr float inset = 2.5f, corner = 7;
    for (float x = b.x + corner; x <= b.x + b.w - corner; x += 2) {
        sample(x, b.y + inset);
        sample(x, b.y + b.h - inset);
    }
    for (float y = b.y + corner; y <= b.y + b.h - corner; y += 2) {
        sample(b.x + inset, y);
        sample(b.x + b.w - inset, y);
    }
    return worst;
}

std::string joinedClues(const MediaPlan& plan) {
    std::string all;
    for (const auto& c : plan.clues) all += (all.empty() ? "" : "\n") + c;
    return all;
}

bool hasLabel(const ArtPicture& pic, std::string_view what, std::string_view text) {
    return std::any_of(pic.labels.begin(), pic.labels.end(), [&](const ArtLabel& l) {
        return l.what.starts_with(what) && l.placed.text == text;
    });
}

// The words a picture carries for hotspot `hotspot` in state `state`; nullptr for none.
const ArtLabel* wordsOf(const ArtPicture& pic, std::string_view hotspot, std::string_view state) {
    const auto it = std::find_if(pic.labels.begin(), pic.labels.end(),
                                 [&](const ArtLabel& l) { return l.hotspot == hotspot && l.hotspotState == state; });
    return it == pic.labels.end() ? nullptr : &*it;
}

// The words as they are laid out in the plate.
mg::TextBlock wordsIn(const ArtLabel& l) {
    const float pad = mg::LabelBoard::kPad;
    mg::TextStyle t;
    t.size = l.placed.size;
    t.face = l.placed.face;
    t.align = l.placed.align;
    t.valign = mg::VAlign::Middle;
    const vel::Rect b = l.placed.box;
    return mg::measureText(l.placed.text, {b.x + pad, b.y + pad, b.w - 2 * pad, b.h - 2 * pad}, t);
}

// The room, asked as it opens, answers hotspot `name` in `r` and nothing elsewhere.
void answersOnlyIn(StartView& start, const std::string& name, vel::Rect r) {
    start.hitNames = {"", name};
    start.hitGrid.assign(StartView::kHitCols * StartView::kHitRows, 0);
    for (int row = 0; row < StartView::kHitRows; ++row)
        for (int col = 0; col < StartView::kHitCols; ++col) {
            const float x = col * StartView::kHitCell + 2.0f, y = row * StartView::kHitCell + 2.0f;
            if (x > r.x && x < r.x + r.w && y > r.y && y < r.y + r.h)
                start.hitGrid[static_cast<std::size_t>(row * StartView::kHitCols + col)] = 1;
        }
}

// The pictures of the same room drawn over its backdrop as it opens, on the stage, but those the plan
// says hide the label's thing while it is inert (PlanHotspot::inertUnder): its words belong under them.
std::vector<vel::Rect> propsOver(const ArtPicture& backdrop, const SceneArt& scene, const MediaPlan* plan,
                                 const ArtLabel& l) {
    std::vector<vel::Rect> out;
    if (!backdrop.backdrop || !backdrop.shownAtStart) return out;
    const PlanHotspot* h = plan && !l.hotspot.empty() ? plan->hotspot(l.hotspot, l.hotspotState) : nullptr;
    // A mark names the thing it lies on: one the plan says a picture makes inert belongs under it.
    if (plan && !h && l.what.starts_with("mark "))
        for (const auto& g : plan->hotspots)
            if (!g.inertUnder.empty() && g.frame.empty() && g.outline.size() >= 3 &&
                mg::Region::of(g.outline).contains({l.placed.box.x + l.placed.box.w / 2, l.placed.box.y + l.placed.box.h / 2}))
                h = &g;
    // A caption beside a thing goes by the form of the thing it stands beside.
    if (plan && !h && l.what.starts_with("caption "))
        for (const auto& g : plan->hotspots)
            if (g.name == l.what.substr(8) && g.beside.w > 0) h = &g;
    const vel::Rect at{l.placed.box.x + backdrop.stageOffset.x, l.placed.box.y + backdrop.stageOffset.y, l.placed.box.w,
                       l.placed.box.h};
    for (const auto& p : scene.pictures) {
        if (&p == &backdrop || !p.shownAtStart || p.backdrop || !p.planned || p.planned->sheer) continue;
        if (h && std::find(h->inertUnder.begin(), h->inertUnder.end(), p.key) != h->inertUnder.end()) continue;
        // Under a picture of the same thing (a pillow on its place), the words are true with it or without it.
        if (h && std::any_of(p.labels.begin(), p.labels.end(), [&](const ArtLabel& o) { return o.hotspot == h->name; }))
            continue;
        // The scene's words drawn on the picture too, at the same place on the stage, show on it.
        const bool repeated = p.onStage && std::any_of(p.labels.begin(), p.labels.end(), [&](const ArtLabel& o) {
            const vel::Rect r{o.placed.box.x + p.stageOffset.x, o.placed.box.y + p.stageOffset.y, o.placed.box.w, o.placed.box.h};
            return o.what == l.what && o.placed.text == l.placed.text && std::abs(r.x - at.x) < 0.5f &&
                   std::abs(r.y - at.y) < 0.5f;
        });
        if (repeated) continue;
        out.push_back({p.stageOffset.x, p.stageOffset.y, float(p.width), float(p.height)});
    }
    return out;
}

std::vector<std::string> check(const Checked& item, std::span<const vel::Rect> keepClear) {
    std::vector<std::string> bad;
    const ArtPicture& pic = *item.picture;
    mg::Canvas canvas(pic.width, pic.height);
    pic.draw(canvas);
    const vel::Rect own{0, 0, float(pic.width), float(pic.height)};
    auto inside = [](vel::Rect outer, vel::Rect r) {
        return r.x >= outer.x - 0.01f && r.y >= outer.y - 0.01f && r.x + r.w <= outer.x + outer.w + 0.01f &&
               r.y + r.h <= outer.y + outer.h + 0.01f;
    };
    const auto& labels = pic.labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const ArtLabel& l = labels[i];
        const std::string name = item.where + ": label \"" + l.placed.text + "\" (" + l.what + ")";
        const vel::Rect b = l.placed.box;
        const auto drawnCorners = turnedCorners(l);
        if (!inside(own, b) && (l.turnDeg == 0 || std::any_of(drawnCorners.begin(), drawnCorners.end(), [&](vel::Point q) {
                return !inside(own, {q.x, q.y, 0, 0});
            })))
            bad.push_back(name + " leaves its picture at " + rectText(b));
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (platesMeet(l, labels[j]))
                bad.push_back(name + " overlaps label \"" + labels[j].placed.text + "\" (" + labels[j].what + ")");
        if (const float k = worstContrast(canvas, l); k < 4.5f)
            bad.push_back(name + " has a contrast of " + std::to_string(k) + ":1 against what lies behind it");
        // A name cut at an end names nothing a player can tell ("…rock"); words a plan gives may end so
        // (a screen reading "ANALYSING...").
        const std::string& t = l.placed.text;
        const bool ownText = pic.planned && (t == pic.planned->text || t == pic.planned->label);
        if (!ownText && t.find('\n') == std::string::npos &&
            (t.starts_with("\u2026") || t.ends_with("\u2026") || t.starts_with("...") || t.ends_with("...")))
            bad.push_back(name + " is cut short at an end");
        const mg::TextBlock words = wordsIn(l);
        if (words.wordSplit) bad.push_back(name + " breaks a word across lines");
        else if (!words.fits) bad.push_back(name + " does not fit its plate at " + std::to_string(l.placed.size) + " px");
        if (item.scene && pic.onStage)
            for (const vel::Rect& over : propsOver(pic, *item.scene, item.plan, l))
                if (mg::overlaps({b.x + pic.stageOffset.x, b.y + pic.stageOffset.y, b.w, b.h}, over))
                    bad.push_back(name + " lies under a picture drawn over it at " + rectText(over));
        // A button's words lie inside its touch area; where they cannot whole, beside it with a
        // leader that ends inside, or centred on it.
        const mg::Region touch = mg::Region::of(l.touchArea);
        const bool ledIn = l.placed.leader.size() == 2 ? touch.contains(l.placed.leader[1])
                                                        : touch.contains({b.x + b.w / 2, b.y + b.h / 2});
        if (!l.touchArea.empty() && !mg::rectInside(b, l.touchArea) && !ledIn)
            bad.push_back(name + " lies outside its button's touch area");
        if (pic.onStage) {
            const vel::Rect s{b.x + pic.stageOffset.x, b.y + pic.stageOffset.y, b.w, b.h};
            if (!inside({0, 0, 800, 512}, s)) bad.push_back(name + " leaves the stage at " + rectText(s));
            const vel::Rect whole{pic.stageOffset.x, pic.stageOffset.y, float(pic.width), float(pic.height)};
            if (pic.underHeadsUp)
                for (const vel::Rect& k : keepClear)
                    if (!(k == whole) && mg::overlaps(s, k)) bad.push_back(name + " lies under a heads-up layer at " + rectText(k));
        }
    }
    // The scene's clues are on every stage-sized backdrop (the pictures that carry its title).
    const bool stageBackdrop = pic.backdrop && pic.onStage && pic.width == 800 && pic.height == 512 &&
                               std::any_of(labels.begin(), labels.end(), [](const ArtLabel& l) { return l.what == "title"; });
    if (!item.plan->clues.empty() && stageBackdrop && !hasLabel(pic, "clues", joinedClues(*item.plan)))
        bad.push_back(item.where + ": the clues are not written on it in full");
    const PlanPicture* planned = pic.planned;
    // Its page or panel text, and each of its marks, in full.
    if (planned && !planned->text.empty() && planned->art == PlanArt::Auto && !hasLabel(pic, "", planned->text))
        bad.push_back(item.where + ": its text \"" + planned->text.substr(0, 60) + "\" is not on it in full");
    if (planned)
        for (const auto& m : planned->marks)
            if (!hasLabel(pic, "mark", m.text)) bad.push_back(item.where + ": its mark \"" + m.text + "\" is missing");
    // Every button the plan gives this picture carries its words.
    if (planned)
        for (const auto& ref : planned->shows) {
            const bool worded = std::any_of(labels.begin(), labels.end(), [&](const ArtLabel& l) {
                return l.what == "button " + ref.name && !l.touchArea.empty();
            });
            if (!worded) bad.push_back(item.where + ": the button " + ref.name + " carries no words");
        }
    return bad;
}

// What every room shows when it opens, probed once for all the cases (entering every room takes
// seconds).
const std::map<std::string, StartView>& roomStarts() {
    static const auto starts = probeRoomStarts();
    return starts;
}

TEST(GeneratedArt, LabelsStandClearReadAndStayInTheirButtons) {
    const auto& starts = roomStarts();
    ASSERT_FALSE(starts.empty()) << "no room could be entered";
    const auto clear = keepClearAreas();
    ASSERT_GE(clear.size(), 4u) << "the heads-up plans mark the toggle, the armed box, the menu button and the back arrow";
    // No heads-up layer covers another (a layer's two forms share one place).
    for (std::size_t i = 0; i < clear.size(); ++i)
        for (std::size_t j = i + 1; j < clear.size(); ++j)
            if (!(clear[i] == clear[j]) && mg::overlaps(clear[i], clear[j]))
                ADD_FAILURE() << "the heads-up areas " << rectText(clear[i]) << " and " << rectText(clear[j]) << " overlap";

    // Every scene as the generator draws it; a holder's sheets laid out by the room that shows them
    // are checked with that room.
    const auto art = composeAll(starts);
    std::vector<std::pair<const SceneArt*, const MediaPlan*>> scenes;
    for (const MediaPlan* plan : PlanRegistry::all())
        if (const SceneArt& s = art.at(plan->name); s.plan == plan->name) scenes.push_back({&s, plan});
    std::vector<Checked> items;
    for (const auto& [scene, plan] : scenes)
        for (const auto& pic : scene->pictures)
            items.push_back({scene->plan + " / " + (pic.sheet.empty() ? "" : pic.sheet + ":") + pic.key, &pic, plan, scene});
    std::vector<std::vector<std::string>> found(items.size());
    {
        mg::ParallelJobs jobs;
        for (std::size_t i = 0; i < items.size(); ++i)
            jobs.add(items[i].where, [&, i] {
                found[i] = check(items[i], clear);
                return true;
            });
        for (const auto& f : jobs.wait()) ADD_FAILURE() << f.name << ": " << f.reason;
    }
    for (const auto& list : found)
        for (const auto& line : list) ADD_FAILURE() << line;
    // A scene with clues has somewhere to show them.
    for (const auto& [scene, plan] : scenes) {
        if (plan->clues.empty()) continue;
        const bool shown = std::any_of(scene->pictures.begin(), scene->pictures.end(),
                                       [&](const ArtPicture& p) { return hasLabel(p, "clues", joinedClues(*plan)); });
        if (!shown) ADD_FAILURE() << plan->name << ": its clues are on none of its pictures";
    }
}

// A clue told by a thing's own words or a picture's name (a niche's count of circles, a section's
// colour) is drawn whole wherever its words stand: a name too long for its place may lose words, but
// never those of a clue.
TEST(GeneratedArt, AClueToldByAThingsWordsIsDrawnWhole) {
    const auto art = composeAll(roomStarts());
    int drawnClues = 0;
    for (const Puzzle& p : PuzzleRegistry::all())
        for (const PuzzleClue& c : p.clues) {
            if (c.on != ClueOn::HotspotLabel && c.on != ClueOn::PictureLabel) continue;
            const auto scene = art.find(c.plan);
            ASSERT_NE(scene, art.end()) << c.plan;
            auto oneLine = [](std::string t) {
                std::replace(t.begin(), t.end(), '\n', ' ');
                return t;
            };
            const std::string words = oneLine(c.words());
            int found = 0;
            for (const ArtPicture& pic : scene->second.pictures)
                for (const ArtLabel& l : pic.labels) {
                    const bool its = c.on == ClueOn::HotspotLabel
                                         ? l.what == "hotspot " + c.key || l.what == "caption " + c.key
                                         : pic.key == c.key && (l.what.starts_with("prop ") || l.what.starts_with("button ") ||
                                                                l.what == "names");
                    if (!its) continue;
                    ++found;
                    const std::string drawn = oneLine(l.placed.text);
                    EXPECT_NE(drawn.find(words), std::string::npos)
                        << p.name << ": " << c.plan << " " << c.key << " reads \"" << drawn << "\", not \"" << words << "\"";
                }
            drawnClues += found;
        }
    EXPECT_GT(drawnClues, 0) << "no clue is told by words";
}

// What a room shows when it opens is read from the room itself: the raft opens with its door shut,
// the latch bare and the box closed, and outlines nothing of its other states on its backdrop.
// Every item's tile in the bar and its close-up carry what the item is, whole, in the catalogue's
// words (never its id; the words the hints call it by may stand with them), and the armed item's
// wash keeps its word off the name.
TEST(GeneratedArt, EveryItemTileAndCloseUpNamesWhatTheItemIs) {
    // Whether `text` holds every word of `words`, whole and in their order.
    auto holds = [](const std::string& text, const std::string& words) {
        std::istringstream w(words);
        std::size_t at = 0;
        for (std::string word; w >> word;) {
            bool found = false;
            for (std::size_t i = text.find(word, at); i != std::string::npos && !found; i = text.find(word, i + 1)) {
                const std::size_t end = i + word.size();
                const auto edge = [&](std::size_t k) { return !std::isalnum(static_cast<unsigned char>(text[k])); };
                if ((i == 0 || edge(i - 1)) && (end == text.size() || edge(end))) found = true, at = end;
            }
            if (!found) return false;
        }
        return true;
    };
    const MediaPlan* bar = PlanRegistry::find("Inventory");
    const MediaPlan* detail = PlanRegistry::find("InventoryDetail");
    ASSERT_TRUE(bar && detail);
    const SceneArt barArt = composeScene(*bar, nullptr, keepClearAreas());
    const SceneArt detailArt = composeScene(*detail, nullptr, keepClearAreas());
    auto labelsOf = [](const SceneArt& art, std::string_view key) {
        std::vector<const ArtLabel*> out;
        for (const auto& p : art.pictures)
            if (p.key == key)
                for (const auto& l : p.labels) out.push_back(&l);
        return out;
    };
    const ArtPicture* wash = nullptr;
    for (const auto& p : barArt.pictures)
        if (p.planned && p.planned->sheer && p.width == 70) wash = &p;
    ASSERT_TRUE(wash) << "the armed item's wash";
    for (const ItemInfo& item : itemCatalogue()) {
        const std::string words(itemWords(item));
        SCOPED_TRACE(std::string(item.name));
        EXPECT_FALSE(words.empty());
        EXPECT_EQ(words.find('_'), std::string::npos);
        EXPECT_TRUE(std::none_of(words.begin(), words.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); }))
            << "\"" << words << "\" reads as an id";
        const auto tile = labelsOf(barArt, item.barKey);
        ASSERT_EQ(tile.size(), 1u) << "its tile " << item.barKey;
        EXPECT_TRUE(holds(tile[0]->placed.text, words)) << "its tile reads \"" << tile[0]->placed.text << "\"";
        for (const auto& w : wash->labels) EXPECT_FALSE(mg::overlaps(w.placed.box, tile[0]->placed.box)) << "the wash's word covers the name";
        const auto close = labelsOf(detailArt, item.detailKey);
        ASSERT_FALSE(close.empty()) << "its close-up " << item.detailKey;
        EXPECT_TRUE(std::any_of(close.begin(), close.end(), [&](const ArtLabel* l) { return holds(l->placed.text, words); }))
            << "its close-up reads \"" << close[0]->placed.text << "\"";
    }
}

TEST(GeneratedArt, ABackdropOutlinesTheHotspotsOfTheOpeningState) {
    const auto& starts = roomStarts();
    const auto raft = starts.find("Raft");
    ASSERT_NE(raft, starts.end());
    EXPECT_TRUE(raft->second.live.count({"hit_latch", "1"}));
    EXPECT_FALSE(raft->second.live.count({"hit_latch", "2"}));
    EXPECT_TRUE(raft->second.shown.count("box_dark"));
    EXPECT_FALSE(raft->second.shown.count("doorOpen"));

    const MediaPlan* plan = PlanRegistry::find("Raft");
    ASSERT_TRUE(plan);
    const SceneArt art = composeScene(*plan, &raft->second, keepClearAreas());
    const ArtPicture* bg = art.find("", "raft_bg");
    ASSERT_TRUE(bg);
    std::map<std::string, int> words;
    for (const auto& l : bg->labels) ++words[l.what + " " + l.hotspotState];
    EXPECT_EQ(words["hotspot hit_latch 1"], 1);
    EXPECT_EQ(words["hotspot hit_box closed"], 0) << "the box's lid picture shows the box";
    // The box open, which the background shows under the shut lid, is named there.
    EXPECT_EQ(words["hotspot hit_box open"], 1);
    // The handle fitted on the latch is drawn on the picture that shows it.
    const ArtPicture* handle = art.find("Raft_Sprite", "handle_up");
    ASSERT_TRUE(handle);
    ASSERT_EQ(handle->labels.size(), 1u);
    EXPECT_EQ(handle->labels[0].what, "button hit_latch");
}

// Where the plan says what a picture's words name, they stand where a tap reaches that, whatever the
// picture lies over; where it says a question makes a hotspot inert, the hotspot's words stand under it.
TEST(GeneratedArt, WordsStandWhereThePlanSaysATapReachesWhatTheyName) {
    MediaPlan plan;
    plan.name = "WordsFixture";
    plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/face.png"}, {"f_03", "./media/plinth.png"},
                  {"f_04", "./media/question.png"}};
    plan.pictures = {
        {"bg", {0, 0}, {800, 512}, "", "a wall"},
        // A face over two halves that answer differently, and a plinth reaching below both and below
        // a drawer that opens later.
        wordsNaming({"face", {80, 80}, {240, 240}, "", "the ring's face"}, {"hit_down"}),
        wordsNaming({"plinth", {100, 100}, {200, 300}, "", "plinth"}),
        {"question", {420, 200}, {200, 90}, "", "a question", "Will you?"},
    };
    plan.hotspots = {
        {"hit_up", "", planBox({100, 100, 200, 100}), "up"},
        {"hit_down", "", planBox({100, 200, 200, 100}), "down"},
        {"hit_drawer", "shut", planBox({600, 400, 100, 50}), "drawer"},
        {"hit_drawer", "open", planBox({100, 300, 200, 60}), "drawer, open"},
        {"hit_words", "", planBox({400, 60, 380, 240}), "the words", "", {"question"}},
    };
    StartView start;
    start.live = {{"hit_up", ""}, {"hit_down", ""}, {"hit_drawer", "shut"}, {"hit_words", ""}};
    start.placed = {{"face", {80, 80, 240, 240}}, {"plinth", {100, 100, 200, 300}}, {"question", {420, 200, 200, 90}}};
    start.shown = {"face"};
    const SceneArt art = composeScene(plan, &start, {});

    auto only = [&](const char* key) -> const ArtLabel* {
        const ArtPicture* p = art.find("", key);
        return p && p->labels.size() == 1 ? &p->labels[0] : nullptr;
    };
    auto middle = [](const ArtLabel& l, vel::Point offset) {
        const vel::Rect& b = l.placed.box;
        return vel::Point{offset.x + b.x + b.w / 2, offset.y + b.y + b.h / 2};
    };
    const ArtLabel* face = only("face");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->hotspot, "hit_down");
    const vel::Point at = middle(*face, {80, 80});
    EXPECT_TRUE(at.x > 100 && at.x < 300 && at.y > 200 && at.y < 300) << "the face's words stand on its lower half";
    const ArtLabel* plinth = only("plinth");
    ASSERT_TRUE(plinth);
    EXPECT_EQ(plinth->hotspot, "");
    EXPECT_GE(plinth->placed.box.y + 100, 360) << "the plinth's words stand below every hotspot, the open drawer's too";

    const ArtPicture* bg = art.find("", "bg");
    ASSERT_TRUE(bg);
    const auto words = std::find_if(bg->labels.begin(), bg->labels.end(),
                                    [](const ArtLabel& l) { return l.what == "hotspot hit_words"; });
    ASSERT_NE(words, bg->labels.end());
    const vel::Rect& w = words->placed.box;
    EXPECT_TRUE(w.x >= 420 && w.y >= 200 && w.x + w.w <= 620 && w.y + w.h <= 290)
        << "the words' label lies under the question: " << rectText(w);
}

// A thing under a lid shown as the room opens, which the room answers only once the lid is open,
// is named on the backdrop where the lid hides its words and where a tap reaches it once open (off the
// handle tested before it); a lid's open form that no picture shows gets no words and no outline on
// the backdrop, which shows while the lid is shut too.
TEST(GeneratedArt, ThingsAnsweredOnlyOnceALidOpensAreNamedTruthfully) {
    MediaPlan plan;
    plan.name = "LidFixture";
    plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/lid.png"}};
    const vel::Rect lid{100, 100, 400, 300}, toy{150, 150, 200, 200}, handle{150, 150, 200, 60},
                    open{560, 60, 200, 200}, box{560, 420, 200, 40}, shelf{360, 300, 120, 80}, shelfBox{20, 430, 160, 40};
    plan.pictures = {
        {"bg", {0, 0}, {800, 512}, "", "a chest"},
        {"lid", {lid.x, lid.y}, {lid.w, lid.h}, "", "the lid, shut", "", {{"hit_lid", "shut"}}},
    };
    plan.hotspots = {
        {"hit_lid", "shut", planBox(lid), "lid"},
        wordsBeside({"hit_lid", "open", planBox(open), "the lid opens out to here"}, box),
        {"hit_handle", "", planBox(handle), "handle"},
        {"hit_toy", "", planBox(toy), "toy", "", {"lid"}},
        // Made only once the lid opens, with no other form, its words set beside it.
        wordsBeside({"hit_shelf", "", planBox(shelf), "shelf", "", {"lid"}}, shelfBox),
    };
    StartView start;
    start.live = {{"hit_lid", "shut"}, {"hit_handle", ""}, {"hit_toy", ""}};
    start.placed = {{"lid", lid}};
    start.shown = {"lid"};
    answersOnlyIn(start, "hit_lid", lid);
    const SceneArt art = composeScene(plan, &start, {});
    const ArtPicture* bg = art.find("", "bg");
    ASSERT_TRUE(bg);
    auto labelOf = [&](std::string_view what) -> const ArtLabel* {
        const auto it = std::find_if(bg->labels.begin(), bg->labels.end(), [&](const ArtLabel& l) { return l.what == what; });
        return it == bg->labels.end() ? nullptr : &*it;
    };
    const ArtLabel* toyWords = labelOf("hotspot hit_toy");
    ASSERT_TRUE(toyWords) << "the toy is named";
    EXPECT_EQ(toyWords->hotspot, "hit_toy");
    const vel::Rect& t = toyWords->placed.box;
    EXPECT_TRUE(mg::Region::of(toy).minus(handle).holds(t)) << "the toy's words lie off the handle: " << rectText(t);

    // The open lid's form, which no picture shows, gets no caption beside it on the backdrop: that
    // shows while the lid is shut too, and words there would read as a button answering nothing.
    EXPECT_FALSE(labelOf("caption hit_lid")) << "the open lid has words beside it";
    for (const ArtLabel& l : bg->labels) EXPECT_FALSE(l.hotspot == "hit_lid" && l.hotspotState == "open") << l.placed.text;
    // A thing made later with no other form has its caption in its box, naming nothing, true
    // whether it answers or not.
    const ArtLabel* shelfWords = labelOf("caption hit_shelf");
    ASSERT_TRUE(shelfWords) << "the shelf has no caption";
    EXPECT_TRUE(mg::Region::of(shelfBox).holds(shelfWords->placed.box)) << rectText(shelfWords->placed.box);
    EXPECT_TRUE(shelfWords->hotspot.empty());
}

// A door's swung-open form, which the room answers only once its shut picture has gone
// (PlanHotspot::inertUnder), is drawn on the backdrop where it goes as far as that picture hides it,
// with its words there; while it shows, the shut picture hides it. What of it the picture does not
// hide is not drawn, since it would show while the door is shut.
TEST(GeneratedArt, AThingMadeOnlyUnderItsCoverIsDrawnWhereItGoesAndHiddenWhileCovered) {
    const vel::Rect door{200, 100, 300, 300}, open{420, 150, 150, 200};
    auto plan = [&](bool underTheDoor) {
        MediaPlan p;
        p.name = "DoorFixture";
        p.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/door.png"}};
        p.pictures = {
            {"bg", {0, 0}, {800, 512}, "", "a wall"},
            {"door", {door.x, door.y}, {door.w, door.h}, "", "the door, shut", "", {{"hit_door", "shut"}}},
        };
        p.hotspots = {
            {"hit_door", "shut", planBox(door), "door"},
            {"hit_door", "open", planBox(open), "door, open", "", underTheDoor ? std::vector<std::string>{"door"}
                                                                               : std::vector<std::string>{}},
        };
        return p;
    };
    StartView start;
    start.live = {{"hit_door", "shut"}};
    start.placed = {{"door", door}};
    start.shown = {"door"};
    answersOnlyIn(start, "hit_door", door);
    const MediaPlan drawn = plan(true), bare = plan(false);
    const SceneArt art = composeScene(drawn, &start, {}), plain = composeScene(bare, &start, {});
    auto canvasOf = [](const SceneArt& a, const char* key) {
        const ArtPicture* pic = a.find("", key);
        EXPECT_TRUE(pic) << key;
        mg::Canvas c(pic ? pic->width : 1, pic ? pic->height : 1);
        if (pic) pic->draw(c);
        return c;
    };
    const mg::Canvas bg = canvasOf(art, "bg"), bareBg = canvasOf(plain, "bg");
    auto same = [&](int x, int y) {
        const mg::Color a = bg.pixel(x, y), b = bareBg.pixel(x, y);
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    EXPECT_FALSE(same(430, 152)) << "the open door's edge is drawn under the shut door";
    EXPECT_TRUE(same(560, 250)) << "nothing of it is drawn beyond the shut door";

    const ArtPicture* bgArt = art.find("", "bg");
    ASSERT_TRUE(bgArt);
    const ArtLabel* words = wordsOf(*bgArt, "hit_door", "open");
    ASSERT_TRUE(words) << "the open door is named";
    EXPECT_TRUE(mg::Region::of(open).meet(door).holds(words->placed.box)) << rectText(words->placed.box);
    EXPECT_TRUE(words->placed.leader.empty());

    const mg::Canvas shut = canvasOf(art, "door"), bareShut = canvasOf(plain, "door");
    const mg::Color hiding = shut.pixel(423 - 200, 346 - 100), drawnOpen = bg.pixel(423, 346);
    EXPECT_LT(bareShut.pixel(423 - 200, 346 - 100).a, 255);
    EXPECT_EQ(hiding.a, 255) << "the shut door hides the open one";
    EXPECT_FALSE(std::abs(hiding.r - drawnOpen.r) <= 2 && std::abs(hiding.g - drawnOpen.g) <= 2 &&
                 std::abs(hiding.b - drawnOpen.b) <= 2)
        << "the open door's edge shows through the shut one";
}

// A lid drawn as its own outline, whose box reaches over the place it lies once taken off: that place
// is named under the box, and the shut lid hides it by showing the backdrop over it, so the lid stays
// its outline and does not fill the rest of its box (where other things of the scene show through).
TEST(GeneratedArt, APictureDrawnAsItsOutlineHidesALaterThingUnderItAndKeepsToItsOutline) {
    const vel::Rect box{200, 100, 400, 300}, off{420, 140, 160, 220};
    const std::vector<vel::Point> shut{{210, 110}, {400, 120}, {380, 380}, {220, 390}};
    MediaPlan plan;
    plan.name = "OffLidFixture";
    plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/lid.png"}};
    plan.pictures = {
        {"bg", {0, 0}, {800, 512}, "", "a bunk"},
        {"lid", {box.x, box.y}, {box.w, box.h}, "", "the lid", "", {{"hit_lid", "on"}}},
    };
    plan.hotspots = {
        {"hit_lid", "on", shut, "lid"},
        {"hit_lid", "off", planBox(off), "the lid, taken off", "", {"lid"}},
    };
    StartView start;
    start.live = {{"hit_lid", "on"}};
    start.placed = {{"lid", box}};
    start.shown = {"lid"};
    answersOnlyIn(start, "hit_lid", {210, 110, 180, 270});
    const SceneArt art = composeScene(plan, &start, {});
    const ArtPicture* bg = art.find("", "bg");
    const ArtPicture* lid = art.find("", "lid");
    ASSERT_TRUE(bg && lid);
    const ArtLabel* words = wordsOf(*bg, "hit_lid", "off");
    ASSERT_TRUE(words) << "the lid taken off is named where it lies";
    EXPECT_TRUE(mg::Region::of(off).meet(box).holds(words->placed.box)) << rectText(words->placed.box);

    mg::Canvas over(lid->width, lid->height);
    lid->draw(over);
    const vel::Rect& w = words->placed.box;
    EXPECT_EQ(over.pixel(static_cast<int>(w.x + 2 - box.x), static_cast<int>(w.y + w.h / 2 - box.y)).a, 255)
        << "the words of the place it lies once off are hidden while it is on";
    // Its box beyond its outline and beyond that place: the scene shows through.
    EXPECT_EQ(over.pixel(590 - 200, 390 - 100).a, 0) << "the lid fills its box";
    EXPECT_EQ(over.pixel(405 - 200, 385 - 100).a, 0) << "the lid fills its box";
}

// A lid the backdrop outlines shut, with a picture the room shows only while the lid is raised: the
// shut lid's words stand under that picture, on the lid and with no leader, so that they show only
// while it is shut; the raised lid's picture hides the shut lid's outline and words where it lies over
// them, showing the backdrop there without them.
TEST(GeneratedArt, AThingsWordsStandUnderThePictureOfItsOtherFormWhichHidesItsShape) {
    const vel::Rect shutLid{150, 200, 400, 200}, raised{100, 20, 500, 330}, raisedShape{120, 30, 460, 120};
    MediaPlan plan;
    plan.name = "RaisedLidFixture";
    plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/raised.png"}};
    plan.pictures = {
        {"bg", {0, 0}, {800, 512}, "", "a chest"},
        {"raised", {raised.x, raised.y}, {raised.w, raised.h}, "", "the lid, raised", "", {{"hit_lid", "raised"}}},
    };
    plan.hotspots = {
        {"hit_lid", "shut", planBox(shutLid), "lid"},
        {"hit_lid", "raised", planBox(raisedShape), "the lid, raised"},
    };
    StartView start;
    start.live = {{"hit_lid", "shut"}};
    start.placed = {{"raised", raised}};
    answersOnlyIn(start, "hit_lid", shutLid);
    const SceneArt art = composeScene(plan, &start, {});
    const ArtPicture* bg = art.find("", "bg");
    ASSERT_TRUE(bg);
    const ArtLabel* words = wordsOf(*bg, "hit_lid", "shut");
    ASSERT_TRUE(words) << "the shut lid is named";
    EXPECT_TRUE(mg::Region::of(shutLid).meet(raised).holds(words->placed.box)) << rectText(words->placed.box);
    EXPECT_TRUE(words->placed.leader.empty());

    const ArtPicture* raisedArt = art.find("", "raised");
    ASSERT_TRUE(raisedArt);
    mg::Canvas back(800, 512), over(raisedArt->width, raisedArt->height);
    bg->draw(back);
    raisedArt->draw(over);
    // A point of the shut lid's edge under the raised lid's picture, off its own shape: there the
    // picture is the backdrop without the shut lid, so that edge does not show through it.
    const mg::Color edge = back.pixel(151, 300), seen = over.pixel(151 - 100, 300 - 20);
    EXPECT_EQ(seen.a, 255);
    EXPECT_FALSE(std::abs(seen.r - edge.r) <= 2 && std::abs(seen.g - edge.g) <= 2 && std::abs(seen.b - edge.b) <= 2)
        << "the shut lid's edge shows through the raised lid";
    const vel::Rect& w = words->placed.box;
    EXPECT_EQ(over.pixel(static_cast<int>(w.x + 2 - raised.x), static_cast<int>(w.y + w.h / 2 - raised.y)).a, 255)
        << "the shut lid's words are hidden under the raised lid";
}

// A swatch (a mark that turns with its part) is drawn in the colour its label names and carries no
// words, which would turn with it.
TEST(GeneratedArt, ASwatchShowsItsColourWithNoWords) {
    MediaPlan plan;
    plan.name = "SwatchFixture";
    plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/sheet.png"}, {"f_03", "./media/sheet.xml"}};
    plan.pictures = {
        {"bg", {0, 0}, {800, 512}, "", "a wall"},
        {"mark_red", {100, 100}, {60, 60}, "sheet", "red", {}, {}, PlanArt::Swatch},
        {"mark_label", {300, 100}, {60, 60}, "sheet", "red"},
    };
    const SceneArt art = composeScene(plan, nullptr, {});
    const ArtPicture* swatch = art.find("sheet", "mark_red");
    const ArtPicture* named = art.find("sheet", "mark_label");
    ASSERT_TRUE(swatch && named);
    EXPECT_TRUE(swatch->labels.empty());
    EXPECT_FALSE(named->labels.empty()) << "a prop of the same size carries its word";
    mg::Canvas c(swatch->width, swatch->height);
    swatch->draw(c);
    const mg::Color mid = c.pixel(30, 30);
    EXPECT_GT(mid.r, 150);
    EXPECT_LT(mid.g, 80);
    EXPECT_LT(mid.b, 80);
}

// A frame the room moves from square to square, hidden as the room opens over the first thing it
// could mark: a marker's words name none of the things it lies on, and it is the picture of none;
// the same frame not marked so is taken for the picture of the thing beneath it.
TEST(GeneratedArt, AMovingMarkerNamesNoneOfTheThingsItLiesOn) {
    const vel::Rect square{100, 100, 80, 70};
    for (const bool marker : {true, false}) {
        SCOPED_TRACE(marker ? "marker" : "plain");
        MediaPlan plan;
        plan.name = "MarkerFixture";
        plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/frame.png"}};
        PlanPicture frame{"frame", {square.x, square.y}, {square.w, square.h}, "", "selected"};
        frame.sheer = true;
        plan.pictures = {{"bg", {0, 0}, {800, 512}, "", "a wall"}, marker ? movingMarker(frame) : frame};
        plan.hotspots = {{"hit_square", "", planBox(square), "square"}};
        StartView start;
        start.live = {{"hit_square", ""}};
        start.placed = {{"frame", square}};
        answersOnlyIn(start, "hit_square", square);
        const SceneArt art = composeScene(plan, &start, {});
        const ArtPicture* pic = art.find("", "frame");
        ASSERT_TRUE(pic);
        ASSERT_FALSE(pic->labels.empty()) << "the frame says what it marks";
        for (const auto& l : pic->labels) EXPECT_EQ(l.hotspot.empty(), marker) << l.placed.text;
        EXPECT_EQ(pic->thing.empty(), marker);
    }
}

// A picture whose box is larger than its thing (a band of a spiral) is drawn as the shape the plan
// gives it, solid in the colour its words name, and only where a tap reaches the thing its words
// name; a light drawn so is a ray along its shape and nothing off it.
TEST(GeneratedArt, APictureDrawnAsAShapeFillsItWhereATapReachesItsThing) {
    const vel::Rect box{100, 100, 300, 200}, earlier{100, 100, 80, 200};
    MediaPlan plan;
    plan.name = "ShapeFixture";
    plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/band.png"}, {"f_03", "./media/ray.png"}};
    PlanPicture band = wordsNaming({"band", {box.x, box.y}, {box.w, box.h}, "", "band, red"}, {"hit_band"});
    band.drawnAs = {{100, 100}, {400, 100}, {400, 160}, {100, 160}};  // its top strip
    PlanPicture ray{"ray", {450, 100}, {200, 200}, "", "light"};
    ray.art = PlanArt::Effect;
    ray.drawnAs = {{450, 195}, {650, 195}, {650, 205}, {450, 205}};
    plan.pictures = {{"bg", {0, 0}, {800, 512}, "", "a wall"}, band, ray};
    plan.hotspots = {{"hit_earlier", "", planBox(earlier), "earlier"}, {"hit_band", "", band.drawnAs, "band"}};
    StartView start;
    start.live = {{"hit_earlier", ""}, {"hit_band", ""}};
    start.placed = {{"band", box}, {"ray", {450, 100, 200, 200}}};
    start.shown = {"band", "ray"};
    const SceneArt art = composeScene(plan, &start, {});
    const ArtPicture* b = art.find("", "band");
    const ArtPicture* r = art.find("", "ray");
    ASSERT_TRUE(b && r);
    mg::Canvas bc(b->width, b->height), rc(r->width, r->height);
    b->draw(bc);
    r->draw(rc);
    const mg::Color reached = bc.pixel(250, 50);  // in the strip, past the earlier thing, off its words
    EXPECT_EQ(reached.a, 255);
    EXPECT_GT(reached.r, 150);
    EXPECT_LT(reached.g, 80);
    EXPECT_EQ(bc.pixel(40, 30).a, 0) << "where the earlier thing takes the tap";
    EXPECT_EQ(bc.pixel(250, 150).a, 0) << "below the strip, inside the box";
    EXPECT_GT(rc.pixel(100, 100).a, 0) << "on the ray";
    EXPECT_EQ(rc.pixel(100, 40).a, 0) << "off the ray";
}

// A shape drawn for a way that opens under a picture (a rope down an opened hatch) lies where the
// shut hatch's outline, tested first, lies too: the shut hatch is gone while the open hatch shows the
// way, so the shape is drawn there whole, and its middle, where the label walk taps it, is on it.
TEST(GeneratedArt, AShapeOverAThingGoneWhileItsOwnAnswersIsDrawnWhole) {
    MediaPlan plan;
    plan.name = "OpenedShapeFixture";
    plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/props.png"}};
    const vel::Rect shut{100, 200, 300, 200}, way{150, 250, 200, 120}, rope{40, 200, 360, 200};
    PlanPicture open{"hatch_open", {shut.x, shut.y}, {shut.w, shut.h}, "props", "hatch standing open", {},
                     {{"hit_hatch", "open"}, {"hit_way"}}};
    PlanPicture line = wordsNaming({"rope_down", {rope.x, rope.y}, {rope.w, rope.h}, "props", "rope down the hatch"}, {"hit_way"});
    line.drawnAs = {{240, 310}, {340, 310}, {340, 360}, {240, 360}};  // off the middle of its box
    plan.pictures = {{"bg", {0, 0}, {800, 512}, "", "a room"}, open, line};
    plan.hotspots = {{"hit_hatch", "shut", planBox(shut), "hatch", "", {"hatch_open"}},
                     {"hit_hatch", "open", planBox({340, 200, 60, 60}), "hatch lid"},
                     {"hit_way", "", planBox(way), "down the hatch"}};
    StartView start;
    start.live = {{"hit_hatch", "shut"}};
    start.placed = {{"hatch_open", shut}, {"rope_down", rope}};
    const SceneArt art = composeScene(plan, &start, {});
    const ArtPicture* r = art.find("props", "rope_down");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->thing, "hit_way");
    const vel::Point at{rope.x + r->thingAt.x, rope.y + r->thingAt.y};
    EXPECT_TRUE(at.x > 240 && at.x < 340 && at.y > 310 && at.y < 360) << at.x << ", " << at.y;
    mg::Canvas c(r->width, r->height);
    r->draw(c);
    EXPECT_EQ(c.pixel(220, 120).a, 255) << "on the shape, over the shut hatch's outline";
    EXPECT_EQ(c.pixel(20, 20).a, 0) << "off the shape";
}

// Bands of a spiral, each shown at times as a picture drawn as its band over a box that reaches over
// the next band, in several colours in one place: a band's words stand on it, under its own
// pictures (which hide them while they show, carrying words of their own there), and the box of the
// next band's picture, which draws nothing there, does not push them off it.
TEST(GeneratedArt, AThingsWordsStandUnderTheShapeOfItsOwnPictures) {
    MediaPlan plan;
    plan.name = "BandsFixture";
    plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/bands.png"}};
    const std::vector<vel::Point> inner = planBox({300, 200, 130, 34}), outer = planBox({280, 300, 300, 40});
    plan.pictures = {{"bg", {0, 0}, {800, 512}, "", "a carved wall"}};
    for (const char* colour : {"red", "green"}) {
        PlanPicture a = wordsNaming({std::string("inner_") + colour, {290, 190}, {150, 60}, "bands", std::string("inner band, ") + colour},
                                    {"hit_inner"});
        a.drawnAs = inner;
        plan.pictures.push_back(a);
    }
    PlanPicture b = wordsNaming({"outer_red", {270, 150}, {320, 200}, "bands", "outer band, red"}, {"hit_outer"});
    b.drawnAs = outer;
    plan.pictures.push_back(b);
    plan.hotspots = {{"hit_inner", "", inner, "inner band"}, {"hit_outer", "", outer, "outer band"}};
    StartView start;
    start.live = {{"hit_inner", ""}, {"hit_outer", ""}};
    start.placed = {{"inner_red", {290, 190, 150, 60}}, {"inner_green", {290, 190, 150, 60}}, {"outer_red", {270, 150, 320, 200}}};
    const SceneArt art = composeScene(plan, &start, {});
    const ArtPicture* bg = art.find("", "bg");
    ASSERT_TRUE(bg);
    const auto words = std::find_if(bg->labels.begin(), bg->labels.end(), [](const ArtLabel& l) { return l.what == "hotspot hit_inner"; });
    ASSERT_NE(words, bg->labels.end());
    EXPECT_TRUE(words->placed.leader.empty()) << "on the band, not beside it";
    const vel::Rect r = words->placed.box;
    EXPECT_TRUE(mg::Region::of(inner).holds(r)) << r.x << ", " << r.y << " " << r.w << "x" << r.h;
}

// A thing named beside it gets a leader from its caption: it starts on the caption's plate and ends
// with its dot wholly on the thing, off the thing tested before it that lies over it; where the room
// does not answer the thing as it opens, on its outline still. The caption itself names nothing, and
// the label map says where the leader points without making it a place a tap must reach.
TEST(GeneratedArt, ACaptionBesideItsThingLeadsToIt) {
    MediaPlan plan;
    plan.name = "CaptionFixture";
    plan.files = {{"f_01", "./media/bg.jpg"}};
    plan.pictures = {{"bg", {0, 0}, {800, 512}, "", "a wall"}};
    const vel::Rect front{250, 120, 120, 160}, thing{260, 100, 300, 200}, box{60, 170, 150, 40};
    plan.hotspots = {
        {"hit_front", "", planBox(front), "front"},
        wordsBeside({"hit_thing", "", planBox(thing), "the thing"}, box),
    };
    struct Case {
        const char* what;
        bool answeredLater;  // the room, asked as it opens, answers the thing nowhere
    };
    for (const Case& c : {Case{"answered as the room opens", false}, Case{"answered only later", true}}) {
        SCOPED_TRACE(c.what);
        StartView start;
        start.live = {{"hit_front", ""}, {"hit_thing", ""}};
        if (c.answeredLater) {
            answersOnlyIn(start, "hit_front", front);
        }
        const SceneArt art = composeScene(plan, &start, {});
        const ArtPicture* bg = art.find("", "bg");
        ASSERT_TRUE(bg);
        const auto caption = std::find_if(bg->labels.begin(), bg->labels.end(),
                                          [](const ArtLabel& l) { return l.what == "caption hit_thing"; });
        ASSERT_NE(caption, bg->labels.end());
        EXPECT_EQ(caption->hotspot, "");
        const vel::Rect& plate = caption->placed.box;
        EXPECT_TRUE(plate.x >= box.x && plate.y >= box.y && plate.x + plate.w <= box.x + box.w &&
                    plate.y + plate.h <= box.y + box.h)
            << rectText(plate);
        const auto& leader = caption->placed.leader;
        ASSERT_EQ(leader.size(), 2u);
        const bool onEdge = (std::abs(leader[0].x - plate.x) < 0.6f || std::abs(leader[0].x - plate.x - plate.w) < 0.6f ||
                             std::abs(leader[0].y - plate.y) < 0.6f || std::abs(leader[0].y - plate.y - plate.h) < 0.6f) &&
                            leader[0].x >= plate.x - 0.6f && leader[0].x <= plate.x + plate.w + 0.6f &&
                            leader[0].y >= plate.y - 0.6f && leader[0].y <= plate.y + plate.h + 0.6f;
        EXPECT_TRUE(onEdge) << "the leader starts at (" << leader[0].x << ", " << leader[0].y << ")";
        const vel::Rect dot{leader[1].x - 4, leader[1].y - 4, 8, 8};
        EXPECT_TRUE(mg::Region::of(thing).minus(front).holds(dot))
            << "the leader ends at (" << leader[1].x << ", " << leader[1].y << ")";

        const auto map = nlohmann::json::parse(labelMap(art));
        bool listed = false;
        for (const auto& p : map["pictures"])
            for (const auto& l : p["labels"]) {
                if (l["what"] != "caption hit_thing") continue;
                listed = true;
                EXPECT_FALSE(l.contains("leader")) << "a tap on a caption reaches nothing, wherever its leader points";
                ASSERT_TRUE(l.contains("pointsAt"));
                EXPECT_EQ(l["pointsAt"]["hotspot"], "hit_thing");
                EXPECT_FLOAT_EQ(l["pointsAt"]["at"][0].get<float>(), leader[1].x);
                EXPECT_FLOAT_EQ(l["pointsAt"]["at"][1].get<float>(), leader[1].y);
            }
        EXPECT_TRUE(listed);
    }
}

TEST(WayOutWords, NameTheRoomByItsTitleAfterTheWaysOwnWords) {
    struct Case {
        const char* way;
        const char* title;
        const char* words;
    };
    const Case cases[] = {
        {"", "The tar pit", "to the tar pit"},                                       // the room's name alone
        {"", "Under the waterfall", "under the waterfall"},                          // a title that says where
        {"into", "The dark corridor", "into the dark corridor"},                     // a way that ends in where
        {"up the ladder to", "The merchant ship", "up the ladder to the merchant ship"},
        {"down the hatch", "The junk's lower level", "down the hatch, to the junk's lower level"},
        {"along the shore", "Under the waterfall", "along the shore, under the waterfall"},
        {"into", "Inside the craft", "into, inside the craft"},                      // two words of where do not run on
    };
    for (const Case& c : cases) EXPECT_EQ(wayOutWords(c.way, c.title), c.words) << c.way << " / " << c.title;
}

TEST(GeneratedArt, AWayOutNamesTheRoomItLeadsToByThatRoomsTitle) {
    const MediaPlan* to = PlanRegistry::find("JungleTarPit");
    ASSERT_TRUE(to);
    const std::string title = lower(to->title);
    MediaPlan plan;
    plan.name = "WayOutFixture";
    plan.files = {{"f_01", "./media/bg.jpg"}};
    plan.pictures = {{"bg", {0, 0}, {800, 512}, "", "a clearing"}};
    plan.hotspots = {
        wayOut({"hit_path", "", planBox({100, 150, 300, 200}), "down the slope"}, "JungleTarPit"),
        // Too narrow for the way's words with the room's name: the name stands alone.
        wayOut({"hit_gap", "", planBox({480, 150, 140, 30}), "through the narrow gap between the rocks"}, "JungleTarPit"),
    };
    StartView start;
    start.live = {{"hit_path", ""}, {"hit_gap", ""}};
    const SceneArt art = composeScene(plan, &start, {});
    const ArtPicture* bg = art.find("", "bg");
    ASSERT_TRUE(bg);
    std::map<std::string, std::string> words;
    for (const auto& l : bg->labels) words[l.hotspot] = l.placed.text;
    EXPECT_EQ(words["hit_path"], wayOutWords("down the slope", to->title));
    EXPECT_NE(lower(words["hit_path"]).find(title), std::string::npos) << words["hit_path"];
    EXPECT_EQ(words["hit_gap"], wayOutWords("", to->title));
    for (const auto& h : plan.hotspots) EXPECT_NE(lower(hotspotWordsOf(plan, h)).find(title), std::string::npos) << h.name;
}

// So does the picture of a way that opens only while it shows (a screen lit, a door swung open): its
// own words, then the room's title.
TEST(GeneratedArt, APictureOfAWayOutNamesTheRoomByThatRoomsTitle) {
    const MediaPlan* to = PlanRegistry::find("JungleTarPit");
    ASSERT_TRUE(to);
    MediaPlan plan;
    plan.name = "WayOutPictureFixture";
    plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/props.png"}};
    plan.pictures = {{"bg", {0, 0}, {800, 512}, "", "a clearing"},
                     leadingTo({"gate", {200, 150}, {300, 200}, "props", "the gate, open"}, "JungleTarPit")};
    plan.hotspots = {{"hit_gate", "", planBox({200, 150, 300, 200}), "gate"}};
    StartView start;
    start.live = {{"hit_gate", ""}};
    start.shown = {"gate"};
    const SceneArt art = composeScene(plan, &start, {});
    const ArtPicture* gate = art.find("props", "gate");
    ASSERT_TRUE(gate);
    ASSERT_FALSE(gate->labels.empty());
    EXPECT_EQ(gate->labels.front().placed.text, wayOutWords("the gate, open", to->title));
}

// A round part's one name is written round it, so that one copy reads upright at every turn; a lone
// sign on it (no letter or digit: an open circle off its notch) marks one place and stands there once.
TEST(GeneratedArt, ARoundPartsOneNameGoesRoundItAndALoneSignStandsOnce) {
    MediaPlan plan;
    plan.name = "TurnedMarksFixture";
    plan.files = {{"f_01", "./media/parts.png"}};
    PlanPicture named = turning({"named_disc", {0, 0}, {200, 200}, "parts", "named disc"}, 40);
    named.marks = {{"dial 7", {100, 40}, 14}};
    PlanPicture signed_ = turning({"signed_disc", {0, 0}, {200, 200}, "parts", "signed disc"}, 40);
    signed_.marks = {{"\u25CB", {170, 100}, 14}};
    plan.pictures = {named, signed_};
    const SceneArt art = composeScene(plan, nullptr, {});
    auto marksOn = [&](const char* key) {
        std::vector<const ArtLabel*> out;
        if (const ArtPicture* p = art.find("parts", key))
            for (const auto& l : p->labels)
                if (l.what.starts_with("mark ")) out.push_back(&l);
        return out;
    };
    EXPECT_GE(marksOn("named_disc").size(), 4u) << "at every quarter turn at least";
    const auto sign = marksOn("signed_disc");
    ASSERT_EQ(sign.size(), 1u);
    const vel::Rect& b = sign[0]->placed.box;
    EXPECT_NEAR(b.x + b.w / 2, 170, 1.5f);
    EXPECT_NEAR(b.y + b.h / 2, 100, 1.5f);
}

// A patch the room lays later over a break hides the backdrop's words for the break under it; where
// its plan says so, the patch's own words stand there (they are never seen together), else they
// keep off them.
TEST(GeneratedArt, APictureThatReplacesTheWordsUnderItMayStandOverThem) {
    for (const bool replaces : {false, true}) {
        SCOPED_TRACE(replaces ? "replacing" : "keeping off");
        MediaPlan plan;
        plan.name = "PatchFixture";
        plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/parts.png"}};
        const vel::Rect brk{300, 200, 70, 50};
        PlanPicture bg{"bg", {0, 0}, {800, 512}, "", "a wall"};
        bg.marks = {{"torn", {335, 225}, 13}};
        PlanPicture patch{"patch", {brk.x, brk.y}, {brk.w, brk.h}, "parts", "mended", {}, {{"hit_break"}}};
        if (replaces) patch = replacingWordsUnder(patch);
        plan.pictures = {bg, patch};
        plan.hotspots = {{"hit_break", "", planBox(brk), "break"}};
        StartView start;
        start.live = {{"hit_break", ""}};
        start.placed = {{"patch", brk}};
        const SceneArt art = composeScene(plan, &start, {});
        const ArtPicture* bgArt = art.find("", "bg");
        const ArtPicture* patchArt = art.find("parts", "patch");
        ASSERT_TRUE(bgArt && patchArt);
        const auto torn = std::find_if(bgArt->labels.begin(), bgArt->labels.end(), [](const ArtLabel& l) { return l.what == "mark torn"; });
        ASSERT_NE(torn, bgArt->labels.end());
        const vel::Rect under = torn->placed.box;
        ASSERT_TRUE(under.x >= brk.x && under.y >= brk.y && under.x + under.w <= brk.x + brk.w && under.y + under.h <= brk.y + brk.h)
            << "the mark lies wholly under the patch: " << rectText(under);
        const auto own = std::find_if(patchArt->labels.begin(), patchArt->labels.end(),
                                      [](const ArtLabel& l) { return l.what == "button hit_break"; });
        auto onStage = [&](vel::Rect r) { return vel::Rect{r.x + brk.x, r.y + brk.y, r.w, r.h}; };
        if (!replaces) {
            if (own != patchArt->labels.end()) {
                EXPECT_FALSE(mg::overlaps(onStage(own->placed.box), under)) << rectText(own->placed.box);
            }
            continue;
        }
        ASSERT_NE(own, patchArt->labels.end()) << "the patch carries its words";
        EXPECT_EQ(own->placed.text, "mended");
        EXPECT_TRUE(mg::overlaps(onStage(own->placed.box), under)) << rectText(own->placed.box);
    }
}

// A ring that turns over a thing hides all it sweeps but its hole: the thing's words stand there,
// seen at every turn.
TEST(GeneratedArt, AThingUnderATurningRingIsNamedInItsHole) {
    MediaPlan plan;
    plan.name = "RingFixture";
    plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/parts.png"}};
    const vel::Point centre{300, 210};
    plan.pictures = {{"bg", {0, 0}, {800, 512}, "", "a wall"},
                     partOfThing(turning({"ring", {100, 10}, {400, 400}, "parts", "ring"}, 100))};
    plan.hotspots = {{"hit_screen", "", planCircle(centre, 204, 24), "sonar screen, the images"}};
    StartView start;
    start.live = {{"hit_screen", ""}};
    start.placed = {{"ring", {100, 10, 400, 400}}};
    start.shown = {"ring"};
    start.sweeps["ring"] = {{centre, 200}};
    const SceneArt art = composeScene(plan, &start, {});
    const ArtPicture* bg = art.find("", "bg");
    ASSERT_TRUE(bg);
    const auto words = std::find_if(bg->labels.begin(), bg->labels.end(), [](const ArtLabel& l) { return l.what == "hotspot hit_screen"; });
    ASSERT_NE(words, bg->labels.end());
    const vel::Rect& b = words->placed.box;
    const float hole = 200 * 100.0f / 200;  // the ring's hole, as far out as its band begins
    for (const vel::Point c : {vel::Point{b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}})
        EXPECT_LE(std::hypot(c.x - centre.x, c.y - centre.y), hole) << rectText(b);
}

// A ladder standing in its place as the room opens, which the room lets a player take while the
// place stays: the place shows no picture of its own then, so its words stand on it under the
// ladder's picture, which paints them out while it shows; they name the place, with no leader. A
// ladder not there as the room opens hides nothing: the place is named in the box its plan gives.
TEST(GeneratedArt, AThingsPlaceIsNamedUnderThePictureThatStandsInIt) {
    const vel::Rect ladder{300, 150, 120, 260}, place{310, 160, 100, 240}, box{560, 200, 150, 40};
    for (const bool standing : {true, false}) {
        SCOPED_TRACE(standing ? "the ladder stands there" : "the ladder is not there");
        MediaPlan plan;
        plan.name = "PlaceFixture";
        plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/parts.png"}};
        plan.pictures = {{"bg", {0, 0}, {800, 512}, "", "a hold"},
                         wordsNaming(partOfThing({"ladder", {ladder.x, ladder.y}, {ladder.w, ladder.h}, "parts", "a ladder"}),
                                     {"hit_ladder"})};
        plan.hotspots = {wordsBeside({"hit_ladder", "", planBox(place), "the ladder's place"}, box)};
        StartView start;
        start.live = {{"hit_ladder", ""}};
        start.placed = {{"ladder", ladder}};
        if (standing) start.shown = {"ladder"};
        const SceneArt art = composeScene(plan, &start, {});
        const ArtPicture* bg = art.find("", "bg");
        const ArtPicture* pic = art.find("parts", "ladder");
        ASSERT_TRUE(bg && pic);
        auto labelOf = [&](std::string_view what) -> const ArtLabel* {
            const auto it = std::find_if(bg->labels.begin(), bg->labels.end(), [&](const ArtLabel& l) { return l.what == what; });
            return it == bg->labels.end() ? nullptr : &*it;
        };
        if (!standing) {
            const ArtLabel* caption = labelOf("caption hit_ladder");
            ASSERT_TRUE(caption);
            EXPECT_TRUE(mg::Region::of(box).holds(caption->placed.box)) << rectText(caption->placed.box);
            EXPECT_FALSE(labelOf("hotspot hit_ladder"));
            continue;
        }
        EXPECT_FALSE(labelOf("caption hit_ladder")) << "no words beside the place";
        const ArtLabel* words = labelOf("hotspot hit_ladder");
        ASSERT_TRUE(words);
        EXPECT_EQ(words->hotspot, "hit_ladder");
        EXPECT_EQ(words->placed.text, "the ladder's place");
        EXPECT_TRUE(words->placed.leader.empty());
        const vel::Rect& w = words->placed.box;
        EXPECT_TRUE(mg::Region::of(place).meet(ladder).holds(w)) << "on the place, under the ladder: " << rectText(w);
        mg::Canvas c(pic->width, pic->height);
        pic->draw(c);
        const int mx = static_cast<int>(w.x + w.w / 2 - ladder.x), my = static_cast<int>(w.y + w.h / 2 - ladder.y);
        EXPECT_EQ(c.pixel(mx, my).a, 255) << "the ladder paints the place's words out while it stands there";
    }
}

// The words of a thing's place, where pictures the room shows at times lie over it, stand wholly
// under the picture of the thing itself, never half under it nor under another thing's: the ball
// the opened cabinet shows in its place (a place made only once the cabinet opens), and a pillow's
// place on a seat where another pillow may be laid beside it (a place live under the pick-axe).
TEST(GeneratedArt, APlacesWordsStandWhollyUnderThePictureOfItsOwnThing) {
    struct Case {
        const char* name;
        bool liveAsItOpens;
        vel::Rect own, other;  // the place's own thing's picture, and another thing's (none: empty)
    };
    const vel::Rect cover{100, 80, 400, 300}, place{110, 90, 380, 240};
    for (const Case& c : {Case{"the ball in the cabinet it opens", false, {330, 100, 100, 80}, {}},
                          Case{"a pillow's place beside another", true, {110, 90, 190, 240}, {300, 90, 190, 240}}}) {
        SCOPED_TRACE(c.name);
        MediaPlan plan;
        plan.name = "PlaceUnderItsThingFixture";
        plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/parts.png"}};
        plan.pictures = {{"bg", {0, 0}, {800, 512}, "", "a cabinet"},
                         {"cover", {cover.x, cover.y}, {cover.w, cover.h}, "parts", "the cover", "", {{"hit_cover"}}}};
        PlanPicture own{"own", {c.own.x, c.own.y}, {c.own.w, c.own.h}, "parts", "the thing"};
        own.wordsIn = {0, 0, c.own.w, 24};
        plan.pictures.push_back(own);
        if (c.other.w > 0) plan.pictures.push_back({"other", {c.other.x, c.other.y}, {c.other.w, c.other.h}, "parts", "another"});
        plan.hotspots = {{"hit_cover", "", planBox(cover), "cover"},
                         {"hit_place", "", planBox(place), "the thing's place", "", {"cover"}}};
        // The other thing, smaller than the place, where its picture's middle lies.
        if (c.other.w > 0) plan.hotspots.push_back({"hit_other", "", planBox({c.other.x + 40, c.other.y + 60, 110, 120}), "another"});
        StartView start;
        start.live = {{"hit_cover", ""}};
        if (c.liveAsItOpens) start.live.insert({"hit_place", ""});
        start.placed = {{"cover", cover}, {"own", c.own}};
        if (c.other.w > 0) start.placed["other"] = c.other;
        start.shown = {"cover"};
        answersOnlyIn(start, "hit_cover", cover);
        const SceneArt art = composeScene(plan, &start, {});
        const ArtPicture* bg = art.find("", "bg");
        ASSERT_TRUE(bg);
        const auto words = std::find_if(bg->labels.begin(), bg->labels.end(), [](const ArtLabel& l) { return l.hotspot == "hit_place"; });
        ASSERT_NE(words, bg->labels.end()) << "the place is named";
        const vel::Rect& w = words->placed.box;
        EXPECT_TRUE(mg::Region::of(c.own).holds(w)) << "under its own thing's picture: " << rectText(w);
        if (c.other.w > 0) EXPECT_FALSE(mg::overlaps(w, c.other)) << "under another thing's picture: " << rectText(w);
    }
}

// The way back stands right under the back arrow over a broad way out that leads where the back
// button does (a tap there does what its words say); over a way out elsewhere it does not.
TEST(GeneratedArt, TheWayBackMayLieOverABroadWayOutToTheSameRoom) {
    const vel::Rect way{660, 0, 140, 300};  // not a broad thing (the sky), which any scene words may lie over
    for (const bool same : {true, false}) {
        SCOPED_TRACE(same ? "the way out leads where the back button does" : "the way out leads elsewhere");
        MediaPlan plan;
        plan.name = "SameWayFixture";
        plan.files = {{"f_01", "./media/bg.jpg"}};
        plan.pictures = {{"bg", {0, 0}, {800, 512}, "", "a deck"}};
        plan.hotspots = {wayOut({"hit_way", "", planBox(way), "the way"}, same ? "JungleJunk" : "JunkTopDeck"),
                         {"hit_deck", "", planBox({0, 120, 660, 300}), "deck"}};
        StartView start;
        start.live = {{"hit_way", ""}, {"hit_deck", ""}};
        start.back = "JungleJunk";
        start.hitNames = {"", "hit_way", "hit_deck"};
        start.hitGrid.assign(StartView::kHitCols * StartView::kHitRows, 0);
        for (int row = 0; row < StartView::kHitRows; ++row)
            for (int col = 0; col < StartView::kHitCols; ++col) {
                const float x = col * StartView::kHitCell + 2.0f, y = row * StartView::kHitCell + 2.0f;
                std::uint8_t& cell = start.hitGrid[static_cast<std::size_t>(row * StartView::kHitCols + col)];
                if (x > way.x && x < way.x + way.w && y > way.y && y < way.y + way.h) cell = 1;
                else if (x > 0 && x < 660 && y > 120 && y < 420) cell = 2;
            }
        const SceneArt art = composeScene(plan, &start, keepClearAreas());
        const ArtPicture* bg = art.find("", "bg");
        ASSERT_TRUE(bg);
        const auto back = std::find_if(bg->labels.begin(), bg->labels.end(), [](const ArtLabel& l) { return l.what == "back"; });
        ASSERT_NE(back, bg->labels.end());
        const vel::Rect& b = back->placed.box;
        const bool overTheWay = mg::overlaps(b, way);
        EXPECT_EQ(overTheWay, same) << rectText(b);
        if (same) EXPECT_TRUE(back->placed.leader.empty() && b.y < 160) << "right under the arrow: " << rectText(b);
    }
}

// Where a thing right below the back arrow leaves the column only a shallow band under it (a dial
// there), the way back stands in that band, smaller, as the arrow's own words, rather than further
// off with a leader back to the arrow; the title finds its place elsewhere.
TEST(GeneratedArt, TheWayBackStandsSmallerRightUnderTheArrowBeforeItGoesFurtherOff) {
    const vel::Rect dial{672, 112, 128, 280};
    MediaPlan plan;
    plan.name = "ShallowColumnFixture";
    plan.title = "The device";
    plan.files = {{"f_01", "./media/bg.jpg"}};
    plan.pictures = {{"bg", {0, 0}, {800, 512}, "", "a device"}};
    plan.hotspots = {{"hit_dial", "", planBox(dial), "dial"}};
    StartView start;
    start.live = {{"hit_dial", ""}};
    start.back = "CliffCave";  // a long title: its way back does not fit the band at its own size
    answersOnlyIn(start, "hit_dial", dial);
    const SceneArt art = composeScene(plan, &start, keepClearAreas());
    const ArtPicture* bg = art.find("", "bg");
    ASSERT_TRUE(bg);
    const auto back = std::find_if(bg->labels.begin(), bg->labels.end(), [](const ArtLabel& l) { return l.what == "back"; });
    ASSERT_NE(back, bg->labels.end());
    const vel::Rect& b = back->placed.box;
    EXPECT_TRUE(back->placed.leader.empty()) << rectText(b);
    EXPECT_GE(b.x, 672) << rectText(b);
    EXPECT_LE(b.y + b.h, dial.y) << "in the band under the arrow: " << rectText(b);
    EXPECT_TRUE(std::any_of(bg->labels.begin(), bg->labels.end(), [](const ArtLabel& l) { return l.what == "title"; }));
}

// A door drawn as its outline, half under a neighbour's picture drawn over it: its plan keeps its
// words to the part the neighbour leaves (wordsIn), and they stand there, inside the door.
TEST(GeneratedArt, AButtonsWordsKeepToThePartItsPlanGivesThem) {
    const vel::Rect door{200, 100, 200, 240}, neighbour{320, 100, 200, 260};
    const vel::Rect part{10, 120, 100, 40};  // in the door picture's pixels
    MediaPlan plan;
    plan.name = "DoorsFixture";
    plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/parts.png"}};
    PlanPicture left{"left", {door.x, door.y}, {door.w, door.h}, "parts", "left door", "", {{"hit_left"}}};
    left.wordsIn = part;
    plan.pictures = {{"bg", {0, 0}, {800, 512}, "", "a cabinet"}, left,
                     {"right", {neighbour.x, neighbour.y}, {neighbour.w, neighbour.h}, "parts", "right door", "", {{"hit_right"}}}};
    plan.hotspots = {{"hit_left", "", planBox({205, 105, 190, 230}), "left door"},
                     {"hit_right", "", planBox({400, 105, 110, 250}), "right door"}};
    StartView start;
    start.live = {{"hit_left", ""}, {"hit_right", ""}};
    start.placed = {{"left", door}, {"right", neighbour}};
    start.shown = {"left", "right"};
    answersOnlyIn(start, "hit_left", {205, 105, 190, 230});
    const SceneArt art = composeScene(plan, &start, {});
    const ArtPicture* pic = art.find("parts", "left");
    ASSERT_TRUE(pic);
    const auto words = std::find_if(pic->labels.begin(), pic->labels.end(), [](const ArtLabel& l) { return l.what == "button hit_left"; });
    ASSERT_NE(words, pic->labels.end());
    EXPECT_TRUE(mg::Region::of(part).holds(words->placed.box)) << rectText(words->placed.box);
}

// The narration bar comes over the top left whenever the game speaks, and the open inventory bar
// over the bottom: a picture's words stand clear of both where the picture leaves room, smaller if
// they must, and a page's text starts below the narration bar where it fits there.
TEST(GeneratedArt, APicturesWordsAndAPagesTextStandClearOfTheBars) {
    MediaPlan plan;
    plan.name = "BarsFixture";
    plan.files = {{"f_01", "./media/bg.jpg"}, {"f_02", "./media/parts.png"}};
    const vel::Rect cage{200, 20, 150, 112}, page{0, 0, 800, 512};
    plan.pictures = {{"bg", {0, 0}, {800, 512}, "", "a deck"},
                     {"cage", {cage.x, cage.y}, {cage.w, cage.h}, "parts", "a brass bird cage"},
                     {"scroll", {page.x, page.y}, {page.w, page.h}, "parts", "a scroll", "A white tiger with her cubs"}};
    plan.hotspots = {{"hit_cage", "", planBox(cage), "cage"}};
    StartView start;
    start.live = {{"hit_cage", ""}};
    start.placed = {{"cage", cage}, {"scroll", page}};
    start.shown = {"cage"};
    const SceneArt art = composeScene(plan, &start, {});
    const ArtPicture* cageArt = art.find("parts", "cage");
    const ArtPicture* scroll = art.find("parts", "scroll");
    ASSERT_TRUE(cageArt && scroll);
    ASSERT_EQ(cageArt->labels.size(), 1u) << "the cage carries its words";
    const auto words = cageArt->labels.begin();
    const vel::Rect onStage = {words->placed.box.x + cage.x, words->placed.box.y + cage.y, words->placed.box.w, words->placed.box.h};
    EXPECT_GE(onStage.y, 113) << "below the narration bar: " << rectText(onStage);
    EXPECT_LE(onStage.y + onStage.h, cage.y + cage.h) << "on the cage: " << rectText(onStage);
    const auto text = std::find_if(scroll->labels.begin(), scroll->labels.end(),
                                   [](const ArtLabel& l) { return l.what == "page text"; });
    ASSERT_NE(text, scroll->labels.end());
    EXPECT_GE(text->placed.box.y, 113) << rectText(text->placed.box);
    EXPECT_GE(text->placed.size, 11);
}

}  // namespace
}  // namespace vellorin::media
