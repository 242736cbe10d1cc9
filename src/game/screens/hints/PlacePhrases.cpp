#include "screens/hints/PlacePhrases.hpp"

#include <vector>

#include "screens/MediaPlan.hpp"

namespace vellorin::hints {

// A room the texts call by several names lists them all in its plan, the one its title says first; a
// place the texts name that is no one room ("the island") is in no plan.
std::span<const PlacePhrase> placePhrases() {
    static const std::vector<PlacePhrase> phrases = [] {
        std::vector<PlacePhrase> out;
        for (const MediaPlan* plan : PlanRegistry::all())
            for (const std::string& name : plan->names) out.push_back({name, plan->name});
        return out;
    }();
    return phrases;
}

}  // namespace vellorin::hints
