// The one CSV splitter of the program's files: fields in place, blanks around them dropped,
// quotes honoured only where asked, and a line of more fields than are kept still counted.
#include "core/CsvFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::core {
namespace {

std::string fieldsOf(CsvFields& fields, std::string_view line) {
  if (!fields.split(line)) return std::string("fault: ") + fields.reason();
  std::string shown;
  for (size_t k = 0; k < fields.size(); ++k) shown += "[" + std::string(fields[k]) + "]";
  return shown;
}

TEST(CsvFields, SplitsPlainAndQuotedLines) {
  const struct {
    CsvFields::Quotes quotes;
    const char* line;
    const char* fields;
  } cases[] = {
      {CsvFields::Quotes::Plain, "", "[]"},
      {CsvFields::Quotes::Plain, "a,b", "[a][b]"},
      {CsvFields::Quotes::Plain, " a ,\tb\t,", "[a][b][]"},
      {CsvFields::Quotes::Plain, "\"a,b\"", "[\"a][b\"]"},
      {CsvFields::Quotes::Honoured, " \"a,b\" ,c", "[a,b][c]"},
      {CsvFields::Quotes::Honoured, "\"\",x", "[][x]"},
      {CsvFields::Quotes::Honoured, "\"say \"\"hi\"\"\",\"\"\"\",b\"c", "[say \"hi\"][\"][b\"c]"},
      {CsvFields::Quotes::Honoured, "\"open", "fault: a quoted field is not closed"},
      {CsvFields::Quotes::Honoured, "\"a\" b,c",
       "fault: a quoted field is followed by more text before the next comma"},
  };
  for (const auto& c : cases) {
    CsvFields fields(c.quotes);
    EXPECT_EQ(fieldsOf(fields, c.line), c.fields) << c.line;
  }
}

TEST(CsvFields, CountsFieldsPastThoseKeptAndForgetsTheLineBefore) {
  CsvFields fields(CsvFields::Quotes::Honoured);
  const std::string many(2 * CsvFields::kMostKept, ',');
  ASSERT_TRUE(fields.split(many));
  EXPECT_EQ(fields.size(), many.size() + 1);
  // Quoted fields of one line stay whole while a longer line's are copied after them.
  EXPECT_EQ(fieldsOf(fields, "\"a\"\"\",\"" + std::string(100, 'b') + "\"\"\""),
            "[a\"][" + std::string(100, 'b') + "\"]");
  EXPECT_EQ(fieldsOf(fields, "x"), "[x]");
}

}  // namespace
}  // namespace kv::core
