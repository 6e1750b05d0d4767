// Decoding just enough UTF-8 to step over characters and to show them in Latin-1.
#include "platform/Utf8.h"

namespace kv::platform {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the valid sequence starting at `at`, or 0 when none starts there.
size_t sequenceLength(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t length = 0;
  if (lead < 0x80) return 1;
  // C0 and C1 could only begin overlong forms of ASCII characters, so two-byte leads start at C2.
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  else
    return 0;
  // A sequence cut off by the end of the text counts as none, which also keeps the loop below
  // inside the text.
  if (at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i)
    if (!isContinuation(static_cast<unsigned char>(text[at + i]))) return 0;
  return length;
}

}  // namespace

size_t nextCharacter(std::string_view text, size_t at) {
  const size_t length = sequenceLength(text, at);
  return at + (length == 0 ? 1 : length);
}

size_t previousCharacter(std::string_view text, size_t at) {
  // Steps back over continuation bytes to a possible lead, then accepts it only if its sequence
  // ends exactly at `at`. For the bytes C3 A9 and at = 2, A9 is passed over and C3 has length 2,
  // so the result is 0.
  for (size_t back = 1; back <= 4 && back <= at; ++back) {
    const size_t start = at - back;
    if (isContinuation(static_cast<unsigned char>(text[start])) && back < 4 && start > 0) continue;
    if (sequenceLength(text, start) == back) return start;
    break;
  }
  return at - 1;
}

std::string displayText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const size_t length = sequenceLength(utf8, i);
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // Leads C2 and C3 cover U+0080 to U+00FF, which fit in one Latin-1 byte: C3 A9 gives 0xC0 |
    // 0x29 = 0xE9.
    if (length == 1)
      out.push_back(static_cast<char>(lead));
    else if (length == 2 && lead <= 0xC3)
      out.push_back(static_cast<char>(((lead & 0x1F) << 6) |
                                      (static_cast<unsigned char>(utf8[i + 1]) & 0x3F)));
    else
      out.push_back('?');
    i += length == 0 ? 1 : length;
  }
  return out;
}

}  // namespace kv::platform
