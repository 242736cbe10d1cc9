/*
 * Stacks a dimming backing, the question's pictures and the hit outlines on first reaching the
 * stage, then swaps question for confirmation once the save is cleared.
 */
#include "screens/MenuResetDialogue.hpp"

#include "Save.hpp"
#include "screens/MainMenu.hpp"

namespace vellorin {

MenuResetDialogue::MenuResetDialogue(vel::AssetManager& textureRef) : assets(textureRef) {
    name = "ResetDialogue";
    whenFirstOnStage(*this, [this] { onAddedToStage(); });
}

void MenuResetDialogue::onAddedToStage() {
    CreateTransBg();
    bg = menuPicture(assets, "Reset_bg");
    addChild(bg);
    dialog = menuPicture(assets, "Reset_Dialog");
    addChild(dialog);
    CreateHits();
    confirm = menuPicture(assets, "Reset_Confim");
    // Built now but invisible, so that ResetGame only has to swap two alphas.
    confirm->alpha = 0;
    addChild(confirm);
}

// The half-black backing darkens the page beneath and takes every touch while the dialogue is open.
void MenuResetDialogue::CreateTransBg() {
    transbg = vel::make<vel::Polygon>(std::vector<vel::Point>{{0, 0}, {800, 0}, {800, 512}, {0, 512}}, 0x000000);
    transbg->name = "transbg";
    transbg->alpha = 0.5f;
    addChild(transbg);
}

void MenuResetDialogue::CreateHits() {
    hit_yes = menuHit("hit_yes");
    addChild(hit_yes);
    hit_no = menuHit("hit_no");
    addChild(hit_no);
}

// Needs onAddedToStage to have run, since confirm and dialog are empty until then. The swap is one
// way: nothing in this class brings the question back.
void MenuResetDialogue::ResetGame(Save& save) {
    save.ClearSavedGame();
    confirm->alpha = 1;
    dialog->alpha = 0;
}

}  // namespace vellorin
