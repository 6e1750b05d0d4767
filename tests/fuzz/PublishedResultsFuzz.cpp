// Fuzz target for the reader of downloaded results files and the import that merges them
// into the built-in history: nothing crashes, every fault names a line of the file, and a
// merged archive is one the draws-file reader accepts with the stored draws unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/DrawHistory.h"
#include "core/DrawsFile.h"
#include "core/Import.h"
#include "core/PublishedResults.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

int lineCount(std::string_view text) {
  int lines = 1;
  for (char c : text) lines += c == '\n';
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const kv::core::PublishedResults parsed = kv::core::parsePublishedResults(text);
  const int lines = lineCount(text);
  if (parsed.error) {
    check(parsed.rows.empty());
    check(parsed.error->line >= 1 && parsed.error->line <= lines + 1);
    check(!parsed.error->reason.empty());
    return 0;
  }
  for (const auto& row : parsed.rows) check(row.line >= 2 && row.line <= lines);

  const auto& stored = kv::core::builtInArchive();
  const kv::core::ImportResult merged = kv::core::mergePublishedResults(stored, parsed.rows, {9999, 12, 31});
  if (merged.error) {
    check(merged.archive.empty());
    check(merged.error->line >= 1 && merged.error->line <= lines + 1);
    check(!merged.error->reason.empty());
    return 0;
  }
  check(static_cast<int>(merged.archive.size()) ==
        static_cast<int>(stored.size()) + merged.addedCount);
  for (size_t i = 0; i < stored.size(); ++i) check(merged.archive[i] == stored[i]);
  const kv::core::ParsedDraws reread =
      kv::core::parseDrawsFile(kv::core::serializeDrawsFile(merged.archive));
  check(!reread.error && reread.records == merged.archive);
  return 0;
}
