#include "Save.hpp"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/core/Log.hpp"
#include "engine/store/FlushBatch.hpp"

// Each write sets its value and saves its store through saveSoon: at once outside the frame loop,
// and within a frame once per store as the frame ends, so the writes of one action (a pick-up's
// record and its bag) reach the device in one save, never split by a crash between two. Clearing
// the game waits for the saves of it still on their way, so none brings the file back.
namespace vellorin {

using vel::Value;

namespace {
// What the stored declaration is, for the line that says why a store was set aside.
std::string describe(const Value& v) {
    switch (v.type()) {
        case Value::Type::Null: return "absent";
        case Value::Type::Bool: return v.asBool() ? "true" : "false";
        case Value::Type::Number: return "the number " + vel::quote(vel::toJson(v).dump());
        case Value::Type::String: return "the text " + vel::quote(v.asString());
        case Value::Type::List: return "a list";
        case Value::Type::Map: return "a map";
    }
    return "odd";
}
}  // namespace

Save::Save(const std::filesystem::path& dataDir)
    : SavedGameObj(dataDir, kGameStore), SavedSoundObj(dataDir, kSoundStore), SavedHintObj(dataDir, kHintStore) {
    // Only a declared game survives a launch: a game abandoned during the opening is wiped. The
    // opening writes nothing but the declaration, so a store holding anything more is a game whose
    // declaration was damaged: it is moved aside whole before the wipe, never destroyed.
    if (const Value declared = game("DeclareSave"); !vel::strictEquals(declared, Value(true))) {
        const auto& d = *SavedGameObj.data();
        if (d.size() > (d.count("DeclareSave") ? 1u : 0u))
            SavedGameObj.moveAside("undeclared", "holds " + std::to_string(d.size()) +
                                                     " keys but DeclareSave is " + describe(declared));
        SavedGameObj.clear();
        (*SavedGameObj.data())["DeclareSave"] = Value(false);
        SavedGameObj.flush();
    }
}

bool Save::declared() const { return vel::strictEquals(game("DeclareSave"), Value(true)); }
bool Save::hintsEnabled() const { return vel::strictEquals(hint("Enabled"), Value(true)); }

void Save::saveGame() {
    if (gameHeld_) gameWrittenWhileHeld_ = true;
    else vel::saveSoon(SavedGameObj);
}

void Save::holdGameSaves() {
    gameHeld_ = true;
    // Nor may a retry of an earlier failed save write the arrival part way.
    SavedGameObj.holdRetries(true);
}

void Save::releaseGameSaves() {
    if (!gameHeld_) return;
    gameHeld_ = false;
    SavedGameObj.holdRetries(false);
    if (std::exchange(gameWrittenWhileHeld_, false)) vel::saveSoon(SavedGameObj);
}

void Save::DeclareSavedGame() {
    (*SavedGameObj.data())["DeclareSave"] = Value(true);
    saveGame();
}

void Save::SaveCurrentRoom(const std::string& classval, const std::string& val) {
    auto& d = *SavedGameObj.data();
    d["CurrentRoomClass"] = Value(classval);
    d["CurrentRoomName"] = Value(val);
    saveGame();
}

void Save::SaveRoomData(const std::string& roomName, const vel::MapPtr& saveArray) {
    (*SavedGameObj.data())[roomName] = Value(saveArray);
    saveGame();
}

void Save::SaveInventoryData(const vel::ListPtr& entries) {
    (*SavedGameObj.data())["Inventory"] = Value(entries);
    saveGame();
}

void Save::SaveMusicVol(double v) {
    (*SavedSoundObj.data())["MusicVol"] = Value(v);
    vel::saveSoon(SavedSoundObj);
}
void Save::SaveSoundFXVol(double v) {
    (*SavedSoundObj.data())["SoundFXVol"] = Value(v);
    vel::saveSoon(SavedSoundObj);
}
void Save::SaveAmbientVol(double v) {
    (*SavedSoundObj.data())["AmbientVol"] = Value(v);
    vel::saveSoon(SavedSoundObj);
}
void Save::SaveHintsToggle(bool v) {
    (*SavedHintObj.data())["Enabled"] = Value(v);
    vel::saveSoon(SavedHintObj);
}

void Save::ClearSavedGame() {
    gameWrittenWhileHeld_ = false;  // nothing written before the clear is to be saved
    SavedGameObj.clear();
}

}  // namespace vellorin
