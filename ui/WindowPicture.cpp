// Saving a window as a picture: the frame taken when Ctrl+S is pressed, encoded as PNG and
// written through the program's safe write for files the user names.
#include "ui/WindowPicture.h"

#include <memory>

#include "platform/FileDialog.h"
#include "platform/Png.h"

namespace kv::ui {

std::string pictureFileName(std::string_view title) {
  std::string slug;
  for (const char c : title) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (c >= 'A' && c <= 'Z')
      slug += static_cast<char>(c - 'A' + 'a');
    else if (letter)
      slug += c;
    else if (!slug.empty() && slug.back() != '-')
      slug += '-';
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  if (slug == "korvalen" || slug.empty()) return "korvalen.png";
  return "korvalen-" + slug + ".png";
}

void saveWindowPicture(AnalysisWindow& window) {
  AppState& s = window.state();
  Application& app = window.app();
  if (!s.files) return;
  // What the user sees now, before the dialog covers it.
  auto frame = std::make_shared<platform::Bitmap>();
  app.paintPending();
  app.compose(*frame, true);
  platform::FileDialogOptions options;
  options.kind = platform::FileDialogOptions::Kind::SaveAs;
  options.types = {{"PNG pictures (*.png)", "*.png"}, {"All files (*)", "*"}};
  options.fileName = pictureFileName(window.title());
  options.extension = "png";
  platform::openFileDialog(app, window, options, [&s, &app, frame](const std::filesystem::path& file) {
    const std::string name = file.string();
    std::optional<std::string> error;
    if (const std::optional<std::string> bytes = platform::encodePng(*frame))
      error = s.files->writeUserFile(name, *bytes);
    else
      error = "the picture could not be encoded";
    if (error) app.messageBox("Save Picture", "Could not write the picture to " + name + ": " + *error + ".");
  });
}

}  // namespace kv::ui
