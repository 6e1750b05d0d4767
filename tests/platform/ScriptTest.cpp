// The headless script: every kind of line parsed, bad lines named by number, and a run
// that presses buttons, writes screenshots and stops where it should.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <streambuf>

#include "WindowTestSupport.h"
#include "platform/Png.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"

namespace kv::platform::testing {
namespace {

using Kind = ScriptEvent::Kind;

// Each row states every field of the event, so the test also pins what a kind leaves unset: ids
// and coordinates stay 0, the key stays Key::Escape and the file stays empty. A new kind of event
// needs a row here with those defaults.
TEST(Script, ParsesEveryEvent) {
  struct Case {
    const char* line;
    Kind kind;
    int id, x, y;
    Key key;
    const char* file;
  };
  // Blank lines and lines starting with # are valid and parse to Nothing. A trailing \r is
  // dropped, so a script with CRLF line ends reads the same. Coordinates run from 0 0 to 639 439
  // inclusive, and a file name keeps its inner blanks but loses the trailing ones, as in "out.png
  // ".
  const Case cases[] = {
      {"", Kind::Nothing, 0, 0, 0, Key::Escape, ""},
      {"   \t\r", Kind::Nothing, 0, 0, 0, Key::Escape, ""},
      {"# button 12", Kind::Nothing, 0, 0, 0, Key::Escape, ""},
      {"button 1000", Kind::Button, 1000, 0, 0, Key::Escape, ""},
      {"  menu 105\r", Kind::Menu, 105, 0, 0, Key::Escape, ""},
      {"click 0 0", Kind::Click, 0, 0, 0, Key::Escape, ""},
      {"rclick 639 439", Kind::RightClick, 0, 639, 439, Key::Escape, ""},
      {"key Return", Kind::KeyPress, 0, 0, 0, Key::Return, ""},
      {"key F10", Kind::KeyPress, 0, 0, 0, Key::F10, ""},
      {"key Down", Kind::KeyPress, 0, 0, 0, Key::Down, ""},
      {"shot /tmp/a b.png", Kind::Shot, 0, 0, 0, Key::Escape, "/tmp/a b.png"},
      {"shot-window out.png ", Kind::ShotWindow, 0, 0, 0, Key::Escape, "out.png"},
      {"quit", Kind::Quit, 0, 0, 0, Key::Escape, ""},
  };
  for (const Case& c : cases) {
    const ScriptLine r = parseScriptLine(c.line);
    // The fields of a rejected line say nothing useful, so the first rejection ends the test and
    // the remaining rows go unchecked.
    ASSERT_TRUE(r.ok) << c.line << ": " << r.error;
    EXPECT_EQ(r.event.kind, c.kind) << c.line;
    EXPECT_EQ(r.event.id, c.id) << c.line;
    EXPECT_EQ(r.event.x, c.x) << c.line;
    EXPECT_EQ(r.event.y, c.y) << c.line;
    EXPECT_EQ(r.event.key, c.key) << c.line;
    EXPECT_EQ(r.event.file, c.file) << c.line;
  }
}

// In the modifier pair the first flag is Ctrl and the second is Shift, so {true, false} is Ctrl
// alone.
TEST(Script, ParsesTypedTextDropsDoubleClicksAndKeysWithModifiers) {
  struct Case {
    const char* line;
    Kind kind;
    Key key;
    KeyModifiers mods;
    const char* text;
    const char* file;
  };
  // Unlike a file name, typed text keeps its blanks: after "type" one blank is taken as the
  // separator and the rest belongs to the text. In "  type  two blanks kept \r" the indentation
  // and the \r go, while one leading and one trailing blank stay.
  const Case cases[] = {
      {"key Ctrl+S", Kind::KeyPress, Key::S, {true, false}, "", ""},
      {"key Shift+Tab", Kind::KeyPress, Key::Tab, {false, true}, "", ""},
      {"key Ctrl+Shift+Z", Kind::KeyPress, Key::Z, {true, true}, "", ""},
      {"key Backspace", Kind::KeyPress, Key::Backspace, {}, "", ""},
      {"key PageDown", Kind::KeyPress, Key::PageDown, {}, "", ""},
      {"key F1", Kind::KeyPress, Key::F1, {}, "", ""},
      {"key A", Kind::KeyPress, Key::A, {}, "", ""},
      {"type /tmp/my results.csv", Kind::Type, Key::Escape, {}, "/tmp/my results.csv", ""},
      {"  type  two blanks kept \r", Kind::Type, Key::Escape, {}, " two blanks kept ", ""},
      {"drop /tmp/a b.csv\r", Kind::Drop, Key::Escape, {}, "", "/tmp/a b.csv"},
  };
  for (const Case& c : cases) {
    const ScriptLine r = parseScriptLine(c.line);
    ASSERT_TRUE(r.ok) << c.line << ": " << r.error;
    EXPECT_EQ(r.event.kind, c.kind) << c.line;
    EXPECT_EQ(r.event.key, c.key) << c.line;
    EXPECT_EQ(r.event.mods, c.mods) << c.line;
    EXPECT_EQ(r.event.text, c.text) << c.line;
    EXPECT_EQ(r.event.file, c.file) << c.line;
    if (c.kind == Kind::KeyPress) {
      // Writing the parsed key back must give the very line that was read, so these rows have to
      // use the written form: Ctrl before Shift, single blanks and no indentation.
      EXPECT_EQ("key " + scriptKeyText(c.key, c.mods), c.line) << "reads back";
    }
  }
  const ScriptLine d = parseScriptLine("dclick 12 34");
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.event.kind, Kind::DoubleClick);
  EXPECT_EQ(d.event.x, 12);
  EXPECT_EQ(d.event.y, 34);
}

TEST(Script, RejectsBadLinesWithAReason) {
  struct Case {
    const char* line;
    const char* reasonHas;
  };
  // Event and key names are case-sensitive, and a number must fill its whole word, so 12x is
  // refused rather than read as 12. Ids start at 1, and a value too large for an id is an error,
  // not a wrapped number. 640 and 440 are the first coordinates past the right and bottom edges,
  // and a modifier may appear only once.
  const Case cases[] = {
      {"jump 3", "unknown event 'jump'"},
      {"Button 1000", "unknown event"},
      {"button", "takes 1 argument, got 0"},
      {"button 1 2", "takes 1 argument, got 2"},
      {"button x12", "bad id"},
      {"button 12x", "bad id"},
      {"button 0", "bad id"},
      {"menu -5", "bad id"},
      {"menu 99999999999", "bad id"},
      {"click 10", "takes 2 arguments"},
      {"click 640 0", "bad x"},
      {"click 0 440", "bad y"},
      {"rclick -1 5", "bad x"},
      {"key Enter", "unknown key 'Enter'"},
      {"key Ctrl+", "unknown key 'Ctrl+'"},
      {"key Ctrl+Ctrl+S", "unknown key"},
      {"key Ctrl+s", "unknown key"},
      {"key AB", "unknown key"},
      {"type", "type needs a text"},
      {"drop  ", "drop needs a file name"},
      {"dclick 3", "takes 2 arguments"},
      {"key", "takes 1 argument"},
      {"shot", "needs a file name"},
      {"shot-window   ", "needs a file name"},
      {"quit now", "takes 0 arguments"},
  };
  for (const Case& c : cases) {
    const ScriptLine r = parseScriptLine(c.line);
    EXPECT_FALSE(r.ok) << c.line;
    // Only a part of the message is compared, so its wording may grow around these phrases without
    // breaking the rows.
    EXPECT_NE(r.error.find(c.reasonHas), std::string::npos) << c.line << " -> " << r.error;
  }
}

// The base class is built first, which lets the member initializer open the window. The button
// covers x 10 to 110 and y 10 to 40; the screenshot tests rely on that place, and pressing it logs
// "main:1000".
struct RunFixture : AppFixture {
  TestWindow& main = open("main", nullptr, true);
  std::ostringstream errors;
  RunFixture() { main.addButton(1000, "Go", 10, 10, 100, 30); }
  // Every call builds a new backend, so line numbers start again at 1, while the application, the
  // log and the error text carry over from earlier calls on the same fixture.
  int run(const std::string& script) {
    std::istringstream in(script);
    HeadlessBackend backend(in, errors);
    return backend.run(app);
  }
};

TEST(Script, BadLineStopsTheRunWithItsNumber) {
  RunFixture f;
  EXPECT_EQ(f.run("# comment\n\nbutton 1000\nclick 5\nbutton 1000\n"), HeadlessBackend::kBadLine);
  EXPECT_EQ(f.errors.str(), "script line 4: click takes 2 arguments, got 1\n");
  EXPECT_EQ(f.log, (std::vector<std::string>{"main:1000"})) << "nothing after the bad line runs";
}

// Script text in a message shows its control bytes as \xNN, so that a message never
// works the terminal it is shown on.
TEST(Script, MessagesShowNoControlBytes) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The literal "Esc\x07" "ape" is split because a hex escape takes every hex digit that follows,
  // and the a would become part of it. Bytes above ASCII are escaped one by one, so a two-byte
  // letter shows as \xC3\xA9.
  const Case cases[] = {
      {"\x1b[2Jjump", "unknown event '\\x1B[2Jjump'"},
      {"key Esc\x07" "ape", "unknown key 'Esc\\x07ape'"},
      {"button 1\x7f", "bad id '1\\x7F' (a number 1..65535)"},
      {"click \xc3\xa9 0", "bad x '\\xC3\\xA9' (0..639)"},
  };
  for (const Case& c : cases) EXPECT_EQ(parseScriptLine(c.line).error, c.error) << c.line;

  // The same must hold for messages made while running, not only for parse errors: here the file
  // name of a failed shot carries the control bytes.
  RunFixture f;
  EXPECT_EQ(f.run("shot /nonexistent-dir/\x1b]0;title\x07.png\n"), HeadlessBackend::kFailed);
  EXPECT_EQ(f.errors.str().find('\x1b'), std::string::npos) << f.errors.str();
  EXPECT_NE(f.errors.str().find("/nonexistent-dir/\\x1B]0;title\\x07.png"), std::string::npos)
      << f.errors.str();
}

// A line that never ends (a device, a binary file) is a bad line once it passes the
// longest a script line may be; one just within it is read whole.
TEST(Script, ALineLongerThanAnyScriptLineStopsTheRun) {
  RunFixture f;
  const std::string longest = "#" + std::string(kLongestScriptLine - 1, 'x');
  EXPECT_EQ(f.run(longest + "\nbutton 1000\n" + longest + "x\nbutton 1000\n"),
            HeadlessBackend::kBadLine);
  EXPECT_EQ(f.errors.str(), "script line 3: the line is longer than 4096 characters\n");
  EXPECT_EQ(f.log, (std::vector<std::string>{"main:1000"}));

  // The same from a source that gives no line end at all, like /dev/zero.
  class Endless final : public std::streambuf {
   protected:
    // Offers the same zeros again whenever they are used up. The returned 0 is the first character
    // of the buffer, not the end-of-file value, so a reader waiting for a line end or the end of
    // the input would never finish.
    int_type underflow() override {
      setg(zeros_, zeros_, zeros_ + sizeof zeros_);
      return 0;
    }

   private:
    char zeros_[512] = {};
  } zeros;
  std::istream in(&zeros);
  RunFixture g;
  HeadlessBackend backend(in, g.errors);
  EXPECT_EQ(backend.run(g.app), HeadlessBackend::kBadLine);
  EXPECT_EQ(g.errors.str(), "script line 1: the line is longer than 4096 characters\n");
}

// A line that does nothing lets the rest of the script run, but the run then fails naming
// it, since what followed may have gone to another window than the script meant; a lenient
// run (random events) only notes it.
TEST(Script, MissingButtonOrMenuItemIsNotedTheRunGoesOnAndThenFails) {
  for (const bool lenient : {false, true}) {
    SCOPED_TRACE(lenient ? "lenient" : "strict");
    RunFixture f;
    f.main.menu()->enable(201, false);
    std::istringstream in(
        "button 77\nmenu 999\nmenu 201\nmenu 301\nclick 300 200\nrclick 1 2\nkey Escape\n");
    HeadlessBackend backend(in, f.errors, lenient);
    EXPECT_EQ(backend.run(f.app), lenient ? 0 : HeadlessBackend::kFailed);
    const std::string notes = f.errors.str();
    EXPECT_NE(notes.find("script line 1: note: \"main\" has no button 77"), std::string::npos) << notes;
    EXPECT_NE(notes.find("script line 2: note: \"main\" has no menu item 999"), std::string::npos);
    EXPECT_EQ(notes.find("line 3"), std::string::npos) << "a grayed item is no fault of the script";
    EXPECT_EQ(notes.ends_with("the script did not run as written: lines 1 and 2 did nothing\n"),
              !lenient)
        << notes;
    EXPECT_EQ(f.log, (std::vector<std::string>{"main:301", "main:left 300,200", "main:right 1,2",
                                               "main:key 0"}));
  }
  // A quit after such a line ends the run the same way.
  RunFixture f;
  EXPECT_EQ(f.run("menu 999\nquit\n"), HeadlessBackend::kFailed);
  EXPECT_TRUE(f.errors.str().ends_with("line 1 did nothing\n")) << f.errors.str();
}

TEST(Script, TypedTextDropsDoubleClicksAndShortcutsReachTheApplication) {
  RunFixture f;
  f.main.command = [](int) { return true; };
  f.app.setShortcut(Key::S, {true, false}, 900);
  EXPECT_EQ(f.run("type 12 34\ndrop /tmp/r.csv\nkey Ctrl+S\ndclick 300 200\n"), 0)
      << f.errors.str();
  // A double click arrives as two left clicks at the same point, and the shortcut arrives as its
  // command id 900.
  EXPECT_EQ(f.log, (std::vector<std::string>{"main:text 12 34", "main:drop /tmp/r.csv", "main:900",
                                             "main:left 300,200", "main:left 300,200"}));
}

TEST(Script, QuitEndsTheRunBeforeTheRestIsRead) {
  RunFixture f;
  // The second line would be a bad line if it were parsed, so a result of 0 shows that reading
  // stopped at quit.
  EXPECT_EQ(f.run("quit\nthis line is never parsed\n"), 0);
  EXPECT_TRUE(f.app.quitting());
}

TEST(Script, ShotsAreThePaintedFrameWithAndWithoutTheMenuBar) {
  RunFixture f;
  // The pen is blue as well, so the border of the rectangle has the same colour as its inside.
  f.main.painter = [](DeviceContext& dc) {
    ScopedPen pen(dc, Pen{PenStyle::Solid, 1, kBlue});
    ScopedBrush brush(dc, Brush{kBlue});
    dc.rectangle(200, 200, 300, 300);
  };
  const std::string dir = ::testing::TempDir();
  const std::string client = dir + "/kv_script_client.png";
  const std::string window = dir + "/kv_script_window.png";
  ASSERT_EQ(f.run("shot " + client + "\nshot-window " + window + "\n"), 0) << f.errors.str();

  auto load = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return decodePng(bytes.str());
  };
  const auto c = load(client);
  const auto w = load(window);
  ASSERT_TRUE(c && w);
  ASSERT_EQ(c->width(), kClientWidth);
  ASSERT_EQ(c->height(), kClientHeight);
  // The menu bar is added above the client area, so a client pixel at y is found at y +
  // menuBarHeight() in this picture.
  ASSERT_EQ(w->height(), kClientHeight + Application::menuBarHeight());
  EXPECT_EQ(c->at(250, 250), kBlue) << "painting ran before the shot";
  // The button starts at x = 10 and spans y 10 to 40, so this pixel lies on its left edge.
  EXPECT_EQ(c->at(10, 20), (Color{0, 0, 0})) << "the button's frame";
  EXPECT_EQ(w->at(250, 250 + Application::menuBarHeight()), kBlue);
  std::remove(client.c_str());
  std::remove(window.c_str());
}

// A script file's last shot is composed over the window's own pixels: the same file as a
// shot composed into a frame of its own, the buttons over the painting; a last shot with
// the menu bar, or one from a stream whose end is not known, takes its own frame.
TEST(Script, ALastShotOverTheWindowsOwnPixelsIsTheComposedShot) {
  for (const bool regularFile : {false, true}) {
    RunFixture f;
    // The painting reaches under the button this time, so a button missing from the last shot
    // would show as blue at (10, 20).
    f.main.painter = [](DeviceContext& dc) {
      ScopedPen pen(dc, Pen{PenStyle::Solid, 1, kBlue});
      ScopedBrush brush(dc, Brush{kBlue});
      dc.rectangle(0, 0, 300, 300);
    };
    std::map<std::string, std::string> shots;
    std::istringstream in("shot first\nshot-window bar\nshot last\n");
    HeadlessBackend backend(in, f.errors);
    if (regularFile) backend.scriptIsRegularFile();
    // Keeps the bytes of each shot in memory under its file name instead of writing a file. An
    // empty optional reports success.
    backend.writeShotsWith([&shots](const std::string& file, std::string_view bytes) {
      shots[file] = bytes;
      return std::optional<std::string>();
    });
    ASSERT_EQ(backend.run(f.app), 0) << f.errors.str();
    ASSERT_EQ(shots.size(), 3u);
    // The encoded files are compared byte for byte, for both kinds of source.
    EXPECT_EQ(shots["last"], shots["first"]) << "regular file: " << regularFile;
    const auto last = decodePng(shots["last"]);
    const auto bar = decodePng(shots["bar"]);
    ASSERT_TRUE(last && bar);
    EXPECT_EQ(last->at(10, 20), (Color{0, 0, 0})) << "the button's frame over the painting";
    EXPECT_EQ(last->at(250, 250), kBlue);
    EXPECT_EQ(bar->height(), kClientHeight + Application::menuBarHeight());
  }
}

TEST(Script, UnwritableShotFailsTheRun) {
  RunFixture f;
  EXPECT_EQ(f.run("shot /nonexistent-dir/x.png\nbutton 1000\n"), HeadlessBackend::kFailed);
  EXPECT_NE(f.errors.str().find("script line 1: cannot write /nonexistent-dir/x.png"),
            std::string::npos);
  EXPECT_TRUE(f.log.empty());
}

// Hands out its text, then fails the way a read of a folder or a broken disk does.
class FailingAfter final : public std::streambuf {
 public:
  // The read area points into the member text_, not the parameter, so text_ must stay unchanged
  // while the stream is in use.
  explicit FailingAfter(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  // Called once the text is used up. The istream catches the exception and sets badbit, which
  // tells a failed read from a plain end of input.
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string text_;
};

TEST(Script, AScriptThatCannotBeReadFailsTheRun) {
  RunFixture f;
  FailingAfter source("button 1000\n");
  std::istream in(&source);
  HeadlessBackend backend(in, f.errors);
  EXPECT_EQ(backend.run(f.app), HeadlessBackend::kFailed);
  EXPECT_NE(f.errors.str().find("script line 2: the script cannot be read"), std::string::npos)
      << f.errors.str();
  EXPECT_EQ(f.log, (std::vector<std::string>{"main:1000"}));
}

}  // namespace
}  // namespace kv::platform::testing
