#include "Save.hpp"

namespace vellorin {

using vel::Value;

Save::Save(const std::filesystem::path& dataDir)
    : SavedGameObj(dataDir, kGameStore), SavedSoundObj(dataDir, kSoundStore), SavedHintObj(dataDir, kHintStore) {
    // Only a declared game survives a launch: a game abandoned during the opening is wiped.
    if (!vel::strictEquals(game("DeclareSave"), Value(true))) {
        SavedGameObj.clear();
        (*SavedGameObj.data())["DeclareSave"] = Value(false);
        SavedGameObj.flush();
    }
}

bool Save::declared() const { return vel::strictEquals(game("DeclareSave"), Value(true)); }
bool Save::hintsEnabled() const { return vel::strictEquals(hint("Enabled"), Value(true)); }

void Save::DeclareSavedGame() {
    (*SavedGameObj.data())["DeclareSave"] = Value(true);
    SavedGameObj.flush();
}

void Save::SaveCurrentRoom(const std::string& classval, const std::string& val) {
    auto& d = *SavedGameObj.data();
    d["CurrentRoomClass"] = Value(classval);
    d["CurrentRoomName"] = Value(val);
    SavedGameObj.flush();
}

void Save::SaveRoomData(const std::string& roomName, const vel::MapPtr& saveArray) {
    (*SavedGameObj.data())[roomName] = Value(saveArray);
    SavedGameObj.flush();
}

void Save::SaveInventoryData(const vel::ListPtr& entries) {
    (*SavedGameObj.data())["Inventory"] = Value(entries);
    SavedGameObj.flush();
}

void Save::SaveMusicVol(double v) {
    (*SavedSoundObj.data())["MusicVol"] = Value(v);
    SavedSoundObj.flush();
}
void Save::SaveSoundFXVol(double v) {
    (*SavedSoundObj.data())["SoundFXVol"] = Value(v);
    SavedSoundObj.flush();
}
void Save::SaveAmbientVol(double v) {
    (*SavedSoundObj.data())["AmbientVol"] = Value(v);
    SavedSoundObj.flush();
}
void Save::SaveHintsToggle(bool v) {
    (*SavedHintObj.data())["Enabled"] = Value(v);
    SavedHintObj.flush();
}

void Save::ClearSavedGame() { SavedGameObj.clear(); }

}  // namespace vellorin
