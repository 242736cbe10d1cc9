/*
 * Runs the book from one page index, which `show`, `layHits` and `turn` all read, while the
 * picture itself belongs to the room's document part. `restore` and `open` both go through `show`;
 * a tap goes to `turn`, which swaps the picture in place. The page list must be set before either,
 * since both do nothing without pages.
 */
#include "screens/ingamescreens/Book.hpp"

#include <algorithm>

#include "engine/display/Polygon.hpp"
#include "screens/ingamescreens/DocumentOverlay.hpp"
#include "screens/ingamescreens/Room.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

void Book::restore() {
    if (!room_.is("Book", "open") || pages_.empty()) return;
    const vel::Value saved = room_.rec("BookCurrentPage");
    openBookcurrentPage = 0;
    // By default a saved text "2" matches page 2. A value matching no index, say 7 in a book of
    // five, leaves the first page chosen above.
    if (!form_.savedPageIsNumber || saved.isNumber())
        for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
            if (vel::looseEquals(saved, vel::Value(i))) openBookcurrentPage = i;
    show(false);
}

void Book::open() {
    if (pages_.empty()) return;
    room_.sfx().PlaySFX_PageTurn();
    show(true);
    room_.save("Book", "open");
}

void Book::show(bool fade) {
    BookIsOpen = true;
    const std::string& key = pages_[static_cast<std::size_t>(openBookcurrentPage)];
    const PlanPicture* at = room_.plan().picture(key);
    room_.documentPart().open(key, at ? at->pos : vel::Point{0, 0}, fade);
    layHits();
}

// The two half-page hotspots are made once and stay through every turn. The single outline is
// cleared and made again, because its shape may change with the page.
void Book::layHits() {
    if (!form_.turnedByPage) {
        if (!hit_openBookNext) hit_openBookNext = room_.CreateHit("hit_openBookNext");
        if (!hit_openBookBack) hit_openBookBack = room_.CreateHit("hit_openBookBack");
        return;
    }
    const auto& states = form_.pageStates;
    if (states.empty() && hit_OpenBook) return;  // its one outline stays
    // With two states, page 3 gives min(3, 1) = 1, the last one.
    const std::size_t state =
        std::min(static_cast<std::size_t>(openBookcurrentPage), states.size() - 1);  // unused when none
    Room::clearHit(hit_OpenBook);
    hit_OpenBook = room_.CreateHit("hit_OpenBook", states.empty() ? std::string() : states[state]);
}

void Book::close() {
    if (!BookIsOpen) return;
    room_.sfx().PlaySFX_PageTurn();
    BookIsOpen = false;
    Room::clearHit(hit_openBookNext);
    Room::clearHit(hit_openBookBack);
    Room::clearHit(hit_OpenBook);
    room_.documentPart().close();
    room_.save("Book", "closed");
}

// The forward hotspots are tested first, so they win where outlines overlap.
bool Book::tap(vel::Point p) {
    if (!BookIsOpen) return false;
    if (Room::hits(hit_openBookNext, p) || Room::hits(hit_OpenBook, p)) turn(1);
    else if (Room::hits(hit_openBookBack, p)) turn(-1);
    return true;
}

void Book::turn(int by) {
    room_.sfx().PlaySFX_PageTurn();
    const int n = static_cast<int>(pages_.size());
    // Adding `n` keeps the sum from going negative: in five pages, back from 0 gives (0 - 1 + 5) %
    // 5 = 4, and on from 4 gives 10 % 5 = 0.
    openBookcurrentPage = (openBookcurrentPage + by + n) % n;
    const std::string& key = pages_[static_cast<std::size_t>(openBookcurrentPage)];
    if (vel::Image* page = room_.documentPart().page()) {
        room_.showPicture(*page, key);
        if (const PlanPicture* at = room_.plan().picture(key)) {
            page->x = at->pos.x;
            page->y = at->pos.y;
        }
    }
    layHits();
    room_.save("BookCurrentPage", openBookcurrentPage);
}

}  // namespace vellorin
