// The Font of the program drawn from a face file through FreeType. A glyph is rendered,
// anti-aliased, the first time it is measured or drawn, and kept; the face stays open for
// the glyphs still to come.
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
  // Text measured at pixelSize and drawn `scale` times larger. Throws std::runtime_error
  // naming the file when FreeType cannot use it.
  FreeTypeFont(const std::string& path, int pixelSize, int scale = 1);
  ~FreeTypeFont() override;

  int scale() const override { return scale_; }
  int textWidth(std::string_view text) override;
  int lineHeight() const override { return lineHeight_; }
  void drawText(Bitmap& target, int x, int y, std::string_view text, Color color,
                const Rect& clip) override;

 private:
  // One glyph's coverage (0..255) with its placement, in target pixels, relative to the
  // pen position on the cell's top line; the advance is in layout pixels.
  struct Glyph {
    bool loaded = false;
    int advance = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
  };
  const Glyph& glyphAt(unsigned char c);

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
  std::array<Glyph, 256> glyphs_{};
  // A few colour pairs are all a window uses; the oldest table makes room for a new pair.
  static constexpr size_t kBlendTables = 8;
  std::array<BlendTable, kBlendTables> tables_{};
  size_t tablesUsed_ = 0;
  size_t nextTable_ = 0;
  int scale_ = 1;
  int lineHeight_ = 0;
  int ascender_ = 0;  // layout pixels
  // How far any glyph may reach left of its pen position (target pixels): the drawing
  // of a text stops where the rest must lie right of the clip.
  int leftReach_ = 0;
};

}  // namespace kv::platform
