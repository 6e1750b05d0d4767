// The results as the server sends them: a zip holding one CSV file (the lottery's own
// form), or the CSV itself. The zip is read in memory; only its CSV member is unpacked,
// and only when it declares no more than the limit.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace kv::app {

struct UnpackedResults {
  std::optional<std::string> text;  // the CSV's content
  std::string member;               // the CSV member's name in the zip (empty: no zip)
  std::string error;                // why there is no text: "the zip holds two CSV files..."
};

// A body that starts as a zip does is unpacked; anything else is taken as the CSV (whose
// reading says what is wrong when it is not one). `largest` bounds the unpacked CSV.
UnpackedResults unpackResults(std::string body, std::uint64_t largest);

}  // namespace kv::app
