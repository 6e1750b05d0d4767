// The backend without a display: runs the application from a script of events, one per
// line, and writes PNG screenshots of the composed frame.
#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Application.h"
#include "platform/Bitmap.h"

namespace kv::platform {

class HeadlessBackend final : public Backend {
 public:
  // Notes and errors go to `errors` (standard error in the program). A button or menu
  // line that the top window does not have is noted and the script goes on; the run then
  // fails at its end, unless it is `lenient` (a stream of random events presses what may
  // not be there).
  HeadlessBackend(std::istream& script, std::ostream& errors, bool lenient = false);

  // 0 at the end of the script or when the application quits; 2 at a bad line (its
  // number and the reason are written to `errors`); 1 when a screenshot cannot be written,
  // the script cannot be read, or (unless lenient) a line did nothing.
  int run(Application& app) override;

  // Shots go through `writer` (the file's name and the PNG bytes; the reason when they
  // could not be written) instead of straight to the file.
  using FileWriter =
      std::function<std::optional<std::string>(const std::string& file, std::string_view bytes)>;
  void writeShotsWith(FileWriter writer) { shotWriter_ = std::move(writer); }
  // The script is a regular file, whose end is seen without waiting for more lines: a shot
  // on its last line is composed over the window's own pixels, with no frame of its own.
  void scriptIsRegularFile() { endSeenAtOnce_ = true; }

  static constexpr int kBadLine = 2;
  static constexpr int kFailed = 1;

 private:
  bool writeShot(Bitmap& frame, const std::string& file, std::string& why);

  std::istream& script_;
  std::ostream& errors_;
  bool lenient_;
  bool endSeenAtOnce_ = false;
  Bitmap frame_{0, 0, {}, 1};  // composed for each shot, as PNG rows (after a filter byte each)
  FileWriter shotWriter_;
};

}  // namespace kv::platform
