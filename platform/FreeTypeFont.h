// The Font of the program drawn from a face file through FreeType. A glyph is rendered,
// anti-aliased, the first time it is drawn at a scale, and kept for that scale (a program
// draws at one, tests at a few); the face stays open for the glyphs still to come.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Font.h"

namespace kv::platform {

class FreeTypeFont final : public Font {
 public:
  // Text measured at pixelSize and drawn at any scale. Throws std::runtime_error naming
  // the file when FreeType cannot use it.
  FreeTypeFont(const std::string& path, int pixelSize);
  ~FreeTypeFont() override;

  int textWidth(std::string_view text) override;
  int lineHeight() const override { return lineHeight_; }
  void drawText(Bitmap& target, int x, int y, std::string_view text, Color color,
                const Rect& clip, int scale) override;

 private:
  // One glyph's coverage (0..255) with its placement, in target pixels, relative to the
  // pen position on the cell's top line.
  struct Glyph {
    bool loaded = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
  };
  // The glyphs of one scale, rendered at pixelSize times the scale.
  struct Rendering;
  Rendering& renderingAt(int scale);
  const Glyph& glyphAt(Rendering& rendering, unsigned char c);
  // Advance widths in layout pixels, the same at every scale (-1: not yet known).
  int advanceOf(unsigned char c);

  // Every blend of one text colour over one background colour, by coverage: text is
  // nearly always drawn on the cell textOut has just filled, so one look-up replaces the
  // arithmetic for each of its pixels.
  struct BlendTable {
    Color under;
    Color over;
    std::array<Color, 256> mix;
  };
  const BlendTable& blendTable(Color under, Color over);

  struct Face;
  std::unique_ptr<Face> face_;
  std::vector<std::unique_ptr<Rendering>> renderings_;
  std::array<int, 256> advances_;
  // A few colour pairs are all a window uses; the oldest table makes room for a new pair.
  static constexpr size_t kBlendTables = 8;
  std::array<BlendTable, kBlendTables> tables_{};
  size_t tablesUsed_ = 0;
  size_t nextTable_ = 0;
  int pixelSize_ = 0;
  int lineHeight_ = 0;
  int ascender_ = 0;  // layout pixels
};

}  // namespace kv::platform
