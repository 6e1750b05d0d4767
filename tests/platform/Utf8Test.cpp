// Stepping over UTF-8 characters and showing them in the font's Latin-1, including bytes
// that are not UTF-8 at all (file names in another encoding).
#include <gtest/gtest.h>

#include <vector>

#include "platform/Utf8.h"

namespace kv::platform {
namespace {

// Every character boundary of `text`, walking forwards and then backwards.
std::vector<size_t> boundaries(std::string_view text) {
  std::vector<size_t> forward{0};
  while (forward.back() < text.size()) forward.push_back(nextCharacter(text, forward.back()));
  std::vector<size_t> backward{text.size()};
  while (backward.back() > 0) backward.push_back(previousCharacter(text, backward.back()));
  EXPECT_EQ(std::vector<size_t>(backward.rbegin(), backward.rend()), forward)
      << "both ways meet the same boundaries";
  return forward;
}

TEST(Utf8, CharactersAndTheirDisplay) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<size_t> bounds;
    std::string shown;
  };
  const Case cases[] = {
      {"ASCII", "ab", {0, 1, 2}, "ab"},
      {"Latin-1 letter", "r\xC3\xA9sum\xC3\xA9", {0, 1, 3, 4, 5, 6, 8}, "r\xE9sum\xE9"},
      {"beyond Latin-1",
       "\xE2\x82\xAC"
       "5",
       {0, 3, 4},
       "?5"},
      {"four bytes", "\xF0\x9F\x99\x82!", {0, 4, 5}, "?!"},
      {"a lone Latin-1 byte", "caf\xE9", {0, 1, 2, 3, 4}, "caf?"},
      {"a cut sequence", "x\xE2\x82", {0, 1, 2, 3}, "x??"},
      {"a stray continuation", "\xC3\xA9\xA9", {0, 2, 3}, "\xE9?"},
      {"an overlong lead", "\xC0\xAF", {0, 1, 2}, "??"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(boundaries(c.text), c.bounds) << c.what;
    EXPECT_EQ(displayText(c.text), c.shown) << c.what;
  }
}

}  // namespace
}  // namespace kv::platform
