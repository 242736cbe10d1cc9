/*
 * Shows a still picture with a back button and no tap handling of its own. Its clue text comes
 * from sealDoorPaintingLines, through clueLines, so the plan repeats no wording here.
 */
#include "screens/ingamescreens/seacaves/CavePainting.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

std::vector<std::string> CavePainting::clueLines() { return sealDoorPaintingLines(); }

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
    // The sound follows the corridor's saved state: fire once the torch burns there, dripping
    // water before that.
    if (CorridorView::read(game().SavedGame).torchLit) ambient().LoadBurningFireOne(true, 999);
    else ambient().LoadCaveDrips(true, 999);
}

VELLORIN_SCENE(CavePainting);

}  // namespace vellorin
