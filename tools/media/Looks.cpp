// The placeholder art's colours: a thing's hue from its name, the colour its words name, and the
// plates of the words.
#include <cctype>
#include <cstdint>

#include "SceneLayout.hpp"
#include "mediagen/Rng.hpp"

namespace vellorin::media::layout {

// A thing's hue: the colour its name says ("hit_solder_blue", "redStone"), else one of its own.
float hueOf(std::string_view key) {
    static const std::pair<const char*, float> kNamed[] = {
        {"red", 0},     {"orange", 28}, {"yellow", 55}, {"gold", 48},    {"green", 120}, {"cyan", 185},
        {"blue", 220},  {"purple", 280}, {"violet", 275}, {"pink", 325}, {"magenta", 305},
    };
    std::string word;
    auto named = [&]() -> std::optional<float> {
        for (const auto& [w, hue] : kNamed)
            if (word == w) return hue;
        return std::nullopt;
    };
    for (std::size_t i = 0; i <= key.size(); ++i) {
        const char c = i < key.size() ? key[i] : '_';
        const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        if (!std::isalpha(static_cast<unsigned char>(c)) || (upper && !word.empty())) {
            if (const auto h = named()) return *h;
            word.clear();
        }
        if (std::isalpha(static_cast<unsigned char>(c))) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return static_cast<float>(mg::hashSeed(key) % 360);
}
mg::Color hueColor(std::string_view key, float s, float v) { return mg::Color::hsv(hueOf(key), s, v); }

// The first colour the words name ("section 2, violet"), so that a prop too small for its words
// still shows what matters in a puzzle of colours.
std::optional<mg::Color> namedColour(std::string_view words) {
    static const std::pair<const char*, std::uint32_t> named[] = {
        {"red", 0xE02020},    {"green", 0x20B040}, {"blue", 0x2060E0},    {"yellow", 0xF0D000}, {"violet", 0x8F3FFF},
        {"purple", 0x8030C0}, {"magenta", 0xE020C8}, {"cyan", 0x10D0E0}, {"white", 0xF4F4F4},  {"black", 0x202020},
        {"orange", 0xF08020}, {"pink", 0xF080B0},  {"brown", 0x8B5A2B},   {"grey", 0x909090},   {"gray", 0x909090},
        {"gold", 0xD4AF37},   {"golden", 0xD4AF37}, {"silver", 0xC0C0C0}};
    const std::string t = lower(std::string(words));
    for (std::size_t i = 0; i < t.size();) {
        while (i < t.size() && !std::isalpha(static_cast<unsigned char>(t[i]))) ++i;
        std::size_t j = i;
        while (j < t.size() && std::isalpha(static_cast<unsigned char>(t[j]))) ++j;
        const std::string_view word(t.data() + i, j - i);
        for (const auto& [name, rgb] : named)
            if (word == name) return mg::Color::rgb(rgb);
        i = j;
    }
    return std::nullopt;
}

bool looksRound(std::string_view key) { return has(key, {"disc", "ring", "wheel", "dial", "gear", "knob", "coin", "eye"}); }

// A plate of `plate`, its words in `ink`, framed by `edge`.
mg::LabelLook lookOf(std::uint32_t plate, std::uint32_t ink, std::uint32_t edge) {
    mg::LabelLook l;
    l.plate = mg::Color::rgb(plate);
    l.ink = mg::Color::rgb(ink);
    l.edge = mg::Color::rgb(edge);
    return l;
}
// The back button's words: the plate of the back arrow's own colour.
mg::LabelLook backLook() { return lookOf(0xE8F0FA, 0x102030, 0x3060A0); }
mg::LabelLook titleLook() { return lookOf(0x1C1C22, 0xFFFFFF, 0x6A6A78); }
// A scene's other names, beneath its title: its plate, quieter.
mg::LabelLook namesLook() { return lookOf(0x2A2A33, 0xE6E6EE, 0x55555F); }
mg::LabelLook clueLook() { return lookOf(0xFFF8DC, 0x1A1A1A, 0x9A8A60); }
mg::LabelLook paperLook() { return lookOf(0xF4EBD0, 0x222222, 0xF4EBD0); }

}  // namespace vellorin::media::layout
