#pragma once
// The whole game on the headless platform: a virtual clock, taps on stage points, and views of the
// display tree, the stores and the sounds asked for. Tests and vellorin-script drive the game here.
#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Geometry.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/store/StoreFiles.hpp"
#include "engine/store/Value.hpp"

namespace vellorin {
class Main;
class Game;
class Scene;
class Room;
class Inventory;
class Hint;
}  // namespace vellorin

namespace vel {
class Engine;
class DisplayObject;
}  // namespace vel

namespace vellorin::testkit {

struct Options {
    std::filesystem::path dataDir;   // where the three stores live
    std::filesystem::path mediaDir;  // the install folder's media
    vel::Size screen{800, 512};      // the pretended device screen
    std::shared_ptr<vel::StoreFiles> storeFiles = {};  // the stores' file operations (the system's when none)
};

// The first object at or below `o`, depth first, named `name` (nullptr when none).
vel::DisplayObject* findIn(vel::DisplayObject* o, const std::string& name);

// The media folder: $VELLORIN_MEDIA, else the tree the build generated.
std::filesystem::path defaultMedia();

// The saved inventory entries of `items`, in slots 0, 1, ...; nullopt names the first item that is
// not in the catalogue through `unknown`.
std::optional<vel::Value> savedInventory(const std::vector<std::string>& items, std::string* unknown = nullptr);

// While it lives, the rooms the room manager was asked for and does not have in this build: a way
// out to a room of an area the program does not link is the shell's "not in the build" rule (one
// line names the room, and the room on screen stays), so a test checks it as a request. Lines are
// captured, not printed, while it lives.
class RoomRequests {
public:
    // The rooms asked for, in order.
    std::vector<std::string> missing() const;
    // The last of them ("" when none).
    std::string last() const;
    const vel::LogCapture& log() const { return log_; }

private:
    vel::LogCapture log_;
};

class HeadlessGame {
public:
    explicit HeadlessGame(Options opts);
    ~HeadlessGame();

    // Starts the program as on a device; a second launch after quit() starts it again.
    void launch();
    // The same, adjusting the engine before the root object is made.
    void launchWith(const std::function<void(vel::Engine&)>& configure);
    // Ends the program abruptly: the stores keep what was flushed.
    void quit();
    bool running() const { return main_ != nullptr; }
    // Before launch (or after quit): writes `key` = `v` into the saved game as a declared game.
    bool seed(const std::string& key, vel::Value v);

    void frame();                 // one frame of 1/60 s
    // The frames run since this object was made, across launches: the game time played.
    std::uint64_t framesRun() const { return framesRun_; }
    void wait(double seconds);    // frames of 1/60 s covering `seconds`
    // The touches begun since this object was made, across launches.
    std::uint64_t touchesBegun() const { return touches_; }
    void tap(vel::Point p);       // a touch begins and ends at p, then one frame
    void touchBegin(vel::Point p, int id = 1);
    void touchMove(vel::Point p, int id = 1);
    void touchEnd(vel::Point p, int id = 1);
    void drag(vel::Point from, vel::Point to, int steps = 10);
    void deactivate();
    void activate();

    Game& game();
    vel::Engine& engine();
    vel::HeadlessPlatform& platform() { return *platform_; }
    const Options& options() const { return opts_; }

    bool screenshot(const std::filesystem::path& file);
    nlohmann::json tree() const;
    nlohmann::json store(const std::string& which = "game") const;
    nlohmann::json record(const std::string& name) const;
    nlohmann::json sounds() const;

    // The scene on screen (a room, or a scene of the opening), when play runs.
    Scene* scene() const;
    Room* room() const;
    // The live hotspots of the room on screen, by name, with their outlines in stage points.
    nlohmann::json hotspots() const;
    // A stage point inside the live hotspot `name` where a touch reaches the room (not a heads-up layer
    // over it, nor the back arrow), preferring one no other live hotspot contains; none when the
    // hotspot is not live or lies wholly under those.
    std::optional<vel::Point> hotspotPoint(const std::string& name) const;
    bool hotspotLive(const std::string& name) const;
    // A touch at `p` reaches the room on screen, not a layer above it or its back arrow.
    bool reachesRoom(vel::Point p) const;
    // The centre of the room's back button, when it shows.
    std::optional<vel::Point> backButtonPoint() const;
    nlohmann::json readout() const;
    // The inventory during play (nullptr before the heads-up layers exist).
    Inventory* inventory() const;
    nlohmann::json inventoryEntries() const;
    nlohmann::json armed() const;
    // Taps item `name` in the bar as a player would: opens the bar and turns pages as needed.
    // False when it could not be, with `why` (when given) set to the reason (not held, no place in
    // the bar, a touch there reaches something over the bar, ...) as words that follow the item's name.
    bool tapItem(const std::string& name, std::string* why = nullptr);

    // The hint layer on the stage during play, when the hints switch was on as play began (else nullptr).
    Hint* hintLayer() const;
    // A stage point on the hint button where a touch reaches it (none when it is not shown, or the
    // panel or another layer lies over it).
    std::optional<vel::Point> hintButtonPoint() const;
    // A stage point on the open panel's backdrop, off its title, where a touch closes the panel.
    std::optional<vel::Point> hintPanelClosePoint() const;
    // The centre of the panel's title, when the panel is open there.
    std::optional<vel::Point> hintTitlePoint() const;

    // The first object in the tree, depth first, named `name` (nullptr when none).
    vel::DisplayObject* find(const std::string& name) const;

private:
    std::string tapItemOrWhy(const std::string& name);

    Options opts_;
    std::unique_ptr<vel::HeadlessPlatform> platform_;
    std::unique_ptr<Main> main_;
    std::uint64_t framesRun_ = 0, touches_ = 0;
};

}  // namespace vellorin::testkit
