// The Font of the program drawn from a face file through FreeType: every Latin-1 glyph
// is rendered once, anti-aliased, when the font is made, so measuring and drawing text
// never touch FreeType again.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Font.h"

namespace kv::platform {

class FreeTypeFont final : public Font {
 public:
  // Throws std::runtime_error naming the file when FreeType cannot use it.
  FreeTypeFont(const std::string& path, int pixelSize);

  int textWidth(std::string_view text) override;
  int lineHeight() const override { return lineHeight_; }
  void drawText(Bitmap& target, int x, int y, std::string_view text, Color color,
                const Rect& clip) override;

 private:
  // One glyph's coverage (0..255) with its placement relative to the pen position on
  // the cell's top line.
  struct Glyph {
    int advance = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
  };

  // Every blend of one text colour over one background colour, by coverage: text is
  // nearly always drawn on the cell textOut has just filled, so one look-up replaces the
  // arithmetic for each of its pixels.
  struct BlendTable {
    Color under;
    Color over;
    std::array<Color, 256> mix;
  };
  const BlendTable& blendTable(Color under, Color over);

  std::array<Glyph, 256> glyphs_{};
  // A few colour pairs are all a window uses; the oldest table makes room for a new pair.
  static constexpr size_t kBlendTables = 8;
  std::array<BlendTable, kBlendTables> tables_{};
  size_t tablesUsed_ = 0;
  size_t nextTable_ = 0;
  int lineHeight_ = 0;
  int minLeft_ = 0;  // the farthest any glyph reaches left of its pen position
};

}  // namespace kv::platform
