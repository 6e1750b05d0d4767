// Renders the Latin-1 glyphs of one face, each when first needed, and draws them blended
// over whatever the target holds (textOut has already filled the cell with its
// background, so the blends over that colour come from a table).
#include "platform/FreeTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <algorithm>
#include <stdexcept>

namespace kv::platform {

// The FreeType library and face, open for the life of the font. Text is measured at the
// layout size; each scale draws at a size of its own (the layout size at scale 1).
struct FreeTypeFont::Face {
  std::string path;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Size layout = nullptr;
  ~Face() {
    if (face) FT_Done_Face(face);  // its sizes go with it
    if (library) FT_Done_FreeType(library);
  }
};

namespace {

int ceil26_6(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }
int round26_6(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

std::uint8_t blend(std::uint8_t under, std::uint8_t over, unsigned alpha) {
  return static_cast<std::uint8_t>((over * alpha + under * (255u - alpha) + 127u) / 255u);
}

// Coverage 0 keeps the pixel and 255 gives the text colour exactly.
Color blend(Color under, Color over, unsigned alpha) {
  return {blend(under.r, over.r, alpha), blend(under.g, over.g, alpha),
          blend(under.b, over.b, alpha)};
}

// One test instead of three: this runs for every inked pixel of every text.
bool sameColor(Color a, Color b) {
  return ((a.r ^ b.r) | (a.g ^ b.g) | (a.b ^ b.b)) == 0;
}

FT_Size newSize(FT_Face face, int pixelSize, const std::string& path) {
  FT_Size size = nullptr;
  if (FT_New_Size(face, &size) != 0 || FT_Activate_Size(size) != 0 ||
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0)
    throw std::runtime_error("font face '" + path + "' cannot be set to the pixel size");
  return size;
}

// Control codes have no glyph and no width.
bool drawsNothing(unsigned char code) { return code < 0x20 || (code >= 0x7f && code < 0xa0); }

}  // namespace

struct FreeTypeFont::Rendering {
  int scale = 1;
  FT_Size size = nullptr;  // the face's, gone with it
  // How far any glyph may reach left of its pen position (target pixels): the drawing
  // of a text stops where the rest must lie right of the clip.
  int leftReach = 0;
  std::array<Glyph, 256> glyphs{};
};

FreeTypeFont::FreeTypeFont(const std::string& path, int pixelSize)
    : face_(std::make_unique<Face>()), pixelSize_(pixelSize) {
  if (pixelSize < 4 || pixelSize > 200)
    throw std::runtime_error("font pixel size out of range: " + std::to_string(pixelSize));
  advances_.fill(-1);
  Face& f = *face_;
  f.path = path;
  if (FT_Init_FreeType(&f.library) != 0)
    throw std::runtime_error("FreeType could not be initialised");
  if (FT_New_Face(f.library, path.c_str(), 0, &f.face) != 0)
    throw std::runtime_error("cannot open font face '" + path + "'");
  if (!FT_IS_SCALABLE(f.face) || FT_Select_Charmap(f.face, FT_ENCODING_UNICODE) != 0)
    throw std::runtime_error("font face '" + path + "' is not a scalable Unicode face");
  f.layout = newSize(f.face, pixelSize, path);
  const FT_Size_Metrics& metrics = f.face->size->metrics;
  ascender_ = ceil26_6(metrics.ascender);
  lineHeight_ = ascender_ + ceil26_6(-metrics.descender);
}

FreeTypeFont::~FreeTypeFont() = default;

FreeTypeFont::Rendering& FreeTypeFont::renderingAt(int scale) {
  for (const auto& r : renderings_)
    if (r->scale == scale) return *r;
  if (scale < 1 || scale > kMostScale)
    throw std::runtime_error("font scale out of range: " + std::to_string(scale));
  auto r = std::make_unique<Rendering>();
  r->scale = scale;
  r->size = scale == 1 ? face_->layout : newSize(face_->face, pixelSize_ * scale, face_->path);
  r->leftReach = pixelSize_ * scale;
  return *renderings_.emplace_back(std::move(r));
}

int FreeTypeFont::advanceOf(unsigned char code) {
  int& advance = advances_[code];
  if (advance >= 0) return advance;
  advance = 0;
  if (drawsNothing(code)) return advance;  // control codes
  FT_Face face = face_->face;
  // Latin-1 bytes are the first 256 Unicode code points.
  if (FT_Activate_Size(face_->layout) == 0 && FT_Load_Char(face, code, FT_LOAD_DEFAULT) == 0)
    advance = round26_6(face->glyph->advance.x);
  return advance;
}

const FreeTypeFont::Glyph& FreeTypeFont::glyphAt(Rendering& rendering, unsigned char code) {
  Glyph& glyph = rendering.glyphs[code];
  if (glyph.loaded) return glyph;
  glyph.loaded = true;
  if (drawsNothing(code)) return glyph;
  FT_Face face = face_->face;
  if (FT_Activate_Size(rendering.size) != 0 || FT_Load_Char(face, code, FT_LOAD_RENDER) != 0)
    return glyph;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // At scale 1 the glyph was loaded at the layout size: its advance comes with it.
  if (rendering.scale == 1 && advances_[code] < 0) advances_[code] = round26_6(slot->advance.x);
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
  glyph.left = slot->bitmap_left;
  glyph.top = ascender_ * rendering.scale - slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<size_t>(glyph.width * glyph.height));
  for (int row = 0; row < glyph.height; ++row) {
    const unsigned char* src = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
    std::copy(src, src + glyph.width, glyph.coverage.begin() + row * glyph.width);
  }
  return glyph;
}

int FreeTypeFont::textWidth(std::string_view text) {
  int width = 0;
  for (unsigned char c : text) width += advanceOf(c);
  return width;
}

const FreeTypeFont::BlendTable& FreeTypeFont::blendTable(Color under, Color over) {
  for (size_t i = 0; i < tablesUsed_; ++i)
    if (tables_[i].under == under && tables_[i].over == over) return tables_[i];
  BlendTable& table = tables_[nextTable_];
  nextTable_ = (nextTable_ + 1) % kBlendTables;
  tablesUsed_ = std::max(tablesUsed_, nextTable_ == 0 ? kBlendTables : nextTable_);
  table.under = under;
  table.over = over;
  for (unsigned alpha = 0; alpha < table.mix.size(); ++alpha)
    table.mix[alpha] = blend(under, over, alpha);
  return table;
}

void FreeTypeFont::drawText(Bitmap& target, int x, int y, std::string_view text, Color color,
                            const Rect& clip, int scale) {
  const Rect area = clip.intersect({0, 0, target.width(), target.height()});
  if (area.empty()) return;
  Rendering& rendering = renderingAt(scale);
  // The background is taken from the cell's corner; pixels that differ from it (outside
  // the cell, or under an overlapping glyph) are blended by the formula itself.
  const Color under = target.at(std::clamp(x, area.left, area.right - 1),
                                std::clamp(y, area.top, area.bottom - 1));
  const std::array<Color, 256>& mix = blendTable(under, color).mix;
  int penX = x;
  for (unsigned char c : text) {
    if (penX - rendering.leftReach >= area.right) break;  // the rest lies right of the clip
    const Glyph& glyph = glyphAt(rendering, c);
    const int gx = penX + glyph.left;
    const int gy = y + glyph.top;
    penX += advanceOf(c) * scale;
    const Rect box = Rect{gx, gy, gx + glyph.width, gy + glyph.height}.intersect(area);
    if (box.empty()) continue;
    for (int py = box.top; py < box.bottom; ++py) {
      const std::uint8_t* cover =
          glyph.coverage.data() + (py - gy) * glyph.width + (box.left - gx);
      Color* out = target.row(py) + box.left;
      for (int i = 0; i < box.width(); ++i) {
        const unsigned alpha = cover[i];
        if (alpha == 0) continue;
        Color& pixel = out[i];
        pixel = sameColor(pixel, under) ? mix[alpha] : blend(pixel, color, alpha);
      }
    }
  }
}

}  // namespace kv::platform
