// Runs a script against the application: each line is one event, and all painting that
// is pending runs before the next line, as a real event loop would before idling.
#include "platform/headless/HeadlessBackend.h"

#include <istream>
#include <ostream>
#include <string>
#include <utility>

#include "platform/Png.h"
#include "platform/headless/Script.h"

namespace kv::platform {

namespace {

// "line 5" or "lines 5, 9 and 12".
std::string lineList(const std::vector<int>& numbers) {
  std::string text = numbers.size() == 1 ? "line " : "lines ";
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

}  // namespace

HeadlessBackend::HeadlessBackend(std::istream& script, std::ostream& errors, bool lenient)
    : script_(script), errors_(errors), lenient_(lenient) {}

bool HeadlessBackend::writeShot(Bitmap& frame, const std::string& file, std::string& why) {
  // The frame lies as the file's rows: it is deflated where it was composed.
  const std::optional<std::string> bytes = encodePngRows(frame);
  if (!bytes) {
    why = shotWriter_ ? "PNG encoding failed" : file + ": PNG encoding failed";
    return false;
  }
  if (!shotWriter_) return writePngBytes(file, *bytes, &why);
  if (auto reason = shotWriter_(file, *bytes)) {
    why = *reason;
    return false;
  }
  return true;
}

int HeadlessBackend::run(Application& app) {
  // The first window is painted when a line needs it; a script that begins by opening
  // another window over it never paints it at all.
  bool firstLine = true;
  std::string line;
  int number = 0;
  std::vector<int> idle;  // the lines that did nothing
  while (!app.quitting()) {
    const ScriptRead read = readScriptLine(script_, line);
    if (read == ScriptRead::End) break;
    ++number;
    if (read == ScriptRead::TooLong) {
      errors_ << "script line " << number << ": " << tooLongLineReason() << '\n';
      return kBadLine;
    }
    const ScriptLine parsed = parseScriptLine(line);
    if (!parsed.ok) {
      errors_ << "script line " << number << ": " << parsed.error << '\n';
      return kBadLine;
    }
    const ScriptEvent& e = parsed.event;
    const bool opensOrNothing = e.kind == ScriptEvent::Kind::Nothing ||
                                e.kind == ScriptEvent::Kind::Button ||
                                e.kind == ScriptEvent::Kind::Menu;
    if (std::exchange(firstLine, false) && !opensOrNothing) app.paintPending();
    const int frameY = e.y + Application::menuBarHeight();
    switch (e.kind) {
      case ScriptEvent::Kind::Nothing:
        break;
      case ScriptEvent::Kind::Button:
        if (!app.pressButton(e.id)) {
          errors_ << "script line " << number << ": note: \"" << app.title()
                  << "\" has no button " << e.id << " (nothing done)\n";
          idle.push_back(number);
        }
        break;
      case ScriptEvent::Kind::Menu:
        if (!app.chooseMenu(e.id)) {
          errors_ << "script line " << number << ": note: \"" << app.title()
                  << "\" has no menu item " << e.id << " (nothing done)\n";
          idle.push_back(number);
        }
        break;
      case ScriptEvent::Kind::Click:
      case ScriptEvent::Kind::RightClick: {
        const MouseButton b =
            e.kind == ScriptEvent::Kind::Click ? MouseButton::Left : MouseButton::Right;
        app.mouseDown(b, e.x, frameY);
        app.mouseUp(b, e.x, frameY);
        break;
      }
      case ScriptEvent::Kind::DoubleClick:
        app.mouseDown(MouseButton::Left, e.x, frameY, 1);
        app.mouseUp(MouseButton::Left, e.x, frameY);
        app.mouseDown(MouseButton::Left, e.x, frameY, 2);
        app.mouseUp(MouseButton::Left, e.x, frameY);
        break;
      case ScriptEvent::Kind::KeyPress:
        app.keyDown(e.key, e.mods);
        break;
      case ScriptEvent::Kind::Type:
        app.textInput(e.text);
        break;
      case ScriptEvent::Kind::Drop:
        app.fileDrop(e.file);
        break;
      case ScriptEvent::Kind::Shot:
      case ScriptEvent::Kind::ShotWindow: {
        const bool lastShot = e.kind == ScriptEvent::Kind::Shot && endSeenAtOnce_ &&
                              script_.peek() == std::char_traits<char>::eof();
        Bitmap* frame = lastShot ? app.composeOverTopWindow() : nullptr;
        if (!frame) {
          app.compose(frame_, e.kind == ScriptEvent::Kind::ShotWindow);
          frame = &frame_;
        }
        std::string why;
        if (!writeShot(*frame, e.file, why)) {
          errors_ << "script line " << number << ": cannot write " << printableText(e.file)
                  << ": " << printableText(why) << '\n';
          return kFailed;
        }
        break;
      }
      case ScriptEvent::Kind::Quit:
        app.closeRequest();
        break;
    }
    app.paintPending();
    // Work a line started elsewhere (a download) ends before the next line runs.
    app.runTasksWhileHeld();
  }
  // A script that could not be read to its end (a folder, an I/O error) did not run.
  if (script_.bad()) {
    errors_ << "script line " << number + 1 << ": the script cannot be read\n";
    return kFailed;
  }
  // The rest ran, but not the script as written: what came after may have gone elsewhere.
  if (!idle.empty() && !lenient_) {
    errors_ << "the script did not run as written: " << lineList(idle)
            << " did nothing\n";
    return kFailed;
  }
  return 0;
}

}  // namespace kv::platform
