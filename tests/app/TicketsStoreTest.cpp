// The tickets file on disk: beside the draws file, saved lines there at the next start, a
// damaged file reported and kept until the first save moves it aside, and saves only under
// the draws file's lock.
#include "app/TicketsStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

#include "core/TicketsFile.h"

namespace kv::app {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder and holds the writer lock of a `draws.csv` in it, since a save
// needs that lock. The draws file itself is not written by the tests; only its lock file stands
// beside the tickets file.
class TicketsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvalen-tickets-XXXXXX").string();
    // `mkdtemp` replaces the six X characters in place, so it needs the string's own writable
    // buffer.
    dir_ = ::mkdtemp(pattern.data());
    file_ = dir_ / "tickets.csv";
    lock_ = FileLock::take(dir_ / "draws.csv", FileLock::Holder::Writer);
    // A fatal failure here keeps the test body from running without the lock.
    ASSERT_TRUE(lock_.held());
  }
  void TearDown() override {
    // The member would otherwise outlive this function and be released only after its folder is
    // gone.
    lock_.release();
    fs::remove_all(dir_);
  }

  std::string read(const fs::path& file) const {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void write(const std::string& text) const { std::ofstream(file_, std::ios::binary) << text; }
  // The files of the folder but the draws file's lock.
  std::set<std::string> names() const {
    std::set<std::string> result;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path() != lock_.lockFile()) result.insert(entry.path().filename());
    return result;
  }

  fs::path dir_, file_;
  FileLock lock_;
};

const std::vector<core::Ticket> kTwoLines = {{1, 3, 6, 11, 27, 47}, {2, 4, 8, 16, 32, 49}};

TEST(TicketsFileBeside, TheFolderOfTheDrawsFile) {
  EXPECT_EQ(ticketsFileBeside("/home/ann/.local/share/korvalen/draws.csv"),
            fs::path("/home/ann/.local/share/korvalen/tickets.csv"));
  EXPECT_EQ(ticketsFileBeside("/tmp/mine.csv"), fs::path("/tmp/tickets.csv"));
  // No draws path gives no tickets path, rather than a `tickets.csv` in the current folder.
  EXPECT_EQ(ticketsFileBeside(""), fs::path());
}

TEST_F(TicketsStoreTest, SavedLinesAreThereAtTheNextStart) {
  TicketsStore store(file_);
  // A file that does not exist yet is a normal first start: no error and no lines.
  const LoadedTickets none = store.load();
  EXPECT_FALSE(none.error);
  EXPECT_TRUE(none.tickets.empty());
  ASSERT_EQ(store.save(kTwoLines, lock_), std::nullopt);
  EXPECT_EQ(read(file_), "n1,n2,n3,n4,n5,n6\n1,3,6,11,27,47\n2,4,8,16,32,49\n");
  // A new store has nothing in memory from the save, so these lines can only come from the disk.
  EXPECT_EQ(TicketsStore(file_).load().tickets, kTwoLines);
  // Deleting every line leaves the header.
  ASSERT_EQ(store.save({}, lock_), std::nullopt);
  EXPECT_EQ(read(file_), "n1,n2,n3,n4,n5,n6\n");
  EXPECT_EQ(names(), std::set<std::string>{"tickets.csv"});
}

TEST_F(TicketsStoreTest, ADamagedFileIsReportedKeptAndMovedAsideWholeAtTheFirstSave) {
  const std::string damaged = "n1,n2,n3,n4,n5,n6\n1,3,6,11,27,47\n1,2,3,4,5,50\n";
  write(damaged);
  TicketsStore store(file_);
  const LoadedTickets loaded = store.load();
  ASSERT_TRUE(loaded.error);
  EXPECT_EQ(*loaded.error, "The tickets file " + file_.string() +
                               " is damaged at line 3: 50 is not a number from 1 to 49.");
  EXPECT_NE(loaded.startupMessage().find("the file is kept and will be moved aside"),
            std::string::npos);
  EXPECT_TRUE(loaded.tickets.empty());
  EXPECT_EQ(read(file_), damaged);

  // This store has loaded the damaged file, so its first save moves those bytes aside under a new
  // name and then leaves only the given line in `tickets.csv`.
  ASSERT_EQ(store.save({kTwoLines[1]}, lock_), std::nullopt);
  EXPECT_EQ(read(file_), "n1,n2,n3,n4,n5,n6\n2,4,8,16,32,49\n");
  const std::set<std::string> after = names();
  ASSERT_EQ(after.size(), 2u);
  // The set is sorted and `tickets.csv` is a prefix of the other name, so it comes first and the
  // second entry is the file moved aside. Its time stamp varies, so only the length and the fixed
  // start are checked.
  const std::string aside = *std::next(after.begin());
  EXPECT_EQ(aside.size(), std::string("tickets.csv.damaged-YYYYMMDD-HHMMSS").size()) << aside;
  EXPECT_TRUE(aside.starts_with("tickets.csv.damaged-")) << aside;
  EXPECT_EQ(read(dir_ / aside), damaged);
  // Later saves write over the new file only.
  ASSERT_EQ(store.save(kTwoLines, lock_), std::nullopt);
  EXPECT_EQ(names(), after);
}

TEST_F(TicketsStoreTest, WhatIsNoFileIsRefusedAndLeftAlone) {
  fs::create_directory(file_);
  TicketsStore store(file_);
  const LoadedTickets loaded = store.load();
  EXPECT_TRUE(loaded.notAFile);
  EXPECT_EQ(*loaded.error, "The tickets file " + file_.string() + " is a folder, not a file of tickets.");
  // Unlike a damaged file, a folder is not moved aside to make room: the save itself is refused,
  // with the same reason as the load.
  EXPECT_EQ(store.save(kTwoLines, lock_),
            "Could not save the lines to " + file_.string() + ": it is a folder, not a file of tickets");
  EXPECT_TRUE(fs::is_directory(file_));
}

TEST_F(TicketsStoreTest, OnlyTheHolderOfTheDrawsFileLockSaves) {
  // The fixture already holds this lock, so the second take comes back unheld, with a status
  // naming the kind of holder. The save is judged by the lock passed to it, although `lock_` is
  // held in the same process.
  const FileLock other = FileLock::take(dir_ / "draws.csv", FileLock::Holder::Writer);
  ASSERT_EQ(other.status(), FileLock::Status::HeldByWriter);
  TicketsStore store(file_);
  store.load();
  EXPECT_EQ(store.save(kTwoLines, other),
            "Could not save the lines to " + file_.string() + ": another Korvalen run is writing it");
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(TicketsStoreTest, AFileChangedSinceItWasReadIsNotWrittenOver) {
  write("n1,n2,n3,n4,n5,n6\n1,3,6,11,27,47\n");
  TicketsStore store(file_);
  ASSERT_FALSE(store.load().error);
  // Differs from what the store loaded by one more ticket and a trailing blank line. The save has
  // to notice this against its earlier load, or the lines added by hand would be lost.
  const std::string byHand = "n1,n2,n3,n4,n5,n6\n1,3,6,11,27,47\n5,6,7,8,9,10\n\n";
  write(byHand);
  const std::optional<std::string> refused = store.save(kTwoLines, lock_);
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->find("changed by another program"), std::string::npos) << *refused;
  EXPECT_EQ(read(file_), byHand);
}

}  // namespace
}  // namespace kv::app
