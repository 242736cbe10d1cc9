#pragma once
// Play in the jungle's rooms, whose outlines often lie one inside another: points where the room's
// order of tests decides, a quiet arming, and the line a tap gave.
#include <string>
#include <string_view>

#include "../RoomFixture.hpp"

namespace vellorin::testing {

class JunglePlay : public RoomPlay {
protected:
    // Arms `item` and puts away what that opened, with the narration bar quiet.
    void armQuietly(std::string_view item) {
        arm(item);
        closeCloseUp();
        hushLine();
    }
    // The line the narration bar shows, the bar then hushed for the next tap.
    std::string said() {
        const std::string l = line();
        hushLine();
        return l;
    }
    // A tap inside the live hotspot `name`, which may lie inside another one tested after it.
    void tapInside(const std::string& name) {
        const auto p = game->hotspotPoint(name);
        ASSERT_TRUE(p) << name;
        game->tap(*p);
    }
    // A point of the live hotspot `a` that also lies inside `b`, or outside it.
    vel::Point inBoth(const std::string& a, const std::string& b) { return pointOf(a, b, true); }
    vel::Point inFirstOnly(const std::string& a, const std::string& b) { return pointOf(a, b, false); }

private:
    vel::Point pointOf(const std::string& a, const std::string& b, bool inside) {
        const vel::Polygon *pa = nullptr, *pb = nullptr;
        for (const auto& h : liveOutlines()) {
            if (h.name == a) pa = h.shape;
            if (h.name == b) pb = h.shape;
        }
        if (!pa || !pb) {
            ADD_FAILURE() << a << " or " << b << " is not live";
            return {};
        }
        const vel::Rect r = pa->boundsIn(nullptr);
        constexpr int n = 40;
        for (int j = 1; j < n; ++j)
            for (int i = 1; i < n; ++i) {
                const vel::Point p{r.x + r.w * static_cast<float>(i) / n, r.y + r.h * static_cast<float>(j) / n};
                if (pa->containsGlobal(p) && pb->containsGlobal(p) == inside && reachesRoom(p)) return p;
            }
        ADD_FAILURE() << "no point of " << a << (inside ? " inside " : " outside ") << b;
        return {};
    }
};

}  // namespace vellorin::testing
