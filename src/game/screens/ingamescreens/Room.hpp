#pragma once
// The room base: everything every room does, once. A room class states only its particulars: its
// plan (files, pictures, hotspot outlines), how it builds from its records, and what its taps do.
//
// Life: built by the room manager; once on the stage it queues the files whose tags are not set,
// builds itself (onLoadAssets) when they are in and stores itself as the current room. A touch is
// taken when it ends: the back button first, then the room's hotspots in the room's own order
// (onTap). It leaves through FadeOut (black cut or cross-fade); Exit releases what it loaded.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/display/MovieClip.hpp"
#include "engine/display/Polygon.hpp"
#include "engine/store/Value.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/Scene.hpp"

namespace vellorin {

class GoBackButton;
class SoundFX;
class Music;
class Ambient;
class ReadOut;
class Inventory;

// The files of a room in "./media/graphics/InGame/<folder>/", tagged "<prefix>_01", "<prefix>_02", ...
// in queue order (or by the numbers given).
std::vector<TaggedFile> roomFiles(const std::string& folder, const std::string& tagPrefix,
                                  const std::vector<std::string>& fileNames, const std::vector<int>& tagNumbers = {});

// Lines that a hotspot cycles through; the counter lives as long as the room object.
class LookLines {
public:
    LookLines(std::initializer_list<const char*> lines) : lines_(lines.begin(), lines.end()) {}
    const std::string& next();

private:
    std::vector<std::string> lines_;
    std::size_t i_ = 0;
};

class Room : public Scene {
public:
    Room(vel::AssetManager& assets, Game& game, const MediaPlan& plan);
    ~Room() override;

    const MediaPlan& plan() const { return plan_; }
    void Exit(bool blackOut = false) override;

    // Live hotspots, for tools and tests: the name and the polygon on the room.
    struct LiveHotspot {
        std::string name;
        const vel::Polygon* shape;
    };
    std::vector<LiveHotspot> liveHotspots() const;
    GoBackButton* backButton() const { return goback.get(); }
    bool busy() const { return Animating; }

protected:
    // Builds the room from its records (the files are in).
    virtual void onLoadAssets() = 0;
    // A tap that ended at `p` (stage points) and did not begin on the back button.
    virtual void onTap(vel::Point p) {}
    // The back button: as a rule the effect and a cross-fade to the room's parent.
    virtual void onBack();
    // The room the back button leads to ("" for none).
    virtual std::string parentRoom() const { return {}; }
    // What the room stores as its holder name (the class name followed by "Obj").
    virtual std::string holderName() const { return className() + "Obj"; }
    // Texture keys of the room's own files that Exit leaves loaded (a sheet that stays for the next visit).
    virtual bool keepsLoaded(const std::string& key) const { return false; }
    const MediaPlan* mediaPlan() const override { return &plan_; }
    // The default touch rule; drag puzzles override it.
    virtual void TouchHandler(vel::Event& e);
    bool isBackTouch(const vel::Touch& t) const;
    // For drag puzzles: a TouchHandler that calls this follows the first touch of each event on the
    // room through its phases (onTouchBegan, onTouchMoved, onTouchEnded); nothing reaches them while
    // the room is busy.
    void followTouch(vel::Event& e);
    virtual void onTouchBegan(const vel::Touch& t) {}
    virtual void onTouchMoved(vel::Point p) {}
    virtual void onTouchEnded(vel::Point p) {}

    // --- building
    std::shared_ptr<vel::Image> setBackground(const std::string& key);
    // A picture of the plan, untouchable, at the plan's position, added on top.
    std::shared_ptr<vel::Image> picture(const std::string& key, bool visible = true);
    // Swaps a prop's picture in place; the prop takes the name of the picture it shows.
    void showPicture(vel::Image& prop, const std::string& key) const;
    // A clip of regions sharing `prefix`, on this room's clock; stopped unless `play`.
    std::shared_ptr<vel::MovieClip> clip(const std::string& prefix, double fps, bool loop, bool play = true);
    // The hotspot `name` (in `state`) of the plan: invisible, untouchable, exact test, added on top.
    std::shared_ptr<vel::Polygon> CreateHit(const std::string& name, const std::string& state = {});
    // Clears a hotspot so that it never hits again, and forgets it.
    void clearHit(std::shared_ptr<vel::Polygon>& hit);
    static bool hits(const std::shared_ptr<vel::Polygon>& hit, vel::Point p);
    void addBackButton();
    void removeBackButton();

    // --- records (the read idiom and the comparison rule)
    vel::MapPtr record() const;  // the stored record, or nullptr
    vel::Value rec(const std::string& key) const;
    bool is(const std::string& key, const vel::Value& word) const;
    bool present(const std::string& key) const { return !rec(key).isNull(); }
    vel::Value recordOf(const std::string& room, const std::string& key) const;
    bool recordIs(const std::string& room, const std::string& key, const vel::Value& word) const;
    // The write idiom: point the working map at the stored record, set, save the whole record.
    void save(const std::string& key, vel::Value v);
    void save(std::initializer_list<std::pair<const char*, vel::Value>> kv);
    // The same for a neighbour's record, with a working map of its own.
    void saveInto(const std::string& room, const std::string& key, vel::Value v);
    // "SeenIt" = "Yes", once.
    void markSeen();

    // --- leaving
    // To `loadClass` by a black cut (fade false) or a cross-fade. A room class that does not exist
    // prints one line and leaves this room live.
    void FadeOut(const std::string& loadClass, bool Fade = false);

    // --- sound and narration
    SoundFX& sfx() const;
    Music& music() const;
    Ambient& ambient() const;
    ReadOut* readOut() const;
    Inventory* inventory() const;
    void say(const std::string& line) const;
    // Look lines in turn on the room's one counter (0 on every entry): the line at the counter shows and
    // the counter moves on round the cycle. The cycles of a room share the counter, so a cycle may
    // start in its middle.
    void sayInTurn(std::initializer_list<const char*> lines);
    // A song that a puzzle or a prop starts: only when no song plays at this moment, `delay` seconds
    // later. The start outlives the room.
    void songIfQuiet(double delay, std::function<void()> startSong) const;
    void hideReadOut() const;
    // First-visit music: marks "FirstTime" = "Yes" at once and starts the song `delay` seconds later,
    // when no song plays (or whatever plays, with `evenOverSong`). The start outlives the room.
    void firstVisitMusic(double delay, std::function<void()> startSong, bool evenOverSong = false);
    // Fades the beds of neighbouring areas to silence over `seconds` and stops them.
    void fadeOutBeds(std::initializer_list<const char*> ids, double seconds = 0.5) const;
    // A delayed call that outlives the room (a song that starts in the next room).
    void afterRoom(double seconds, std::function<void()> f) const;

    // --- document overlays (letters, books, a compass)
    // Lays a half-black backing and the page picture `pageKey` at `pagePos` over the room, with the back
    // button on top; with `fade` they come in over 0.5 s (the room is busy meanwhile); a back button the
    // room already showed stays as it is. `opened` runs when
    // the document is fully shown.
    void openDocument(const std::string& pageKey, vel::Point pagePos, bool fade, std::function<void()> opened = {});
    // Fades the document (and the back button, unless the room showed it before the document)
    // out over 0.5 s (busy meanwhile), then takes them off.
    void closeDocument(std::function<void()> closed = {});
    bool documentOpen() const { return document_ != nullptr; }
    vel::Image* documentPage() const { return documentPage_.get(); }
    vel::Container* documentLayer() const { return document_.get(); }

    // The armed inventory item is this one (compared by name).
    bool armed(const std::string& item) const;

    std::shared_ptr<vel::Image> bg;
    std::shared_ptr<GoBackButton> goback;
    vel::MapPtr SaveArray = std::make_shared<vel::ValueMap>();
    bool Animating = false;

private:
    void enter();
    vel::MapPtr& neighbourMap(const std::string& room);

    const MediaPlan& plan_;
    int phraseCounter_ = 0;
    vel::ListenerId touchListener_ = 0;
    std::vector<std::pair<std::string, std::weak_ptr<vel::Polygon>>> hits_;
    std::vector<std::pair<std::string, vel::MapPtr>> neighbourMaps_;
    std::shared_ptr<vel::Container> document_;
    std::shared_ptr<vel::Image> documentPage_;
    bool backStays_ = false;
};

}  // namespace vellorin
