#include "engine/render/AlphaTiles.hpp"

#include <SDL.h>

#include <algorithm>

namespace vel {

namespace {
// What SDL's software renderer pays, in nanoseconds, as measured on a 4-byte picture drawn onto a
// 4-byte screen: one blit of its own (besides its pixels), and a pixel blended when it is clear,
// opaque or in between, or copied.
constexpr double kBlit = 120;
constexpr double kBlendClear = 1.1, kBlendOpaque = 2.0, kBlendMixed = 3.7, kCopy = 0.25;

// A band of the region: rows of tiles merged, and per tile column what its pixels are.
struct Column {
    AlphaTiles::Kind kind;
    double clear, mixed, opaque;  // pixels of each kind
};

AlphaTiles::Kind merged(AlphaTiles::Kind a, AlphaTiles::Kind b) { return a == b ? a : AlphaTiles::Mixed; }

double blendCost(const Column& c) { return c.clear * kBlendClear + c.mixed * kBlendMixed + c.opaque * kBlendOpaque; }

// How a band is drawn: runs of columns (first, end, how) where how is 0 left out, 1 blended, 2 copied.
struct Run {
    std::size_t first, end;
    int how;
};

std::vector<Run> runsOf(const std::vector<Column>& band) {
    std::vector<Run> runs;
    for (std::size_t c = 0; c < band.size();) {
        std::size_t e = c;
        while (e < band.size() && band[e].kind == band[c].kind) ++e;
        runs.push_back({c, e, band[c].kind == AlphaTiles::Clear ? 0 : band[c].kind == AlphaTiles::Opaque ? 2 : 1});
        c = e;
    }
    // Clear columns at either end cost nothing to leave out. Within, leaving clear columns out costs
    // a blit more (the blended part on either side), copying opaque ones up to two: either is done
    // only where it saves more than that.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Run& r = runs[i];
        if (r.how == 1) continue;
        const bool edge = i == 0 || i + 1 == runs.size();
        if (r.how == 0 && edge) continue;
        double saved = 0;
        for (std::size_t c = r.first; c < r.end; ++c)
            saved += r.how == 0 ? blendCost(band[c]) : blendCost(band[c]) - band[c].opaque * kCopy;
        if (saved < (r.how == 0 || edge ? 1 : 2) * kBlit) r.how = 1;
    }
    std::vector<Run> out;
    for (const Run& r : runs) {
        if (!out.empty() && out.back().how == r.how) out.back().end = r.end;
        else out.push_back(r);
    }
    return out;
}

double costOf(const std::vector<Column>& band) {
    double cost = 0;
    for (const Run& r : runsOf(band)) {
        if (r.how == 0) continue;
        cost += kBlit;
        for (std::size_t c = r.first; c < r.end; ++c) cost += r.how == 2 ? band[c].opaque * kCopy : blendCost(band[c]);
    }
    return cost;
}
}  // namespace

AlphaTiles::AlphaTiles(int width, int height, std::vector<std::uint8_t> kinds)
    : width_(width), height_(height), columns_((width + kSize - 1) / kSize), rows_((height + kSize - 1) / kSize),
      kinds_(std::move(kinds)) {}

std::shared_ptr<const AlphaTiles> AlphaTiles::of(const SDL_Surface* surface) {
    if (!surface || !surface->format || !surface->pixels || surface->w <= 0 || surface->h <= 0) return nullptr;
    const SDL_PixelFormat& f = *surface->format;
    if (f.BytesPerPixel != 4 || f.Amask == 0) return nullptr;
    const Uint32 mask = f.Amask;
    const int columns = (surface->w + kSize - 1) / kSize, rows = (surface->h + kSize - 1) / kSize;
    const int whole = surface->w / kSize;  // tile columns of a full width; the last may be narrower
    std::vector<std::uint8_t> kinds(static_cast<std::size_t>(columns) * rows);
    // Per tile column of the current row of tiles, its pixels ANDed and ORed together.
    std::vector<Uint32> all(static_cast<std::size_t>(columns)), any(static_cast<std::size_t>(columns));
    bool worth = false;
    for (int row = 0; row < rows; ++row) {
        std::fill(all.begin(), all.end(), mask);
        std::fill(any.begin(), any.end(), 0u);
        for (int y = row * kSize; y < std::min(surface->h, (row + 1) * kSize); ++y) {
            const auto* px = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * surface->pitch);
            for (int c = 0; c < whole; ++c) {
                const Uint32* p = px + static_cast<std::ptrdiff_t>(c) * kSize;
                Uint32 a = all[c], o = any[c];
                for (int k = 0; k < kSize; ++k) {
                    a &= p[k];
                    o |= p[k];
                }
                all[c] = a;
                any[c] = o;
            }
            for (int x = whole * kSize; x < surface->w; ++x) {
                all[whole] &= px[x];
                any[whole] |= px[x];
            }
        }
        for (int c = 0; c < columns; ++c) {
            const Kind k = (any[c] & mask) == 0 ? Clear : (all[c] & mask) == mask ? Opaque : Mixed;
            kinds[static_cast<std::size_t>(row) * columns + c] = k;
            worth = worth || k != Mixed;
        }
    }
    if (!worth) return nullptr;
    return std::make_shared<const AlphaTiles>(surface->w, surface->h, std::move(kinds));
}

const AlphaTiles::Plan& AlphaTiles::plan(int x, int y, int w, int h) const {
    const auto key = (static_cast<std::uint64_t>(static_cast<std::uint16_t>(x)) << 48) |
                     (static_cast<std::uint64_t>(static_cast<std::uint16_t>(y)) << 32) |
                     (static_cast<std::uint64_t>(static_cast<std::uint16_t>(w)) << 16) | static_cast<std::uint16_t>(h);
    auto it = plans_.find(key);
    if (it == plans_.end()) it = plans_.emplace(key, makePlan(x, y, w, h)).first;
    return it->second;
}

AlphaTiles::Plan AlphaTiles::makePlan(int x0, int y0, int w, int h) const {
    Plan plan;
    if (x0 < 0 || y0 < 0 || w <= 0 || h <= 0 || x0 + w > width_ || y0 + h > height_ || x0 > 0xFFFF || y0 > 0xFFFF ||
        w > 0xFFFF || h > 0xFFFF)
        return plan;
    const int x1 = x0 + w, y1 = y0 + h;
    const int c0 = x0 / kSize, c1 = (x1 - 1) / kSize + 1;
    // The region's pixel columns of each tile column.
    const auto left = [&](int c) { return std::max(x0, c * kSize); };
    const auto right = [&](int c) { return std::min(x1, (c + 1) * kSize); };
    const auto band = [&](int row) {
        const double rowsIn = std::min(y1, (row + 1) * kSize) - std::max(y0, row * kSize);
        std::vector<Column> b;
        for (int c = c0; c < c1; ++c) {
            const Kind k = at(c, row);
            const double n = rowsIn * (right(c) - left(c));
            b.push_back({k, k == Clear ? n : 0, k == Mixed ? n : 0, k == Opaque ? n : 0});
        }
        return b;
    };
    const auto merge = [](std::vector<Column> a, const std::vector<Column>& b) {
        for (std::size_t c = 0; c < a.size(); ++c) {
            a[c].kind = merged(a[c].kind, b[c].kind);
            a[c].clear += b[c].clear;
            a[c].mixed += b[c].mixed;
            a[c].opaque += b[c].opaque;
        }
        return a;
    };
    double whole = kBlit, cost = 0;
    int top = y0;
    const auto emit = [&](const std::vector<Column>& b, int bottom) {
        cost += costOf(b);
        for (const Run& r : runsOf(b)) {
            if (r.how == 0) continue;
            const int px = left(c0 + static_cast<int>(r.first)), pe = right(c0 + static_cast<int>(r.end) - 1);
            plan.parts.push_back({px - x0, top - y0, pe - px, bottom - top, r.how == 2});
        }
        top = bottom;
    };
    // Rows of tiles top down, each merged into the band above it while one band costs less than two.
    const int r0 = y0 / kSize, r1 = (y1 - 1) / kSize + 1;
    std::vector<Column> current = band(r0);
    for (const Column& c : current) whole += blendCost(c);
    for (int row = r0 + 1; row < r1; ++row) {
        std::vector<Column> next = band(row);
        for (const Column& c : next) whole += blendCost(c);
        std::vector<Column> both = merge(current, next);
        if (costOf(both) <= costOf(current) + costOf(next)) {
            current = std::move(both);
        } else {
            emit(current, std::max(y0, row * kSize));
            current = std::move(next);
        }
    }
    emit(current, y1);
    const bool one = plan.parts.size() == 1 && !plan.parts[0].copy && plan.parts[0].w == w && plan.parts[0].h == h;
    plan.whole = one || cost >= whole;
    if (plan.whole) plan.parts.clear();
    return plan;
}

}  // namespace vel
