// The application: the stack of windows (each new one lies exactly over the one below),
// keyboard focus, synchronous command routing, modal dialogs as a state, painting and
// composing the frame the user sees, and input from a backend.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Dialog.h"
#include "platform/Font.h"
#include "platform/Resources.h"
#include "platform/TaskQueue.h"
#include "platform/Window.h"

namespace kv::platform {

struct Canvas;

class Application {
 public:
  // scale: pixels of every bitmap the application draws per layout pixel (1 to
  // Font::kMostScale). The frame and the windows' framebuffers are that many times
  // larger, and the font draws at it; input and layout stay in layout pixels.
  Application(const Resources& resources, Font& font, int scale = 1);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  const Resources& resources() const { return resources_; }
  Font& font() { return font_; }
  int scale() const { return scale_; }

  // Puts the window on top of the stack, gives it the focus and schedules its first
  // full paint. The first window created is the main window.
  Window& createWindow(std::unique_ptr<Window> window);
  // Takes the window (and any above it) off the stack at once; the objects are destroyed
  // after the event being handled returns, so a handler may close its own window. The
  // window below is repainted. Closing the main window ends the application.
  void closeWindow(Window& window);
  Window* mainWindow() const;
  Window* topWindow() const;
  // A window's menu was replaced (Window::setMenu): the menu bar follows it if it is on top.
  void menuChanged(const Window& window);
  size_t windowCount() const;

  // Delivers a command synchronously to the window holding the focus (the top window),
  // then up through its parents until one handles it. Returns when handled (or not).
  void sendCommand(int id);

  // Modal dialogs: a state, not a nested loop. While one is up, input goes to the one on
  // top only; these return at once. A dialog goes when it closes or when its window does.
  // Template texts may carry ${NAME} placeholders from setTextVariable. The dialog returned
  // stays valid while it is up (and until the event that closed it has been handled).
  Dialog& runModal(std::string_view dialogName, Window& parent, DialogHandler handler = {});
  Dialog& openDialog(Dialog dialog, Window& parent);
  void messageBox(std::string_view caption, std::string_view text);
  // Called with the caption and text of every message box as it opens, for a run whose
  // user cannot see the screen.
  void setMessageBoxListener(std::function<void(std::string_view, std::string_view)> listener);
  // A message box with OK and Cancel; `onOk` runs after OK closed it.
  void confirm(std::string_view caption, std::string_view text, std::function<void()> onOk);
  // Takes the dialog off the screen (a handler may close its own dialog, then open others).
  void closeDialog(Dialog& dialog);
  bool modalActive() const;
  // The caption of the dialog on top, or empty.
  std::string modalCaption() const;
  // The dialog on top, or null.
  Dialog* topDialog() const;
  void setTextVariable(const std::string& name, std::string value);

  // A key held with Ctrl (and maybe Shift) sends `commandId` to the top window, as a menu
  // command would, while no dialog is up and the menu is closed.
  void setShortcut(Key key, KeyModifiers mods, int commandId);
  // Where the text pasted into edit boxes comes from (the backend's clipboard).
  void setClipboardReader(std::function<std::string()> read);
  // The folder the file dialogs were last left in (empty: none yet).
  const std::filesystem::path& fileDialogFolder() const;
  void setFileDialogFolder(std::filesystem::path folder);

  // Work finished on other threads comes back through this queue (shared, so that a thread
  // that outlives the application posts into it harmlessly); backends run its tasks with
  // runTasks as they run events.
  const std::shared_ptr<TaskQueue>& tasks() const { return tasks_; }
  bool runTasks();
  // Runs the queue's tasks, painting after them, until nothing holds it and the tasks
  // posted before the last hold ended have run too (a thread posts its result, then lets go).
  void runTasksWhileHeld();

  void quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

  // Runs every pending paint (top window first is enough: only it is shown).
  void paintPending();
  // The frame the user sees: the top window's client pixels with its buttons, any open
  // popup and any dialog composed over them. withMenuBar puts the menu bar above, making
  // the bitmap menuBarHeight() layout pixels taller. The bitmap is scale() times the size
  // (made so, with its row lead kept, when it is not); every pixel of it is written.
  void compose(Bitmap& out, bool withMenuBar);
  // The same frame without the menu bar, composed over the top window's own pixels where
  // they lie (no frame of its own): for a last shot, since the window's pixels are spoilt
  // for any later frame. Null when no window is open.
  Bitmap* composeOverTopWindow();
  static int menuBarHeight();
  // The title the real window shows: the top window's.
  std::string title() const;

  // Input in frame coordinates: y from 0 at the top of the menu bar; the client area
  // starts at y = menuBarHeight().
  // clicks: 2 for the second press of a double click.
  void mouseDown(MouseButton button, int x, int y, int clicks = 1);
  void mouseUp(MouseButton button, int x, int y);
  // True when the move may have changed the frame (a held button, an open menu, a thumb).
  bool mouseMove(int x, int y);
  // steps > 0: the wheel turned away from the user (scrolls up). To the dialog on top,
  // else to the top window under the mouse unless a menu is open.
  void mouseWheel(int x, int y, int steps);
  // A key: to the dialog on top, the open menu, a shortcut, the focused button, else the top
  // window. True when it was taken as a key; false when nothing took it or it went to an
  // edit box, which takes the text a keystroke types rather than its key (a backend whose
  // keystrokes come as a key and a text delivers that text only after a false).
  bool keyDown(Key key, KeyModifiers mods = {});
  // Text from the window system's text input (UTF-8): to the dialog on top, else the top
  // window, which takes the focus back from its buttons when it takes the text.
  void textInput(std::string_view text);
  // A file dropped onto the window: to the top window when no dialog is up.
  void fileDrop(const std::string& path);
  // The window manager's close button.
  void closeRequest();

  // Scripted input: press a push button of the top window (or of the dialog on top), or
  // choose a menu command of the top window's menu. False when there is no such button
  // or item; a grayed item is found but does nothing.
  bool pressButton(int id);
  bool chooseMenu(int id);

 private:
  // The top window's buttons, the dialogs and the open popups over `client`.
  void drawOverClient(const Canvas& client);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  const Resources& resources_;
  Font& font_;
  int scale_;
  bool quitting_ = false;
  std::shared_ptr<TaskQueue> tasks_ = std::make_shared<TaskQueue>();
};

// A backend runs the event loop: turns its events into Application input and presents
// composed frames, until the application quits. Returns the process exit code.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual int run(Application& app) = 0;
};

}  // namespace kv::platform
