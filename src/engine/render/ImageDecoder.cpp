#include "engine/render/ImageDecoder.hpp"

#include <SDL.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// libjpeg's header needs size_t and FILE declared first.
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

namespace vel {

namespace {

std::shared_ptr<SDL_Surface> own(SDL_Surface* s) { return std::shared_ptr<SDL_Surface>(s, SDL_FreeSurface); }

std::string sizeProblem(unsigned long w, unsigned long h) {
    return "the header gives " + std::to_string(w) + " by " + std::to_string(h) + " pixels (at most " +
           std::to_string(kMaxPictureSide) + " a side)";
}
bool sizeOk(unsigned long w, unsigned long h) {
    return w > 0 && h > 0 && w <= static_cast<unsigned long>(kMaxPictureSide) &&
           h <= static_cast<unsigned long>(kMaxPictureSide);
}

// --- PNG -------------------------------------------------------------------------------------
// Everything the protected part touches lives here, outside the frame that calls setjmp.
struct PngJob {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    char problem[256] = {};
    SDL_Surface* surface = nullptr;
    png_bytep* rows = nullptr;
};

void pngRead(png_structp png, png_bytep out, png_size_t n) {
    auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
    if (job->bytes.size() - job->at < n) png_error(png, "the file ends early");
    std::memcpy(out, job->bytes.data() + job->at, n);
    job->at += n;
}

void pngError(png_structp png, png_const_charp msg) {
    auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
    if (!job->problem[0]) std::snprintf(job->problem, sizeof job->problem, "%s", msg);
    png_longjmp(png, 1);
}

// A warning about an ancillary chunk (its name begins with a lower-case letter: a colour profile,
// a text, a time stamp) leaves the pixels as they are; any other warning means the picture itself
// was patched up.
void pngWarning(png_structp png, png_const_charp msg) {
    auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
    const bool ancillary = std::strlen(msg) > 5 && msg[4] == ':' && msg[0] >= 'a' && msg[0] <= 'z';
    if (!ancillary && !job->problem[0]) std::snprintf(job->problem, sizeof job->problem, "%s", msg);
}

// Returns false with job.problem set when the picture is broken. No C++ object with a destructor
// lives in this frame: libpng leaves it by longjmp.
bool pngDecode(PngJob& job) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, pngError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_read_fn(png, &job, pngRead);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const int type = png_get_color_type(png, info);
    const bool alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);  // palettes, low bit depths and a transparent colour to 8-bit channels
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const int channels = alpha ? 4 : 3;
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * channels)
        png_error(png, "unexpected pixel layout");
    job.surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), channels * 8,
                                                 alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    job.rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * h));
    if (!job.surface || !job.rows) png_error(png, "out of memory");
    for (png_uint_32 y = 0; y < h; ++y)
        job.rows[y] = static_cast<png_bytep>(job.surface->pixels) + static_cast<std::size_t>(y) * job.surface->pitch;
    png_read_image(png, job.rows);
    png_read_end(png, nullptr);  // up to the closing chunk: a file cut short after its pixels is broken too
    png_destroy_read_struct(&png, &info, nullptr);
    return job.problem[0] == 0;
}

DecodedPicture decodePng(std::span<const std::uint8_t> bytes) {
    DecodedPicture out;
    // The size first, straight from the header chunk, for a line that says what it claims.
    if (bytes.size() >= 24) {
        auto be32 = [&](std::size_t at) {
            return (static_cast<unsigned long>(bytes[at]) << 24) | (static_cast<unsigned long>(bytes[at + 1]) << 16) |
                   (static_cast<unsigned long>(bytes[at + 2]) << 8) | bytes[at + 3];
        };
        if (std::memcmp(bytes.data() + 12, "IHDR", 4) == 0 && !sizeOk(be32(16), be32(20))) {
            out.problem = sizeProblem(be32(16), be32(20));
            return out;
        }
    }
    PngJob job;
    job.bytes = bytes;
    const bool ok = pngDecode(job);
    std::free(job.rows);
    if (ok) {
        out.surface = own(job.surface);
    } else {
        if (job.surface) SDL_FreeSurface(job.surface);
        out.problem = job.problem[0] ? job.problem : "not a readable PNG";
    }
    return out;
}

// --- JPEG ------------------------------------------------------------------------------------
struct JpegErrors {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char problem[JMSG_LENGTH_MAX] = {};
};

void jpegErrorExit(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<JpegErrors*>(cinfo->err);
    if (!e->problem[0]) (*cinfo->err->format_message)(cinfo, e->problem);
    std::longjmp(e->jump, 1);
}

// Warnings are the decoder patching up damaged data (a file cut short, corrupt data); those about
// the header's extras (an unknown JFIF revision, an Adobe transform code, an ICC marker) are not.
void jpegMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;  // traces
    auto* e = reinterpret_cast<JpegErrors*>(cinfo->err);
    const int code = cinfo->err->msg_code;
    if (code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM || code == JWRN_BOGUS_ICC) return;
    ++cinfo->err->num_warnings;
    if (!e->problem[0]) (*cinfo->err->format_message)(cinfo, e->problem);
}

struct JpegJob {
    std::span<const std::uint8_t> bytes;
    SDL_Surface* surface = nullptr;
    JSAMPLE* cmyk = nullptr;
    bool tooLarge = false;
    unsigned long w = 0, h = 0;
};

// As pngDecode: nothing with a destructor lives here, for libjpeg leaves by longjmp.
bool jpegDecode(JpegJob& job, JpegErrors& err) {
    jpeg_decompress_struct cinfo;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = jpegErrorExit;
    err.pub.emit_message = jpegMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = 512L * 1024 * 1024;
    jpeg_mem_src(&cinfo, job.bytes.data(), static_cast<unsigned long>(job.bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    job.w = cinfo.image_width;
    job.h = cinfo.image_height;
    if (!sizeOk(job.w, job.h)) {
        job.tooLarge = true;
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
    job.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!job.surface) ERREXIT(&cinfo, JERR_OUT_OF_MEMORY);
    if (cmyk) {
        job.cmyk = static_cast<JSAMPLE*>(std::malloc(static_cast<std::size_t>(w) * 4));
        if (!job.cmyk) ERREXIT(&cinfo, JERR_OUT_OF_MEMORY);
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        auto* row = static_cast<JSAMPLE*>(job.surface->pixels) +
                    static_cast<std::size_t>(cinfo.output_scanline) * job.surface->pitch;
        JSAMPROW target = cmyk ? job.cmyk : row;
        jpeg_read_scanlines(&cinfo, &target, 1);
        if (cmyk) {
            // Adobe writes the inks inverted; this is what every reader of such files assumes.
            const bool inverted = cinfo.saw_Adobe_marker;
            for (int x = 0; x < w; ++x) {
                const int k = inverted ? job.cmyk[x * 4 + 3] : 255 - job.cmyk[x * 4 + 3];
                for (int c = 0; c < 3; ++c) {
                    const int v = inverted ? job.cmyk[x * 4 + c] : 255 - job.cmyk[x * 4 + c];
                    row[x * 3 + c] = static_cast<JSAMPLE>(v * k / 255);
                }
            }
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return err.pub.num_warnings == 0;
}

DecodedPicture decodeJpeg(std::span<const std::uint8_t> bytes) {
    DecodedPicture out;
    JpegJob job;
    job.bytes = bytes;
    JpegErrors err;
    const bool ok = jpegDecode(job, err);
    std::free(job.cmyk);
    if (ok) {
        out.surface = own(job.surface);
        return out;
    }
    if (job.surface) SDL_FreeSurface(job.surface);
    out.problem = job.tooLarge ? sizeProblem(job.w, job.h) : err.problem[0] ? err.problem : "not a readable JPEG";
    return out;
}

}  // namespace

DecodedPicture decodePicture(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= sizeof kPng && std::memcmp(bytes.data(), kPng, sizeof kPng) == 0) return decodePng(bytes);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return decodeJpeg(bytes);
    DecodedPicture out;
    out.problem = bytes.empty() ? "the file is empty" : "neither a PNG nor a JPEG picture";
    return out;
}

}  // namespace vel
