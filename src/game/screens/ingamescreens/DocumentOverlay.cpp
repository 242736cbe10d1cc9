#include "screens/ingamescreens/DocumentOverlay.hpp"

#include "engine/display/Polygon.hpp"
#include "screens/hud/GoBackButton.hpp"
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

void DocumentOverlay::open(const std::string& pageKey, vel::Point pagePos, bool fade, std::function<void()> opened) {
    Room& r = room_;
    if (document_) r.removeChild(document_.get(), true);
    document_ = vel::make<vel::Container>();
    document_->name = "document";
    auto backing = vel::make<vel::Polygon>(std::vector<vel::Point>{{0, 0}, {800, 0}, {800, 512}, {0, 512}}, 0x000000);
    backing->alpha = 0.5f;
    document_->addChild(backing);
    page_ = r.image(pageKey, pagePos.x, pagePos.y);
    document_->addChild(page_);
    r.addChild(document_);
    // A room whose back button stays on screen keeps it as it is; otherwise it comes with the page.
    // (A button that only came with a document still fading out comes with the new one.)
    backStays_ = r.goback && r.goback->parent() == &r && !fadingOut_;
    fadingOut_ = false;
    if (backFade_) r.juggler().remove(backFade_);
    backFade_ = 0;
    r.addBackButton();  // on top of the document
    GoBackButton& back = *r.goback;
    if (!fade) {
        document_->alpha = 1;
        back.alpha = 1;
        if (opened) opened();
        return;
    }
    const bool busyOpening = blocks && !answersOpening;
    if (busyOpening) r.holdBusy(this, true);
    document_->alpha = 0;
    if (!backStays_) {
        back.alpha = 0;
        backFade_ = r.tween(back, 0.5).animate(back.propAlpha(), 1).id();
    }
    docFade_ = r.tween(*document_, 0.5)
                   .animate(document_->propAlpha(), 1)
                   .onComplete([this, busyOpening, opened = std::move(opened)] {
                       docFade_ = 0;
                       if (busyOpening) room_.holdBusy(this, false);
                       if (opened) opened();
                   })
                   .id();
}

void DocumentOverlay::close(std::function<void()> closed) {
    if (!document_) return;
    Room& r = room_;
    // A document still fading in stops where it stands and fades out from there.
    if (docFade_) r.juggler().remove(docFade_);
    docFade_ = 0;
    if (r.goback && !backStays_) {
        if (backFade_) r.juggler().remove(backFade_);
        backFade_ = r.tween(*r.goback, 0.5).animate(r.goback->propAlpha(), 0).id();
    }
    if (blocks) {
        r.holdBusy(this, true);
        r.tween(*document_, 0.5).animate(document_->propAlpha(), 0).onComplete([this, closed = std::move(closed)] {
            Room& r = room_;
            r.holdBusy(this, false);
            if (!backStays_) r.removeBackButton();
            if (r.goback) r.goback->alpha = 1;
            backFade_ = 0;
            r.removeChild(document_.get(), true);
            document_.reset();
            page_.reset();
            if (closed) closed();
        });
        return;
    }
    // Closed at once; the fade takes off this document only, and the back button unless a newer
    // document holds it now.
    std::shared_ptr<vel::Container> doc = std::move(document_);
    page_.reset();
    fadingOut_ = !backStays_;
    r.tween(*doc, 0.5).animate(doc->propAlpha(), 0).onComplete([this, d = doc.get(), closed = std::move(closed)] {
        Room& r = room_;
        r.removeChild(d, true);
        if (document_) return;  // a newer document took its place: this close is over with the fade
        fadingOut_ = false;
        if (!backStays_) r.removeBackButton();
        if (r.goback) r.goback->alpha = 1;
        backFade_ = 0;
        if (closed) closed();
    });
}

}  // namespace vellorin
