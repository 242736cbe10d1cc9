#pragma once
// The fonts the game can draw with, by face name. Scene data names faces freely; aliases map
// the names that have no font of their own onto one that does.
#include "engine/text/BitmapFont.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vel::text {

class FontRegistry {
public:
    // Registers the font under the face its description declares, replacing any font already
    // registered under that face.
    void add(std::shared_ptr<BitmapFont> font);
    // Makes `face` find whatever font is registered as `target` (now or later).
    void alias(std::string face, std::string target);
    // The font registered as `face`, else the one its alias points at, else nullptr.
    std::shared_ptr<BitmapFont> find(std::string_view face) const;

private:
    std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> fonts_;
    std::map<std::string, std::string, std::less<>> aliases_;
};

}  // namespace vel::text
