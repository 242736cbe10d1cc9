/*
 * Holds the tables and save readings on which the chambers agree: which colours the prism lights,
 * which skull belongs in which niche, which picture each spiral section must show. Missing or
 * unusable saved values end up as unlit, empty or index 0. The tables are built inside functions
 * on first call, because a room's plan can need them while the program's static objects are still
 * being set up.
 */
#include "screens/ingamescreens/chambers/ChambersShared.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

// --- the prism

const std::array<CrystalSocket, 3>& crystalSockets() {
    static const std::array<CrystalSocket, 3> s{{
        {Colour::Red, "Red", "item_CrystalRed", "inven_crystalRed_sm", {false, true, true, true, false}},
        {Colour::Green, "Green", "item_CrystalGreen", "inven_crystalGreen_sm", {true, true, false, false, false}},
        {Colour::Blue, "Blue", "item_CrystalBlue", "inven_crystalBlue_sm", {false, false, false, true, true}},
    }};
    return s;
}

// The enum value is the row number, so the rows of crystalSockets() must stay in the order of
// Colour.
const CrystalSocket& socketOf(Colour c) { return crystalSockets()[static_cast<std::size_t>(c)]; }

bool litAt(Colour c, int mirrorPos) {
    return mirrorPos >= 0 && mirrorPos < kMirrorPositions && socketOf(c).litAt[static_cast<std::size_t>(mirrorPos)];
}

std::optional<int> storedIndex(const vel::Value& stored, int last) {
    double d = 0;
    if (stored.isNumber()) {
        d = stored.asNumber();
    } else if (stored.isString()) {
        const std::string& s = stored.asString();
        const auto first = s.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) return std::nullopt;
        const auto last = s.find_last_not_of(" \t\r\n");
        // The whole trimmed text must be a number: " 2.6 " gives 2.6, while "3x" stops short of
        // the end and gives none.
        const auto [end, ec] = std::from_chars(s.data() + first, s.data() + last + 1, d);
        if (ec != std::errc{} || end != s.data() + last + 1) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(d)) return std::nullopt;
    // Clamping comes before rounding, so a huge value cannot overflow the int. With a last of 4,
    // 2.6 gives 3, 9 gives 4 and -1 gives 0.
    return static_cast<int>(std::lround(std::clamp(d, 0.0, static_cast<double>(last))));
}

bool ChamberLight::lit(Colour c) const {
    const std::size_t i = static_cast<std::size_t>(c);
    // Full light stands in for the beam, not for the crystal: with white seated and the mirror at
    // 2, green's table entry is false, yet a seated green crystal counts as lit and a missing one
    // does not.
    return recorded && seated[i] && mirrorPos && (litAt(c, *mirrorPos) || fullLight());
}

bool ChamberLight::hubShows(Colour c) const {
    const std::size_t i = static_cast<std::size_t>(c);
    return fullLight() || (recorded && seated[i] && mirrorPos && litAt(c, *mirrorPos));
}

ChamberLight ChamberLight::read(const Save& save) {
    ChamberLight l;
    const vel::MapPtr r = save.record("ChamberPrism");
    if (!r) return l;
    l.recorded = true;
    for (const auto& s : crystalSockets())
        l.seated[static_cast<std::size_t>(s.colour)] = save.recordIs("ChamberPrism", s.key, "Attached");
    l.white = save.recordIs("ChamberPrism", kWhiteKey, "Attached");
    l.mirrorPos = mirrorPosition(save.game("ChamberPrism").get("MirrorPos"));
    return l;
}

// --- the skull wall

const std::array<Skull, 3>& skulls() {
    static const std::array<Skull, 3> s{{
        {"alien", "item_Alien", "inven_alien_sm", "the largest circle", 90},
        {"human", "item_Human", "inven_human_sm", "a middle-sized circle", 62},
        {"hominid", "item_Hominid", "inven_hominid_sm", "the smallest circle", 38},
    }};
    return s;
}

const Skull* skullByWord(const std::string& word) {
    for (const auto& s : skulls())
        if (word == s.word) return &s;
    return nullptr;
}

const Skull* skullByItem(const std::string& item) {
    for (const auto& s : skulls())
        if (item == s.item) return &s;
    return nullptr;
}

ClueTable<std::array<SkullNiche, 3>>& skullNicheOrderTable() {
    // Handed out as a changeable table so that a ClueOverride can swap the order;
    // skullNicheOrder() reads through it on each call.
    static ClueTable<std::array<SkullNiche, 3>> n{{{
        {"Pos01", "lower left", "alien"},
        {"Pos02", "top", "human"},
        {"Pos03", "lower right", "hominid"},
    }}};
    return n;
}

SkullWallView SkullWallView::read(const Save& save) {
    SkullWallView v;
    const vel::Value r = save.game("ChamberRedSkulls");
    for (std::size_t i = 0; i < v.niches.size(); ++i) {
        const vel::Value w = r.get(skullNicheOrder()[i].key);
        // A word that names no skull leaves the niche empty, so a non-empty entry can be looked up
        // again with skullByWord().
        if (w.isString() && skullByWord(w.asString())) v.niches[i] = w.asString();
    }
    v.solved = save.recordIs("ChamberRedSkulls", "Solved", "Yes");
    v.slimed = save.recordIs("ChamberRedSkulls", "Slimed", "Yes");
    return v;
}

// --- the spiral

const std::array<int, kSpiralSections>& spiralTarget() {
    static const std::array<int, kSpiralSections> t = [] {
        std::array<int, kSpiralSections> out{};
        // spiralIndexColour(i) reads colour i - 1, so with six different colours section 0 gets
        // index 1 and section 5 gets index 6.
        for (int s = 0; s < kSpiralSections; ++s)
            for (int i = 1; i < kSpiralIndices; ++i)
                if (spiralIndexColour(i) == spiralColours()[static_cast<std::size_t>(s)]) out[s] = i;
        return out;
    }();
    return t;
}

int spiralIndex(const Save& save, int s) {
    return storedIndex(save.game("ChamberBlueNautilus").get("pos" + std::to_string(s)), kSpiralIndices - 1).value_or(0);
}

std::string spiralIndexColour(int i) {
    if (i <= 0 || i >= kSpiralIndices) return "unlit";
    return spiralColours()[static_cast<std::size_t>(i - 1)];
}

// --- outlines

std::vector<vel::Point> box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// --- look lines

const char* LookCounter::next(std::span<const char* const> lines) {
    // The pick wraps at the list's length and the counter at n_, so lists of different lengths can
    // share one counter. Both are divisors: the list must not be empty, nor n_ zero.
    const char* line = lines[static_cast<std::size_t>(i_) % lines.size()];
    i_ = (i_ + 1) % n_;
    return line;
}

}  // namespace vellorin
