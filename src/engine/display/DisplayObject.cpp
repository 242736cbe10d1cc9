/*
 * Maintains a tree of display objects: their placement, hit testing, drawing, events and release.
 * Local matrices are chained up the parent pointers to give global ones, while hit tests and
 * drawing pass down from a container to its children. Removing a child detaches it, parks a
 * reference in a shared graveyard and then announces the change, so raw pointers to it stay valid
 * until releaseDeferred() runs. Event dispatch works on snapshots, because listeners may alter
 * both the tree and the listener lists.
 */
#include "engine/display/DisplayObject.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Renderer.hpp"

namespace vel {

namespace {
std::vector<DisplayObjectPtr>& graveyard() {
    static std::vector<DisplayObjectPtr> g;
    return g;
}
// Ids are unique across all objects, not per object, and start at 1, so passing an id to another
// object's off() removes nothing there.
ListenerId nextListenerId() {
    static ListenerId n = 0;
    return ++n;
}
void collect(DisplayObject* o, std::vector<DisplayObjectPtr>& out) {
    out.push_back(o->shared_from_this());
    if (auto* c = dynamic_cast<Container*>(o))
        for (auto& ch : c->children()) collect(ch.get(), out);
}
void broadcastStageChange(DisplayObject* o, EventType t) {
    std::vector<DisplayObjectPtr> all;
    collect(o, all);
    // The list was complete, with owning references, before the first listener runs, so an object
    // that a listener removes is still alive when its turn comes.
    for (auto& obj : all) {
        if (!obj->hasListener(t)) continue;
        Event e(t, obj.get());
        obj->dispatchHere(e);
    }
}
}  // namespace

void keepAliveThisFrame(DisplayObjectPtr obj) {
    if (obj) graveyard().push_back(std::move(obj));
}

void releaseDeferred() {
    // Freeing may release more objects (children disposed by destructors); loop until quiet.
    while (!graveyard().empty()) {
        // The batch is moved out before it is destroyed: destructors may push into graveyard()
        // again, which must not be the vector being cleared.
        auto g = std::move(graveyard());
        graveyard().clear();
        g.clear();
    }
}

std::vector<Touch> Event::touchesOn(const DisplayObject* obj) const {
    std::vector<Touch> out;
    for (const auto& t : touches_) {
        // A touch counts if its target is obj or lies anywhere below it; one without a target
        // never matches.
        for (const DisplayObject* o = t.target; o; o = o->parent())
            if (o == obj) {
                out.push_back(t);
                break;
            }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------

DisplayObject::DisplayObject() : life_(std::make_shared<char>(0)) {}
DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    // Null unless the topmost ancestor is a Stage, so a detached subtree has no stage.
    return const_cast<Stage*>(dynamic_cast<const Stage*>(o));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Matrix DisplayObject::localMatrix() const {
    const float c = std::cos(rotation), s = std::sin(rotation);
    // Scales first, then rotates, then moves. With y pointing down, a positive rotation turns
    // clockwise: a quarter turn takes (1, 0) to (0, 1).
    Matrix m{c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
    if (pivotX != 0 || pivotY != 0) {
        // Shifts the origin so that the pivot lands exactly on (x, y). With x = 100, scaleX = 2,
        // pivotX = 10 and no rotation, tx is 80, and local 10 maps to 2 * 10 + 80 = 100.
        m.tx = x - (m.a * pivotX + m.c * pivotY);
        m.ty = y - (m.b * pivotX + m.d * pivotY);
    }
    return m;
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.then(p->localMatrix());
    return m;
}

Point DisplayObject::globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }
Point DisplayObject::localToGlobal(Point p) const { return globalMatrix().apply(p); }

bool DisplayObject::containsGlobal(Point global) const {
    const Matrix m = globalMatrix();
    // inverted() answers a zero determinant with an all-zero matrix, which would send every point
    // to (0, 0) and could count as a hit.
    if (m.a * m.d - m.b * m.c == 0) return false;  // squashed flat somewhere up the tree
    return containsLocal(m.inverted().apply(global));
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    const Rect b = localBounds();
    Matrix m = globalMatrix();
    // With a null space the result stays in the coordinates of the topmost ancestor.
    if (space) m = m.then(space->globalMatrix().inverted());
    // All four corners are needed, as rotation can make any of them the extreme one: a 10 by 10
    // square turned by 45 degrees is about 14.1 wide.
    const Point pts[4] = {m.apply({b.x, b.y}), m.apply({b.x + b.w, b.y}), m.apply({b.x + b.w, b.y + b.h}),
                          m.apply({b.x, b.y + b.h})};
    return boundsOf(pts);
}

float DisplayObject::width() const { return boundsIn(parent_).w; }
float DisplayObject::height() const { return boundsIn(parent_).h; }

void DisplayObject::setWidth(float w) {
    const float unscaled = localBounds().w;
    // An object without width keeps its scale, as there is nothing to divide by. Rotation is not
    // considered, so width() can read back another value on a turned object.
    if (unscaled != 0) scaleX = w / unscaled;
}
void DisplayObject::setHeight(float h) {
    const float unscaled = localBounds().h;
    if (unscaled != 0) scaleY = h / unscaled;
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible || !touchable) return nullptr;
    return containsLocal(local) ? this : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) parent_->removeChild(this, dispose);
    else if (dispose) this->dispose();
}

void DisplayObject::dispose() {
    if (disposed_) return;
    // Set before anything else runs, so a listener or onDispose() that calls dispose() again
    // returns at once. The listeners go last, so they still hear the RemovedFromStage sent by the
    // removal.
    disposed_ = true;
    removeFromParent(false);
    onDispose();
    listeners_.clear();
}

ListenerId DisplayObject::on(EventType type, Listener fn) {
    const ListenerId id = nextListenerId();
    listeners_.push_back({id, type, std::move(fn)});
    return id;
}

void DisplayObject::off(ListenerId id) {
    std::erase_if(listeners_, [id](const Slot& s) { return s.id == id; });
}
void DisplayObject::offAll(EventType type) {
    std::erase_if(listeners_, [type](const Slot& s) { return s.type == type; });
}
void DisplayObject::offAll() { listeners_.clear(); }

bool DisplayObject::hasListener(EventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [type](const Slot& s) { return s.type == type; });
}

void DisplayObject::dispatchHere(Event& e) {
    if (listeners_.empty()) return;
    // Keeps the object alive if a listener drops the last other reference; it must therefore be
    // owned by a shared_ptr. Listeners added during the dispatch wait for the next event.
    auto keep = shared_from_this();
    e.setCurrent(this);
    // Listeners may add or remove listeners: run a snapshot, skipping the ones removed meanwhile.
    std::vector<ListenerId> ids;
    for (const auto& s : listeners_)
        if (s.type == e.type()) ids.push_back(s.id);
    for (ListenerId id : ids) {
        // Looked up afresh for each id, since an earlier listener may have shifted or reallocated
        // listeners_.
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Slot& s) { return s.id == id; });
        if (it == listeners_.end()) continue;
        Listener fn = it->fn;  // the listener may remove itself while running
        fn(e);
    }
}

void DisplayObject::dispatchBubbling(Event& e) {
    std::vector<DisplayObjectPtr> chain;
    // The path is fixed before any listener runs, so removing an object midway does not shorten
    // it. Stopping the event takes effect between objects: the remaining listeners on the current
    // one still run.
    for (DisplayObject* o = this; o; o = o->parent_) chain.push_back(o->shared_from_this());
    for (auto& o : chain) {
        o->dispatchHere(e);
        if (e.stopped()) break;
    }
}

namespace {
// The closures hold a raw pointer, which does not keep the object alive; the life token is handed
// over beside them.
Property makeProp(DisplayObject* o, float DisplayObject::*field) {
    return {[o, field] { return static_cast<double>(o->*field); },
            [o, field](double v) { o->*field = static_cast<float>(v); }, o->lifeToken()};
}
}  // namespace

Property DisplayObject::propX() { return makeProp(this, &DisplayObject::x); }
Property DisplayObject::propY() { return makeProp(this, &DisplayObject::y); }
Property DisplayObject::propAlpha() { return makeProp(this, &DisplayObject::alpha); }
Property DisplayObject::propRotation() { return makeProp(this, &DisplayObject::rotation); }
Property DisplayObject::propScaleX() { return makeProp(this, &DisplayObject::scaleX); }
Property DisplayObject::propScaleY() { return makeProp(this, &DisplayObject::scaleY); }
Property DisplayObject::propScale() {
    // Reads scaleX alone but writes both, so an object scaled 2 by 3 reads as 2 and becomes
    // uniform on the first write.
    return {[this] { return static_cast<double>(scaleX); },
            [this](double v) { scaleX = scaleY = static_cast<float>(v); }, lifeToken()};
}

// ---------------------------------------------------------------------------------------------
// Container

DisplayObject* Container::addChild(DisplayObjectPtr child) { return addChildAt(std::move(child), numChildren()); }

DisplayObject* Container::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) return nullptr;
    DisplayObject* raw = child.get();
    // contains() counts the container itself, so this refuses adding it to itself as well as to a
    // descendant.
    if (auto* c = dynamic_cast<Container*>(raw); c && c->contains(this)) {
        logLine("cannot add " + std::string(raw->kind()) + (raw->name.empty() ? "" : " " + raw->name) +
                " inside itself");
        return nullptr;
    }
    // A child already here is only reordered, with no stage events.
    if (raw->parent_ == this) {
        setChildIndex(raw, index);
        return raw;
    }
    if (raw->parent_) raw->parent_->removeChild(raw, false);
    // Clamped after the removal above, whose listeners may have changed the number of children
    // here.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(child));
    raw->setParent(this);
    if (onStage()) broadcastStageChange(raw, EventType::AddedToStage);
    return raw;
}

DisplayObjectPtr Container::removeChild(DisplayObject* child, bool dispose) {
    const int i = childIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i, dispose);
}

DisplayObjectPtr Container::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectPtr child = children_[static_cast<std::size_t>(index)];
    const bool wasOnStage = onStage();
    children_.erase(children_.begin() + index);
    child->setParent(nullptr);
    // Holds the child until releaseDeferred(), even when the caller ignores the returned pointer.
    keepAliveThisFrame(child);
    if (wasOnStage) broadcastStageChange(child.get(), EventType::RemovedFromStage);
    // Comes after the broadcast because dispose() clears the listeners. The parent is already
    // null, so disposing does not try to remove the child again.
    if (dispose) child->dispose();
    return child;
}

void Container::removeChildren(bool dispose) {
    while (!children_.empty()) removeChildAt(numChildren() - 1, dispose);
}

int Container::childIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
    const int i = childIndex(child);
    if (i < 0) return;
    DisplayObjectPtr keep = children_[static_cast<std::size_t>(i)];
    children_.erase(children_.begin() + i);
    // The index is the final position, counted without the child itself: of three children, asking
    // for 5 gives 2, the end.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(keep));
}

DisplayObject* Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

DisplayObject* Container::childByName(std::string_view n) const {
    for (const auto& c : children_)
        if (c->name == n) return c.get();
    return nullptr;
}

bool Container::contains(const DisplayObject* obj) const {
    for (const DisplayObject* o = obj; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

Rect Container::localBounds() const {
    if (children_.empty()) return {};
    // Inverted limits, so the first child sets all four sides. Invisible children count too, and
    // an empty child container still contributes its origin as a point.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const auto& c : children_) {
        const Rect b = c->boundsIn(this);
        x0 = std::min(x0, b.x);
        y0 = std::min(y0, b.y);
        x1 = std::max(x1, b.x + b.w);
        y1 = std::max(y1, b.y + b.h);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

DisplayObject* Container::hitTest(Point local) {
    if (!visible || !touchable) return nullptr;
    // Goes from last to first because later children are drawn on top. The container itself is
    // never the hit, so a gap between children gives null.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[static_cast<std::size_t>(i)].get();
        if (!c->visible || !c->touchable) continue;
        const Matrix m = c->localMatrix();
        if (m.a * m.d - m.b * m.c == 0) continue;  // squashed flat: covers no point at all
        if (DisplayObject* hit = c->hitTest(m.inverted().apply(local))) return hit;
    }
    return nullptr;
}

void Container::render(Renderer& r, const Matrix& parent, float parentAlpha) {
    const float a = parentAlpha * alpha;
    if (!visible || a <= 0.0f) return;
    const Matrix m = localMatrix().then(parent);
    // Children under the topmost one that hides the whole target cannot show: skip them. (A room
    // being left covers the room being built beneath it; a full-screen picture covers the rest.)
    std::size_t first = 0;
    if (a >= 1.0f) {
        const Rect area = r.targetArea();
        // Visits the last index down to 1; index 0 needs no test, since drawing starts there
        // anyway.
        for (std::size_t i = children_.size(); i-- > 1;)
            if (children_[i]->covers(m, area)) {
                first = i;
                break;
            }
    }
    for (std::size_t i = first; i < children_.size(); ++i) {
        DisplayObject* c = children_[i].get();
        if (!c->visible || c->alpha <= 0.0f) continue;
        if (c->standIn_ && c->drawStandIn(r, m, a)) continue;
        c->render(r, m, a);
    }
}

// The digest must be the one digestOf() gives for the look in the picture, as drawStandIn()
// compares the two.
void DisplayObject::setStandIn(std::shared_ptr<const Texture> picture, std::uint64_t digest) {
    standIn_ = std::move(picture);
    standInDigest_ = digest;
}

bool DisplayObject::drawStandIn(Renderer& r, const Matrix& parent, float parentAlpha) {
    // The picture was drawn at full alpha under no transform: only there does it stand for the object.
    if (r.digesting() || parentAlpha < 1.0f || alpha < 1.0f) return false;
    if (parent.a != 1 || parent.b != 0 || parent.c != 0 || parent.d != 1 || parent.tx != 0 || parent.ty != 0) return false;
    // Recomputed on each draw, so any change that alters the digest sends the object back to
    // normal rendering. The digesting() test above keeps a second digest from starting inside this
    // one.
    if (digestOf(r, *this) != standInDigest_) return false;
    const float w = standIn_->width(), h = standIn_->height();
    const Point corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const Rgba white{255, 255, 255, 255};
    const Rgba colors[4] = {white, white, white, white};
    r.drawQuad(standIn_.get(), corners, colors, false, BlendMode::Replace);  // an opaque picture is copied
    return true;
}

std::uint64_t digestOf(Renderer& r, DisplayObject& o) {
    r.beginDigest();
    // Identity matrix and full alpha leave the ancestors out of the result; a hidden object gives
    // the digest of no drawing.
    if (o.visible && o.alpha > 0.0f) o.render(r, Matrix{}, 1.0f);
    return r.endDigest();
}

bool Container::covers(const Matrix& parent, const Rect& area) const {
    if (!visible || alpha < 1.0f) return false;
    const Matrix m = localMatrix().then(parent);
    // One child has to cover the area alone: two halves that fill it together do not count.
    for (const auto& c : children_)
        if (c->covers(m, area)) return true;
    return false;
}

void Container::dispose() {
    if (disposed()) return;
    // A copy, because each child's dispose() removes it from children_ during the loop below.
    auto kids = children_;
    // Runs first so that the whole subtree is still linked when the container leaves the stage,
    // and the children hear of it too.
    DisplayObject::dispose();
    for (auto& c : kids) c->dispose();
    // A child that was already disposed returns early without leaving its parent, so the remaining
    // links are cut here.
    children_.clear();
    for (auto& c : kids) {
        c->setParent(nullptr);
        keepAliveThisFrame(c);
    }
}

}  // namespace vel
