/*
 * Looks up plan entries by linear search, where the first match wins and nullptr means none, and
 * keeps the registry of plans. The registry stores addresses, so a registered plan must outlive
 * its use.
 */
#include "screens/MediaPlan.hpp"

#include <algorithm>

namespace vellorin {

const PlanPicture* MediaPlan::picture(std::string_view key) const {
    for (const auto& p : pictures)
        if (p.key == key) return &p;
    return nullptr;
}

const PlanHotspot* MediaPlan::hotspot(std::string_view n, std::string_view state) const {
    for (const auto& h : hotspots)
        if (h.name == n && h.state == state) return &h;
    return nullptr;
}

std::vector<vel::Point> boxOutline(float x0, float y0, float x1, float y1, float cut) {
    // The shorter side sets the cut: a 100 by 40 box at 0.15 gives c = 6.
    const float c = std::min(x1 - x0, y1 - y0) * cut;
    return {{x0 + c, y0}, {x1 - c, y0}, {x1, y0 + c}, {x1, y1 - c}, {x1 - c, y1}, {x0 + c, y1}, {x0, y1 - c}, {x0, y0 + c}};
}

namespace {
std::vector<const MediaPlan*>& plans() {
    // Built on first use, so static initialisers in other files can register plans in any order.
    static std::vector<const MediaPlan*> p;
    return p;
}
}  // namespace

bool PlanRegistry::add(const MediaPlan& plan) {
    plans().push_back(&plan);
    return true;
}

const std::vector<const MediaPlan*>& PlanRegistry::all() { return plans(); }

const MediaPlan* PlanRegistry::find(std::string_view name) {
    for (const auto* p : plans())
        if (p->name == name) return p;
    return nullptr;
}

}  // namespace vellorin
