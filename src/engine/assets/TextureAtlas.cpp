#include "engine/assets/TextureAtlas.hpp"

#include <pugixml.hpp>

#include <filesystem>

namespace vel {

bool TextureAtlas::isAtlas(const pugi::xml_document& xml) { return bool(xml.child("TextureAtlas")); }

std::string TextureAtlas::imageKey(const pugi::xml_document& xml) {
    const char* p = xml.child("TextureAtlas").attribute("imagePath").as_string();
    return std::filesystem::path(p).stem().string();
}

TextureAtlas::TextureAtlas(TexturePtr sheet, const pugi::xml_document& xml) : sheet_(std::move(sheet)) {
    for (auto st : xml.child("TextureAtlas").children("SubTexture")) {
        const std::string name = st.attribute("name").as_string();
        if (name.empty()) continue;
        Rect region{st.attribute("x").as_float(), st.attribute("y").as_float(), st.attribute("width").as_float(),
                    st.attribute("height").as_float()};
        Rect frame;
        if (st.attribute("frameWidth"))
            frame = {st.attribute("frameX").as_float(), st.attribute("frameY").as_float(),
                     st.attribute("frameWidth").as_float(), st.attribute("frameHeight").as_float()};
        if (sheet_->placeholder()) {
            // The sheet is missing: every region shows the stand-in at the region's size.
            regions_[name] = std::make_shared<Texture>(sheet_->source(), sheet_->region(),
                                                       Rect{0, 0, frame.empty() ? region.w : frame.w,
                                                            frame.empty() ? region.h : frame.h});
        } else {
            regions_[name] = sheet_->sub(region, frame);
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
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

}  // namespace vel
