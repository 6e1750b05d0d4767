// PNG files through libpng: the logo and icon resources, and screenshots.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"

namespace kv::platform {

// Decodes PNG bytes into an RGB bitmap (alpha, palette and grey are converted).
std::optional<Bitmap> decodePng(std::string_view bytes);
// How screenshots are compressed: libpng's row filter (PNG_FILTER_* bits) and zlib's
// level and strategy. The default is the fastest of those measured on the program's own
// frames (bench/PngBench.cpp) that is not larger than the others tried before it.
struct PngEncoding {
  int filters;
  int level;
  int strategy;
};
extern const PngEncoding kScreenshotEncoding;

// Writes an RGB PNG; false (with errno-style reason in *error) when the file cannot be written.
bool writePng(const std::string& path, const Bitmap& bitmap, std::string* error = nullptr,
              const PngEncoding& encoding = kScreenshotEncoding);
// The bytes of that PNG file, for a caller that writes them its own way; nullopt for an
// empty picture or when libpng fails.
std::optional<std::string> encodePng(const Bitmap& bitmap,
                                     const PngEncoding& encoding = kScreenshotEncoding);

}  // namespace kv::platform
