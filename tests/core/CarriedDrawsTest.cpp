// The carried draws: the generated table against the published files it was made from,
// and bringing stored archives of every kind up to date with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "core/CarriedDraws.h"
#include "core/DrawHistory.h"
#include "core/Import.h"
#include "core/PublishedResults.h"

namespace kv::core {
namespace {

// A file that cannot be opened reads as empty text and does not stop here. EXPECT lets the rows
// come back after a parse error too, so the caller still has to check their number. The error is
// dereferenced only when the check fails, which is when it is set.
std::vector<PublishedRow> publishedRows(const std::string& name) {
  std::ifstream in(std::string(KV_SOURCE_DIR) + "/data/" + name);
  std::stringstream text;
  text << in.rdbuf();
  const PublishedResults results = parsePublishedResults(text.str());
  EXPECT_FALSE(results.error) << name << ": " << results.error->text();
  return results.rows;
}

DrawRecord record(std::array<std::uint8_t, kNumbersPerDraw> numbers) { return DrawRecord{numbers}; }

// The two files are joined in date order, so row i must be archive index 1345 + i. The 3120 rows
// end at index 4464, and carriedArchiveEnd is one past that, 4465.
TEST(CarriedDraws, TableHoldsThePublishedFilesDrawForDraw) {
  std::vector<PublishedRow> rows = publishedRows("lotto649-1996-later.csv");
  const std::vector<PublishedRow> recent = publishedRows("lotto649-2025-2026.csv");
  rows.insert(rows.end(), recent.begin(), recent.end());
  const std::vector<DrawRecord>& carried = carriedDraws();
  ASSERT_EQ(carried.size(), 3120u);
  // Equal sizes are required before the loop, which reads carried[i] for each row.
  ASSERT_EQ(rows.size(), carried.size());
  EXPECT_EQ(carriedArchiveEnd(), 4465);
  for (size_t i = 0; i < rows.size(); ++i) {
    const int index = kBuiltInArchiveCount + static_cast<int>(i);
    // The date alone must lead back to the row's position, so a draw left out or entered twice
    // shows at the first row it shifts.
    ASSERT_EQ(archiveIndexOfDate(rows[i].date).index, index) << isoDate(rows[i].date);
    // at() counts the numbers from 1, the rows' array from 0.
    for (int j = 1; j <= kNumbersPerDraw; ++j)
      ASSERT_EQ(carried[i].at(j), rows[i].numbers[static_cast<size_t>(j - 1)]) << isoDate(rows[i].date);
  }
  EXPECT_EQ(archiveDrawDate(kBuiltInArchiveCount), "1996-12-14");
  EXPECT_EQ(archiveDrawDate(carriedArchiveEnd() - 1), "2026-11-04");
}

TEST(CarriedDraws, StoredArchivesOfEveryKind) {
  const std::vector<DrawRecord>& builtIn = builtInArchive();
  const std::vector<DrawRecord>& carried = carriedDraws();
  // The complete built-in archive followed by the first carriedCount carried draws.
  auto storedWith = [&](size_t carriedCount) {
    std::vector<DrawRecord> stored = builtIn;
    stored.insert(stored.end(), carried.begin(), carried.begin() + static_cast<long>(carriedCount));
    return stored;
  };
  std::vector<DrawRecord> reordered = storedWith(10);
  // Positions 0 and 5 are both regular numbers, so the bonus stays in its place. The swap must not
  // count as a conflict, and the stored order must survive the update.
  std::swap(reordered[1350].numbers[0], reordered[1350].numbers[5]);  // same draw, another order
  std::vector<DrawRecord> beyond = storedWith(carried.size());
  std::vector<DrawRecord> firstDiffers = builtIn;
  firstDiffers.push_back(record({5, 12, 19, 26, 33, 40, 44}));
  std::vector<DrawRecord> bonusDiffers = storedWith(2000);
  // Maps a number to the next one and 49 to 1, so the bonus changes and still lies in 1 to 49.
  bonusDiffers[1345 + 1500].at(7) = bonusDiffers[1345 + 1500].at(7) % 49 + 1;
  while (beyond.size() < 4470) beyond.push_back(record({1, 2, 3, 4, 5, 6, 7}));
  // The copy is taken after the loop above has lengthened beyond to 4470 records, so this case has
  // both a difference in the overlap and draws past the carried ones.
  std::vector<DrawRecord> beyondDiffering = beyond;
  beyondDiffering[4000].at(1) = 49;

  struct Case {
    const char* what;
    // A reference, so the long archives are not copied. The temporaries from storedWith live as
    // long as the cases array because aggregate initialisation binds them; a constructor in Case
    // would end that and leave them dangling.
    const std::vector<DrawRecord>& stored;
    int added;
    // Archive index of the differing draw, or -1 when the overlap agrees.
    int conflict;
  };
  const Case cases[] = {
      {"the built-in history", builtIn, 3120, -1},
      {"ten carried draws stored, one in another order", reordered, 3110, -1},
      {"every carried draw stored", storedWith(carried.size()), 0, -1},
      {"draws stored beyond the carried ones", beyond, 0, -1},
      {"a different first draw", firstDiffers, 0, 1345},
      {"a different bonus within the overlap", bonusDiffers, 0, 1345 + 1500},
      {"a difference beside draws beyond", beyondDiffering, 0, 4000},
  };
  for (const Case& c : cases) {
    const UpToDate result = bringUpToDate(c.stored);
    EXPECT_EQ(result.addedCount, c.added) << c.what;
    EXPECT_EQ(result.conflictIndex, c.conflict) << c.what;
    // An empty archive comes back both when nothing is missing and when a draw conflicts;
    // conflictIndex tells the two apart.
    if (c.added == 0) {
      EXPECT_TRUE(result.archive.empty()) << c.what;
      continue;
    }
    // The comparisons below read through iterators without a bounds check, so the size has to hold
    // first.
    ASSERT_EQ(result.archive.size(), 4465u) << c.what;
    EXPECT_TRUE(std::equal(c.stored.begin(), c.stored.end(), result.archive.begin()))
        << c.what << ": the stored draws stay as they are";
    // The added part starts where the stored one ended: with 1355 stored draws it begins at
    // carried draw 10.
    EXPECT_TRUE(std::equal(carried.begin() + (static_cast<long>(c.stored.size()) - 1345), carried.end(),
                           result.archive.begin() + static_cast<long>(c.stored.size())))
        << c.what;
  }
  EXPECT_EQ(bringUpToDate(builtIn).archive[1292], builtIn[1292]) << "record 1293 keeps its stored order";
}

}  // namespace
}  // namespace kv::core
