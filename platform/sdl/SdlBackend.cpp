// The SDL2 backend: a translator of events and a presenter of frames, nothing else.
// It waits for events (no busy loop) and presents a frame after each batch of them.
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Resources.h"
#include "platform/sdl/AltTap.h"

namespace kv::platform {
namespace {

constexpr float kBaseDpi = 96.0f;

struct SdlState {
  Application& app;
  int scale = 1;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  Bitmap frame;
  std::string shownTitle;
  // Alt alone opens the menu bar when it is released, as on the original platform;
  // Alt used with another key or a click is left to the window manager.
  AltTap alt;

  explicit SdlState(Application& a) : app(a) {}
  ~SdlState() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  SdlState(const SdlState&) = delete;
  SdlState& operator=(const SdlState&) = delete;
};

int frameHeight() { return Application::menuBarHeight() + kClientHeight; }

int autoScale() {
  float dpi = 0;
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) dpi = 0;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
  return chooseScale(dpi, usable.w, usable.h, kClientWidth, frameHeight());
}

void setIcon(SDL_Window* window) {
  const Bitmap& icon = iconBitmap();
  if (icon.empty()) return;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) return;
  for (int y = 0; y < icon.height(); ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < icon.width(); ++x) {
      const Color c = icon.at(x, y);
      row[x] = SDL_MapRGB(surface->format, c.r, c.g, c.b);
    }
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

bool open(SdlState& s) {
  s.app.paintPending();
  s.shownTitle = s.app.title();
  s.window = SDL_CreateWindow(s.shownTitle.c_str(), SDL_WINDOWPOS_UNDEFINED,
                              SDL_WINDOWPOS_UNDEFINED, kClientWidth * s.scale,
                              frameHeight() * s.scale, SDL_WINDOW_ALLOW_HIGHDPI);
  if (!s.window) return false;
  setIcon(s.window);
  // Machines without a GPU (a virtual X server, for one) get the software renderer.
  s.renderer = SDL_CreateRenderer(s.window, -1, 0);
  if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  if (!s.renderer) return false;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                kClientWidth, frameHeight());
  if (!s.texture) return false;
  s.frame = Bitmap(kClientWidth, frameHeight());
  return true;
}

void present(SdlState& s) {
  s.app.paintPending();
  s.app.compose(s.frame, true);
  if (std::string title = s.app.title(); title != s.shownTitle) {
    s.shownTitle = std::move(title);
    SDL_SetWindowTitle(s.window, s.shownTitle.c_str());
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(s.texture, nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < s.frame.height(); ++y) {
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
    const Color* in = s.frame.row(y);
    for (int x = 0; x < s.frame.width(); ++x)
      out[x] = (Uint32{in[x].r} << 16) | (Uint32{in[x].g} << 8) | Uint32{in[x].b};
  }
  SDL_UnlockTexture(s.texture);
  SDL_RenderClear(s.renderer);
  SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
  SDL_RenderPresent(s.renderer);
}

// Window coordinates to frame coordinates, whatever size the window really has.
Point toFrame(const SdlState& s, int x, int y) {
  int w = 0, h = 0;
  SDL_GetWindowSize(s.window, &w, &h);
  if (w <= 0 || h <= 0) return {x / s.scale, y / s.scale};
  return {x * kClientWidth / w, y * frameHeight() / h};
}

std::optional<Key> keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_F10: return Key::F10;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return std::nullopt;
  }
}

std::optional<MouseButton> mouseButtonOf(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return MouseButton::Left;
  if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
  return std::nullopt;
}

void handle(SdlState& s, const SDL_Event& e) {
  Application& app = s.app;
  switch (e.type) {
    case SDL_QUIT:
      app.closeRequest();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      s.alt.otherInput();
      const auto button = mouseButtonOf(e.button.button);
      if (!button) break;
      const Point p = toFrame(s, e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN)
        app.mouseDown(*button, p.x, p.y);
      else
        app.mouseUp(*button, p.x, p.y);
      break;
    }
    case SDL_MOUSEMOTION: {
      const Point p = toFrame(s, e.motion.x, e.motion.y);
      app.mouseMove(p.x, p.y);
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode code = e.key.keysym.sym;
      if (code == SDLK_LALT || code == SDLK_RALT) {
        s.alt.altDown(e.key.repeat != 0);
        break;
      }
      s.alt.otherInput();
      if (const auto key = keyOf(code)) app.keyDown(*key);
      break;
    }
    case SDL_KEYUP:
      // SDL releases every held key when the focus goes (Alt+Tab), before it reports the
      // focus lost; by the time that release is handled the window has no focus.
      if (e.key.keysym.sym == SDLK_LALT || e.key.keysym.sym == SDLK_RALT) {
        if (s.alt.altUp(SDL_GetKeyboardFocus() == s.window)) app.keyDown(Key::Alt);
      } else {
        s.alt.otherInput();
      }
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        s.alt.focusChanged(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      // After a minimize the window paints itself afresh, as it did on the original platform.
      if (e.window.event == SDL_WINDOWEVENT_RESTORED && app.topWindow())
        app.topWindow()->invalidate(true);
      break;
    default:
      break;
  }
}

}  // namespace

int chooseScale(float dpi, int usableWidth, int usableHeight, int frameWidth, int frameHeight) {
  int scale = dpi > 0 ? static_cast<int>(std::lround(dpi / kBaseDpi)) : 1;
  if (usableWidth > 0 && usableHeight > 0 && frameWidth > 0 && frameHeight > 0)
    scale = std::min({scale, usableWidth / frameWidth, usableHeight / frameHeight});
  return std::max(scale, 1);
}

int SdlBackend::run(Application& app) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "korvalen: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  // Without a display SDL may fall back to a driver that shows nothing; a desktop program
  // that nobody can see would only hang. An explicit SDL_VIDEODRIVER is the user's choice.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    std::fprintf(stderr, "korvalen: no display found (try --headless SCRIPT)\n");
    SDL_Quit();
    return 1;
  }
  int exitCode = 0;
  {
    SdlState s(app);
    s.scale = requestedScale_ > 0 ? requestedScale_ : autoScale();
    if (!open(s)) {
      std::fprintf(stderr, "korvalen: cannot open a window: %s\n", SDL_GetError());
      exitCode = 1;
    } else {
      present(s);
      SDL_Event event;
      while (!app.quitting()) {
        if (!SDL_WaitEvent(&event)) {
          std::fprintf(stderr, "korvalen: lost the window's events: %s\n", SDL_GetError());
          exitCode = 1;
          break;
        }
        handle(s, event);
        while (!app.quitting() && SDL_PollEvent(&event)) handle(s, event);
        if (!app.quitting()) present(s);
      }
    }
  }
  SDL_Quit();
  return exitCode;
}

}  // namespace kv::platform
