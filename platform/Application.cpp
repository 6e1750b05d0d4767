// The application: window stack, focus, command routing, modal dialogs, the paint pass,
// the composed frame and the input from a backend.
#include "platform/Application.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/Look.h"
#include "platform/MenuBarView.h"
#include "platform/Translate.h"
#include "platform/Utf8.h"

namespace kv::platform {

namespace {

// Rows a list box scrolls for one step of the mouse wheel.
constexpr int kRowsPerWheelStep = 3;

// A command goes to `window`, then up through its parents until one handles it.
void deliver(Window* window, int id) {
  for (Window* w = window; w; w = w->parent())
    if (w->onCommand(id)) return;
}

}  // namespace

struct Application::Impl {
  explicit Impl(Font& f) : font(f) {}

  Font& font;
  std::vector<std::unique_ptr<Window>> stack;
  // Closed windows, top first, waiting for the event being handled to return.
  std::vector<std::unique_ptr<Window>> closed;
  struct OpenDialog {
    std::unique_ptr<Dialog> dialog;
    Window* owner;  // goes when this window closes; null: only OK closes it
  };
  std::vector<OpenDialog> dialogs;
  // Closed dialogs wait like closed windows: a handler may close the dialog it runs in.
  std::vector<std::unique_ptr<Dialog>> closedDialogs;
  std::map<std::string, std::string> variables;
  struct Shortcut {
    Key key;
    KeyModifiers mods;
    int command;
  };
  std::vector<Shortcut> shortcuts;
  std::function<std::string()> clipboard;
  std::function<void(std::string_view, std::string_view)> messageBoxListener;
  std::filesystem::path fileDialogFolder;
  MenuBarView menuBar;
  int eventDepth = 0;
  int focusedButton = -1;  // index into the top window's buttons; -1: the window itself
  Window* captureWindow = nullptr;
  int captureButton = 0;

  Window* top() const { return stack.empty() ? nullptr : stack.back().get(); }

  void releaseCapture() {
    if (captureWindow)
      if (Button* b = captureWindow->button(captureButton)) b->pressed = false;
    captureWindow = nullptr;
  }

  // The menu bar follows the top window's menu (laid out again when it is another one).
  void syncMenuBar() {
    const Window* t = top();
    menuBar.sync(t ? t->menu() : nullptr, t ? t->menuVersion() : 0, font);
  }

  // The stack changed: the new top window starts with the focus and a closed menu.
  void topChanged() {
    releaseCapture();
    focusedButton = -1;
    syncMenuBar();
    menuBar.close();
  }

  // A press on the menu bar (bar coordinates).
  void pressMenuBar(Window& window, MouseButton button, int x) {
    if (button != MouseButton::Left) return;
    if (const int id = menuBar.pressBar(x)) deliver(&window, id);
  }

  // A press while a popup is open: one outside the popups closes the menu and goes
  // nowhere else.
  void pressWhilePopupOpen(MouseButton button, int x, int y) {
    if (button != MouseButton::Left || !menuBar.pressPopup(x, y)) menuBar.close();
  }

  // A press on one of the window's push buttons (client coordinates), topmost first: the
  // left button holds it and gives it the focus. False when no button lies there.
  bool pressPushButton(Window& window, MouseButton button, int x, int y) {
    auto& buttons = window.buttons();
    for (size_t i = buttons.size(); i-- > 0;) {
      if (!buttons[i].bounds.contains(x, y)) continue;
      if (button == MouseButton::Left) {
        captureWindow = &window;
        captureButton = buttons[i].id;
        focusedButton = static_cast<int>(i);
        window.button(buttons[i].id)->pressed = true;
      }
      return true;
    }
    return false;
  }

  void destroyClosed() {
    closedDialogs.clear();
    for (auto& w : closed) w.reset();
    closed.clear();
  }

  Dialog* topDialog() const { return dialogs.empty() ? nullptr : dialogs.back().dialog.get(); }

  // A new dialog on top: the menu closes and a button the mouse held is let go.
  Dialog& push(Dialog dialog, Window* owner) {
    releaseCapture();
    menuBar.close();
    dialogs.push_back({std::make_unique<Dialog>(std::move(dialog)), owner});
    return *dialogs.back().dialog;
  }

  // Takes the dialogs matching `gone` off the screen; they are destroyed with the closed
  // windows.
  template <class Predicate>
  void closeDialogs(Predicate gone) {
    for (OpenDialog& d : dialogs)
      if (gone(d)) closedDialogs.push_back(std::move(d.dialog));
    std::erase_if(dialogs, [](const OpenDialog& d) { return !d.dialog; });
    if (eventDepth == 0) destroyClosed();
  }

  // What a dialog's input handler answered: Close takes that dialog (not whatever is on
  // top by now) off the screen.
  void settle(Dialog& dialog, Dialog::Outcome outcome) {
    if (outcome == Dialog::Outcome::Close)
      closeDialogs([&dialog](const OpenDialog& d) { return d.dialog.get() == &dialog; });
  }

  // Marks one piece of input being handled; windows closed meanwhile are destroyed when
  // the outermost one ends, after every handler on the way has returned.
  class EventScope {
   public:
    explicit EventScope(Impl& impl) : impl_(impl) { ++impl_.eventDepth; }
    ~EventScope() {
      if (--impl_.eventDepth == 0) impl_.destroyClosed();
    }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

   private:
    Impl& impl_;
  };
};

Application::Application(const Resources& resources, Font& font, int scale)
    : impl_(std::make_unique<Impl>(font)), resources_(resources), font_(font), scale_(scale) {
  if (scale < 1 || scale > Font::kMostScale)
    throw std::invalid_argument("application scale out of range: " + std::to_string(scale));
}

Application::~Application() {
  impl_->dialogs.clear();
  impl_->destroyClosed();
  while (!impl_->stack.empty()) impl_->stack.pop_back();
}

// ---- the window stack ---------------------------------------------------------------

Window& Application::createWindow(std::unique_ptr<Window> window) {
  Window& w = *window;
  impl_->stack.push_back(std::move(window));
  impl_->topChanged();
  w.invalidate(true);
  return w;
}

void Application::closeWindow(Window& window) {
  auto& stack = impl_->stack;
  const auto found = std::find_if(stack.begin(), stack.end(),
                                  [&](const auto& w) { return w.get() == &window; });
  if (found == stack.end()) return;
  const bool wasMain = found == stack.begin();
  while (stack.end() != found) {
    Window* gone = stack.back().get();
    impl_->closeDialogs([gone](const Impl::OpenDialog& d) { return d.owner == gone; });
    impl_->closed.push_back(std::move(stack.back()));
    stack.pop_back();
  }
  impl_->topChanged();
  if (impl_->eventDepth == 0) impl_->destroyClosed();
  if (wasMain)
    quit();
  else if (Window* exposed = impl_->top())
    exposed->invalidate(true);
}

Window* Application::mainWindow() const {
  return impl_->stack.empty() ? nullptr : impl_->stack.front().get();
}

Window* Application::topWindow() const { return impl_->top(); }

void Application::menuChanged(const Window& window) {
  if (&window == impl_->top()) impl_->syncMenuBar();
}

size_t Application::windowCount() const { return impl_->stack.size(); }

// ---- commands -----------------------------------------------------------------------

void Application::sendCommand(int id) {
  Impl::EventScope scope(*impl_);
  deliver(impl_->top(), id);
}

// ---- modal dialogs ------------------------------------------------------------------

Dialog& Application::openDialog(Dialog dialog, Window& parent) {
  return impl_->push(std::move(dialog), &parent);
}

Dialog& Application::runModal(std::string_view dialogName, Window& parent, DialogHandler handler) {
  const DialogTemplate* t = resources_.dialog(dialogName);
  if (!t) throw std::invalid_argument("no dialog resource named " + std::string(dialogName));
  Dialog& dialog = openDialog(Dialog(*t, resources_, impl_->variables, font_), parent);
  dialog.setHandler(std::move(handler));
  return dialog;
}

void Application::messageBox(std::string_view caption, std::string_view text) {
  impl_->push(Dialog::message(caption, text, font_), impl_->top());
  if (impl_->messageBoxListener) impl_->messageBoxListener(caption, text);
}

void Application::setMessageBoxListener(
    std::function<void(std::string_view, std::string_view)> listener) {
  impl_->messageBoxListener = std::move(listener);
}

void Application::confirm(std::string_view caption, std::string_view text,
                          std::function<void()> onOk) {
  Dialog box = Dialog::message(caption, text, font_, true);
  box.setHandler([this, onOk = std::move(onOk)](Dialog& d, const DialogEvent& e) {
    if (e.kind != DialogEvent::Kind::Pressed) return Dialog::Outcome::Stay;
    if (e.id != kOkId) return Dialog::Outcome::Close;
    closeDialog(d);
    if (onOk) onOk();
    return Dialog::Outcome::Stay;
  });
  impl_->push(std::move(box), impl_->top());
  if (impl_->messageBoxListener) impl_->messageBoxListener(caption, text);
}

void Application::closeDialog(Dialog& dialog) { impl_->settle(dialog, Dialog::Outcome::Close); }

bool Application::modalActive() const { return !impl_->dialogs.empty(); }

std::string Application::modalCaption() const {
  const Dialog* d = impl_->topDialog();
  return d ? d->caption() : std::string();
}

Dialog* Application::topDialog() const { return impl_->topDialog(); }

void Application::setTextVariable(const std::string& name, std::string value) {
  impl_->variables[name] = std::move(value);
}

void Application::setShortcut(Key key, KeyModifiers mods, int commandId) {
  for (Impl::Shortcut& s : impl_->shortcuts) {
    if (s.key != key || s.mods != mods) continue;
    s.command = commandId;
    return;
  }
  impl_->shortcuts.push_back({key, mods, commandId});
}

void Application::setClipboardReader(std::function<std::string()> read) {
  impl_->clipboard = std::move(read);
}

const std::filesystem::path& Application::fileDialogFolder() const {
  return impl_->fileDialogFolder;
}

void Application::setFileDialogFolder(std::filesystem::path folder) {
  impl_->fileDialogFolder = std::move(folder);
}

// ---- painting and the frame ---------------------------------------------------------

void Application::paintPending() {
  Impl::EventScope scope(*impl_);
  if (Window* top = impl_->top()) top->paintPending();
}

int Application::menuBarHeight() { return kLook.menuBarHeight; }

void Application::compose(Bitmap& out, bool withMenuBar) {
  const int dy = withMenuBar ? kLook.menuBarHeight : 0;
  const int s = scale();
  if (out.width() != kClientWidth * s || out.height() != (kClientHeight + dy) * s)
    out = Bitmap(kClientWidth * s, (kClientHeight + dy) * s, {}, out.rowLead());
  Window* top = impl_->top();
  if (top) {
    const Bitmap& client = top->pixels();
    for (int y = 0; y < client.height(); ++y)
      std::memcpy(out.row(y + dy * s), client.row(y), sizeof(Color) * client.width());
  } else {
    fillRect(out, {0, dy, kClientWidth, dy + kClientHeight}, Window::kBackground, s);
  }

  drawOverClient(Canvas{out, font_, 0, dy, s});
  if (withMenuBar) impl_->menuBar.drawBar(Canvas{out, font_, 0, 0, s}, kClientWidth);
}

Bitmap* Application::composeOverTopWindow() {
  Window* top = impl_->top();
  if (!top) return nullptr;
  Bitmap& own = top->pixels();
  drawOverClient(Canvas{own, font_, 0, 0, scale()});
  return &own;
}

void Application::drawOverClient(const Canvas& client) {
  Window* top = impl_->top();
  const bool modal = !impl_->dialogs.empty();
  if (top) {
    const auto& buttons = top->buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
      const bool focused = !modal && !impl_->menuBar.active() && static_cast<int>(i) == impl_->focusedButton;
      const std::string translated = translating() ? displayText(tr(buttons[i].caption)) : "";
      drawButton(client, {buttons[i].bounds, translating() ? translated : buttons[i].caption,
                          buttons[i].pressed, focused});
    }
  }
  for (const auto& d : impl_->dialogs) d.dialog->draw(client);
  impl_->menuBar.drawPopups(client);
}

std::string Application::title() const {
  const Window* top = impl_->top();
  return top ? tr(top->title()) : std::string();
}

// ---- input --------------------------------------------------------------------------

void Application::mouseDown(MouseButton button, int x, int y, int clicks) {
  Impl::EventScope scope(*impl_);
  // A press starts afresh: a button held before belongs to no press any more.
  impl_->releaseCapture();
  const int cy = y - kLook.menuBarHeight;
  if (Dialog* d = impl_->topDialog()) {
    if (button == MouseButton::Left) impl_->settle(*d, d->mouseDown(x, cy, clicks));
    return;
  }
  Window* top = impl_->top();
  if (!top) return;
  if (y >= 0 && y < kLook.menuBarHeight) {
    impl_->pressMenuBar(*top, button, x);
    return;
  }
  if (impl_->menuBar.popupOpen()) {
    impl_->pressWhilePopupOpen(button, x, cy);
    return;
  }
  impl_->menuBar.close();
  if (cy < 0 || cy >= kClientHeight || x < 0 || x >= kClientWidth) return;
  if (impl_->pressPushButton(*top, button, x, cy)) return;
  if (button == MouseButton::Left)
    top->onLeftButtonDown(x, cy);
  else
    top->onRightButtonDown(x, cy);
}

bool Application::mouseMove(int x, int y) {
  const int cy = y - kLook.menuBarHeight;
  if (Dialog* d = impl_->topDialog()) return d->mouseMove(x, cy);
  bool changed = impl_->menuBar.hover(x, cy);
  if (Window* w = impl_->captureWindow)
    if (Button* b = w->button(impl_->captureButton)) {
      const bool pressed = b->bounds.contains(x, cy);
      changed = changed || b->pressed != pressed;
      b->pressed = pressed;
    }
  return changed;
}

void Application::mouseUp(MouseButton button, int x, int y) {
  Impl::EventScope scope(*impl_);
  if (button != MouseButton::Left) return;
  const int cy = y - kLook.menuBarHeight;
  if (Dialog* d = impl_->topDialog()) {
    impl_->settle(*d, d->mouseUp(x, cy));
    return;
  }
  Window* top = impl_->top();
  if (impl_->menuBar.popupOpen()) {
    if (const int id = impl_->menuBar.releasePopup(x, cy)) deliver(top, id);
    return;
  }
  Window* owner = impl_->captureWindow;
  if (!owner) return;
  const int id = impl_->captureButton;
  const Button* b = owner->button(id);
  const bool inside = b && b->bounds.contains(x, cy);
  impl_->releaseCapture();
  if (inside && owner == top) deliver(owner, id);
}

void Application::mouseWheel(int x, int y, int steps) {
  Impl::EventScope scope(*impl_);
  const int cy = y - kLook.menuBarHeight, rows = -steps * kRowsPerWheelStep;
  if (Dialog* d = impl_->topDialog()) {
    d->wheel(x, cy, rows);
    return;
  }
  Window* top = impl_->top();
  if (!top || impl_->menuBar.popupOpen()) return;
  if (cy >= 0 && cy < kClientHeight && x >= 0 && x < kClientWidth) top->onWheel(x, cy, rows);
}

bool Application::keyDown(Key key, KeyModifiers mods) {
  Impl::EventScope scope(*impl_);
  if (Dialog* d = impl_->topDialog()) {
    const bool intoEdit = d->edit(d->focusedId()) != nullptr;
    impl_->settle(*d, d->key(key, mods, impl_->clipboard));
    return !intoEdit;
  }
  Window* top = impl_->top();
  if (!top) return false;
  MenuBarView& menu = impl_->menuBar;
  if (menu.active()) {
    if (const int id = menu.key(key)) deliver(top, id);
    return true;
  }
  if (mods.ctrl) {
    for (const Impl::Shortcut& s : impl_->shortcuts)
      if (s.key == key && s.mods == mods) deliver(top, s.command);
    return true;
  }
  const auto& buttons = top->buttons();
  switch (key) {
    case Key::Alt:
    case Key::F10:
      // The menu takes the input now; a button the mouse holds is let go.
      impl_->releaseCapture();
      menu.activate();
      return true;
    case Key::Tab:
      if (!buttons.empty())
        impl_->focusedButton = (impl_->focusedButton + 1) % static_cast<int>(buttons.size());
      return true;
    case Key::Return:
    case Key::Space:
      if (impl_->focusedButton >= 0) {
        deliver(top, buttons[static_cast<size_t>(impl_->focusedButton)].id);
        return true;
      }
      break;
    default:
      break;
  }
  return top->onKey(key);
}

void Application::textInput(std::string_view text) {
  Impl::EventScope scope(*impl_);
  if (Dialog* d = impl_->topDialog()) {
    impl_->settle(*d, d->text(text));
    return;
  }
  Window* top = impl_->top();
  if (!top || impl_->menuBar.active()) return;
  // A window that takes typed text has the keyboard again: a blank or Return typed next
  // goes to it, not to the button clicked last.
  if (top->onText(text)) impl_->focusedButton = -1;
}

void Application::fileDrop(const std::string& path) {
  Impl::EventScope scope(*impl_);
  if (impl_->topDialog()) return;
  impl_->menuBar.close();
  if (Window* top = impl_->top()) top->onFileDrop(path);
}

void Application::closeRequest() {
  Impl::EventScope scope(*impl_);
  if (Window* top = impl_->top())
    top->onCloseRequest();
  else
    quit();
}

bool Application::runTasks() {
  Impl::EventScope scope(*impl_);
  return tasks_->runPosted();
}

void Application::runTasksWhileHeld() {
  bool ran = false;
  do {
    if (tasks_->held()) tasks_->waitWhileHeld();
    ran = runTasks();
    if (ran) paintPending();
  } while ((ran || tasks_->held()) && !quitting());
}

// ---- scripted input -----------------------------------------------------------------

bool Application::pressButton(int id) {
  Impl::EventScope scope(*impl_);
  if (Dialog* d = impl_->topDialog()) {
    if (!d->hasButton(id)) return false;
    impl_->settle(*d, d->press(id));
    return true;
  }
  Window* top = impl_->top();
  if (!top) return false;
  const auto& buttons = top->buttons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].id != id) continue;
    impl_->menuBar.close();
    impl_->focusedButton = static_cast<int>(i);
    deliver(top, id);
    return true;
  }
  return false;
}

bool Application::chooseMenu(int id) {
  Impl::EventScope scope(*impl_);
  if (!impl_->dialogs.empty()) return false;
  Window* top = impl_->top();
  const Menu* menu = top ? top->menu() : nullptr;
  if (!menu || !menu->has(id)) return false;
  impl_->menuBar.close();
  if (menu->enabled(id)) deliver(top, id);
  return true;
}

}  // namespace kv::platform
