// The SDL2 backend: a translator of events and a presenter of frames, nothing else. It
// waits for events (no busy loop); after each batch it composes the frame only if the
// events may have changed it, and presents only the part that did change.
#include "platform/sdl/SdlBackend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/FrameCopy.h"
#include "platform/Resources.h"
#include "platform/sdl/AltTap.h"
#include "platform/sdl/HeldKeys.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SpaceKeystroke.h"
#include "platform/sdl/X11LateWakeup.h"

namespace kv::platform {
namespace {

int frameHeight() { return Application::menuBarHeight() + kClientHeight; }

constexpr const char* kNoDisplay = "no display found (try --headless SCRIPT)";

// Where presented pixels go: a streaming texture drawn by SDL's renderer, or, where the
// renderer would be OpenGL drawn by the CPU, the window's own surface, which costs a
// fraction of it.
struct Screen {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool useSurface = false;
};

struct SdlState {
  const SdlLibrary& sdl;
  Application& app;
  int scale = 1;
  SDL_Window* window = nullptr;
  Screen screen;
  Bitmap shown;  // the frame on screen
  Bitmap next;   // the frame being composed
  // The window showed something else for a while (it was covered or unmapped): the
  // frame on screen is sent again, as it is.
  bool resend = false;
  SDL_Surface* filled = nullptr;  // the window surface that holds `shown`
  std::string shownTitle;
  std::uint32_t showEvent = 0;  // the event type of requestShow (0: none)
  std::uint32_t taskEvent = 0;  // the event type of a task posted to the application
  // Alt alone opens the menu bar when it is released, as on the original platform;
  // Alt used with another key or a click is left to the window manager.
  AltTap alt;
  HeldKeys held;
  SpaceKeystroke space;
  bool closeRefused = false;  // the close request of held keys: its quit is not the user's

  SdlState(const SdlLibrary& library, Application& a) : sdl(library), app(a) {}
  ~SdlState() {
    if (screen.texture) sdl.DestroyTexture(screen.texture);
    if (screen.renderer) sdl.DestroyRenderer(screen.renderer);
    if (window) sdl.DestroyWindow(window);
  }
  SdlState(const SdlState&) = delete;
  SdlState& operator=(const SdlState&) = delete;
};

// SDL 2 takes the window's class from the environment when its video starts. A class
// the user has set there is kept.
void setWindowClass(const SdlLibrary& sdl, std::string_view windowClass) {
  if (windowClass.empty()) return;
  const std::string name(windowClass);
  sdl.setenv("SDL_VIDEO_X11_WMCLASS", name.c_str(), 0);
  sdl.setenv("SDL_VIDEO_WAYLAND_WMCLASS", name.c_str(), 0);
}

// The largest icon, which the window system scales down for its task bars and switchers;
// the ground around the tile is transparent.
void setIcon(const SdlState& s) {
  const Bitmap& icon = s.app.resources().largestIcon();
  if (icon.empty()) return;
  SDL_Surface* surface = s.sdl.CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  const Color ground = icon.at(0, 0);
  for (int y = 0; y < icon.height(); ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < icon.width(); ++x) {
      const Color c = icon.at(x, y);
      row[x] = s.sdl.MapRGBA(surface->format, c.r, c.g, c.b, c == ground ? 0 : 255);
    }
  }
  s.sdl.SetWindowIcon(s.window, surface);
  s.sdl.FreeSurface(surface);
}

// OpenGL that Mesa runs on the CPU names itself so in GL_RENDERER.
bool isSoftwareOpenGl(const SdlState& s, SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (s.sdl.GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  if (std::string_view(info.name).find("opengl") == std::string_view::npos) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(s.sdl.GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string_view text(reinterpret_cast<const char*>(name));
  for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (text.find(soft) != std::string_view::npos) return true;
  return false;
}

// Without a GPU device every OpenGL is drawn by the CPU; asking the GL driver would load
// it (and its threads) for nothing.
bool machineHasGpu() {
#ifndef __linux__
  return true;
#endif
  std::error_code ignored;
  if (std::filesystem::exists("/dev/nvidia0", ignored)) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return false;
}

bool openScreen(SdlState& s) {
  Screen& screen = s.screen;
  if (machineHasGpu()) screen.renderer = s.sdl.CreateRenderer(s.window, -1, 0);
  if (screen.renderer && isSoftwareOpenGl(s, screen.renderer)) {
    s.sdl.DestroyRenderer(screen.renderer);
    screen.renderer = nullptr;
  }
  if (!screen.renderer) {
    // The window's plain framebuffer (shared memory on X11), not one emulated through
    // the renderer again.
    s.sdl.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    screen.useSurface = s.sdl.GetWindowSurface(s.window) != nullptr;
    return screen.useSurface;
  }
  s.sdl.SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The texture has the frame's size; the renderer stretches it over the window.
  s.app.compose(s.next, true);
  screen.texture = s.sdl.CreateTexture(screen.renderer, SDL_PIXELFORMAT_RGB888,
                                       SDL_TEXTUREACCESS_STREAMING, s.next.width(), s.next.height());
  return screen.texture != nullptr;
}

bool open(SdlState& s, const Rect& usable) {
  s.app.paintPending();
  s.shownTitle = s.app.title();
  // At the top left corner of the usable area, as the main window's layout places it.
  const int x = usable.empty() ? SDL_WINDOWPOS_UNDEFINED : usable.left;
  const int y = usable.empty() ? SDL_WINDOWPOS_UNDEFINED : usable.top;
  s.window = s.sdl.CreateWindow(s.shownTitle.c_str(), x, y, kClientWidth * s.scale,
                                frameHeight() * s.scale, SDL_WINDOW_ALLOW_HIGHDPI);
  if (!s.window) return false;
  // The position is the client area's; a frame around it would start above the corner.
  int top = 0, left = 0;
  if (!usable.empty() && s.sdl.GetWindowBordersSize(s.window, &top, &left, nullptr, nullptr) == 0 &&
      (top > 0 || left > 0))
    s.sdl.SetWindowPosition(s.window, usable.left + left, usable.top + top);
  setIcon(s);
  return openScreen(s);
}

// `area` of the frame goes to the texture or the window surface (all of it to a surface
// that is new); with a renderer the whole texture is drawn again (the GPU's work), the
// surface sends only that part.
void show(SdlState& s, const Bitmap& frame, Rect area) {
  const Screen& screen = s.screen;
  if (screen.useSurface) {
    SDL_Surface* surface = s.sdl.GetWindowSurface(s.window);
    if (!surface || surface->format->BytesPerPixel != 4) return;
    if (surface != s.filled) area = {0, 0, frame.width(), frame.height()};
    s.filled = surface;
    const int factor = std::max(1, surface->w / frame.width());
    const PixelLayout layout{surface->format->Rshift, surface->format->Gshift,
                             surface->format->Bshift};
    copyEnlarged(frame, area, factor, layout, surface->pixels, surface->pitch, surface->w,
                 surface->h);
    const SDL_Rect rect{area.left * factor, area.top * factor, area.width() * factor,
                        area.height() * factor};
    s.sdl.UpdateWindowSurfaceRects(s.window, &rect, 1);
    return;
  }
  const SDL_Rect rect{area.left, area.top, area.width(), area.height()};
  void* pixels = nullptr;
  int pitch = 0;
  if (s.sdl.LockTexture(screen.texture, &rect, &pixels, &pitch) != 0) return;
  // The locked pixels start at the rectangle's corner.
  auto* origin = static_cast<std::uint8_t*>(pixels) - static_cast<long>(area.top) * pitch -
                 static_cast<long>(area.left) * 4;
  copyEnlarged(frame, area, 1, PixelLayout{}, origin, pitch, frame.width(), frame.height());
  s.sdl.UnlockTexture(screen.texture);
  s.sdl.RenderCopy(screen.renderer, screen.texture, nullptr, nullptr);
  s.sdl.RenderPresent(screen.renderer);
}

void present(SdlState& s) {
  s.app.paintPending();
  s.app.compose(s.next, true);
  if (std::string title = s.app.title(); title != s.shownTitle) {
    s.shownTitle = std::move(title);
    s.sdl.SetWindowTitle(s.window, s.shownTitle.c_str());
  }
  const Rect area = changedArea(s.shown, s.next);
  if (area.empty()) return;
  show(s, s.next, area);
  std::swap(s.shown, s.next);
}

// The frame on screen once more, neither composed nor converted again where the surface
// or texture still holds it.
void resend(SdlState& s) {
  if (s.screen.useSurface) {
    SDL_Surface* surface = s.sdl.GetWindowSurface(s.window);
    if (surface && surface != s.filled) {
      show(s, s.shown, {0, 0, s.shown.width(), s.shown.height()});
      return;
    }
    s.sdl.UpdateWindowSurface(s.window);
    return;
  }
  s.sdl.RenderCopy(s.screen.renderer, s.screen.texture, nullptr, nullptr);
  s.sdl.RenderPresent(s.screen.renderer);
}

// Window coordinates to frame coordinates, whatever size the window really has.
Point toFrame(const SdlState& s, int x, int y) {
  int w = 0, h = 0;
  s.sdl.GetWindowSize(s.window, &w, &h);
  if (w <= 0 || h <= 0) return {x / s.scale, y / s.scale};
  return {x * kClientWidth / w, y * frameHeight() / h};
}

std::optional<Key> keyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_F1: return Key::F1;
    case SDLK_F10: return Key::F10;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    default: return std::nullopt;
  }
}

// The modifier keys, each with its bit in SDL's modifier state.
constexpr std::pair<SDL_Scancode, Uint16> kModifierKeys[] = {
    {SDL_SCANCODE_LCTRL, KMOD_LCTRL}, {SDL_SCANCODE_RCTRL, KMOD_RCTRL},
    {SDL_SCANCODE_LSHIFT, KMOD_LSHIFT}, {SDL_SCANCODE_RSHIFT, KMOD_RSHIFT},
    {SDL_SCANCODE_LALT, KMOD_LALT}, {SDL_SCANCODE_RALT, KMOD_RALT}};

// The modifier state without the modifiers held since the window opened.
Uint16 ownModifiers(const SdlState& s, Uint16 mod) {
  for (const auto& [key, bit] : kModifierKeys)
    if (s.held.held(key)) mod = static_cast<Uint16>(mod & ~bit);
  return mod;
}

KeyModifiers modifiersOf(Uint16 mod) { return {(mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0}; }

// Ctrl held alone makes shortcuts, not text; Ctrl with Alt is AltGr on some layouts.
bool typesText(Uint16 mod) { return !(mod & KMOD_CTRL) || (mod & KMOD_ALT); }

// What SDL knows to be down as the window opens (on X11, the modifiers; the keyboard
// state is brought up to date with the window's first events).
void noteHeldKeys(SdlState& s) {
  s.sdl.PumpEvents();
  int count = 0;
  const Uint8* state = s.sdl.GetKeyboardState(&count);
  std::vector<int> keys, modifiers;
  for (int key = 0; state && key < count; ++key) {
    if (!state[key]) continue;
    keys.push_back(key);
    if (key >= SDL_SCANCODE_LCTRL && key <= SDL_SCANCODE_RGUI) modifiers.push_back(key);
  }
  s.held.opened(std::move(keys), std::move(modifiers));
}

std::optional<MouseButton> mouseButtonOf(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return MouseButton::Left;
  if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
  return std::nullopt;
}

// Handles one event; false when it certainly left the frame as it was (a pointer motion
// over a still window, a key nobody takes is not known to be one).
// Shown, restored and raised: a window minimized, hidden or behind others comes back to the
// front (where the window manager lets it).
void bringToFront(const SdlState& s) {
  s.sdl.ShowWindow(s.window);
  s.sdl.RestoreWindow(s.window);
  s.sdl.RaiseWindow(s.window);
}

bool handle(SdlState& s, const SDL_Event& e) {
  Application& app = s.app;
  if (s.showEvent != 0 && e.type == s.showEvent) {
    bringToFront(s);
    return true;
  }
  if (s.taskEvent != 0 && e.type == s.taskEvent) {
    app.runTasks();
    return true;
  }
  switch (e.type) {
    case SDL_QUIT:
      if (std::exchange(s.closeRefused, false)) return false;
      app.closeRequest();
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      s.alt.otherInput();
      s.space.otherInput();
      const auto button = mouseButtonOf(e.button.button);
      if (!button) return false;
      const Point p = toFrame(s, e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN)
        app.mouseDown(*button, p.x, p.y, e.button.clicks >= 2 ? 2 : 1);
      else
        app.mouseUp(*button, p.x, p.y);
      return true;
    }
    case SDL_MOUSEMOTION: {
      const Point p = toFrame(s, e.motion.x, e.motion.y);
      return app.mouseMove(p.x, p.y);
    }
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      s.sdl.GetMouseState(&x, &y);
      const Point p = toFrame(s, x, y);
      const int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (steps == 0) return false;
      app.mouseWheel(p.x, p.y, steps);
      return true;
    }
    case SDL_TEXTINPUT:
      if (!s.held.takesText() || !typesText(ownModifiers(s, s.sdl.GetModState()))) return false;
      if (!s.space.delivers(e.text.text)) return false;
      app.textInput(e.text.text);
      return true;
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
      if (!e.drop.file) return false;
      if (e.type == SDL_DROPFILE) app.fileDrop(e.drop.file);
      s.sdl.free(e.drop.file);
      return true;
    case SDL_KEYDOWN: {
      s.space.otherInput();
      if (!s.held.takesDown(e.key.keysym.scancode)) return false;
      const SDL_Keycode code = e.key.keysym.sym;
      if (code == SDLK_LALT || code == SDLK_RALT) {
        s.alt.altDown(e.key.repeat != 0);
        return false;
      }
      s.alt.otherInput();
      if (const auto key = keyOf(code)) {
        const bool taken = app.keyDown(*key, modifiersOf(ownModifiers(s, e.key.keysym.mod)));
        if (*key == Key::Space) s.space.spaceDown(taken);
      }
      return true;
    }
    case SDL_KEYUP:
      s.space.otherInput();
      if (!s.held.takesUp(e.key.keysym.scancode)) return false;
      // SDL releases every held key when the focus goes (Alt+Tab), before it reports the
      // focus lost; by the time that release is handled the window has no focus.
      if (e.key.keysym.sym == SDLK_LALT || e.key.keysym.sym == SDLK_RALT) {
        if (!s.alt.altUp(s.sdl.GetKeyboardFocus() == s.window)) return false;
        app.keyDown(Key::Alt);
        return true;
      }
      s.alt.otherInput();
      return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          s.alt.focusChanged(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
          return false;
        case SDL_WINDOWEVENT_RESTORED:
          // After a minimize the window paints itself afresh, as on the original platform.
          if (app.topWindow()) app.topWindow()->invalidate(true);
          s.resend = true;
          return true;
        case SDL_WINDOWEVENT_CLOSE:
          // SDL's quit for the last window's close follows.
          s.closeRefused = !s.held.takesClose();
          return false;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          s.resend = true;
          return false;
        default:
          return false;
      }
    default:
      return false;
  }
}

}  // namespace

SdlBackend::SdlBackend(const SdlLibrary& sdl) : sdl_(sdl) {}

SdlBackend::~SdlBackend() { sdl_.Quit(); }

namespace {

bool isSet(const char* value) { return value && *value; }

// Whether any display could answer: an X display named, or a Wayland socket where the
// Wayland library would look for one. Without this check SDL tries every driver, and
// libwayland says on standard error that XDG_RUNTIME_DIR is unset before the one line
// that no display was found.
bool displayNamed() {
  if (isSet(std::getenv("DISPLAY"))) return true;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const std::filesystem::path socket = isSet(wayland) ? wayland : "wayland-0";
  std::error_code ignored;
  if (socket.is_absolute()) return std::filesystem::exists(socket, ignored);
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return isSet(runtime) && std::filesystem::path(runtime).is_absolute() &&
         std::filesystem::exists(std::filesystem::path(runtime) / socket, ignored);
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::connect(std::string_view windowClass,
                                                std::string* error) {
  // An explicit SDL_VIDEODRIVER is the user's choice.
  if (!isSet(std::getenv("SDL_VIDEODRIVER")) && !displayNamed()) {
    if (error) *error = kNoDisplay;
    return nullptr;
  }
  const SdlLibrary* sdl = SdlLibrary::load(error);
  if (!sdl) return nullptr;
  setWindowClass(*sdl, windowClass);
  // A wakeup SDL sent to the window just before it closed must not end with code 1 a
  // program that is ending well.
  if (isSet(std::getenv("DISPLAY"))) passOverLateWakeups();
  if (sdl->Init(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("cannot open a window: ") + sdl->GetError();
    return nullptr;
  }
  std::unique_ptr<SdlBackend> backend(new SdlBackend(*sdl));
  // Without a display SDL may fall back to a driver that shows nothing; a desktop program
  // that nobody can see would only hang. An explicit SDL_VIDEODRIVER is the user's choice.
  const char* name = sdl->GetCurrentVideoDriver();
  const std::string_view driver = name ? name : "";
  if (!std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    if (error) *error = kNoDisplay;
    return nullptr;
  }
  SDL_Rect usable{};
  if (sdl->GetDisplayUsableBounds(0, &usable) == 0)
    backend->usable_ = {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
  const Uint32 showEvent = sdl->RegisterEvents(2);
  if (showEvent != static_cast<Uint32>(-1)) {
    backend->showEvent_ = showEvent;
    backend->taskEvent_ = showEvent + 1;
  }
  return backend;
}

// SDL_PushEvent may be called from any thread.
void SdlBackend::requestShow() {
  if (showEvent_ == 0) return;
  SDL_Event event{};
  event.type = showEvent_;
  sdl_.PushEvent(&event);
}

int SdlBackend::run(Application& app) {
  SdlState s(sdl_, app);
  s.scale = scale_;
  s.showEvent = showEvent_;
  s.taskEvent = taskEvent_;
  if (!open(s, usable_)) {
    std::fprintf(stderr, "korvalen: cannot open a window: %s\n", sdl_.GetError());
    return 1;
  }
  // Pasting asks SDL while the window is open; afterwards the application has no clipboard.
  const SdlLibrary& sdl = sdl_;
  app.setClipboardReader([&sdl] {
    char* text = sdl.GetClipboardText();
    std::string out = text ? text : "";
    sdl.free(text);
    return out;
  });
  struct ClipboardGone {
    Application& app;
    ~ClipboardGone() { app.setClipboardReader({}); }
  } clipboardGone{app};
  // Tasks posted from other threads wake the loop (SDL_PushEvent may be called from any).
  if (taskEvent_ != 0)
    app.tasks()->setWaker([&sdl, type = taskEvent_] {
      SDL_Event posted{};
      posted.type = type;
      sdl.PushEvent(&posted);
    });
  struct WakerGone {
    Application& app;
    ~WakerGone() { app.tasks()->setWaker({}); }
  } wakerGone{app};
  app.runTasks();
  sdl_.StartTextInput();
  noteHeldKeys(s);
  present(s);
  SDL_Event event;
  while (!app.quitting()) {
    if (!sdl_.WaitEvent(&event)) {
      std::fprintf(stderr, "korvalen: lost the window's events: %s\n", sdl_.GetError());
      return 1;
    }
    bool changed = handle(s, event);
    while (!app.quitting() && sdl_.PollEvent(&event)) changed = handle(s, event) || changed;
    if (app.quitting()) break;
    if (changed) present(s);
    if (s.resend) resend(s);
    s.resend = false;
  }
  return 0;
}

}  // namespace kv::platform
