// The patterns grid's marks: every position of every RecentDraws record in its number's
// row, the tested number marked at counted positions and the bonus hidden when excluded.
#include "core/Patterns.h"

#include <gtest/gtest.h>

#include "tests/core/HandMadeHistory.h"

namespace kv::core {
namespace {

using fixtures::draw;
using fixtures::historyWithRecent;

TEST(PatternGrid, MarksFollowTheTestedNumberAndTheBonusSetting) {
  // 40 is a regular number of record 10 and the bonus of record 20.
  const DrawHistory h = historyWithRecent([](int i) {
    if (i == 10) return draw({1, 2, 3, 4, 40, 5, 6});
    if (i == 20) return draw({1, 2, 3, 4, 5, 6, 40});
    return draw({11, 12, 13, 14, 15, 16, 17});
  });
  struct Case {
    int tested, counted, record, position;
    int number;
    MarkKind kind;
  };
  const Case cases[] = {
      {40, 7, 10, 5, 40, MarkKind::Tested}, {40, 6, 10, 5, 40, MarkKind::Tested},
      {40, 7, 20, 7, 40, MarkKind::Tested}, {40, 6, 20, 7, 40, MarkKind::Hidden},
      {40, 7, 10, 1, 1, MarkKind::Other},   {1, 7, 10, 1, 1, MarkKind::Tested},
      {17, 6, 1, 7, 17, MarkKind::Hidden},  {17, 7, 208, 7, 17, MarkKind::Tested},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.record) + "/" + std::to_string(c.position));
    const PatternMark mark =
        patternGrid(h, c.tested, c.counted)[static_cast<size_t>(c.record)][static_cast<size_t>(c.position)];
    EXPECT_EQ(mark.number, c.number);
    EXPECT_EQ(mark.kind, c.kind);
  }
}

}  // namespace
}  // namespace kv::core
