#include "Art.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "SceneLayout.hpp"
#include "mediagen/ParallelJobs.hpp"

namespace vellorin::media {

using namespace layout;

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

SceneArt composeScene(const MediaPlan& plan, const StartView* start, std::span<const vel::Rect> keepClear,
                      const MediaPlan* held) {
    SceneLayout s(plan, start, keepClear, held);
    s.gatherPictures();
    s.placePictures();
    s.findShownHotspots();
    s.findReach();
    s.setUpBoard();
    // Marks first, every other label keeps clear of them; then the scene's own words, the pictures'
    // and the backdrop's.
    s.placeMarks();
    s.placeClues();
    s.findScenePlaces();
    s.placeTitleAndWayBack();
    s.placePropWords();
    s.placeBackdropWords();
    s.placeNames();
    s.nameByAnswers();
    s.placePageTexts();
    return s.pictures();
}

std::string labelMap(const SceneArt& scene) {
    nlohmann::json pictures = nlohmann::json::array(), round = nlohmann::json::array();
    for (const auto& p : scene.pictures) {
        // A round part that turns is drawn only in the circle its picture holds: what lies beside
        // its rim shows.
        // A ring (a part drawn only as the band beyond what lies over it) is clear in its hole too.
        if (p.planned && p.planned->turn.turns && roundPart(*p.planned)) round.push_back({{"key", p.key}, {"hole", holeOf(*p.planned)}});
        if (p.labels.empty() && p.thing.empty()) continue;
        nlohmann::json labels = nlohmann::json::array();
        for (const auto& l : p.labels) {
            const vel::Rect b = l.placed.box;
            nlohmann::json j{{"rect", {b.x, b.y, b.w, b.h}}, {"text", l.placed.text}, {"what", l.what}};
            if (l.turnDeg != 0) j["turn"] = l.turnDeg;  // turned about the plate's middle, degrees clockwise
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
        if (!p.thing.empty()) pic["thing"] = {{"hotspot", p.thing}, {"at", {p.thingAt.x, p.thingAt.y}}};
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
