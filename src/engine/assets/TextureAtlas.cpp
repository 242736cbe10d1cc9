/*
 * Turns the SubTexture entries of an atlas XML into a map from name to texture. The constructor
 * does all the work in one pass: it reads an entry's numbers, refuses or clips the region, then
 * stores a cut of the sheet or a substitute picture at the region's stage size. Lookups afterwards
 * only read that map. When a name occurs twice, the later entry that yields a texture replaces the
 * earlier one.
 */
#include "engine/assets/TextureAtlas.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.hpp"
#include "engine/render/ImageDecoder.hpp"

namespace vel {

namespace {
bool finite(const Rect& r) { return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h); }
// A size a picture can have.
bool drawable(float w, float h) {
    // NaN fails these comparisons, so it counts as not drawable.
    return w > 0 && h > 0 && w <= static_cast<float>(kMaxPictureSide) && h <= static_cast<float>(kMaxPictureSide);
}
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
}  // namespace

bool TextureAtlas::isAtlas(const pugi::xml_document& xml) { return bool(xml.child("TextureAtlas")); }

std::string TextureAtlas::imageKey(const pugi::xml_document& xml) {
    // pugixml hands back null nodes and an empty string for a missing element or attribute, so
    // this chain needs no checks.
    const char* p = xml.child("TextureAtlas").attribute("imagePath").as_string();
    return std::filesystem::path(p).stem().string();
}

TextureAtlas::TextureAtlas(TexturePtr sheet, const pugi::xml_document& xml, const std::string& atlasName,
                           TexturePtr standIn)
    : sheet_(std::move(sheet)) {
    LogFold fold;
    const std::string label = "atlas " + (atlasName.empty() ? std::string("(unnamed)") : atlasName);
    const bool missingSheet = !sheet_ || sheet_->placeholder();
    const float sheetW = sheet_ ? sheet_->region().w : 0, sheetH = sheet_ ? sheet_->region().h : 0;
    for (auto st : xml.child("TextureAtlas").children("SubTexture")) {
        const std::string name = st.attribute("name").as_string();
        if (name.empty()) continue;
        Rect region{st.attribute("x").as_float(), st.attribute("y").as_float(), st.attribute("width").as_float(),
                    st.attribute("height").as_float()};
        Rect frame;
        const bool framed = static_cast<bool>(st.attribute("frameWidth"));
        if (framed)
            frame = {st.attribute("frameX").as_float(), st.attribute("frameY").as_float(),
                     st.attribute("frameWidth").as_float(), st.attribute("frameHeight").as_float()};
        // The size it takes on the stage.
        const float showW = framed ? frame.w : region.w, showH = framed ? frame.h : region.h;

        std::string refused;
        if (!finite(region) || (framed && !finite(frame))) refused = "holds a number that is not finite";
        else if (!drawable(region.w, region.h)) refused = "has the size " + num(region.w) + " by " + num(region.h);
        else if (framed && !drawable(frame.w, frame.h)) refused = "has the frame " + num(frame.w) + " by " + num(frame.h);
        else if (framed && (std::abs(frame.x) > static_cast<float>(kMaxPictureSide) ||
                            std::abs(frame.y) > static_cast<float>(kMaxPictureSide)))
            refused = "sits at " + num(-frame.x) + ", " + num(-frame.y) + " in its frame";

        // Without a real sheet its width and height say nothing about the atlas, so the bounds
        // test is skipped and only the checks above can refuse a region.
        if (refused.empty() && !missingSheet) {
            // Clip to the sheet, keeping the region's place and size on the stage through its frame.
            const float x0 = std::max(region.x, 0.0f), y0 = std::max(region.y, 0.0f);
            const float x1 = std::min(region.x + region.w, sheetW), y1 = std::min(region.y + region.h, sheetH);
            // Merely touching the edge counts as outside: at x 100 on a sheet 100 wide, both x0
            // and x1 become 100.
            if (x1 <= x0 || y1 <= y0) {
                refused = "lies outside its " + num(sheetW) + " by " + num(sheetH) + " sheet";
            } else if (x0 != region.x || y0 != region.y || x1 != region.x + region.w || y1 != region.y + region.h) {
                if (!framed) frame = {0, 0, region.w, region.h};
                // The frame offset is the negated position of the picture inside its frame. An
                // unframed region at x -10, 50 wide, keeps x 0 to 40 of the sheet; its frame
                // becomes x -10, width 50, so the remaining 40 are drawn 10 further in and nothing
                // shifts on the stage.
                frame.x -= x0 - region.x;
                frame.y -= y0 - region.y;
                region = {x0, y0, x1 - x0, y1 - y0};
                fold.add("clipped", [&] {
                    return label + ": region " + quote(name) + " reaches outside its " + num(sheetW) + " by " +
                           num(sheetH) + " sheet; clipped to it";
                });
            }
        }

        if (!refused.empty()) {
            fold.add("refused", [&] { return label + ": region " + quote(name) + " " + refused + "; it shows the stand-in"; });
            if (!standIn) continue;
            // The refusal may be due to position alone, in which case the stage size is still
            // good; otherwise 64 by 64 is used.
            const bool sized = std::isfinite(showW) && std::isfinite(showH) && drawable(showW, showH);
            regions_[name] = std::make_shared<Texture>(standIn->source(), standIn->region(),
                                                       Rect{0, 0, sized ? showW : 64.0f, sized ? showH : 64.0f});
        } else if (missingSheet) {
            // The sheet is missing: every region shows the stand-in at the region's size.
            if (!sheet_) continue;
            regions_[name] = std::make_shared<Texture>(sheet_->source(), sheet_->region(), Rect{0, 0, showW, showH});
        } else {
            regions_[name] = sheet_->sub(region, framed || frame.w > 0 ? frame : Rect{});
        }
        regions_[name]->setName(name);
    }
}

TexturePtr TextureAtlas::texture(const std::string& name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> out;
    // The map is sorted, so names sharing a prefix lie side by side and the walk can end at the
    // first mismatch. An empty prefix matches every name.
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

}  // namespace vel
