// A store file as a player may copy, edit or share it, opened as the game opens its three stores
// (the first byte picks the saved game, the volumes or the hints switch). A file that reads as a
// JSON object is the store's map, every value kept, and what the game writes of it reads back the
// same; any other file is moved aside whole, in one line naming the store, and the store starts
// empty. The saved game, when readable but not declared, is moved aside as well when it holds more
// than its declaration. A second launch finds nothing more to move aside.
#include "FuzzSupport.hpp"
#include "Save.hpp"
#include "engine/store/FlushBatch.hpp"
#include "engine/store/LocalStore.hpp"
#include "engine/store/Value.hpp"

using namespace vellorin::fuzz;
using vellorin::Save;


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Split in({data, size});
    const int which = in.byte() % 3;
    const std::string name = which == 0 ? Save::kGameStore : which == 1 ? Save::kSoundStore : Save::kHintStore;
    const std::string file = text(in.rest());
    const auto folder = freshFolder("store");
    writeFile(folder / (name + ".json"), in.rest());

    const std::optional<vel::Value> held = mapOf(file);
    // The saved game is kept only when declared; an undeclared one holding more is moved aside.
    const bool declared = held && vel::strictEquals(held->get("DeclareSave"), vel::Value(true));
    const bool undeclaredGame = which == 0 && held && !declared && held->size() > (held->has("DeclareSave") ? 1u : 0u);
    const bool kept = held && (which != 0 || declared);

    static const auto files = std::make_shared<UnsyncedFiles>();
    const vel::ScopedStoreFiles unsynced(files);
    vel::LogCapture log;
    std::string wrote;
    {
        Save save(folder);
        vel::LocalStore& store = which == 0 ? save.SavedGameObj : which == 1 ? save.SavedSoundObj : save.SavedHintObj;
        if (kept) check(textOf(vel::Value(store.data())) == textOf(*held), "the store does not hold what its file holds", &log);
        else check(store.data()->size() <= 1, "a store that was set aside still holds values", &log);
        // The readers of each store, as the game reads them.
        (void)save.declared();
        (void)save.hintsEnabled();
        (void)save.game("CurrentRoomClass").asString();
        (void)save.record("Raft");
        (void)save.sound("MusicVol").asNumber();
        // One write to the store, then every save on its way lands.
        if (which == 0) {
            save.DeclareSavedGame();
            save.SaveCurrentRoom("Raft", "Raft");
        }
        else if (which == 1) save.SaveMusicVol(0.5);
        else save.SaveHintsToggle(true);
        check(store.flush(), "the store could not be saved", &log);
        wrote = textOf(vel::Value(store.data()));
    }
    checkLines(log);

    const auto aside = filesStarting(folder, name + ".json.");
    if (!held || undeclaredGame) {
        check(aside.size() == 1, "a store it cannot keep was not moved aside exactly once", &log);
        check(readFile(aside[0]) == file, "the file moved aside is not the file as it was", &log);
        check(log.count(name) >= 1 && log.count("moved it to") == 1, "the move aside was not told in one line", &log);
    } else {
        check(aside.empty(), "a store it could keep was moved aside", &log);
    }

    // What the game wrote reads back as it was, and a second launch moves nothing aside.
    log.clear();
    {
        Save again(folder);
        const vel::LocalStore& store = which == 0 ? again.SavedGameObj : which == 1 ? again.SavedSoundObj : again.SavedHintObj;
        check(textOf(vel::Value(store.data())) == wrote, "what the store saved does not read back the same", &log);
    }
    check(filesStarting(folder, name + ".json.").size() == aside.size(), "a store the game wrote was moved aside", &log);
    return 0;
}
