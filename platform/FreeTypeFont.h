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

  std::array<Glyph, 256> glyphs_{};
  int lineHeight_ = 0;
  int minLeft_ = 0;  // the farthest any glyph reaches left of its pen position
};

}  // namespace kv::platform
