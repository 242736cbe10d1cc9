/*
 * Collects named regions, places them on one sheet without overlap, then draws the sheet and
 * writes an XML list of the positions. The add() calls only store a size and a drawing callback;
 * pack() tries a range of sheet widths with a skyline packer and records the best layout, which
 * render() and xml() then read. placed_ runs parallel to entries_, index by index. Every accepted
 * add() empties it, so pack() must run again before render() or xml(), while write() does so by
 * itself.
 */
#include "mediagen/Atlas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "mediagen/FileWrite.hpp"
#include "mediagen/ImageFile.hpp"
#include "mediagen/Report.hpp"
#include "mediagen/XmlAttribute.hpp"

namespace vel::mediagen {
namespace {

// One level stretch of the skyline: y is the first free row in columns x to x + w - 1. The list is
// ordered by x and covers the bin's full width with no gaps.
struct Segment {
    int x, y, w;
};

// Skyline bottom-left packing into a bin of binW x binH; cells already include the padding.
// Returns false when some cell does not fit.
bool skylinePack(const std::vector<std::pair<int, int>>& cells, const std::vector<std::size_t>& order, int binW, int binH,
                 std::vector<std::pair<int, int>>& at) {
    std::vector<Segment> sky{{0, 0, binW}};
    for (std::size_t idx : order) {
        const auto [cw, ch] = cells[idx];
        int bestTop = INT32_MAX, bestY = 0, bestX = 0;
        std::size_t bestI = sky.size();
        for (std::size_t i = 0; i < sky.size(); ++i) {
            const int x = sky[i].x;
            // Segments further right start at a larger x, so they cannot fit either.
            if (x + cw > binW) break;
            int y = 0;  // the cell rests on the highest segment under it
            for (std::size_t j = i, covered = 0; covered < static_cast<std::size_t>(cw) && j < sky.size(); ++j) {
                y = std::max(y, sky[j].y);
                covered += static_cast<std::size_t>(sky[j].w);
            }
            // A tie keeps the earlier, leftmost position.
            if (y + ch > binH || y + ch >= bestTop) continue;
            bestTop = y + ch, bestY = y, bestX = x, bestI = i;
        }
        if (bestI == sky.size()) return false;
        at[idx] = {bestX, bestY};
        // Raise the skyline under the new cell.
        std::vector<Segment> next;
        next.reserve(sky.size() + 2);
        for (std::size_t i = 0; i < bestI; ++i) next.push_back(sky[i]);
        next.push_back({bestX, bestTop, cw});
        const int end = bestX + cw;
        // Segments the cell covers completely disappear and a partly covered one keeps its right
        // end. On a skyline of (0,130,130) and (130,0,72), a 98x98 cell at (0,130) leaves
        // (0,228,98), (98,130,32) and (130,0,72).
        for (std::size_t i = bestI; i < sky.size(); ++i) {
            const int sEnd = sky[i].x + sky[i].w;
            if (sEnd <= end) continue;
            const int sx = std::max(sky[i].x, end);
            next.push_back({sx, sky[i].y, sEnd - sx});
        }
        sky.clear();
        for (const Segment& s : next) {
            if (!sky.empty() && sky.back().y == s.y) sky.back().w += s.w;
            else sky.push_back(s);
        }
    }
    return true;
}

}  // namespace

// The sheet limit is held to what Canvas accepts, so a packed sheet is not clamped when it is
// rendered.
AtlasBuilder::AtlasBuilder(std::string label, int padding, int maxSide)
    : label_(std::move(label)), padding_(std::max(0, padding)), maxSide_(std::clamp(maxSide, 1, Canvas::kMaxSide)) {}

bool AtlasBuilder::accept(const std::string& name, int w, int h) {
    if (name.empty()) {
        report("atlas " + label_ + ": a region has no name");
        return false;
    }
    if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; })) {
        report("atlas " + label_ + ": duplicate region '" + name + "' (the first one is kept)");
        return false;
    }
    if (w <= 0 || h <= 0 || w > maxSide_ || h > maxSide_) {
        report("atlas " + label_ + ": region '" + name + "' is " + std::to_string(w) + "x" + std::to_string(h) +
               ", which cannot fit a sheet of at most " + std::to_string(maxSide_) + "x" + std::to_string(maxSide_));
        return false;
    }
    // The new region has no place in the old layout; an empty placed_ makes write() pack again.
    placed_.clear();
    sheetW_ = sheetH_ = 0;
    return true;
}

bool AtlasBuilder::add(std::string name, int w, int h, Draw draw) {
    if (!accept(name, w, h)) return false;
    entries_.push_back({std::move(name), w, h, std::move(draw)});
    return true;
}

bool AtlasBuilder::add(std::string name, Canvas image) {
    // The size is read before the image moves into the callback.
    const int w = image.width(), h = image.height();
    if (!accept(name, w, h)) return false;
    entries_.push_back({std::move(name), w, h, [img = std::move(image)](Canvas& c) { c.copyFrom(img, 0, 0); }});
    return true;
}

bool AtlasBuilder::pack() {
    placed_.clear();
    sheetW_ = sheetH_ = 0;
    if (entries_.empty()) {
        report("atlas " + label_ + ": no regions to pack");
        return false;
    }
    // Cells carry the padding on their right and bottom; the bin is widened by the same amount so
    // that the last column and row need none.
    std::vector<std::pair<int, int>> cells;
    std::int64_t area = 0;
    int widest = 0, tallest = 0;
    for (const Entry& e : entries_) {
        cells.emplace_back(e.w + padding_, e.h + padding_);
        area += static_cast<std::int64_t>(e.w + padding_) * (e.h + padding_);
        widest = std::max(widest, e.w);
        tallest = std::max(tallest, e.h);
    }
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), 0);
    // Taller regions go first, wider ones first among equals, and the stable sort leaves identical
    // sizes in the order added, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return entries_[a].h != entries_[b].h ? entries_[a].h > entries_[b].h : entries_[a].w > entries_[b].w;
    });

    // Try sheet widths from the widest region up, keeping the smallest area (then the squarer
    // sheet); once width x tallest region exceeds the best area no wider sheet can win.
    std::vector<std::pair<int, int>> at(entries_.size()), bestAt;
    std::int64_t bestArea = INT64_MAX;
    int bestW = 0, bestH = 0;
    // Half the side of a square holding the padded area, but never narrower than the widest
    // region. With an area of 77444 the root is 278 and half is 139, so a 200 pixel wide region
    // starts the search at 200.
    const int start = std::max(widest, static_cast<int>(std::sqrt(static_cast<double>(area))) / 2);
    for (int w = start; w <= maxSide_;) {
        if (static_cast<std::int64_t>(w) * tallest > bestArea) break;
        // The positions in at are meaningful only after success; a failed attempt leaves them
        // partly overwritten.
        if (skylinePack(cells, order, w + padding_, maxSide_ + padding_, at)) {
            int usedW = 0, usedH = 0;
            for (std::size_t i = 0; i < at.size(); ++i) {
                usedW = std::max(usedW, at[i].first + entries_[i].w);
                usedH = std::max(usedH, at[i].second + entries_[i].h);
            }
            const std::int64_t a = static_cast<std::int64_t>(usedW) * usedH;
            if (a < bestArea || (a == bestArea && std::max(usedW, usedH) < std::max(bestW, bestH))) {
                bestArea = a, bestW = usedW, bestH = usedH, bestAt = at;
            }
        }
        if (w == maxSide_) break;
        // Steps grow by about 1/64 of the width, 640 to 650 for example, and by at least 1 so that
        // narrow sheets still advance.
        w = std::min(maxSide_, std::max(w + 1, w + w / 64));
    }
    if (bestAt.empty()) {
        report("atlas " + label_ + ": " + std::to_string(entries_.size()) + " regions do not fit on one " +
               std::to_string(maxSide_) + "x" + std::to_string(maxSide_) + " sheet");
        return false;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i)
        placed_.push_back({entries_[i].name, bestAt[i].first, bestAt[i].second, entries_[i].w, entries_[i].h});
    sheetW_ = bestW;
    sheetH_ = bestH;
    return true;
}

Canvas AtlasBuilder::render() const {
    Canvas sheet(sheetW_, sheetH_);
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const AtlasRegion& r = placed_[i];
        // Each region is drawn on its own canvas, so a callback cannot paint over its neighbours.
        Canvas piece(r.width, r.height);
        if (entries_[i].draw) entries_[i].draw(piece);
        if (piece.width() != r.width || piece.height() != r.height) {
            report("atlas " + label_ + ": region '" + r.name + "' was redrawn at " + std::to_string(piece.width()) + "x" +
                   std::to_string(piece.height()) + " instead of " + std::to_string(r.width) + "x" +
                   std::to_string(r.height) + "; cropped");
        }
        // The callback gets the canvas by reference and may replace it with one of another size;
        // copying through a cell of the declared size keeps extra pixels off the neighbours.
        Canvas cell(r.width, r.height);
        cell.copyFrom(piece, 0, 0);
        sheet.copyFrom(cell, r.x, r.y);
    }
    return sheet;
}

std::string AtlasBuilder::xml(std::string_view imagePath) const {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"";
    appendXmlAttribute(out, imagePath);
    out += "\">\n";
    for (const AtlasRegion& r : placed_) {
        out += "  <SubTexture name=\"";
        appendXmlAttribute(out, r.name);
        out += "\" x=\"" + std::to_string(r.x) + "\" y=\"" + std::to_string(r.y) + "\" width=\"" + std::to_string(r.width) +
               "\" height=\"" + std::to_string(r.height) + "\"/>\n";
    }
    out += "</TextureAtlas>\n";
    return out;
}

bool AtlasBuilder::write(const std::filesystem::path& sheetPath, const std::filesystem::path& xmlPath) {
    // Checked first so that a bad extension costs no packing or drawing.
    if (!imageFormatFor(sheetPath)) {
        report("atlas " + label_ + ": cannot write sheet " + sheetPath.string() + ": unknown image extension");
        return false;
    }
    if (placed_.empty() && !pack()) return false;
    // The XML is written only once the sheet is saved, so a failed sheet does not get a new atlas
    // pointing to it.
    return saveImage(render(), sheetPath) && writeFileAtomic(xmlPath, xml(sheetPath.filename().string()));
}

}  // namespace vel::mediagen
