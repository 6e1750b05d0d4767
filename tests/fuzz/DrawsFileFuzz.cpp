// Fuzz target for the draws-file reader. Each input is read twice: as a whole file, and
// spliced into the built-in history's own file in place of one of its lines (the first
// two bytes pick the line), so that most inputs reach the checks of an otherwise sound file.
// Beyond "no crash" it checks that an accepted file holds sound draws and comes back the
// same through its own text and through the variants an editor may make of it, and that
// a rejection names the first faulty line with a short, printable reason.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/DrawHistory.h"
#include "core/DrawsFile.h"

namespace {

using namespace kv::core;

constexpr size_t kLongestReason = 200;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A broken property: libFuzzer keeps the input that broke it as the reproducer.
void require(bool holds, const char* what, std::string_view text) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\ninput starts: %.*s\n", what,
               static_cast<int>(std::min<size_t>(text.size(), 300)), text.data());
  std::abort();
}

// Lines as the reader counts them: every '\n' ends one, and a last line may lack it.
size_t lineCount(std::string_view text) {
  size_t n = 0;
  for (char c : text) n += c == '\n';
  return n + (!text.empty() && text.back() != '\n');
}

// The text up to and including the end of its first `lines` lines (all of it if shorter).
std::string_view firstLines(std::string_view text, int lines) {
  size_t end = 0;
  for (int i = 0; i < lines; ++i) {
    const size_t next = text.find('\n', end);
    if (next == std::string_view::npos) return text;
    end = next + 1;
  }
  return text.substr(0, end);
}

std::string replaceAll(std::string_view text, char from, std::string_view to, size_t start) {
  std::string out(text.substr(0, start));
  for (char c : text.substr(start)) {
    if (c == from)
      out += to;
    else
      out += c;
  }
  return out;
}

// A variant of an accepted file that must be accepted with the same records.
void requireSameRecords(const std::string& variant, const ParsedDraws& original,
                        const char* what) {
  const ParsedDraws again = parseDrawsFile(variant);
  require(!again.error && again.records == original.records, what, variant);
}

void checkAccepted(std::string_view text, const ParsedDraws& parsed) {
  const auto count = static_cast<int>(parsed.records.size());
  require(count >= kBuiltInArchiveCount && count <= kMaxArchiveCount,
          "an accepted file holds a number of draws out of range", text);
  for (const DrawRecord& r : parsed.records)
    require(isValidDraw(r), "an accepted file holds an unsound draw", text);

  const std::string written = serializeDrawsFile(parsed.records);
  requireSameRecords(written, parsed, "the written file does not read back the same");

  // Editors add or drop a byte order mark, a final line end, CRLF line ends, blanks.
  if (!text.starts_with(kByteOrderMark))
    requireSameRecords(std::string(kByteOrderMark) + std::string(text), parsed,
                       "a byte order mark changes the reading");
  if (text.ends_with('\n'))
    requireSameRecords(std::string(text.substr(0, text.size() - 1)), parsed,
                       "dropping the final line end changes the reading");
  else
    requireSameRecords(std::string(text) + "\n", parsed,
                       "adding a final line end changes the reading");
  if (text.find('\r') == std::string_view::npos)
    requireSameRecords(replaceAll(text, '\n', "\r\n", 0), parsed,
                       "CRLF line ends change the reading");
  const size_t bodyStart = text.find('\n');
  if (bodyStart != std::string_view::npos)
    requireSameRecords(replaceAll(text, ',', " ,\t", bodyStart), parsed,
                       "blanks around the fields change the reading");
}

void checkRejected(std::string_view text, const ParsedDraws& parsed) {
  const DrawsFileError& e = *parsed.error;
  require(parsed.records.empty(), "a rejected file returns records", text);
  require(e.line >= 1, "an error names no line", text);
  require(static_cast<size_t>(e.line) <= lineCount(text) + 1,
          "an error names a line past the end of the file", text);
  require(!e.reason.empty(), "an error has no reason", text);
  require(e.reason.size() <= kLongestReason, "an error's reason is too long to show", text);
  for (char c : e.reason) {
    const auto byte = static_cast<unsigned char>(c);
    require(byte == '\t' || (byte >= 0x20 && byte < 0x7F),
            "an error's reason holds a byte that is not printable text", text);
  }
  require(e.text() == "line " + std::to_string(e.line) + ": " + e.reason,
          "the error's text does not name its line and reason", text);

  // The first fault: the lines before it are sound, so they alone fail no earlier.
  const ParsedDraws before = parseDrawsFile(firstLines(text, e.line - 1));
  require(!before.error || before.error->line == e.line,
          "the error is not the first fault of the file", text);
}

void check(std::string_view text) {
  const ParsedDraws parsed = parseDrawsFile(text);
  if (parsed.error)
    checkRejected(text, parsed);
  else
    checkAccepted(text, parsed);
}

// The built-in history's file and where each of its lines starts, with its end twice
// over, so that line kBuiltInArchiveCount + 1 (past the last draw) splices an appended one.
struct BuiltInFile {
  std::string text = serializeDrawsFile(builtInArchive());
  std::vector<size_t> lineStarts;
  BuiltInFile() {
    lineStarts.push_back(0);
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] == '\n') lineStarts.push_back(i + 1);
    lineStarts.push_back(text.size());
  }
};

// The built-in file with its 0-based line (0 the header, 1..1345 the draws, 1346 past the
// end) replaced by the input after its first two bytes, which pick the line.
std::string spliced(const std::uint8_t* data, size_t size) {
  static const BuiltInFile file;
  const size_t line = (data[0] | static_cast<size_t>(data[1]) << 8) % (kBuiltInArchiveCount + 2);
  std::string text = file.text.substr(0, file.lineStarts[line]);
  text.append(reinterpret_cast<const char*>(data + 2), size - 2);
  text.append(file.text, file.lineStarts[line + 1]);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  check(std::string_view(reinterpret_cast<const char*>(data), size));
  if (size >= 2) check(spliced(data, size));
  return 0;
}
