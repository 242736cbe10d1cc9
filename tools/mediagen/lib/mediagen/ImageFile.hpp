#pragma once
// Writing canvases as PNG or JPEG, atomically, creating the parent folders.
#include <filesystem>
#include <optional>

#include "mediagen/Canvas.hpp"

namespace vel::mediagen {

enum class ImageFormat { Png, Jpeg };

// By extension, ignoring case: ".png" → PNG, ".jpg"/".jpeg" → JPEG, ".atf" → PNG (the game
// decodes images by their content, so those slots simply hold PNG bytes). Anything else: nullopt.
std::optional<ImageFormat> imageFormatFor(const std::filesystem::path& path);

// Each returns false after reporting one line when the image cannot be written.
bool savePng(const Canvas& canvas, const std::filesystem::path& path);
// JPEG has no alpha: translucent pixels are flattened onto black. Quality is 1..100.
bool saveJpeg(const Canvas& canvas, const std::filesystem::path& path, int quality = 90);
// In the format its extension asks for.
bool saveImage(const Canvas& canvas, const std::filesystem::path& path, int jpegQuality = 90);

}  // namespace vel::mediagen
