#pragma once
// The generator's label map of a room, as the generated media holds it: its pictures, each with the
// words drawn on it ("labels": what, text and rect). Discarded JSON where the media has none.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "HeadlessGame.hpp"

namespace vellorin::testing {

inline nlohmann::json labelMapOf(const std::string& room) {
    std::ifstream in(testkit::defaultMedia() / "labels" / (room + ".json"));
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace vellorin::testing
