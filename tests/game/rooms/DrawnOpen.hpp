#pragma once
// A check of a room's plan: an opened door or lid is drawn where it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/display/Polygon.hpp"
#include "screens/MediaPlan.hpp"

namespace vellorin::testing {

// A thing's opened form, which the room makes only once its shut picture goes, is drawn on each
// backdrop where that picture hides it: the mark stands on the opened form's outline and wholly under
// every picture of the shut thing.
inline void expectDrawnOpenUnder(const MediaPlan& plan, const std::string& backdrop, const std::string& words,
                          const PlanHotspot& open, const std::vector<std::string>& shut) {
    SCOPED_TRACE(backdrop + ": " + words);
    const PlanPicture* bg = plan.picture(backdrop);
    ASSERT_TRUE(bg);
    const auto mark = std::find_if(bg->marks.begin(), bg->marks.end(),
                                   [&](const PlanMark& m) { return m.text.find(words) != std::string::npos; });
    ASSERT_NE(mark, bg->marks.end());
    EXPECT_TRUE(vel::Polygon::contains(open.outline, mark->at));
    const float lines = static_cast<float>(std::count(mark->text.begin(), mark->text.end(), '\n') + 1);
    const float halfH = lines * mark->size * 0.6f + 4, halfW = 22;  // the plate, about
    for (const std::string& key : shut) {
        const PlanPicture* p = plan.picture(key);
        ASSERT_TRUE(p) << key;
        EXPECT_TRUE(mark->at.x - halfW >= p->pos.x && mark->at.x + halfW <= p->pos.x + p->size.x &&
                    mark->at.y - halfH >= p->pos.y && mark->at.y + halfH <= p->pos.y + p->size.y)
            << "wholly under " << key;
    }
}

}  // namespace vellorin::testing
