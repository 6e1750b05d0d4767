// The screenshot encoder the program used before, kept for the benchmarks to measure
// against: libpng with zlib at a row filter, level and strategy. libpng reports errors by
// longjmp, so the function holds no C++ object with a destructor between its setjmp and
// libpng's calls.
#pragma once
#include <png.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace kv::bench {

struct LibpngSettings {
  int filters = PNG_FILTER_NONE;
  int level = 2;
  int strategy = Z_DEFAULT_STRATEGY;
};

namespace detail {
inline void appendBytes(png_structp png, png_bytep data, size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
inline void flushNothing(png_structp) {}
[[noreturn]] inline void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
inline void onWarning(png_structp, png_const_charp) {}

inline bool writeRows(png_structp png, png_infop info, std::string* out, png_uint_32 width,
                      png_uint_32 height, png_bytepp rows, const LibpngSettings& settings) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, appendBytes, flushNothing);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, settings.filters);
  png_set_compression_level(png, settings.level);
  png_set_compression_strategy(png, settings.strategy);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}
}  // namespace detail

// Packed 8-bit RGB rows of `width` x `height` pixels into PNG bytes; false when libpng fails.
inline bool encodeWithLibpng(const unsigned char* pixels, int width, int height,
                             const LibpngSettings& settings, std::string& out) {
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    rows[static_cast<size_t>(y)] =
        const_cast<png_bytep>(pixels + static_cast<size_t>(y) * static_cast<size_t>(width) * 3);
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, detail::onError, detail::onWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  out.clear();
  const bool written = info && detail::writeRows(png, info, &out, static_cast<png_uint_32>(width),
                                                 static_cast<png_uint_32>(height), rows.data(), settings);
  if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
  return written;
}

}  // namespace kv::bench
