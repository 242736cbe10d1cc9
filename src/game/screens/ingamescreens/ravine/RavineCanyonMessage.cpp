/*
 * Shows the names painted on the hull and reads them out on a tap. Outline, clue and spoken line
 * all build their text through namesOnTheShip from the one list in freighterQueens, so they cannot
 * disagree.
 */
#include "screens/ingamescreens/ravine/RavineCanyonMessage.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kAnchorLine = "The anchor must weigh hundreds of pounds. It isn't going anywhere.";

// The three names on the ship's side, in the order of the lock's rings.
std::string namesOnTheShip(const char* between) {
    // The separator goes before every name except the first, which finds the text still empty: A,
    // B and C with a comma and a space give "A, B, C". The list's order is kept, and between must
    // not be null.
    std::string all;
    for (const auto& q : freighterQueens()) all += (all.empty() ? "" : between) + q;
    return all;
}
}  // namespace

// Built during static initialisation, so freighterQueens must already be usable then.
const MediaPlan RavineCanyonMessage::plan = [] {
    MediaPlan p;
    p.name = "RavineCanyonMessage";
    p.title = "Names on the ship's side";
    p.files = roomFiles("RavineCanyonMessage", "ravineCanyonMessage", {"ravineCanyonMessage_bg.jpg"});
    p.pictures = {{"ravineCanyonMessage_bg", {0, 0}, {800, 512}, "",
                   "the ship's side with three names painted on it, a heavy anchor in front"}};
    p.hotspots = {
        {"hit_message", "", {{60, 70}, {680, 80}, {740, 260}, {60, 270}}, namesOnTheShip("   ")},
        {"hit_anchor", "", {{30, 300}, {230, 290}, {250, 500}, {40, 505}}, "anchor"},
    };
    p.clues = {"Painted on the hull:", namesOnTheShip("  -  ")};
    return p;
}();
static const bool kRavineCanyonMessagePlan = PlanRegistry::add(RavineCanyonMessage::plan);

void RavineCanyonMessage::onLoadAssets() {
    setBackground("ravineCanyonMessage_bg");
    hit_anchor = CreateHit("hit_anchor");
    hit_message = CreateHit("hit_message");
    addBackButton();
    ambient().LoadBirdsOne(true, 999);
    // Loading the room marks it, whether or not the names are tapped.
    markSeen();
}

void RavineCanyonMessage::onTap(vel::Point p) {
    if (hits(hit_message, p)) say("The ship's side reads: " + namesOnTheShip(", ") + ".");
    else if (hits(hit_anchor, p)) say(kAnchorLine);
}

VELLORIN_SCENE(RavineCanyonMessage);

}  // namespace vellorin
