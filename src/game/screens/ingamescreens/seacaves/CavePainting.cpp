#include "screens/ingamescreens/seacaves/CavePainting.hpp"

#include <type_traits>

#include "Game.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
template <class List>
std::string listed(const List& items) {
    std::string s;
    for (const auto& i : items) {
        if (!s.empty()) s += ", ";
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(i)>>) s += std::to_string(i);
        else s += i;
    }
    return s;
}
}  // namespace

std::vector<std::string> CavePainting::clueLines() {
    return {"Pictures, from the bottom up:", listed(sealDoorPictures()), "Disc turns in fifths, outermost first:",
            listed(sealDoorPositions())};
}

const MediaPlan CavePainting::plan = [] {
    MediaPlan p;
    p.name = "CavePainting";
    p.title = "The wall painting";
    p.files = roomFiles("CavePainting", "cavePainting", {"cavePainting_bg.jpg"});
    p.pictures = {{"cavePainting_bg", {0, 0}, {800, 512}, "", "an ancient painting on the rock wall"}};
    p.clues = clueLines();
    return p;
}();
static const bool kCavePaintingPlan = PlanRegistry::add(CavePainting::plan);

void CavePainting::onLoadAssets() {
    setBackground("cavePainting_bg");
    addBackButton();
    markSeen();
    if (CorridorView::read(game().SavedGame).torchLit) ambient().LoadBurningFireOne(true, 999);
    else ambient().LoadCaveDrips(true, 999);
}

VELLORIN_SCENE(CavePainting);

}  // namespace vellorin
