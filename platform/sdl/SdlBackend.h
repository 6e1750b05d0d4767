// The desktop backend: one real SDL window that shows the application's composed frame
// (drawn at the window's whole factor by the application itself), and turns SDL's mouse,
// keyboard and window events into Application input. SDL itself is loaded when the
// backend connects to the display.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Application.h"
#include "platform/Geometry.h"

namespace kv::platform {

struct SdlLibrary;

class SdlBackend final : public Backend {
 public:
  // Loads SDL and connects to the display; null, with the reason in *error, when either
  // cannot be done (no SDL library, no display). windowClass: the class the window system
  // knows the window by (X11's WM_CLASS, Wayland's app id), which the desktop entry names;
  // empty leaves SDL's own.
  static std::unique_ptr<SdlBackend> connect(std::string_view windowClass, std::string* error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // The part of the first display that windows may use (empty when unknown).
  Rect usableArea() const { return usable_; }
  // The window's size in layout pixels of the frame (1 unless set); the application's
  // frames are drawn at the same scale.
  void setScale(int scale) { scale_ = scale; }

  // Returns 0 when the application quit, 1 when no window could be opened or its
  // events were lost.
  int run(Application& app) override;

  // From any thread: the window comes to the front, restored if it was minimized, as soon
  // as the event loop gets to it.
  void requestShow();

 private:
  explicit SdlBackend(const SdlLibrary& sdl);

  const SdlLibrary& sdl_;
  std::uint32_t showEvent_ = 0;  // 0: SDL had no event type left for it
  std::uint32_t taskEvent_ = 0;  // the event that wakes the loop for posted tasks
  Rect usable_{};
  int scale_ = 1;
};

}  // namespace kv::platform
