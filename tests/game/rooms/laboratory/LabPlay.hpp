#pragma once
// Play in the laboratory: the roof's panels and dish, and the records of the bench's road seeded in
// one line each.
#include "../RoomFixture.hpp"

namespace vellorin::testing {

using Record = std::vector<std::pair<const char*, vel::Value>>;

class LabPlay : public RoomPlay {
protected:
    void seedRoof(bool panels, bool dish = false) {
        Record r;
        if (panels) r.emplace_back("SolarPanels", "Attached");
        if (dish) r.emplace_back("SatDish", "Attached");
        seedRecord("RavineRoof", r);
    }
    // Waits until the room on screen is `room` and its painting `key` is laid.
    void arriveIn(const std::string& room, const std::string& key) {
        ASSERT_EQ(sceneName(), room);
        untilBuilt(key);
    }
    double cricketsVolume() {
        for (const auto& s : game->sounds())
            if (s["player"] == "ambient" && s["id"] == "Crickets_01") return s["volume"].get<double>();
        return -1;
    }
};

}  // namespace vellorin::testing
