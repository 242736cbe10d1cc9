// A thing that changes as the room plays keeps words true in each state: the words of its first
// state stand wholly under the picture the room lays over it in the next (the dark screen corner
// under the lit one, the hull panel under the gap it leaves, the empty hole under the sensor), so
// that the picture hides them while it shows, and that picture's own words name where a tap on it
// then leads, by that room's title.
#include <gtest/gtest.h>

#include <cctype>

#include <nlohmann/json.hpp>

#include "screens/MediaPlan.hpp"
#include "support/LabelMap.hpp"

namespace vellorin {
namespace {

struct LaterPicture {
    std::string room, hotspot, picture;
    std::string leadsTo;  // where a tap on the thing leads while the picture shows
};

void PrintTo(const LaterPicture& c, std::ostream* os) { *os << c.room << " / " << c.picture; }

class StateWords : public ::testing::TestWithParam<LaterPicture> {};

TEST_P(StateWords, TheFirstStatesWordsLieUnderThePictureOfTheNextWhichNamesTheWay) {
    const LaterPicture& c = GetParam();
    const MediaPlan* plan = PlanRegistry::find(c.room);
    ASSERT_NE(plan, nullptr);
    const PlanPicture* later = plan->picture(c.picture);
    const PlanHotspot* thing = plan->hotspot(c.hotspot);
    ASSERT_NE(later, nullptr);
    ASSERT_NE(thing, nullptr);
    const MediaPlan* to = PlanRegistry::find(c.leadsTo);
    ASSERT_NE(to, nullptr);
    const nlohmann::json map = testing::labelMapOf(c.room);
    ASSERT_FALSE(map.is_discarded()) << "no label map for " << c.room << " (build the media)";
    bool under = false, named = false;
    for (const auto& p : map["pictures"]) {
        const std::string key = p.value("key", "");
        for (const auto& l : p["labels"]) {
            const float x = l["rect"][0], y = l["rect"][1], w = l["rect"][2], h = l["rect"][3];
            if (key == plan->pictures.front().key && l.value("what", "") == "hotspot " + c.hotspot) {
                // On the backdrop, in stage points.
                EXPECT_TRUE(x >= later->pos.x && y >= later->pos.y && x + w <= later->pos.x + later->size.x &&
                            y + h <= later->pos.y + later->size.y)
                    << "\"" << l.value("text", "") << "\" at " << x << "," << y << " " << w << "x" << h
                    << " shows beside " << c.picture << ", which does not hide it";
                under = true;
            }
            if (key == c.picture && !l.value("what", "").starts_with("mark ")) {
                const std::string text = l.value("text", "");
                std::string lower = text, title = to->title;
                for (auto* s : {&lower, &title})
                    for (char& ch : *s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                if (title.starts_with("the ")) title = title.substr(4);
                EXPECT_NE(lower.find(title), std::string::npos) << c.picture << "'s words \"" << text
                                                                << "\" do not name " << to->title;
                named = true;
            }
        }
    }
    EXPECT_TRUE(under) << c.hotspot << " has no words on the backdrop";
    EXPECT_TRUE(named) << c.picture << " has no words of its own";
}

INSTANTIATE_TEST_SUITE_P(Rooms, StateWords,
                         ::testing::Values(LaterPicture{"LabDeskDetail", "hit_screen", "computer_screen_corner", "LabComputer"},
                                           LaterPicture{"FreighterWall", "hit_door", "wallOpen", "RavineCanyonRear"}));

}  // namespace
}  // namespace vellorin
