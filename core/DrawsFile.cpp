// Reading and writing the draws file's text. The reader trusts nothing: every fault is
// reported with its line and a reason a user can act on, and nothing half-read is returned.
#include "core/DrawsFile.h"

#include <array>

#include "core/DrawHistory.h"
#include "core/TextLines.h"

namespace kv::core {

namespace {

constexpr int kFieldCount = 1 + kNumbersPerDraw;
constexpr size_t kLongestShown = 30;

bool hasDateShape(std::string_view s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
  for (size_t k : {0, 1, 2, 3, 5, 6, 8, 9})
    if (s[k] < '0' || s[k] > '9') return false;
  return true;
}

std::optional<std::string> dateReason(std::string_view field, int index) {
  if (!hasDateShape(field)) return quoted(field) + " is not a date of the form YYYY-MM-DD";
  const std::string expected = archiveDrawDate(index);
  if (field == expected) return std::nullopt;
  return "expected " + expected + " but found " + std::string(field);
}

// One draw line; the reason it is not one, if any.
std::optional<std::string> parseDrawLine(std::string_view line, int index, DrawRecord& record) {
  const std::vector<std::string_view> fields = splitPlainFields(line);
  if (static_cast<int>(fields.size()) != kFieldCount)
    return "expected 8 fields (a date and seven numbers) but found " +
           std::to_string(fields.size());
  if (auto reason = dateReason(fields[0], index)) return reason;
  std::array<bool, kHighestNumber + 1> seen{};
  for (int j = 1; j <= kNumbersPerDraw; ++j) {
    std::uint8_t& number = record.at(j);
    if (auto reason = parseLotteryNumber(fields[static_cast<size_t>(j)], number)) return reason;
    if (seen[number]) return std::to_string(number) + " appears twice";
    seen[number] = true;
  }
  return std::nullopt;
}

ParsedDraws failure(int line, std::string reason) {
  return ParsedDraws{{}, DrawsFileError{line, std::move(reason)}};
}

}  // namespace

std::vector<std::string_view> splitPlainFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const size_t comma = line.find(',');
    fields.push_back(trimBlanks(line.substr(0, comma)));
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

std::optional<std::string> parseLotteryNumber(std::string_view field, std::uint8_t& number) {
  if (field.empty()) return "a number is missing";
  int value = 0;
  for (char ch : field) {
    if (ch < '0' || ch > '9') return quoted(field) + " is not a number";
    if (value <= kHighestNumber) value = value * 10 + (ch - '0');
  }
  if (value < 1 || value > kHighestNumber)
    return std::string(field.substr(0, kLongestShown)) + " is not a number from 1 to 49";
  number = static_cast<std::uint8_t>(value);
  return std::nullopt;
}

std::string quoted(std::string_view text) {
  std::string shown(text.substr(0, kLongestShown));
  if (text.size() > kLongestShown) shown += "...";
  return "\"" + shown + "\"";
}

std::optional<std::string> nonTextReason(std::string_view line) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : line) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == '\t' || (byte >= 0x20 && byte < 0x7F)) continue;
    return std::string("the line holds the byte 0x") + kHex[byte >> 4] + kHex[byte & 0xF] +
           ", which is not text";
  }
  return std::nullopt;
}

std::optional<DrawsFileError> walkValueLines(
    std::string_view text, std::string_view header,
    const std::function<std::optional<std::string>(std::string_view)>& onLine) {
  TextLines lines(text);
  if (lines.empty()) return DrawsFileError{1, "the file is empty"};
  std::string_view line;
  int firstBlankLine = 0;  // of the blank lines since the last value line; 0: none
  while (lines.next(line)) {
    const int lineNumber = lines.number();
    if (lineNumber > 1 && trimBlanks(line).empty()) {
      if (firstBlankLine == 0) firstBlankLine = lineNumber;
      continue;
    }
    if (firstBlankLine != 0) return DrawsFileError{firstBlankLine, "the line is empty"};
    if (auto reason = nonTextReason(line)) return DrawsFileError{lineNumber, *reason};
    if (lineNumber == 1) {
      if (line != header)
        return DrawsFileError{
            1, "expected the header " + std::string(header) + " but found " + quoted(line)};
      continue;
    }
    if (auto reason = onLine(line)) return DrawsFileError{lineNumber, *reason};
  }
  return std::nullopt;
}

ParsedDraws parseDrawsFile(std::string_view text) {
  ParsedDraws parsed;
  auto error = walkValueLines(
      text, kDrawsFileHeader,
      [&](std::string_view line) -> std::optional<std::string> {
        const int index = static_cast<int>(parsed.records.size());
        if (index >= kMaxArchiveCount)
          return "the file holds more than " + std::to_string(kMaxArchiveCount) + " draws";
        DrawRecord record;
        if (auto reason = parseDrawLine(line, index, record)) return reason;
        parsed.records.push_back(record);
        return std::nullopt;
      });
  if (error) return failure(error->line, std::move(error->reason));
  const int count = static_cast<int>(parsed.records.size());
  if (count < kBuiltInArchiveCount)
    return failure(count + 2, "the file ends after " + std::to_string(count) +
                                       " draws, but it must hold at least the " +
                                       std::to_string(kBuiltInArchiveCount) +
                                       " draws of the built-in history");
  return parsed;
}

std::string serializeDrawsFile(const std::vector<DrawRecord>& records) {
  std::string text(kDrawsFileHeader);
  text += '\n';
  for (size_t i = 0; i < records.size(); ++i) {
    text += archiveDrawDate(static_cast<int>(i));
    for (auto n : records[i].numbers) {
      text += ',';
      text += std::to_string(n);
    }
    text += '\n';
  }
  return text;
}

std::string archiveDrawDate(int index) {
  return isoDate(dateOfArchiveDraw(index));
}

std::string isoDate(int year, int month, int day) {
  const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(year) + "-" + twoDigits(month) + "-" + twoDigits(day);
}

std::string isoDate(const DrawDate& date) {
  return isoDate(date.year, date.month, date.day);
}

}  // namespace kv::core
