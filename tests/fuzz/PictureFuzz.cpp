// A picture file as a game maker may drop it in: the size its header claims is checked before any
// pixel is allocated, and a damaged file is refused with a short reason, never half drawn.
#include <SDL.h>

#include "FuzzSupport.hpp"
#include "engine/render/ImageDecoder.hpp"

using namespace vellorin::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vel::DecodedPicture d = vel::decodePicture({data, size});
    if (d.surface) {
        check(d.problem.empty(), "a decoded picture with a problem: " + d.problem);
        const SDL_Surface& s = *d.surface;
        check(s.w >= 1 && s.h >= 1 && s.w <= vel::kMaxPictureSide && s.h <= vel::kMaxPictureSide,
              "a decoded picture of " + std::to_string(s.w) + " by " + std::to_string(s.h));
        check(s.format->BytesPerPixel == 3 || s.format->BytesPerPixel == 4, "a decoded picture of an odd layout");
    } else {
        check(!d.problem.empty(), "a refused picture without a reason");
        check(d.problem.size() <= 300 && d.problem.find('\n') == std::string::npos,
              "a picture's reason is not one short line: " + d.problem.substr(0, 100));
    }
    return 0;
}
