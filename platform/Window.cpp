// A window: its buttons, its menu, its client framebuffer with the update region, and
// the default answers of its response table.
#include "platform/Window.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/BitmapDC.h"
#include "platform/Look.h"
#include "platform/Translate.h"

namespace kv::platform {

namespace {

constexpr Rect kClientRect{0, 0, kClientWidth, kClientHeight};

// Every setMenu gets a number no other window's menu had.
int nextMenuVersion() {
  static int counter = 0;
  return ++counter;
}

}  // namespace

Window::Window(Application& app, Window* parent, std::string title)
    : app_(app),
      parent_(parent),
      title_(std::move(title)) {}

Window::~Window() = default;

void Window::addButton(int id, std::string caption, int x, int y, int width, int height) {
  buttons_.push_back({id, std::move(caption), Rect{x, y, x + width, y + height}, false});
}

const Button* Window::button(int id) const {
  for (const Button& b : buttons_)
    if (b.id == id) return &b;
  return nullptr;
}

Button* Window::button(int id) {
  return const_cast<Button*>(static_cast<const Window*>(this)->button(id));
}

void Window::setMenu(std::string_view resourceName) {
  const MenuTemplate* layout = app_.resources().menu(resourceName);
  if (!layout) throw std::invalid_argument("no menu resource named " + std::string(resourceName));
  menu_.emplace(*layout);
  menuVersion_ = nextMenuVersion();
  app_.menuChanged(*this);
}

// ---- painting -----------------------------------------------------------------------

void Window::paint(DeviceContext&) {}

Bitmap& Window::pixels() {
  // Laid out as PNG rows (a byte before each), so that a last shot is deflated where the
  // window painted it.
  if (pixels_.empty())
    pixels_ = Bitmap(kClientWidth * app_.scale(), kClientHeight * app_.scale(), kBackground, 1);
  return pixels_;
}

void Window::invalidate(bool erase) { invalidate(kClientRect, erase); }

void Window::invalidate(const Rect& area, bool erase) {
  const Rect clipped = area.intersect(kClientRect);
  if (clipped.empty()) return;
  updateRegion_ = updateRegion_.unite(clipped);
  eraseRequested_ = eraseRequested_ || erase;
}

void Window::paintPending() {
  if (updateRegion_.empty()) return;
  const Rect region = updateRegion_;
  const bool erase = eraseRequested_;
  // Validate before painting, so a paint routine may invalidate again for the next pass.
  updateRegion_ = {};
  eraseRequested_ = false;
  if (erase) fillRect(pixels(), region, kBackground, app_.scale());
  BitmapDC dc(pixels(), region, app_.font(), app_.scale());
  if (!translating()) {
    paint(dc);
    return;
  }
  TranslatingDC shown(dc);
  paint(shown);
}

std::unique_ptr<DeviceContext> Window::getDC() {
  auto dc = std::make_unique<BitmapDC>(pixels(), kClientRect, app_.font(), app_.scale());
  if (!translating()) return dc;
  return std::make_unique<TranslatingDC>(std::move(dc));
}

// ---- response table defaults --------------------------------------------------------

bool Window::onCommand(int) { return false; }
void Window::onLeftButtonDown(int, int) {}
void Window::onRightButtonDown(int, int) {}
bool Window::onKey(Key) { return false; }
bool Window::onWheel(int, int, int) { return false; }
bool Window::onText(std::string_view) { return false; }
void Window::onFileDrop(const std::string&) {}
void Window::onCloseRequest() { close(); }

void Window::close() { app_.closeWindow(*this); }

}  // namespace kv::platform
