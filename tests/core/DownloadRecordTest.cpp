// The record of the last download: written and read back, texts that are no record, and
// the day of the server's Last-Modified date.
#include "core/DownloadRecord.h"

#include <gtest/gtest.h>

namespace kv::core {
namespace {

TEST(DownloadRecord, ReadsBackWhatItWrites) {
  const DownloadRecord full{"https://example.org/649.zip", "\"5f2a-61c3e\"",
                            "Wed, 23 Dec 2026 10:15:00 GMT", 4519, "2026-12-24"};
  EXPECT_EQ(parseDownloadRecord(serializeDownloadRecord(full)), full);
  // A server that sent no validators.
  const DownloadRecord bare{"https://example.org/649.zip", "", "", 1345, ""};
  EXPECT_EQ(parseDownloadRecord(serializeDownloadRecord(bare)), bare);
}

TEST(DownloadRecord, TextsThatAreNoRecordGiveNone) {
  for (const char* text : {"", "draws 12\n", "source https://x/649.zip\n",
                           "source https://x/649.zip\ndraws twelve\n",
                           "source https://x/649.zip\ndraws 12\nsize 4\n",
                           "source https://x/649.zip\ndraws 12\netag\n",
                           "source https://x/649.zip\ndraws 12\netag a\rb\n"})
    EXPECT_FALSE(parseDownloadRecord(text)) << text;
}

TEST(DownloadRecord, DayOfHttpDate) {
  const struct {
    const char* date;
    const char* day;
  } cases[] = {
      {"Wed, 23 Dec 2026 10:15:00 GMT", "2026-12-23"},
      {"Sat, 01 Jan 2000 00:00:00 GMT", "2000-01-01"},
      {"Sunday, 06-Nov-94 08:49:37 GMT", ""},  // the obsolete form is not guessed at
      {"Wed, 32 Dec 2026 10:15:00 GMT", ""},
      {"Wed, 23 Foo 2026 10:15:00 GMT", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(dayOfHttpDate(c.date), c.day) << c.date;
}

}  // namespace
}  // namespace kv::core
