// The Draws menu's download in the window, with a stand-in for the program's transfer: the
// progress box follows what arrives, every way of closing it stops the download and keeps
// the history, and each end gives its message box, saving the longer history first.
#include "ui/DownloadBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/CarriedDraws.h"
#include "platform/Dialog.h"
#include "tests/ui/ShellProgram.h"
#include "ui/Commands.h"
#include "ui/DrawsMenu.h"

namespace kv::ui {
namespace {

using testing::ShellProgram;

// Stands for the transfer: remembers the listener and whether it was told to stop.
struct Transfer {
  // Stays empty until the program starts a download. After that the test plays the sending side by
  // calling progress and ended on it, so nothing arrives by itself.
  std::optional<DownloadListener> listener;
  std::vector<core::DrawRecord> stored;
  bool cancelled = false;
  // Set by the destructor of StandInDownload. It can still be read after that object is gone
  // because this record is held by shared pointer.
  bool destroyed = false;
};

// The handle the program owns while a download runs. It only writes to the shared Transfer, so a
// test can tell a download that was cancelled from one that was merely let go.
class StandInDownload : public RunningDownload {
 public:
  explicit StandInDownload(std::shared_ptr<Transfer> t) : t_(std::move(t)) {}
  ~StandInDownload() override { t_->destroyed = true; }
  // Sets the flag and does not call the listener: the test itself delivers the Cancelled end
  // afterwards, and so can look at the program in between.
  void cancel() override { t_->cancelled = true; }

 private:
  std::shared_ptr<Transfer> t_;
};

// A program whose download and draws file are fakes. Choosing the menu command fills in transfer,
// and each save of the draws raises saves by one and succeeds.
struct DownloadProgram : ShellProgram {
  std::shared_ptr<Transfer> transfer = std::make_shared<Transfer>();
  int saves = 0;
  DownloadProgram() {
    // Captures the shared pointer itself rather than this, so the record belongs jointly to the
    // test, this function and each StandInDownload made here.
    state.startDownload = [t = transfer](const std::vector<core::DrawRecord>& stored, DownloadListener l) {
      t->listener = std::move(l);
      t->stored = stored;
      return std::make_unique<StandInDownload>(t);
    };
    state.files = &files;
    // An empty optional means that the save succeeded; a string would be the reason it failed, as
    // in the failed save test below.
    files.draws = [this](const core::DrawHistory&) -> std::optional<std::string> {
      ++saves;
      return std::nullopt;
    };
  }
  // Gives an empty list when no dialog is open, so that at() in a test throws instead of a null
  // dialog being followed.
  std::vector<std::string> boxLines() { return app.topDialog() ? app.topDialog()->textLines() : std::vector<std::string>{}; }
};

TEST(DownloadBox, ShowsTheBytesReceivedAndTheBar) {
  DownloadProgram p;
  p.choose(cmd::DownloadLatestResults);
  ASSERT_TRUE(p.transfer->listener);
  // The download is handed the draws the history holds at the start, here just the built-in ones.
  EXPECT_EQ(p.transfer->stored.size(), static_cast<size_t>(core::kBuiltInArchiveCount));
  EXPECT_EQ(p.app.modalCaption(), kDownloadCaption);
  EXPECT_EQ(p.app.topDialog()->bar(12), 0);
  p.transfer->listener->progress(20172, 40345);
  EXPECT_EQ(p.boxLines().at(1), "Received 20,172 of 40,345 bytes");
  // The bar counts in thousandths, rounded down: 20172 * 1000 / 40345 is 499.99, which gives 499.
  // Only the full count reaches 1000.
  EXPECT_EQ(p.app.topDialog()->bar(12), 499);
  p.transfer->listener->progress(40345, 40345);
  EXPECT_EQ(p.app.topDialog()->bar(12), 1000);
  EXPECT_FALSE(p.transfer->cancelled);
}

// A total of 0 leaves out the "of" part, "byte" is singular for exactly 1, and both numbers get
// commas between thousands.
TEST(DownloadBox, ReceivedText) {
  EXPECT_EQ(receivedText(0, 0), "Received 0 bytes");
  EXPECT_EQ(receivedText(1, 0), "Received 1 byte");
  EXPECT_EQ(receivedText(999, 1000), "Received 999 of 1,000 bytes");
  EXPECT_EQ(receivedText(1234567, 16777216), "Received 1,234,567 of 16,777,216 bytes");
}

TEST(DownloadBox, CancelEscAndTheWindowGoingStopTheDownloadAndChangeNothing) {
  const struct {
    const char* how;
    void (*close)(DownloadProgram&);
  } ways[] = {
      {"Cancel", [](DownloadProgram& p) { p.press(platform::kCancelId); }},
      {"Esc", [](DownloadProgram& p) { p.app.keyDown(platform::Key::Escape); }},
  };
  // Each way gets a fresh program, since closing the box uses up its download.
  for (const auto& way : ways) {
    DownloadProgram p;
    p.choose(cmd::DownloadLatestResults);
    way.close(p);
    // Checked before the end is delivered: closing the box must ask the transfer to stop at once,
    // not wait for it to report back.
    EXPECT_TRUE(p.transfer->cancelled) << way.how;
    EXPECT_FALSE(p.app.modalActive()) << way.how;
    // The stopped transfer ends as cancelled: no message, no save.
    p.transfer->listener->ended({DownloadEnd::Kind::Cancelled, {}, {}, {}});
    EXPECT_FALSE(p.app.modalActive()) << way.how;
    EXPECT_TRUE(p.transfer->destroyed) << way.how;
    EXPECT_EQ(p.saves, 0) << way.how;
    EXPECT_EQ(p.history.archiveCount(), core::kBuiltInArchiveCount) << way.how;
  }
  // The program ending while the transfer runs stops it too.
  auto transfer = [] {
    // The program lives only inside this lambda. The returned shared pointer keeps the Transfer
    // alive past the program's destruction, so its flags can be read outside.
    DownloadProgram p;
    p.choose(cmd::DownloadLatestResults);
    return p.transfer;
  }();
  EXPECT_TRUE(transfer->cancelled);
  EXPECT_TRUE(transfer->destroyed);
}

TEST(DownloadBox, EachEndSavesWhatItMustAndSaysWhatHappened) {
  // The built-in draws and the first two carried ones, 1345 + 2 = 1347, which is the count the
  // first message gives.
  std::vector<core::DrawRecord> longer = core::DrawHistory::builtIn().archiveRecords();
  longer.push_back(core::carriedDraws()[0]);
  longer.push_back(core::carriedDraws()[1]);
  const struct {
    DownloadEnd end;
    int archiveCount;
    bool remembered;
    const char* message;
  } cases[] = {
      {{DownloadEnd::Kind::Added, longer, {}, {}}, core::kBuiltInArchiveCount + 2, true,
       "Added 2 published draws, Saturday December 14, 1996 to Wednesday December 18, 1996. "
       "The history now holds 1347 draws."},
      {{DownloadEnd::Kind::NothingNew, {}, {}, {}}, core::kBuiltInArchiveCount, true,
       "The history already holds every published draw: its last draw is Wednesday December 11, 1996. "
       "Nothing was added."},
      {{DownloadEnd::Kind::NotChanged, {}, "2026-12-23", {}}, core::kBuiltInArchiveCount, false,
       "The published results have not changed since 2026-12-23. Nothing was added."},
      {{DownloadEnd::Kind::Refused, {}, "cannot download https://x/649.zip: SSL certificate problem", {}},
       core::kBuiltInArchiveCount, false,
       "Cannot download https://x/649.zip: SSL certificate problem. Nothing was added, and the draws "
       "file was left as it is."},
  };
  for (const auto& c : cases) {
    DownloadProgram p;
    p.choose(cmd::DownloadLatestResults);
    bool remembered = false;
    // The table is const, and the end is moved into the listener, so each round works on its own
    // copy.
    DownloadEnd end = c.end;
    // The callback needs this round's local flag, so it is added here and not in the table. The
    // two other kinds carry none.
    if (end.kind == DownloadEnd::Kind::Added || end.kind == DownloadEnd::Kind::NothingNew)
      end.remember = [&remembered] { remembered = true; };
    p.transfer->listener->ended(std::move(end));
    p.app.paintPending();
    EXPECT_EQ(p.history.archiveCount(), c.archiveCount) << c.message;
    // Only a longer history is saved: 1347 draws against 1345 gives one save, and the three cases
    // that stay at 1345 give none.
    EXPECT_EQ(p.saves, c.archiveCount > core::kBuiltInArchiveCount ? 1 : 0) << c.message;
    EXPECT_EQ(remembered, c.remembered) << c.message;
    EXPECT_EQ(p.app.modalCaption(), kDownloadCaption) << c.message;
    ASSERT_NE(p.app.topDialog(), nullptr);
    std::string shown;
    // Joins the wrapped lines with spaces, so the comparison does not depend on where the box
    // breaks the message.
    for (const std::string& line : p.boxLines()) shown += (shown.empty() ? "" : " ") + line;
    EXPECT_EQ(shown, c.message);
    EXPECT_TRUE(p.transfer->destroyed) << c.message;
    // A download that ended by itself is let go without being told to stop.
    EXPECT_FALSE(p.transfer->cancelled) << c.message;
  }
}

// The save comes before the history is replaced and before remember is called. When it fails, both
// later steps must be left out, or the window would show draws that the file lacks.
TEST(DownloadBox, AFailedSaveKeepsTheHistoryAndRemembersNothing) {
  DownloadProgram p;
  // Replaces the counting fake with one that fails; the text it returns begins the message checked
  // at the end.
  p.files.draws = [](const core::DrawHistory&) -> std::optional<std::string> { return "the disk is full"; };
  p.choose(cmd::DownloadLatestResults);
  std::vector<core::DrawRecord> longer = p.history.archiveRecords();
  longer.push_back(core::carriedDraws()[0]);
  bool remembered = false;
  p.transfer->listener->ended({DownloadEnd::Kind::Added, longer, {}, [&remembered] { remembered = true; }});
  EXPECT_EQ(p.history.archiveCount(), core::kBuiltInArchiveCount);
  EXPECT_FALSE(remembered);
  EXPECT_EQ(p.boxLines().at(0), "the disk is full. Nothing was added.");
}

}  // namespace
}  // namespace kv::ui
