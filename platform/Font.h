// The one proportional "system" font, through FreeType and fontconfig, glyphs cached.
#pragma once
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
  // A font from a file at a pixel size, for tests. Throws std::runtime_error naming the
  // file when FreeType cannot use it.
  static std::unique_ptr<Font> fromFile(const std::string& path, int pixelSize);

  virtual ~Font() = default;
  // Advance width of the text in pixels.
  virtual int textWidth(std::string_view text) = 0;
  // Height of a text cell: textOut paints cells of this height.
  virtual int lineHeight() const = 0;
  // Draws the glyphs of `text` with the cell's top left at (x, y) in `color`, clipped to
  // `clip`; the background is not touched (the caller fills the cell for opaque text).
  virtual void drawText(Bitmap& target, int x, int y, std::string_view text, Color color,
                        const Rect& clip) = 0;
};

}  // namespace kv::platform
