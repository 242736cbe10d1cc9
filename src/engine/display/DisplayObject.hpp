#pragma once
// The display tree. A parent holds its children by shared pointer; other holders keep shared or plain
// pointers as suits them. Objects taken off the tree are kept alive until the end of the frame, so an
// object may remove or dispose of itself inside its own callback.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Scheduler.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/Event.hpp"

namespace vel {

class Container;
class Stage;
class Renderer;
class Texture;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // Transform and appearance. Rotation is in radians.
    float x = 0, y = 0, pivotX = 0, pivotY = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool touchable = true;  // false also makes every child untouchable
    std::string name;

    // Size of the object's bounds in its parent's space; setting it scales the object.
    float width() const;
    float height() const;
    void setWidth(float w);
    void setHeight(float h);
    // Bounds in this object's own coordinates.
    virtual Rect localBounds() const { return {}; }
    Rect boundsIn(const DisplayObject* space) const;

    Container* parent() const { return parent_; }
    Stage* stage() const;
    DisplayObject* root();
    bool onStage() const { return stage() != nullptr; }

    Matrix localMatrix() const;
    Matrix globalMatrix() const;  // to stage coordinates
    Point globalToLocal(Point p) const;
    Point localToGlobal(Point p) const;

    // The topmost object under `local` (in this object's coordinates), honouring visible and
    // touchable. Alpha does not matter: a transparent object still takes touches.
    virtual DisplayObject* hitTest(Point local);
    // Whether this object's own shape contains the local point (the exact test for polygons).
    virtual bool containsLocal(Point local) const { return localBounds().contains(local); }
    // The exact test against a stage point, wherever the object sits in the tree.
    bool containsGlobal(Point global) const;

    void removeFromParent(bool dispose = false);
    // Releases everything the object holds and takes it off its parent; it is freed once nobody
    // holds it (at the latest at the end of the frame in which it was disposed).
    virtual void dispose();
    bool disposed() const { return disposed_; }

    // Events.
    ListenerId on(EventType type, Listener fn);
    void off(ListenerId id);
    void offAll(EventType type);
    void offAll();
    bool hasListener(EventType type) const;
    // Runs this object's listeners for `e` (no bubbling).
    void dispatchHere(Event& e);
    // Runs the listeners of this object and then of each ancestor, until one stops the event.
    void dispatchBubbling(Event& e);

    // Expires when the object is destroyed; schedulers and loaders use it to drop stale callbacks.
    std::weak_ptr<void> lifeToken() const { return life_; }

    // Tween targets.
    Property propX();
    Property propY();
    Property propAlpha();
    Property propRotation();
    Property propScaleX();
    Property propScaleY();
    Property propScale();  // both axes

    virtual void render(Renderer& r, const Matrix& parent, float parentAlpha) {}
    // Whether this object, drawn with `parent` at full alpha, hides all of `area` (stage points):
    // what lies beneath it then need not be drawn.
    virtual bool covers(const Matrix& parent, const Rect& area) const { return false; }
    // For diagnostics: the class name shown by tree dumps.
    virtual const char* kind() const { return "DisplayObject"; }

    // A picture of this object (drawn at full alpha under no transform, as a RenderTexture draws
    // it), which its parent draws in its place while the object would draw exactly the same: while
    // digestOf() still gives `digest`, and the object is drawn at full alpha under no transform.
    // A still scene drawn every frame (beneath a cross-fade) is then copied instead of drawn again.
    // The picture must cover the object's whole area opaquely. Digests never use it: they see the
    // object itself. A null picture: none.
    void setStandIn(std::shared_ptr<const Texture> picture, std::uint64_t digest);
    bool hasStandIn() const { return standIn_ != nullptr; }
    const std::shared_ptr<const Texture>& standIn() const { return standIn_; }
    std::uint64_t standInDigest() const { return standInDigest_; }

protected:
    virtual void onDispose() {}

private:
    friend class Container;
    friend class Stage;
    void setParent(Container* p) { parent_ = p; }

    // Draws the stand-in in this object's place when it still shows the object; false otherwise.
    bool drawStandIn(Renderer& r, const Matrix& parent, float parentAlpha);

    Container* parent_ = nullptr;
    std::shared_ptr<const Texture> standIn_;
    std::uint64_t standInDigest_ = 0;
    bool disposed_ = false;
    std::shared_ptr<char> life_;
    struct Slot {
        ListenerId id;
        EventType type;
        Listener fn;
    };
    std::vector<Slot> listeners_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// What `o` draws, drawn at full alpha under no transform (its own transform and alpha apply), as
// one number: the renderer's digest of its quads, pictures and their versions. Equal digests draw
// the same pixels.
std::uint64_t digestOf(Renderer& r, DisplayObject& o);

class Container : public DisplayObject {
public:
    // Adding a child that lies elsewhere takes it off its old parent first.
    DisplayObject* addChild(DisplayObjectPtr child);
    DisplayObject* addChildAt(DisplayObjectPtr child, int index);
    template <class T>
    T* add(std::shared_ptr<T> child) {
        addChild(child);
        return child.get();
    }
    // Removing an object that is not a child changes nothing. Returns the removed child, if any.
    DisplayObjectPtr removeChild(DisplayObject* child, bool dispose = false);
    DisplayObjectPtr removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);
    int childIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(DisplayObject* child, int index);
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* childAt(int index) const;
    DisplayObject* childByName(std::string_view name) const;
    bool contains(const DisplayObject* obj) const;  // obj is this or lies inside it
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    Rect localBounds() const override;
    DisplayObject* hitTest(Point local) override;
    void render(Renderer& r, const Matrix& parent, float parentAlpha) override;
    bool covers(const Matrix& parent, const Rect& area) const override;
    void dispose() override;
    const char* kind() const override { return "Container"; }

private:
    std::vector<DisplayObjectPtr> children_;
};

using ContainerPtr = std::shared_ptr<Container>;

template <class T, class... A>
std::shared_ptr<T> make(A&&... a) {
    return std::make_shared<T>(std::forward<A>(a)...);
}

}  // namespace vel
