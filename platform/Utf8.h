// UTF-8 text as the controls edit and show it: stepping over whole characters, and the
// Latin-1 bytes the font draws. A byte that starts no valid sequence (a file name in
// another encoding) counts as one character of its own.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace kv::platform {

// The byte offset just after the character that starts at `at` (at < text.size()).
size_t nextCharacter(std::string_view text, size_t at);
// The byte offset where the character that ends at `at` starts (0 < at <= text.size()).
size_t previousCharacter(std::string_view text, size_t at);
// One Latin-1 byte per character; a character beyond Latin-1, or a byte that is not
// UTF-8, shows as '?'.
std::string displayText(std::string_view utf8);

}  // namespace kv::platform
