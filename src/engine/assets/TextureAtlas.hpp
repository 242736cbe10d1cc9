#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/render/Texture.hpp"

namespace pugi {
class xml_document;
}

namespace vel {

// Named regions of one sheet, read from an XML atlas:
// <TextureAtlas imagePath="sheet.png"><SubTexture name="n" x y width height [frameX frameY frameWidth frameHeight]/>
class TextureAtlas {
public:
    TextureAtlas(TexturePtr sheet, const pugi::xml_document& xml);
    TexturePtr texture(const std::string& name) const;
    // Region names starting with `prefix`, in name order.
    std::vector<std::string> names(std::string_view prefix = {}) const;
    const TexturePtr& sheet() const { return sheet_; }
    std::size_t size() const { return regions_.size(); }
    // The sheet file the atlas names, without folder and extension ("" when absent).
    static std::string imageKey(const pugi::xml_document& xml);
    static bool isAtlas(const pugi::xml_document& xml);

private:
    TexturePtr sheet_;
    std::map<std::string, TexturePtr, std::less<>> regions_;
};

}  // namespace vel
