/*
 * Encodes a canvas as PNG or JPEG through SDL_image and leaves the placing of the file to
 * writeAtomically. The public functions differ only in how they choose the format and quality
 * before calling save. There the canvas is flattened if JPEG needs it, wrapped in an SDL surface
 * and encoded into the temporary path.
 */
#include "mediagen/ImageFile.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>

#include "mediagen/FileWrite.hpp"
#include "mediagen/Report.hpp"

namespace vel::mediagen {
namespace {

// SDL_image's codec start-up is not thread-safe; do it once before any worker saves.
void initCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

bool save(const Canvas& canvas, const std::filesystem::path& path, ImageFormat format, int quality) {
    if (canvas.empty()) {
        report("cannot write " + path.string() + ": the image is empty (0x0)");
        return false;
    }
    initCodecs();
    const Canvas* source = &canvas;
    // Declared at function scope because the surface below points into its pixels until
    // SDL_FreeSurface.
    Canvas flat;
    if (format == ImageFormat::Jpeg &&
        std::any_of(canvas.pixels().begin(), canvas.pixels().end(), [](Color c) { return c.a != 255; })) {
        // Blending over an opaque background leaves the colours already scaled by their alpha,
        // which the encoder would not do itself.
        flat = Canvas(canvas.width(), canvas.height(), colors::black);
        flat.drawCanvas(canvas, 0, 0);
        source = &flat;
    }
    // The surface borrows the pixel buffer instead of copying it, with a pitch of four bytes per
    // pixel and no row padding. The const_cast only satisfies SDL's signature, as saving reads the
    // pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(source->bytes()), source->width(),
                                                              source->height(), 32, source->width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        report("cannot write " + path.string() + ": " + SDL_GetError());
        return false;
    }
    const bool ok = writeAtomically(path, [&](const std::filesystem::path& temp) {
        // The encoder is picked from format, since the temporary name does not end in the image's
        // extension.
        const int rc = format == ImageFormat::Png ? IMG_SavePNG(surface, temp.c_str())
                                                  : IMG_SaveJPG(surface, temp.c_str(), std::clamp(quality, 1, 100));
        if (rc != 0) report("cannot write " + path.string() + ": " + IMG_GetError());
        return rc == 0;
    });
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

std::optional<ImageFormat> imageFormatFor(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can hold for non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".png" || ext == ".atf") return ImageFormat::Png;
    if (ext == ".jpg" || ext == ".jpeg") return ImageFormat::Jpeg;
    return std::nullopt;
}

bool savePng(const Canvas& canvas, const std::filesystem::path& path) { return save(canvas, path, ImageFormat::Png, 0); }

bool saveJpeg(const Canvas& canvas, const std::filesystem::path& path, int quality) {
    return save(canvas, path, ImageFormat::Jpeg, quality);
}

bool saveImage(const Canvas& canvas, const std::filesystem::path& path, int jpegQuality) {
    const auto format = imageFormatFor(path);
    if (!format) {
        report("cannot write " + path.string() + ": unknown image extension (use .png, .jpg, .jpeg or .atf)");
        return false;
    }
    return save(canvas, path, *format, jpegQuality);
}

}  // namespace vel::mediagen
