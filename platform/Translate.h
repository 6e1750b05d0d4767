// The texts the user reads, in the language the program chose. The program installs a
// translator; the window library passes every text it shows through it: menus, window
// titles, buttons, dialog templates, message boxes, its own Open and Save As dialogs, and
// the texts a window paints (through the paint DC). Without a translator every text shows
// exactly as written, and nothing is wrapped or copied on its way.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DeviceContext.h"

namespace kv::platform {

// Takes a text as the program writes it (English) and gives the text to show.
using Translator = std::function<std::string(std::string_view)>;

// Installs the translator (an empty one: texts as written). Every window is to repaint
// and every menu bar to lay itself out again afterwards: translationVersion() changes.
void setTranslator(Translator translator);
bool translating();
int translationVersion();
// The text to show for `text`.
std::string tr(std::string_view text);
// A text translated already (a line of a translated sentence broken into lines, say), for
// tr() and the paint DC to show as it is. Unchanged without a translator.
std::string shownAsIs(std::string text);
// The translation of a pattern with %1, %2... filled in with `args` (shown as they are: a
// file name, say), marked as shown as is.
std::string trf(std::string_view pattern, const std::vector<std::string>& args);

// A DC that writes every text through the translator and passes everything else to
// `target` unchanged: a text of `count` characters is translated as a whole.
class TranslatingDC : public DeviceContext {
 public:
  explicit TranslatingDC(DeviceContext& target) : target_(target) {}
  explicit TranslatingDC(std::unique_ptr<DeviceContext> owned)
      : owned_(std::move(owned)), target_(*owned_) {}
  void setTextColor(Color c) override { target_.setTextColor(c); }
  void setBkColor(Color c) override { target_.setBkColor(c); }
  void textOut(int x, int y, std::string_view text, int count) override;
  void moveTo(int x, int y) override { target_.moveTo(x, y); }
  void lineTo(int x, int y) override { target_.lineTo(x, y); }
  void rectangle(int left, int top, int right, int bottom) override {
    target_.rectangle(left, top, right, bottom);
  }
  void bitBlt(int x, int y, const Bitmap& bitmap) override { target_.bitBlt(x, y, bitmap); }
  Pen selectPen(const Pen& pen) override { return target_.selectPen(pen); }
  Brush selectBrush(const Brush& brush) override { return target_.selectBrush(brush); }
  Pen currentPen() const override { return target_.currentPen(); }
  Brush currentBrush() const override { return target_.currentBrush(); }

 private:
  std::unique_ptr<DeviceContext> owned_;
  DeviceContext& target_;
};

}  // namespace kv::platform
