#pragma once
// A letter over a room: a document (DocumentOverlay) of one page, where the plan puts it, saved under
// its own key ("Letter" as a rule) as "open" / "closed"; the plan's "hit_openLetter" over it is laid
// once it is fully shown. Opening and closing it sound the page turn. A room holds one
// (Room::letterPart()).
#include <memory>
#include <string>

#include "engine/core/Geometry.hpp"

namespace vel {
class Polygon;
}

namespace vellorin {

class Room;

class Letter {
public:
    explicit Letter(Room& room) : room_(room) {}

    // The page's picture and the record key its state is saved under.
    void setPage(std::string pageKey, std::string recordKey = "Letter") {
        page_ = std::move(pageKey);
        key_ = std::move(recordKey);
    }
    // On entry: a letter saved open comes back at once, silently.
    void restore();
    // A tap on the letter: it fades in.
    void open();
    // The back button while it is open: it fades out, its hotspot gone at once.
    void close();
    // While the letter is open every tap is the letter's (true): one on it says `line`.
    bool tap(vel::Point p, const std::string& line);
    bool isOpen() const { return LetterIsOpen; }

private:
    void show(bool fade);

    Room& room_;
    std::string page_, key_;
    bool LetterIsOpen = false;
    std::shared_ptr<vel::Polygon> hit_openLetter;
};

}  // namespace vellorin
