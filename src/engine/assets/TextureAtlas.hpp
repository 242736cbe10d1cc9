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
//
// The numbers come from a file: a region that reaches outside its sheet is clipped to it (keeping
// its size on the stage), and one that cannot be drawn at all (outside the sheet, of no size, not a
// number, a frame beyond any picture's size) is refused and shows `standIn` at its size instead.
// Each kind of problem is one line naming the atlas and its first region, with a count of the rest.
class TextureAtlas {
public:
    TextureAtlas(TexturePtr sheet, const pugi::xml_document& xml, const std::string& name = {},
                 TexturePtr standIn = nullptr);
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
