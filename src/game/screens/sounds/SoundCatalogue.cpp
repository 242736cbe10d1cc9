/*
 * Expands the players' macro tables into one flat list of id, path and kind, with the path builder
 * the effects player also loads through.
 */
#include "screens/sounds/SoundCatalogue.hpp"

#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

// The folder brings its own slash: "Gong/" and "gong_v001a001" give
// "./media/audio/SoundFX/Gong/gong_v001a001.mp3".
std::string effectPath(std::string_view folder, std::string_view file) {
    return "./media/audio/SoundFX/" + std::string(folder) + std::string(file) + ".mp3";
}
// Music table entries already end in ".mp3", so none is added.
std::string musicPath(std::string_view file) { return "./media/audio/music/" + std::string(file); }
std::string ambiencePath(std::string_view id) { return "./media/audio/music/" + std::string(id) + ".mp3"; }

const std::vector<SoundFile>& soundCatalogue() {
    // Built once, on the first call; effects come first, then music, then ambience.
    static const std::vector<SoundFile> all = [] {
        std::vector<SoundFile> v;
#define VELLORIN_CAT_FX(id, folder, file) v.push_back({#id, effectPath(folder, file), SoundKind::Effect});
        VELLORIN_SOUND_FX(VELLORIN_CAT_FX, VELLORIN_CAT_FX)
#undef VELLORIN_CAT_FX
#define VELLORIN_CAT_MUSIC(id, file) v.push_back({#id, musicPath(file), SoundKind::Music});
        VELLORIN_MUSIC_TRACKS(VELLORIN_CAT_MUSIC, VELLORIN_CAT_MUSIC)
#undef VELLORIN_CAT_MUSIC
#define VELLORIN_CAT_BED(id) v.push_back({#id, ambiencePath(#id), SoundKind::Ambience});
        VELLORIN_AMBIENT_BEDS(VELLORIN_CAT_BED)
#undef VELLORIN_CAT_BED
        return v;
    }();
    return all;
}

}  // namespace vellorin
