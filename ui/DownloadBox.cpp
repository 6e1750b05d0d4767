// The progress box and the download's two reports to it.
#include "ui/DownloadBox.h"

#include <memory>

#include "platform/Dialog.h"
#include "platform/Look.h"
#include "platform/Translate.h"
#include "ui/DrawsMenu.h"

namespace kv::ui {

namespace {

// Shows a progress box while a download runs and passes the download's end on to finishDownload.
// The dialog's handler owns the shared Box, while the download's listener holds it only weakly, so
// a report that comes after the box has gone finds nothing to update. Either side may finish
// first: a box that goes cancels the download, and a download that ends clears the Box's dialog
// pointer before closing it.
constexpr int kWidth = 320;
constexpr int kHeight = 128;
constexpr int kReceivedId = 11;
constexpr int kBarId = 12;

std::string groupedNumber(std::uint64_t n) {
  std::string digits = std::to_string(n);
  // Works from the right, so the positions still to come stay valid: 1234567 becomes 1234,567 and
  // then 1,234,567. Stopping at i > 0 keeps a comma from the front of 123456.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return digits;
}

// The box while it is up: its dialog (null once it went), and the download it stops when
// it goes, however it goes (Cancel, Esc, the window closing).
struct Box {
  AppState* state = nullptr;
  platform::Dialog* dialog = nullptr;
  ~Box() {
    // A null dialog means that the ended report is closing the box, so there is nothing left to
    // cancel.
    if (dialog && state->download) state->download->cancel();
  }
};

platform::Dialog progressBox(platform::Font& font) {
  const int left = (platform::kClientWidth - kWidth) / 2;
  const int top = (platform::kClientHeight - kHeight) / 2;
  // The box is placed in client coordinates, centred; the rectangles of its parts below count from
  // the box's own corner.
  platform::Dialog box{std::string(kDownloadCaption), {left, top, left + kWidth, top + kHeight}, font};
  const int margin = platform::kLook.messageBoxMargin;
  box.addText(10, {margin, margin, kWidth - margin, margin + 16},
              "Downloading the published results...");
  box.addText(kReceivedId, {margin, margin + 18, kWidth - margin, margin + 34}, receivedText(0, 0));
  box.addBar(kBarId, {margin, margin + 38, kWidth - margin, margin + 52});
  const int buttonW = platform::kLook.dialogButtonWidth;
  const int buttonH = platform::kLook.dialogButtonHeight;
  const int buttonLeft = (kWidth - buttonW) / 2;
  box.addButton(platform::kCancelId,
                {buttonLeft, kHeight - margin - buttonH, buttonLeft + buttonW, kHeight - margin}, "Cancel");
  return box;
}

}  // namespace

std::string receivedText(std::uint64_t received, std::uint64_t total) {
  // The plural follows the total when it is known, otherwise the received bytes.
  if (total > 0)
    return platform::trf(total == 1 ? "Received %1 of %2 byte" : "Received %1 of %2 bytes",
                         {groupedNumber(received), groupedNumber(total)});
  return platform::trf(received == 1 ? "Received %1 byte" : "Received %1 bytes",
                       {groupedNumber(received)});
}

void downloadLatestResults(AnalysisWindow& mainWindow) {
  AppState& s = mainWindow.state();
  if (viewOnTop(mainWindow.app()) != ViewState::Main || !s.startDownload) return;
  // One that was cancelled may still be ending; it goes first.
  s.download.reset();
  platform::Application& app = mainWindow.app();
  auto box = std::make_shared<Box>();
  box->state = &s;
  platform::Dialog& dialog = app.openDialog(progressBox(app.font()), mainWindow);
  box->dialog = &dialog;
  dialog.setHandler([box](platform::Dialog&, const platform::DialogEvent& e) {
    if (e.kind == platform::DialogEvent::Kind::Pressed && e.id == platform::kCancelId && box->state->download)
      box->state->download->cancel();
    // Close is the answer to every event, so Esc needs no case of its own: the Box's destructor
    // cancels for it.
    return platform::DialogOutcome::Close;
  });
  std::weak_ptr<Box> weakBox = box;
  DownloadListener listener;
  listener.progress = [weakBox](std::uint64_t received, std::uint64_t total) {
    const std::shared_ptr<Box> b = weakBox.lock();
    if (!b || !b->dialog) return;
    b->dialog->setText(kReceivedId, receivedText(received, total));
    // The bar counts in thousandths: 500 of 2000 bytes gives 250. The min holds it at 1000 if more
    // arrives than was announced, and a total of 0 must not reach the division.
    if (total > 0) b->dialog->setBar(kBarId, static_cast<int>(std::min<std::uint64_t>(received, total) * 1000 / total));
  };
  listener.ended = [weakBox, &mainWindow](DownloadEnd end) {
    if (const std::shared_ptr<Box> b = weakBox.lock(); b && b->dialog) {
      platform::Dialog* up = b->dialog;
      b->dialog = nullptr;  // it goes without stopping anything
      mainWindow.app().closeDialog(*up);
    }
    mainWindow.state().download.reset();
    finishDownload(mainWindow, std::move(end));
  };
  s.download = s.startDownload(s.history.archiveRecords(), std::move(listener));
}

}  // namespace kv::ui
