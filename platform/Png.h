// PNG files through libpng: the logo and icon resources, and screenshots.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"

namespace kv::platform {

// Decodes PNG bytes into an RGB bitmap (alpha, palette and grey are converted).
std::optional<Bitmap> decodePng(std::string_view bytes);
// Writes an RGB PNG; false (with errno-style reason in *error) when the file cannot be written.
bool writePng(const std::string& path, const Bitmap& bitmap, std::string* error = nullptr);

}  // namespace kv::platform
