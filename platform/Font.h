// The one proportional "system" font, through FreeType and fontconfig, glyphs cached.
// Text is measured in layout pixels (the 640 x 440 client area's) and drawn into a bitmap
// at the scale its caller draws at (target pixels per layout pixel): above 1 the glyphs
// are rendered that much larger and placed at that many times their pen positions, so
// every text keeps its extent and only gets sharper. The font keeps no scale of its own.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

namespace kv::platform {

class Font {
 public:
  // The program's font (DejaVu Sans Condensed Bold at 12 px, found through fontconfig);
  // loaded once.
  // Throws std::runtime_error naming the face and the package to install when fontconfig
  // does not know that very face (family and style).
  static Font& system();
  // Where the system face's file is remembered between runs (none by default): a cached
  // file that fontconfig would still give for the face spares reading its configuration.
  static void setFaceCache(std::filesystem::path file);
  // A font from a file at a pixel size, for tests. Throws std::runtime_error naming the
  // file when FreeType cannot use it.
  static std::unique_ptr<Font> fromFile(const std::string& path, int pixelSize);

  // The largest scale a font draws at.
  static constexpr int kMostScale = 16;

  virtual ~Font() = default;
  // Advance width of the text in layout pixels.
  virtual int textWidth(std::string_view text) = 0;
  // Height of a text cell: textOut paints cells of this height.
  virtual int lineHeight() const = 0;
  // Draws the glyphs of `text` rendered `scale` (1..kMostScale) times their layout size,
  // with the cell's top left at (x, y) in `color`, clipped to `clip`, all three in target
  // pixels; the background is not touched (the caller fills the cell for opaque text).
  virtual void drawText(Bitmap& target, int x, int y, std::string_view text, Color color,
                        const Rect& clip, int scale) = 0;
};

}  // namespace kv::platform
