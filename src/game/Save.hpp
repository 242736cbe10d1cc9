#pragma once
// The saved game, the sound volumes and the hints switch: three named stores. What a frame writes
// (one touch, one timed step, one load completion) goes out in one save per store as the frame
// ends, written by the stores' writer thread while play goes on; the game waits for the device when
// it goes to the background, leaves play for the menu, clears the game or quits. A kill at any
// moment leaves a whole action or none of it.
#include <filesystem>
#include <string>

#include "engine/store/LocalStore.hpp"
#include "engine/store/Value.hpp"

namespace vellorin {

class Save {
public:
    static constexpr const char* kGameStore = "Vellorin_Save";
    static constexpr const char* kSoundStore = "Vellorin_Sounds_Save";
    static constexpr const char* kHintStore = "Vellorin_Hint_Save";

    // Opens the three stores; a game that was never declared is wiped (see the constructor body).
    explicit Save(const std::filesystem::path& dataDir);

    vel::LocalStore SavedGameObj;
    vel::LocalStore SavedSoundObj;
    vel::LocalStore SavedHintObj;

    void DeclareSavedGame();
    void SaveCurrentRoom(const std::string& classval, const std::string& val);
    // The stored value under `roomName` becomes `saveArray` itself (not a copy).
    void SaveRoomData(const std::string& roomName, const vel::MapPtr& saveArray);
    void SaveInventoryData(const vel::ListPtr& entries);
    void SaveMusicVol(double v);
    void SaveSoundFXVol(double v);
    void SaveAmbientVol(double v);
    void SaveHintsToggle(bool v);
    void ClearSavedGame();

    // While a room comes in beneath a transition, the game store's saves wait: what its arrival
    // writes and its being the current room then reach the device together, in one save, when it
    // takes the screen (the room manager holds and releases). The values are live at once; only
    // the save waits, so a kill meanwhile leaves the game as it was before the room came in.
    void holdGameSaves();
    // Ends the hold; the store is saved then if anything was written during it.
    void releaseGameSaves();
    bool gameSavesHeld() const { return gameHeld_; }

    // Readers. An absent key reads as null.
    vel::Value game(const std::string& key) const { return vel::Value(SavedGameObj.data()).get(key); }
    vel::Value sound(const std::string& key) const { return vel::Value(SavedSoundObj.data()).get(key); }
    vel::Value hint(const std::string& key) const { return vel::Value(SavedHintObj.data()).get(key); }
    // A room record: the stored map itself, or nullptr when there is none.
    vel::MapPtr record(const std::string& roomName) const { return game(roomName).map(); }
    // The record of `roomName` holds `word` under `key` (compared loosely; an absent record or key does not).
    bool recordIs(const std::string& roomName, const std::string& key, const vel::Value& word) const {
        return vel::looseEquals(game(roomName).get(key), word);
    }
    bool declared() const;
    bool hintsEnabled() const;

private:
    void saveGame();
    bool gameHeld_ = false;
    bool gameWrittenWhileHeld_ = false;
};

}  // namespace vellorin
