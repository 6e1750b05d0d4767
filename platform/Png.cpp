// PNG decoding and encoding through libpng. libpng reports errors by longjmp, so each
// step that can fail runs in a small function holding no C++ object with a destructor
// between its setjmp and libpng's calls; buffers are allocated outside those steps.
#include "platform/Png.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace kv::platform {

static_assert(sizeof(Color) == 3, "bitmap rows are written as packed RGB");

namespace {

// Larger pictures are refused rather than allocated (nothing of ours comes near).
constexpr png_uint_32 kMaxSide = 8192;

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

struct MemorySource {
  const unsigned char* data;
  size_t size;
  size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, size_t length) {
  auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
  if (length > source->size - source->offset) png_error(png, "truncated PNG data");
  std::memcpy(out, source->data + source->offset, length);
  source->offset += length;
}

// Reads the header and asks for 8-bit RGB rows whatever the stored format.
bool readHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != png_get_image_width(png, info) * 3)
    png_error(png, "unexpected row layout");
  *width = png_get_image_width(png, info);
  *height = png_get_image_height(png, info);
  return true;
}

bool readRows(png_structp png, png_infop info, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, info);
  return true;
}

void appendToString(png_structp png, png_bytep data, size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
void flushNothing(png_structp) {}

// Into `file`, or when it is null onto the end of `bytes`.
bool writeRows(png_structp png, png_infop info, FILE* file, std::string* bytes, png_uint_32 width,
               png_uint_32 height, png_bytepp rows, const PngEncoding& encoding) {
  if (setjmp(png_jmpbuf(png))) return false;
  if (file)
    png_init_io(png, file);
  else
    png_set_write_fn(png, bytes, appendToString, flushNothing);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, encoding.filters);
  png_set_compression_level(png, encoding.level);
  png_set_compression_strategy(png, encoding.strategy);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

template <typename BitmapT>
std::vector<png_bytep> rowPointers(BitmapT& bitmap) {
  std::vector<png_bytep> rows(static_cast<size_t>(bitmap.height()));
  for (int y = 0; y < bitmap.height(); ++y)
    rows[y] = reinterpret_cast<png_bytep>(const_cast<Color*>(bitmap.row(y)));
  return rows;
}

}  // namespace

std::optional<Bitmap> decodePng(std::string_view bytes) {
  if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8))
    return std::nullopt;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  if (!png) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  MemorySource source{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
  std::optional<Bitmap> result;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  if (info) {
    png_set_read_fn(png, &source, readFromMemory);
    if (readHeader(png, info, &width, &height)) {
      Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
      std::vector<png_bytep> rows = rowPointers(bitmap);
      if (readRows(png, info, rows.data())) result = std::move(bitmap);
    }
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  return result;
}

// Screenshots are large flat areas that deflate finds long matches in by itself: without
// a row filter at level 2 they are written faster than with the left-neighbour filter at
// level 1 (and several times faster than libpng's adaptive filters at level 6), and are
// smaller too (bench/PngBench.cpp).
const PngEncoding kScreenshotEncoding{PNG_FILTER_NONE, 2, Z_DEFAULT_STRATEGY};

bool writePng(const std::string& path, const Bitmap& bitmap, std::string* error,
              const PngEncoding& encoding) {
  auto fail = [error](std::string reason) {
    if (error) *error = std::move(reason);
    return false;
  };
  if (bitmap.empty()) return fail("cannot write an empty picture");
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return fail(path + ": " + std::strerror(errno));

  std::vector<png_bytep> rows = rowPointers(bitmap);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  errno = 0;
  const bool written = info && writeRows(png, info, file, nullptr, static_cast<png_uint_32>(bitmap.width()),
                                         static_cast<png_uint_32>(bitmap.height()), rows.data(), encoding);
  const int writeErrno = errno;
  if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return true;
  std::remove(path.c_str());  // never leave half a picture behind
  const int reason = closed ? writeErrno : errno;
  return fail(path + ": " + (reason ? std::strerror(reason) : "PNG encoding failed"));
}

std::optional<std::string> encodePng(const Bitmap& bitmap, const PngEncoding& encoding) {
  if (bitmap.empty()) return std::nullopt;
  std::vector<png_bytep> rows = rowPointers(bitmap);
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool written = info && writeRows(png, info, nullptr, &bytes, static_cast<png_uint_32>(bitmap.width()),
                                         static_cast<png_uint_32>(bitmap.height()), rows.data(), encoding);
  if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
  if (!written) return std::nullopt;
  return bytes;
}

}  // namespace kv::platform
