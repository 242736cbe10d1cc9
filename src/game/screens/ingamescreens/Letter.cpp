/*
 * Keeps the open flag, the saved record and the page on screen in step, leaving drawing and fading
 * to the room's document overlay.
 */
#include "screens/ingamescreens/Letter.hpp"

#include "engine/display/Polygon.hpp"
#include "screens/ingamescreens/DocumentOverlay.hpp"
#include "screens/ingamescreens/Room.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

void Letter::restore() {
    if (!page_.empty() && room_.is(key_, "open")) show(false);
}

void Letter::open() {
    if (page_.empty()) return;
    room_.sfx().PlaySFX_PageTurn();
    show(true);
    room_.save(key_, "open");
}

void Letter::show(bool fade) {
    // Set before the fade, so tap() claims taps from the start, though the hotspot follows only
    // once the page is shown.
    LetterIsOpen = true;
    const PlanPicture* at = room_.plan().picture(page_);
    room_.documentPart().open(page_, at ? at->pos : vel::Point{0, 0}, fade, [this] {
        Room::clearHit(hit_openLetter);
        hit_openLetter = room_.CreateHit("hit_openLetter");
    });
}

void Letter::close() {
    // A repeated call neither sounds nor saves again.
    if (!LetterIsOpen) return;
    room_.sfx().PlaySFX_PageTurn();
    LetterIsOpen = false;
    Room::clearHit(hit_openLetter);
    room_.documentPart().close();
    room_.save(key_, "closed");
}

bool Letter::tap(vel::Point p, const std::string& line) {
    if (!LetterIsOpen) return false;
    if (Room::hits(hit_openLetter, p)) room_.say(line);
    return true;
}

}  // namespace vellorin
