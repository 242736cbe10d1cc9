// An atlas description as a game maker may drop it in, read as the asset manager reads it, over a
// sheet whose size the first bytes choose: every region it hands out lies within its sheet and can
// be drawn; the rest show the stand-in, each kind of problem in one line.
#include <cmath>

#include <pugixml.hpp>

#include "FuzzSupport.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/render/ImageDecoder.hpp"

using namespace vellorin::fuzz;

namespace {
bool drawable(const vel::Rect& r) { return std::isfinite(r.w) && std::isfinite(r.h) && r.w > 0 && r.h > 0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Split in({data, size});
    const int sheetW = 1 + in.u16() % 4096, sheetH = 1 + in.u16() % 4096;
    const Bytes xml = in.rest();
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return 0;
    const bool atlas = vel::TextureAtlas::isAtlas(doc);
    (void)vel::TextureAtlas::imageKey(doc);
    if (!atlas) return 0;
    const auto standIn = std::make_shared<vel::Texture>(std::make_shared<vel::TextureSource>(nullptr, 64, 64, true));
    const auto sheet = std::make_shared<vel::Texture>(std::make_shared<vel::TextureSource>(nullptr, sheetW, sheetH));
    vel::LogCapture log;
    // Over its sheet, and over the stand-in when the sheet is missing (as the asset manager does).
    for (const auto& s : {sheet, standIn}) {
        log.clear();
        const vel::TextureAtlas a(s, doc, "fuzzed", standIn);
        for (const auto& name : a.names()) {
            const auto t = a.texture(name);
            check(t != nullptr, "a region named but not handed out");
            const vel::Rect r = t->region();
            check(drawable(r) && std::isfinite(r.x) && std::isfinite(r.y), "a region that cannot be drawn: " + name.substr(0, 40));
            check(std::isfinite(t->width()) && std::isfinite(t->height()) && t->width() > 0 && t->height() > 0,
                  "a region of no size on the stage: " + name.substr(0, 40));
            if (t->source() == sheet->source())
                check(r.x >= 0 && r.y >= 0 && r.x + r.w <= static_cast<float>(sheetW) && r.y + r.h <= static_cast<float>(sheetH),
                      "a region reaching outside its sheet: " + name.substr(0, 40));
        }
        check(a.size() == a.names().size(), "regions named and held differ");
        check(log.lines().size() <= 2, "an atlas told its problems in more than one line each", &log);
        checkLines(log);
    }
    return 0;
}
