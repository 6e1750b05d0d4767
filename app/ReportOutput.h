// A report as data, and the three ways it is printed: aligned text for a terminal, CSV
// for a spreadsheet and JSON for a script. Every kind of report fills the same structure.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv::app {

using JsonValue = nlohmann::ordered_json;

enum class ReportFormat { Text, Csv, Json };

// One value: its text for the text and CSV forms, and its JSON value (numbers at full
// precision, null where the window shows a placeholder; CSV gives an empty field there).
struct ReportCell {
  std::string text;
  JsonValue value;
};
ReportCell numberCell(int value);
ReportCell textCell(std::string text);
// `decimals` digits in the text; `missing` stands for an absent value.
ReportCell decimalCell(std::optional<double> value, int decimals, std::string missing = "");

struct ReportColumn {
  ReportColumn(std::string columnName, bool left = false, std::string array = {})
      : name(std::move(columnName)), leftAligned(left), jsonArray(std::move(array)) {}
  std::string name;          // heading in text and CSV, key of a row object in JSON
  bool leftAligned = false;  // in the text form; numbers stand right-aligned
  std::string jsonArray;     // set: JSON holds this column as one array under this key
};

struct ReportTable {
  std::vector<ReportColumn> columns;
  std::vector<std::vector<ReportCell>> rows;
};

struct Report {
  std::string title;  // first line of the text form
  // The options of the kind with the values used, given or not, in their order.
  std::vector<std::pair<std::string, JsonValue>> settings;
  // The draws the report covers: how many, and the archive indices of the first and last.
  int draws = 0;
  int firstDraw = 0;
  int lastDraw = 0;
  std::string summary;  // a line under the title in the text form; may be empty
  ReportTable table;
  std::string rowsKey;                     // set: JSON holds each row as an object under it
  JsonValue values = JsonValue::object();            // further JSON values, after "first" and "last"
  std::optional<ReportTable> textTable;    // the text form shows this table instead
};

// JSON: one object, "kind", the settings, "draws", "first", "last", the values, then the
// column arrays and the rows, on one line.
void printReport(const Report& report, std::string_view kind, ReportFormat format,
                 std::ostream& out);

}  // namespace kv::app
