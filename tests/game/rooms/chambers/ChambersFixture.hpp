#pragma once
// Play in the crystal chambers: the prism's record seeded for the light wanted, and taps on hotspots
// that overlap by design, at a point where the hotspot comes first in the order the room tests them
// (the order its plan lists them in).
#include <optional>

#include "../RoomFixture.hpp"
#include "screens/ingamescreens/chambers/ChambersShared.hpp"

namespace vellorin::testing {

using Record = std::vector<std::pair<const char*, vel::Value>>;

class ChamberPlay : public RoomPlay {
protected:
    // Seeds the prism's record: these crystals seated and the mirror at `pos` (none: no position stored).
    void seedPrism(std::initializer_list<const char*> seatedKeys, std::optional<int> pos, bool mirror = true) {
        Record r;
        for (const char* k : seatedKeys) r.emplace_back(k, "Attached");
        if (mirror) r.emplace_back("Mirror", "Attached");
        if (pos) r.emplace_back("MirrorPos", *pos);
        seedRecord("ChamberPrism", r);
    }
    // The one colour lit by its own crystal at its first lit position (the others dark).
    void seedLit(Colour c) {
        const CrystalSocket& s = socketOf(c);
        int pos = 0;
        while (!s.litAt[pos]) ++pos;
        seedPrism({s.key}, pos);
    }
    // Full light with every crystal seated.
    void seedFullLight() { seedPrism({"Red", "Green", "Blue", "White"}, kFullLightPosition); }

    // Enters `from` and walks into the next room by its back arrow (no hotspot) or by `hotspot`, stopping
    // at the frame that builds it (its background `bgKey`): for what the next room times from its build.
    void walkInto(const std::string& from, const std::string& bgKey, const std::string& hotspot = {}) {
        enter(from);
        if (hotspot.empty()) tapBack();
        else tapFirst(hotspot);
        untilBuilt(bgKey);
    }

    // A point of the live hotspot `name` that no hotspot tested before it takes, reaching the room.
    vel::Point first(const std::string& name);
    void tapFirst(const std::string& name) { game->tap(first(name)); }
    // The line a tap on `name` gives, the bar hushed after it.
    std::string lineOf(const std::string& name) {
        tapFirst(name);
        const std::string l = line();
        hushLine();
        return l;
    }
    // Whether the picture `key` is in the room and shown (visible, any alpha above 0).
    bool showsKey(const std::string& key);
    bool recorded(const std::string& room, const std::string& key, const vel::Value& v) {
        auto r = recordOf(room);
        return r && r->count(key) && vel::looseEquals(r->at(key), v);
    }
};

}  // namespace vellorin::testing
