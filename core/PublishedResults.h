// Published results as a user downloads them: the program's own draws CSV (which may start
// at any draw), or the lottery's official export. Only text here: turning a file's
// content into dated rows, each with the line it came from.
//
//   date,n1,n2,n3,n4,n5,n6,bonus
//   2025-11-19,14,17,28,31,42,48,5
//
//   PRODUCT,DRAW NUMBER,SEQUENCE NUMBER,DRAW DATE,NUMBER DRAWN 1,...,NUMBER DRAWN 6,BONUS NUMBER
//   "649","4205","0","2025-11-19","14","17","28","31","42","48","5"
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Date.h"
#include "core/DrawRecord.h"
#include "core/DrawsFile.h"

namespace kv::core {

inline constexpr std::string_view kOfficialExportHeader =
    "PRODUCT,DRAW NUMBER,SEQUENCE NUMBER,DRAW DATE,NUMBER DRAWN 1,NUMBER DRAWN 2,"
    "NUMBER DRAWN 3,NUMBER DRAWN 4,NUMBER DRAWN 5,NUMBER DRAWN 6,BONUS NUMBER";

enum class ResultsFormat { DrawsFile, OfficialExport };

// One main draw of the file. The numbers are as written (six regular numbers, then the
// bonus); whether they make a valid draw is for the import to judge.
struct PublishedRow {
  int line = 0;  // 1 = the header
  Date date;
  std::array<int, kNumbersPerDraw> numbers{};
};

struct PublishedResults {
  ResultsFormat format = ResultsFormat::DrawsFile;
  std::vector<PublishedRow> rows;       // in file order; empty when error is set
  // Rows of the official export for other games (another product, a regional 6/49),
  // skipped; the PRODUCT of the first of them.
  int otherProductRows = 0;
  std::string otherProduct;
  std::optional<DrawsFileError> error;  // the first fault found
};

// Whether a PRODUCT of the official export names the national Lotto 6/49 ("649", or the
// game's name): a regional 6/49 or another game is not it.
bool isNationalLotto649(std::string_view product);

// Recognises the format by the header line. Rows of the official export for another
// product are skipped and counted, and a file in which every row is of another product is
// refused; rows whose SEQUENCE NUMBER is not 0 (the extra draws held beside the main one)
// are skipped. Fields may be quoted, blanks around them are ignored, blank lines are
// skipped; CRLF line ends and a leading UTF-8 byte order mark are accepted. A number too
// large to be one of the game's is refused with its text as written.
PublishedResults parsePublishedResults(std::string_view text);

}  // namespace kv::core
