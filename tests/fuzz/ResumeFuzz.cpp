// A damaged saved game resumed: the input is the game store's file, the game is launched headless
// and play resumed in the room the store names (or, as the first bytes choose, in any room of the
// game), a second of frames, a few taps, a tap on one of the room's hotspots (a pick-up attempt)
// and on the first item held. The game either refuses the store (moved aside whole, in one line)
// or plays on with what it can use; it never crashes, hangs or loops, and what it saves reads back.
#include "FuzzSupport.hpp"
#include "Game.hpp"
#include "HeadlessGame.hpp"
#include "Save.hpp"
#include "screens/PreLoader.hpp"
#include "screens/Scene.hpp"
#include "screens/StartUpScreen.hpp"
#include "screens/ingamescreens/RoomView.hpp"
#include "screens/inventory/Inventory.hpp"

using namespace vellorin::fuzz;
using vellorin::Save;
using vellorin::testkit::HeadlessGame;

namespace {

// Every room of the game that play can resume in, in name order.
const std::vector<std::string>& rooms() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> out;
        vel::LogCapture quiet;
        HeadlessGame g({freshFolder("rooms"), vellorin::testkit::defaultMedia(), {800, 512}, nullptr});
        g.launch();
        for (const auto& name : vellorin::SceneRegistry::instance().names())
            if (vellorin::roomview::asRoom(vellorin::SceneRegistry::instance().create(name, *g.game().assets, g.game()).get()))
                out.push_back(name);
        return out;
    }();
    return all;
}

struct Dice {
    std::uint32_t s;
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    float upTo(float most) { return static_cast<float>(next() % 100000) / 100000.0f * most; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& all = rooms();
    Split in({data, size});
    const std::uint16_t where = in.u16();
    Dice dice{in.u16() * 2654435761u + 1};
    const std::string file = text(in.rest());
    const auto folder = freshFolder("resume");
    const std::string store = std::string(Save::kGameStore) + ".json";
    writeFile(folder / store, in.rest());

    const std::optional<vel::Value> held = mapOf(file);
    const bool declared = held && vel::strictEquals(held->get("DeclareSave"), vel::Value(true));
    const bool setAside = !held || (!declared && held->size() > (held->has("DeclareSave") ? 1u : 0u));

    vel::LogCapture log;
    {
        static const auto files = std::make_shared<UnsyncedFiles>();
        HeadlessGame game({folder, vellorin::testkit::defaultMedia(), {800, 512}, files});
        game.launch();
        vellorin::Game& g = game.game();
        // Play starts at once, as on a resume from the main menu.
        if (g.screenStartUp) g.removeChild(g.screenStartUp.get(), true);
        g.screenStartUp.reset();
        if (g.PreLoaderObj) g.removeChild(g.PreLoaderObj.get(), true);
        g.PreLoaderObj.reset();
        if (where % 2 && !all.empty())
            (*g.SavedGame.SavedGameObj.data())["CurrentRoomClass"] = vel::Value(all[(where / 2) % all.size()]);
        g.addGamePlay();
        game.wait(1.0);
        for (int i = 0; i < 3 && game.running(); ++i) {
            game.tap({dice.upTo(800), dice.upTo(512)});
            game.wait(0.25);
        }
        if (game.running()) {
            const nlohmann::json spots = game.hotspots();
            if (!spots.empty()) {
                const std::string name = spots[dice.next() % spots.size()]["name"].get<std::string>();
                if (const auto p = game.hotspotPoint(name)) game.tap(*p);
                game.wait(0.5);
            }
        }
        if (game.running() && game.inventory()) {
            const nlohmann::json held = game.inventoryEntries();
            if (held.is_array() && !held.empty()) game.tapItem(held[0][0].get<std::string>());
            game.wait(0.25);
        }
        game.quit();
    }
    checkLines(log);

    const auto aside = filesStarting(folder, store + ".");
    if (setAside) {
        check(aside.size() == 1, "a saved game it cannot keep was not moved aside exactly once", &log);
        check(readFile(aside[0]) == file, "the saved game moved aside is not the file as it was", &log);
        check(log.count("moved it to") == 1, "the move aside was not told in one line", &log);
    } else {
        check(aside.empty(), "a saved game it could keep was moved aside", &log);
    }
    check(!std::filesystem::exists(folder / store) || mapOf(readFile(folder / store)),
          "the saved game the game wrote does not read back", &log);
    return 0;
}
