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

// One frame of a clip made of named pictures: the picture and how long it shows (0: the clip's rate).
struct ClipFrame {
    std::string key;
    double seconds = 0;
};

// How a room's book is laid and turned where it differs from the usual (see Room's book).
struct BookForm {
    // One hotspot "hit_OpenBook" over the page turns it on instead: its outline the plan's in the
    // state `pageStates` gives the page shown (the last state standing for every page after it;
    // none: its one outline).
    bool turnedByPage = false;
    std::vector<std::string> pageStates = {};
    // A saved page counts only when it is stored as a number.
    bool savedPageIsNumber = false;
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
    // For tools and tests: the hotspot a tap ending at `p` (stage points) reaches as the room's own
    // tests pick it ("goback" for the back button, "" for none). The room's tap handler is asked
    // with its tests stopped at the first outline that holds the point, before any of its answer
    // runs; a point in no live outline is none without asking. A room whose handler tests nothing
    // there (one that follows its touches itself) answers with the first live outline laid.
    std::string hitAt(vel::Point p);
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
    // What the room stores as the current room once it is built: its own class name, as a rule (a
    // screen that must not be resumed names the room to resume in instead), and the holder name.
    virtual std::string currentRoomClass() const { return className(); }
    virtual std::string holderName() const { return currentRoomClass() + "Obj"; }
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
    // Draws these pictures (and clips) without texture smoothing.
    static void unsmoothed(std::initializer_list<vel::Image*> images);
    // Swaps a prop's picture in place; the prop takes the name of the picture it shows.
    void showPicture(vel::Image& prop, const std::string& key) const;
    // A clip of regions sharing `prefix`, on this room's clock; stopped unless `play`. The regions come
    // from `from` when given (a preload holder's manager), else from the room's.
    std::shared_ptr<vel::MovieClip> clip(const std::string& prefix, double fps, bool loop, bool play = true,
                                         const vel::AssetManager* from = nullptr);
    // A picture of the preloaded sheets (the holder's manager is the shared one), untouchable, at the
    // place the holder's table gives, added on top.
    std::shared_ptr<vel::Image> heldPicture(const std::string& key, bool visible = true);
    // A clip of the pictures `frames` in that order (a picture may come back), each for its own time
    // (the clip's rate when none is given), named `name`, on this room's clock; stopped unless `play`.
    std::shared_ptr<vel::MovieClip> clip(const std::string& name, const std::vector<ClipFrame>& frames, double fps,
                                         bool loop, bool play = true);
    // The hotspot `name` (in `state`) of the plan: invisible, untouchable, exact test, added on top.
    std::shared_ptr<vel::Polygon> CreateHit(const std::string& name, const std::string& state = {});
    // The same, laid into `holder` (an outline in the holder's own points), so that it turns and moves
    // with what it covers; it is tested in the holder's frame.
    std::shared_ptr<vel::Polygon> CreateHitIn(vel::Container& holder, const std::string& name,
                                              const std::string& state = {});
    // Clears a hotspot so that it never hits again, and forgets it.
    void clearHit(std::shared_ptr<vel::Polygon>& hit);
    // A toggled cover (a lid, a door, a panel): its hotspot `name` laid afresh in the outline of its
    // state, and the hotspot `behindName` of what lies behind it laid only while it is open.
    void layCover(std::shared_ptr<vel::Polygon>& hit, const std::string& name, bool open,
                  std::shared_ptr<vel::Polygon>* behind = nullptr, const std::string& behindName = {},
                  const std::string& openState = "open", const std::string& shutState = "shut");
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
    void save(const std::vector<std::pair<std::string, vel::Value>>& kv);  // keys made as the room goes
    // The same for a neighbour's record, with a working map of its own.
    void saveInto(const std::string& room, const std::string& key, vel::Value v);
    void saveInto(const std::string& room, std::initializer_list<std::pair<const char*, vel::Value>> kv);
    // "SeenIt" = "Yes", once.
    void markSeen();
    // The usual pick-up: unless `key` already holds "PickedUp", hides `prop` (when there is one), writes
    // "PickedUp" under `key` and adds `item` with its bar picture. False when it was taken before.
    bool pickUp(vel::Image* prop, const std::string& key, const std::string& item, const std::string& barKey);
    // The one ladder, carried between the places it serves: each room keeps its own "Ladder" record and
    // shows the ladder standing as `standing`. Taking it down: the thump, the picture hidden, `takenWord`
    // under "Ladder", the ladder in the bag.
    void takeLadder(vel::Image& standing, const char* takenWord = "PickedUp");
    // Setting it up: the thump, the ladder out of the bag, the picture shown, "Attached" under "Ladder".
    void setUpLadder(vel::Image& standing);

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
    // The same for a room whose song must not follow another: the start is tested again when it
    // fires, and it is dropped once play is left (songLater).
    void firstVisitSong(double delay, std::function<void()> startSong);
    // A song `seconds` later, started only if no song plays at that moment; it outlives the room but
    // not play (whilePlaying).
    void songLater(double seconds, std::function<void()> startSong) const;
    // A delayed call that outlives the room but not play: it runs on the room manager's clock and is
    // dropped once play is being left (the menu button) or gone (the end of the game).
    void whilePlaying(double seconds, std::function<void()> f) const;
    // Fades the beds of neighbouring areas to silence over `seconds` and stops them.
    void fadeOutBeds(std::initializer_list<const char*> ids, double seconds = 0.5) const;
    // A delayed call that outlives the room (a song that starts in the next room).
    void afterRoom(double seconds, std::function<void()> f) const;

    // --- document overlays (letters, books, a compass)
    // Lays a half-black backing and the page picture `pageKey` at `pagePos` over the room, with the back
    // button on top; with `fade` they come in over 0.5 s (the room is busy meanwhile, unless its documents
    // do not block); a back button the room already showed stays as it is. `opened` runs when the
    // document is fully shown. A document still on screen goes at once.
    void openDocument(const std::string& pageKey, vel::Point pagePos, bool fade, std::function<void()> opened = {});
    // Fades the document (and the back button, unless the room showed it before the document)
    // out over 0.5 s (busy meanwhile), then takes them off. A document still fading in stops there
    // and fades out from where it stands.
    void closeDocument(std::function<void()> closed = {});
    // False for a room whose documents answer during their fades: the room is not busy then, a closing
    // document counts as closed at once, and one opened while another still fades out is a new document
    // (the old fade then takes off only the old one, and its `closed` does not run).
    bool documentsBlock = true;
    // True for a room whose blocking documents answer while they fade in (the room is busy only while
    // one fades out).
    bool documentsAnswerOpening = false;
    bool documentOpen() const { return document_ != nullptr; }
    vel::Image* documentPage() const { return documentPage_.get(); }
    vel::Container* documentLayer() const { return document_.get(); }

    // --- a book of pages over the room: a document whose pages lie where the plan puts them (at the
    // top left when the plan holds no such picture) and turn at a tap, each open, turn and close
    // sounding the page turn and saved as "Book" ("open" / "closed") and "BookCurrentPage". As a rule
    // its halves turn it: the plan's "hit_openBookNext" over the right page on, "hit_openBookBack" over
    // the left back, the last page leading round to the first and the first back to the last; and a
    // saved page counts when it reads as one of the pages (a numeric text too).
    void setBookPages(std::vector<std::string> pages, BookForm form = {}) {
        bookPages_ = std::move(pages);
        bookForm_ = std::move(form);
    }
    // On entry: a book saved open comes back at once, silently, at its saved page (the first when the
    // saved page is none of its pages).
    void restoreBook();
    // A tap on the book: it fades in at the page this visit showed last (the first on a fresh visit).
    void openBook();
    // The back button while it is open: it fades out, its hotspots gone at once.
    void closeBook();
    // While the book is open every tap is the book's (true): one on a hotspot of the book turns it.
    bool bookTap(vel::Point p);
    bool bookOpen() const { return bookIsOpen_; }
    int bookPage() const { return bookPage_; }

    // --- a letter over the room: a document of one page, where the plan puts it, saved under its own
    // key ("Letter" as a rule) as "open" / "closed"; the plan's "hit_openLetter" over it is laid once it
    // is fully shown. Opening and closing it sound the page turn.
    void setLetter(std::string pageKey, std::string recordKey = "Letter") {
        letterPage_ = std::move(pageKey);
        letterKey_ = std::move(recordKey);
    }
    // On entry: a letter saved open comes back at once, silently.
    void restoreLetter();
    // A tap on the letter: it fades in.
    void openLetter();
    // The back button while it is open: it fades out, its hotspot gone at once.
    void closeLetter();
    // While the letter is open every tap is the letter's (true): one on it says `line`.
    bool letterTap(vel::Point p, const std::string& line);
    bool letterOpen() const { return letterIsOpen_; }

    // The armed inventory item is this one (compared by name).
    bool armed(const std::string& item) const;
    // The armed item's name, "" when nothing is armed.
    std::string armedItem() const;

    std::shared_ptr<vel::Image> bg;
    std::shared_ptr<GoBackButton> goback;
    vel::MapPtr SaveArray = std::make_shared<vel::ValueMap>();
    bool Animating = false;

private:
    void enter();
    // The first-visit rule: false when the room has had its first visit or a song plays (unless
    // `evenOverSong`); else marks "FirstTime" = "Yes" and gives true.
    bool firstVisit(bool evenOverSong);
    void showBook(bool fade);
    void layBookHits();
    void turnBook(int by);
    void showLetter(bool fade);
    // Names the clip, sets it going on this room's clock (or not) and lays it on top.
    std::shared_ptr<vel::MovieClip> addClip(std::shared_ptr<vel::MovieClip> c, const std::string& name, bool loop,
                                            bool play);
    vel::MapPtr& neighbourMap(const std::string& room);

    const MediaPlan& plan_;
    int phraseCounter_ = 0;
    vel::ListenerId touchListener_ = 0;
    std::vector<std::pair<std::string, std::weak_ptr<vel::Polygon>>> hits_;
    std::vector<std::pair<std::string, vel::MapPtr>> neighbourMaps_;
    std::shared_ptr<vel::Container> document_;
    std::shared_ptr<vel::Image> documentPage_;
    vel::TaskId docFade_ = 0;  // the document's fade-in while it runs
    bool backStays_ = false;
    std::vector<std::string> bookPages_;
    BookForm bookForm_;
    int bookPage_ = 0;
    bool bookIsOpen_ = false;
    std::shared_ptr<vel::Polygon> hit_openBookNext, hit_openBookBack, hit_OpenBook;
    std::string letterPage_, letterKey_;
    bool letterIsOpen_ = false;
    std::shared_ptr<vel::Polygon> hit_openLetter;
    vel::TaskId backFade_ = 0;
    bool fadingOut_ = false;  // a document's fade-out is taking the back button away with it
};

}  // namespace vellorin
