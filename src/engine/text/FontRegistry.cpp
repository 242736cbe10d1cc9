/*
 * Keeps fonts and aliases in two separate maps, and a lookup takes at most one hop through an
 * alias.
 */
#include "engine/text/FontRegistry.hpp"

#include "engine/core/Log.hpp"

namespace vel::text {

void FontRegistry::add(std::shared_ptr<BitmapFont> font) {
    if (!font) {
        logLine("FontRegistry: ignoring a null font");
        return;
    }
    // Copied so the map key can be moved in without touching the font's own name.
    std::string face = font->face();
    fonts_.insert_or_assign(std::move(face), std::move(font));
}

void FontRegistry::alias(std::string face, std::string target) {
    aliases_.insert_or_assign(std::move(face), std::move(target));
}

std::shared_ptr<BitmapFont> FontRegistry::find(std::string_view face) const {
    if (const auto it = fonts_.find(face); it != fonts_.end()) return it->second;
    if (const auto alias = aliases_.find(face); alias != aliases_.end()) {
        // The target is resolved here, at lookup, so an alias may precede its font.
        if (const auto it = fonts_.find(alias->second); it != fonts_.end()) return it->second;
    }
    return nullptr;
}

}  // namespace vel::text
