// Reading published results: the header says which of the two formats a file is in, and
// every line is then checked for its shape only (fields, date, whole numbers). Whether
// the draws fit the history is the import's business.
#include "core/PublishedResults.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/CsvFields.h"
#include "core/DrawDates.h"
#include "core/TextLines.h"

namespace kv::core {

namespace {

// Columns of the official export.
constexpr size_t kOfficialFieldCount = 11;
constexpr size_t kProductColumn = 0;
constexpr size_t kSequenceColumn = 2;
constexpr size_t kOfficialDateColumn = 3;
constexpr size_t kOfficialFirstNumber = 4;
// Columns of the draws file.
constexpr size_t kOwnFieldCount = 1 + kNumbersPerDraw;
constexpr size_t kOwnFirstNumber = 1;

// Larger values are not kept: no lottery number or draw sequence comes near.
constexpr int kLargestKeptValue = 99'999'999;
constexpr size_t kLongestShown = 30;
// The shortest line of a draw, which is what the rows are reserved for.
constexpr size_t kShortestRow = 10 + 2 * kNumbersPerDraw;

// The names the national game's rows carry in the PRODUCT column.
constexpr std::string_view kNationalProducts[] = {"649", "6/49", "LOTTO 6/49", "LOTTO 649"};

// The fields of a header line joined by commas (their quotes and blanks gone); too many
// fields to be either header give nothing that could match.
std::string joinedHeader(const CsvFields& fields) {
  std::string text;
  if (fields.size() > CsvFields::kMostKept) return text;
  for (size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) text += ',';
    text += fields[k];
  }
  return text;
}

// A whole number; `tooLarge` is set (and value meaningless) past kLargestKeptValue.
std::optional<std::string> parseWholeNumber(std::string_view field, int& value, bool& tooLarge) {
  if (field.empty()) return "a number is missing";
  value = 0;
  tooLarge = false;
  for (char ch : field) {
    if (ch < '0' || ch > '9') return quoted(field) + " is not a number";
    tooLarge = tooLarge || value > (kLargestKeptValue - (ch - '0')) / 10;
    if (!tooLarge) value = value * 10 + (ch - '0');
  }
  return std::nullopt;
}

enum class RowKind { Draw, Skipped, OtherProduct, Bad };

// Sorts a data line by its fields; a Draw fills `row`, Bad sets `reason`.
RowKind parseRow(ResultsFormat format, const CsvFields& fields, PublishedRow& row,
                 std::optional<std::string>& reason) {
  const bool official = format == ResultsFormat::OfficialExport;
  const size_t expected = official ? kOfficialFieldCount : kOwnFieldCount;
  if (fields.size() != expected) {
    reason = "expected " + std::to_string(expected) + " fields but found " +
             std::to_string(fields.size());
    return RowKind::Bad;
  }
  bool tooLarge = false;
  if (official) {
    if (!isNationalLotto649(fields[kProductColumn])) return RowKind::OtherProduct;
    int sequence = 0;
    if ((reason = parseWholeNumber(fields[kSequenceColumn], sequence, tooLarge))) {
      *reason = "SEQUENCE NUMBER: " + *reason;
      return RowKind::Bad;
    }
    if (tooLarge || sequence != 0) return RowKind::Skipped;  // an extra draw beside the main one
  }
  if ((reason = parseIsoDate(fields[official ? kOfficialDateColumn : 0], row.date)))
    return RowKind::Bad;
  const size_t first = official ? kOfficialFirstNumber : kOwnFirstNumber;
  for (size_t j = 0; j < row.numbers.size(); ++j) {
    const std::string_view field = fields[first + j];
    if ((reason = parseWholeNumber(field, row.numbers[j], tooLarge))) return RowKind::Bad;
    // Said as the import says a number out of range, with the text as written.
    if (tooLarge) {
      reason = isoDate(row.date) + ": " + std::string(field.substr(0, kLongestShown)) +
               " is not a number from 1 to 49";
      return RowKind::Bad;
    }
  }
  return RowKind::Draw;
}

PublishedResults failure(int line, std::string reason) {
  PublishedResults results;
  results.error = DrawsFileError{line, std::move(reason)};
  return results;
}

}  // namespace

PublishedResults parsePublishedResults(std::string_view text) {
  TextLines lines(text);
  PublishedResults results;
  results.rows.reserve(text.size() / kShortestRow + 1);
  CsvFields fields(CsvFields::Quotes::Honoured);
  int firstOtherLine = 0;
  std::string_view line;
  while (lines.next(line)) {
    const int lineNumber = lines.number();
    if (auto reason = nonTextReason(line)) return failure(lineNumber, *reason);
    if (lineNumber > 1 && trimBlanks(line).empty()) continue;
    if (!fields.split(line)) return failure(lineNumber, fields.reason());
    if (lineNumber == 1) {
      const std::string header = joinedHeader(fields);
      if (header == kDrawsFileHeader) {
        results.format = ResultsFormat::DrawsFile;
      } else if (header == kOfficialExportHeader) {
        results.format = ResultsFormat::OfficialExport;
      } else {
        return failure(1, "the header " + quoted(line) + " is neither that of a draws file (" +
                              std::string(kDrawsFileHeader) +
                              ") nor that of the official export (PRODUCT,DRAW NUMBER,"
                              "SEQUENCE NUMBER,DRAW DATE,...)");
      }
      continue;
    }
    PublishedRow row;
    row.line = lineNumber;
    std::optional<std::string> reason;
    switch (parseRow(results.format, fields, row, reason)) {
      case RowKind::Draw:
        results.rows.push_back(row);
        break;
      case RowKind::Skipped:
        break;
      case RowKind::OtherProduct:
        if (results.otherProductRows++ == 0) {
          results.otherProduct = fields[kProductColumn];
          firstOtherLine = lineNumber;
        }
        break;
      case RowKind::Bad:
        return failure(lineNumber, *reason);
    }
  }
  if (lines.number() == 0) return failure(1, "the file is empty");
  if (results.rows.empty() && results.otherProductRows > 0)
    return failure(firstOtherLine, "the file holds no row of Lotto 6/49, only rows of other"
                                   " games, the first of them " +
                                       quoted(results.otherProduct));
  return results;
}

bool isNationalLotto649(std::string_view product) {
  const auto upper = [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  };
  for (std::string_view name : kNationalProducts)
    if (std::equal(name.begin(), name.end(), product.begin(), product.end(),
                   [&](char a, char b) { return a == upper(b); }))
      return true;
  return false;
}

}  // namespace kv::core
