// Writing screenshots as PNG: the rows deflated by libdeflate at level 4, each row
// unfiltered unless it repeats the row above (then it is written as the difference to that
// row, all zeros). Frames are mostly flat areas and rows repeated (every row at a scale above
// 1 stands that many times), which this finds cheaply. Levels 2 to 4 take libpng's time at
// zlib level 2 and within 1 % of one another's instructions (level 1, with fewer, takes
// longer); from level 3 on no window's file at scale 1 or 3 is larger than libpng's, and
// level 4 gives the smallest sets. The measurements are bench/PngBench.cpp's.
#include <libdeflate.h>

#include <cstring>
#include <memory>

#include "platform/Png.h"

namespace kv::platform {

namespace {

constexpr int kDeflateLevel = 4;
constexpr unsigned char kFilterNone = 0;
constexpr unsigned char kFilterUp = 2;
constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kColourTypeRgb = 2;

struct FreeCompressor {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

void putBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

// Ends the chunk whose type stands at `typeAt`: its length before the type, its CRC after
// its data.
void closeChunk(std::string& out, size_t typeAt) {
  const size_t length = out.size() - typeAt - 4;
  for (int k = 0; k < 4; ++k)
    out[typeAt - 4 + static_cast<size_t>(k)] = static_cast<char>(length >> (24 - 8 * k) & 0xFF);
  putBigEndian(out, static_cast<std::uint32_t>(libdeflate_crc32(0, out.data() + typeAt, length + 4)));
}

size_t openChunk(std::string& out, const char (&type)[5]) {
  out.append(4, '\0');  // the length, known when the chunk is closed
  const size_t typeAt = out.size();
  out.append(type, 4);
  return typeAt;
}

// The rows of a frame that lies as PNG rows (a row lead of 1), filtered where they lie:
// from the bottom up, so that a row is compared with the one above while that is intact.
void filterRows(Bitmap& rows) {
  const size_t rowBytes = 3 * static_cast<size_t>(rows.width());
  for (int y = rows.height() - 1; y >= 0; --y) {
    unsigned char* row = reinterpret_cast<unsigned char*>(rows.row(y));
    const bool repeated = y > 0 && std::memcmp(row, rows.row(y - 1), rowBytes) == 0;
    row[-1] = repeated ? kFilterUp : kFilterNone;
    if (repeated) std::memset(row, 0, rowBytes);
  }
}

}  // namespace

std::optional<std::string> encodePngRows(Bitmap& frame) {
  if (frame.empty() || frame.rowLead() != 1) return std::nullopt;
  const std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(
      libdeflate_alloc_compressor(kDeflateLevel));
  if (!compressor) return std::nullopt;
  filterRows(frame);
  const size_t size = frame.byteCount();
  // Room for the worst case, of which a frame fills a few pages: left uncleared, the rest
  // is never touched.
  const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), size);
  const std::unique_ptr<unsigned char[]> deflated(new unsigned char[bound]);
  const size_t deflatedSize = libdeflate_zlib_compress(compressor.get(), frame.bytes(), size, deflated.get(), bound);
  if (deflatedSize == 0) return std::nullopt;

  std::string out;
  out.reserve(sizeof kSignature + 25 + 12 + deflatedSize + 12);
  out.append(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
  size_t typeAt = openChunk(out, "IHDR");
  putBigEndian(out, static_cast<std::uint32_t>(frame.width()));
  putBigEndian(out, static_cast<std::uint32_t>(frame.height()));
  // 8 bits a channel, RGB; deflate, the five row filters, no interlacing.
  for (char field : {char{8}, static_cast<char>(kColourTypeRgb), char{0}, char{0}, char{0}})
    out += field;
  closeChunk(out, typeAt);

  typeAt = openChunk(out, "IDAT");
  out.append(reinterpret_cast<const char*>(deflated.get()), deflatedSize);
  closeChunk(out, typeAt);

  closeChunk(out, openChunk(out, "IEND"));
  return out;
}

std::optional<std::string> encodePng(const Bitmap& bitmap) {
  if (bitmap.empty()) return std::nullopt;
  Bitmap rows(bitmap.width(), bitmap.height(), {}, 1);
  const size_t rowBytes = 3 * static_cast<size_t>(bitmap.width());
  for (int y = 0; y < bitmap.height(); ++y) std::memcpy(rows.row(y), bitmap.row(y), rowBytes);
  return encodePngRows(rows);
}

}  // namespace kv::platform
