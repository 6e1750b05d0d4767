// PNG decoding through libpng. libpng reports errors by longjmp, so each step that can
// fail runs in a small function holding no C++ object with a destructor between its
// setjmp and libpng's calls; buffers are allocated outside those steps.
#include "platform/Png.h"

#include <png.h>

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

bool writePng(const std::string& path, const Bitmap& bitmap, std::string* error) {
  if (bitmap.empty()) {
    if (error) *error = "cannot write an empty picture";
    return false;
  }
  const std::optional<std::string> bytes = encodePng(bitmap);
  if (!bytes) {
    if (error) *error = path + ": PNG encoding failed";
    return false;
  }
  return writePngBytes(path, *bytes, error);
}

bool writePngBytes(const std::string& path, std::string_view bytes, std::string* error) {
  auto fail = [error](std::string reason) {
    if (error) *error = std::move(reason);
    return false;
  };
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return fail(path + ": " + std::strerror(errno));
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int writeErrno = errno;
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return true;
  std::remove(path.c_str());  // never leave half a picture behind
  const int reason = written ? errno : writeErrno;
  return fail(path + ": " + (reason ? std::strerror(reason) : "the picture could not be written"));
}

}  // namespace kv::platform
