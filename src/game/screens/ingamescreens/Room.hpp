#pragma once
// The room base: what every room does, once. A room class states only its particulars: its plan
// (files, pictures, hotspot outlines), how it builds from its records, and what its taps do.
//
// Life: built by the room manager; once on the stage it queues the files whose tags are not set,
// builds itself (onLoadAssets) when they are in and becomes the current room (at once, or once the
// way in that brings it has uncovered it: GamePlayHandler::roomBuilt). A touch is
// taken when it ends: the back button first, then the room's hotspots in the room's own order
// (onTap). It leaves through FadeOut (black cut or cross-fade); Exit releases what it loaded.
//
// Parts a room opts into, each in its own file: documents over the room (DocumentOverlay.hpp, with a
// Book.hpp and a Letter.hpp on top of it), made on first use; songs and calls that outlive the room
// (TimedMusic.hpp), mixed into every room. The ladder carried between rooms is CarriedLadder.hpp.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/MovieClip.hpp"
#include "engine/display/Polygon.hpp"
#include "engine/store/Value.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/Scene.hpp"
#include "screens/ingamescreens/RoomView.hpp"
#include "screens/ingamescreens/TimedMusic.hpp"

namespace vellorin {

class GoBackButton;
class SoundFX;
class Music;
class Ambient;
class ReadOut;
class Inventory;
class DocumentOverlay;
class Book;
class Letter;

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

// One frame of a clip made of named pictures: the picture and how long it shows (0: the clip's rate).
struct ClipFrame {
    std::string key;
    double seconds = 0;
};

class Room : public Scene, protected TimedMusic {
public:
    Room(vel::AssetManager& assets, Game& game, const MediaPlan& plan);
    ~Room() override;

    const MediaPlan& plan() const { return plan_; }
    void Exit(bool blackOut = false) override;

    // Live hotspots, for tools and tests: the name and the polygon on the room. Tools and tests read
    // them, and the other answers below, through RoomView.hpp.
    using LiveHotspot = RoomHotspot;
    std::vector<LiveHotspot> liveHotspots() const;
    // For tools and tests: the hotspot a tap ending at `p` (stage points) reaches as the room's own
    // tests pick it ("goback" for the back button, "" for none). The room's tap handler is asked
    // with its tests stopped at the first outline that holds the point, before any of its answer
    // runs; a point in no live outline is none without asking. A room whose handler tests nothing
    // there (one that follows its touches itself) answers with the first live outline laid.
    std::string hitAt(vel::Point p);
    // For tools and tests: the room the back button leads to ("" for none).
    std::string wayBack() const { return parentRoom(); }
    GoBackButton* backButton() const { return goback.get(); }
    // The room takes no touch while it animates, or while a part beside it (a document fading) holds it.
    bool busy() const { return Animating || !busyParts_.empty(); }

protected:
    // Builds the room from its records (the files are in).
    virtual void onLoadAssets() = 0;
    // A tap that ended at `p` (stage points) and did not begin on the back button.
    virtual void onTap(vel::Point p) {}
    // The back button: as a rule the effect and a cross-fade to the room's parent.
    virtual void onBack();
    // The room the back button leads to ("" for none).
    virtual std::string parentRoom() const;
    // What the room stores as the current room once it is built and seen: its own class name, as a rule (a
    // screen that must not be resumed names the room to resume in instead), and the holder name.
    virtual std::string currentRoomClass() const;
    virtual std::string holderName() const;
    // The plan of a preload holder whose sheets the room takes its pictures from. The holder loads them
    // at start-up and nothing releases them; should one not be in the manager (play started without
    // the start-up load), the room loads it with its own files, untagged, and keeps it too.
    virtual const MediaPlan* preloaded() const { return nullptr; }
    // Texture keys of the room's own files that Exit leaves loaded (a sheet that stays for the next visit).
    virtual bool keepsLoaded(const std::string& key) const { return false; }
    // Texture keys of the room's own files that Exit leaves loaded with their tags still set, so that
    // every later visit takes them from the manager without queueing them again.
    virtual bool keepsHeld(const std::string& key) const { return false; }
    const MediaPlan* mediaPlan() const override { return &plan_; }

    // --- touches
    // The default touch rule; drag puzzles override it.
    virtual void TouchHandler(vel::Event& e);
    bool isBackTouch(const vel::Touch& t) const;
    // For drag puzzles: a TouchHandler that calls this follows the first touch of each event on the
    // room through its phases (onTouchBegan, onTouchMoved, onTouchEnded); nothing reaches them while
    // the room is busy.
    void followTouch(vel::Event& e);
    virtual void onTouchBegan(const vel::Touch& t) {}
    // For a room that follows its touches: the hotspot a touch beginning at stage point `p` takes,
    // in the room's own order and state: nothingHere() where such a touch takes none, nullptr where
    // the room does not say (hitAt then goes by the order the room laid its hotspots). It must change
    // nothing; hitAt asks it.
    virtual const vel::Polygon* touchedAt(vel::Point p) const { return nullptr; }
    static const vel::Polygon* nothingHere();
    virtual void onTouchMoved(vel::Point p) {}
    virtual void onTouchEnded(vel::Point p) {}
    // While busy the room takes no touch: set for the length of the room's own animations. It is the
    // room's own flag: a part's hold (holdBusy) is neither set nor cleared by it.
    void setBusy(bool b) { Animating = b; }

    // --- building
    std::shared_ptr<vel::Image> setBackground(const std::string& key);
    // The background picture (nullptr before setBackground).
    vel::Image* background() const { return bg.get(); }
    // A picture of the plan, untouchable, at the plan's position, added on top.
    std::shared_ptr<vel::Image> picture(const std::string& key, bool visible = true);
    // A picture of the preloaded sheets (the holder's manager is the shared one), untouchable, at the
    // place the holder's table gives, added on top.
    std::shared_ptr<vel::Image> heldPicture(const std::string& key, bool visible = true);
    // Draws these pictures (and clips) without texture smoothing.
    static void unsmoothed(std::initializer_list<vel::Image*> images);
    // Swaps a prop's picture in place; the prop takes the name of the picture it shows.
    void showPicture(vel::Image& prop, const std::string& key) const;
    // A clip of regions sharing `prefix`, on this room's clock; stopped unless `play`. The regions come
    // from `from` when given (a preload holder's manager), else from the room's.
    std::shared_ptr<vel::MovieClip> clip(const std::string& prefix, double fps, bool loop, bool play = true,
                                         const vel::AssetManager* from = nullptr);
    // A clip of the pictures `frames` in that order (a picture may come back), each for its own time
    // (the clip's rate when none is given), named `name`, on this room's clock; stopped unless `play`.
    std::shared_ptr<vel::MovieClip> clip(const std::string& name, const std::vector<ClipFrame>& frames, double fps,
                                         bool loop, bool play = true);
    void addBackButton();
    void removeBackButton();

    // --- hotspots
    // The hotspot `name` (in `state`) of the plan: invisible, untouchable, exact test, added on top.
    std::shared_ptr<vel::Polygon> CreateHit(const std::string& name, const std::string& state = {});
    // The same, laid into `holder` (an outline in the holder's own points), so that it turns and moves
    // with what it covers; it is tested in the holder's frame.
    std::shared_ptr<vel::Polygon> CreateHitIn(vel::Container& holder, const std::string& name,
                                              const std::string& state = {});
    // Clears a hotspot so that it never hits again, and forgets it.
    static void clearHit(std::shared_ptr<vel::Polygon>& hit);
    // A toggled cover (a lid, a door, a panel): its hotspot `name` laid afresh in the outline of its
    // state, and the hotspot `behindName` of what lies behind it laid only while it is open.
    void layCover(std::shared_ptr<vel::Polygon>& hit, const std::string& name, bool open,
                  std::shared_ptr<vel::Polygon>* behind = nullptr, const std::string& behindName = {},
                  const std::string& openState = "open", const std::string& shutState = "shut");
    static bool hits(const std::shared_ptr<vel::Polygon>& hit, vel::Point p);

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
    void save(const std::vector<std::pair<std::string, vel::Value>>& kv);  // keys made as the room goes
    // The same for a neighbour's record, with a working map of its own.
    void saveInto(const std::string& room, const std::string& key, vel::Value v);
    void saveInto(const std::string& room, std::initializer_list<std::pair<const char*, vel::Value>> kv);
    // "SeenIt" = "Yes", once.
    void markSeen();
    // The usual pick-up: unless `key` already holds `takenWord`, hides `prop` (when there is one), writes
    // `takenWord` under `key` and adds `item` with its bar picture. False when it was taken before. A
    // prop that must stay shown, or that fades by its alpha, is passed as nullptr (the room hides it).
    bool pickUp(vel::Image* prop, const std::string& key, const std::string& item, const std::string& barKey,
                const std::string& takenWord = "PickedUp");
    // A hotspot that answers in a taken prop's place, with its line.
    struct Beneath {
        const std::shared_ptr<vel::Polygon>& hit;
        std::string_view line;
    };
    // Once `key` holds "PickedUp" the prop's place is handed over to what lies beneath it: a tap at `p`
    // says the line of the first of `beneath` that holds it, and nothing elsewhere. False while the
    // prop is still there (the tap is the prop's).
    bool handedOver(const std::string& key, vel::Point p, std::initializer_list<Beneath> beneath);

    // --- leaving
    // To `loadClass` by a black cut (fade false) or a cross-fade. A room class that does not exist
    // prints one line and leaves this room live.
    void FadeOut(const std::string& loadClass, bool Fade = false);
    // Called by FadeOut as the room starts to leave (not for a room the build lacks, which it never
    // leaves for).
    virtual void onLeaving() {}

    // --- sound, narration and the bag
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
    void hideReadOut() const;
    // The armed inventory item is this one (compared by name).
    bool armed(const std::string& item) const;
    // The armed item's name, "" when nothing is armed.
    std::string armedItem() const;

    // --- parts held by the room, made on first use
    // The document overlay (letters, books, a compass) and the book and letter laid on it.
    DocumentOverlay& documentPart();
    Book& bookPart();
    Letter& letterPart();
    // Whether the room's book is open (false while it has none).
    bool bookShown() const;

private:
    friend class TimedMusic;
    friend class DocumentOverlay;
    friend class Book;
    friend class Letter;
    friend class CarriedLadder;

    void enter();
    // A part beside the room keeps it busy while it holds it, each by its own hold, whatever the room
    // does with its own flag meanwhile.
    void holdBusy(const void* part, bool held);
    // Names the clip, sets it going on this room's clock (or not) and lays it on top.
    std::shared_ptr<vel::MovieClip> addClip(std::shared_ptr<vel::MovieClip> c, const std::string& name, bool loop,
                                            bool play);
    vel::MapPtr& neighbourMap(const std::string& room);

    const MediaPlan& plan_;
    std::shared_ptr<vel::Image> bg;
    bool Animating = false;
    std::vector<const void*> busyParts_;
    std::shared_ptr<GoBackButton> goback;
    vel::MapPtr SaveArray = std::make_shared<vel::ValueMap>();
    int PhraseCounter = 0;
    vel::ListenerId touchListener_ = 0;
    std::vector<std::pair<std::string, std::weak_ptr<vel::Polygon>>> hits_;
    std::vector<std::pair<std::string, vel::MapPtr>> neighbourMaps_;
    std::unique_ptr<DocumentOverlay> documents_;
    std::unique_ptr<Book> book_;
    std::unique_ptr<Letter> letter_;
};

}  // namespace vellorin
