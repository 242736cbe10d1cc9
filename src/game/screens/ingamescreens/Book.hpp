#pragma once
// A book of pages over a room: a document (DocumentOverlay) whose pages lie where the plan puts them
// (at the top left when the plan holds no such picture) and turn at a tap, each open, turn and close
// sounding the page turn and saved as "Book" ("open" / "closed") and "BookCurrentPage". As a rule its
// halves turn it: the plan's "hit_openBookNext" over the right page on, "hit_openBookBack" over the
// left back, the last page leading round to the first and the first back to the last; and a saved
// page counts when it reads as one of the pages (a numeric text too). A room holds one (Room::bookPart()).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace vel {
class Polygon;
}

namespace vellorin {

class Room;

// How a room's book is laid and turned where it differs from the usual.
struct BookForm {
    // One hotspot "hit_OpenBook" over the page turns it on instead: its outline the plan's in the
    // state `pageStates` gives the page shown (the last state standing for every page after it;
    // none: its one outline).
    bool turnedByPage = false;
    std::vector<std::string> pageStates = {};
    // A saved page counts only when it is stored as a number.
    bool savedPageIsNumber = false;
};

class Book {
public:
    explicit Book(Room& room) : room_(room) {}

    // The pictures of the pages, in order, and how they turn.
    void setPages(std::vector<std::string> pages, BookForm form = {}) {
        pages_ = std::move(pages);
        form_ = std::move(form);
    }
    // On entry: a book saved open comes back at once, silently, at its saved page (the first when the
    // saved page is none of its pages).
    void restore();
    // A tap on the book: it fades in at the page this visit showed last (the first on a fresh visit).
    void open();
    // The back button while it is open: it fades out, its hotspots gone at once.
    void close();
    // While the book is open every tap is the book's (true): one on a hotspot of the book turns it.
    bool tap(vel::Point p);
    bool isOpen() const { return BookIsOpen; }
    int page() const { return openBookcurrentPage; }

private:
    void show(bool fade);
    void layHits();
    void turn(int by);

    Room& room_;
    std::vector<std::string> pages_;
    BookForm form_;
    int openBookcurrentPage = 0;
    bool BookIsOpen = false;
    std::shared_ptr<vel::Polygon> hit_openBookNext, hit_openBookBack, hit_OpenBook;
};

}  // namespace vellorin
