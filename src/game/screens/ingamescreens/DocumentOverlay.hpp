#pragma once
// A document over a room (a letter, a book's page, a compass): a half-black backing and a page
// picture laid over everything, with the room's back button on top. A room holds one overlay
// (Room::documentPart()); Book and Letter are laid on it.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Scheduler.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"

namespace vellorin {

class Room;

class DocumentOverlay {
public:
    explicit DocumentOverlay(Room& room) : room_(room) {}

    // False for a room whose documents answer during their fades: the room is not busy then, a closing
    // document counts as closed at once, and one opened while another still fades out is a new document
    // (the old fade then takes off only the old one, and its `closed` does not run).
    bool blocks = true;
    // True for a room whose blocking documents answer while they fade in (the room is busy only while
    // one fades out).
    bool answersOpening = false;

    // Lays the backing and the page picture `pageKey` at `pagePos` over the room, with the back button
    // on top; with `fade` they come in over 0.5 s (the room is busy meanwhile, unless its documents do
    // not block); a back button the room already showed stays as it is. `opened` runs when the
    // document is fully shown. A document still on screen goes at once.
    void open(const std::string& pageKey, vel::Point pagePos, bool fade, std::function<void()> opened = {});
    // Fades the document (and the back button, unless the room showed it before the document) out over
    // 0.5 s (busy meanwhile), then takes them off. A document still fading in stops there and fades out
    // from where it stands.
    void close(std::function<void()> closed = {});

    bool isOpen() const { return document_ != nullptr; }
    vel::Image* page() const { return page_.get(); }
    vel::Container* layer() const { return document_.get(); }

private:
    Room& room_;
    std::shared_ptr<vel::Container> document_;
    std::shared_ptr<vel::Image> page_;
    vel::TaskId docFade_ = 0;  // the document's fade-in while it runs
    vel::TaskId backFade_ = 0;
    bool backStays_ = false;
    bool fadingOut_ = false;  // a document's fade-out is taking the back button away with it
};

}  // namespace vellorin
