#pragma once
// Sprite sheets: named regions packed into one image plus an XML atlas of the form
//   <TextureAtlas imagePath="Sheet.png">
//     <SubTexture name="region" x="0" y="0" width="10" height="10"/>
//   </TextureAtlas>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "mediagen/Canvas.hpp"

namespace vel::mediagen {

struct AtlasRegion {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

class AtlasBuilder {
public:
    using Draw = std::function<void(Canvas&)>;

    // `label` names the sheet in diagnostics. Regions are kept `padding` pixels apart; the sheet
    // never exceeds maxSide on either side.
    explicit AtlasBuilder(std::string label, int padding = 2, int maxSide = 4096);

    // A region drawn later by `draw` onto a transparent canvas of w x h. False (with one line)
    // for a duplicate name, an empty name or a size that can never fit.
    bool add(std::string name, int w, int h, Draw draw);
    bool add(std::string name, Canvas image);

    // Places every region on the smallest sheet (by area) that the packer finds. False, with one
    // line, when they do not fit within maxSide x maxSide.
    bool pack();
    // After pack(): one entry per region, in the order added.
    const std::vector<AtlasRegion>& regions() const { return placed_; }
    int sheetWidth() const { return sheetW_; }
    int sheetHeight() const { return sheetH_; }

    // After pack(): the sheet with every region drawn into place, and the atlas naming it.
    Canvas render() const;
    std::string xml(std::string_view imagePath) const;

    // Packs, renders and writes the sheet (format by extension) and the XML atlas, whose
    // imagePath is the sheet's file name.
    bool write(const std::filesystem::path& sheetPath, const std::filesystem::path& xmlPath);

private:
    struct Entry {
        std::string name;
        int w, h;
        Draw draw;
    };
    bool accept(const std::string& name, int w, int h);

    std::string label_;
    int padding_, maxSide_;
    std::vector<Entry> entries_;
    std::vector<AtlasRegion> placed_;
    int sheetW_ = 0, sheetH_ = 0;
};

}  // namespace vel::mediagen
