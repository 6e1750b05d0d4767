// Printing a report as text, CSV or JSON from the one structure every kind fills.
#include "app/ReportOutput.h"

#include "app/Language.h"

#include <algorithm>

#include "core/DrawsFile.h"
#include "core/Regression.h"

namespace kv::app {

// A cell carries its value twice: the text for the aligned and CSV forms, the typed value for
// JSON.
ReportCell numberCell(int value) { return {std::to_string(value), value}; }

ReportCell textCell(std::string text) {
  // The copy has to come before the move below, which leaves text without its content.
  JsonValue value = text;
  return {std::move(text), std::move(value)};
}

ReportCell decimalCell(std::optional<double> value, int decimals, std::string missing) {
  if (!value) return {std::move(missing), nullptr};
  return {core::fixedText(*value, decimals), *value};
}

namespace {

std::string settingText(const JsonValue& value) {
  // Strings are taken out directly because dump() would put quotes around them.
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_array()) return value.dump();
  std::string text;
  // Calls itself for each item, so a ticket stored as an array comes out as "1 3 6 11 27 47".
  for (const JsonValue& item : value) text += (text.empty() ? "" : " ") + settingText(item);
  return text;
}

// ---- Text ------------------------------------------------------------------------------

// A setting's value in the text form: the words of --bonus and --period in the reader's
// language, dates, numbers and file names as they are.
std::string shownSetting(std::string_view name, const JsonValue& value) {
  const std::string text = settingText(value);
  return name == "bonus" || name == "period" ? tr(text) : text;
}

// The characters of a UTF-8 text, as a terminal lines them up.
size_t shownLength(const std::string& text) {
  size_t n = 0;
  // Counts each byte that does not continue a character; continuation bytes have the top bits 10.
  // An e with an acute accent is C3 A9: C3 counts, A9 does not, so its length is 1. Padding by
  // bytes would shift the columns after such a letter.
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// Goes over the table twice, first for the widest text of each column and then to print. Both
// passes must measure the translated text, or the columns would not line up.
void printAligned(const ReportTable& table, std::ostream& out) {
  std::vector<size_t> widths;
  for (const ReportColumn& c : table.columns) widths.push_back(shownLength(tr(c.name)));
  for (const auto& row : table.rows)
    for (size_t k = 0; k < row.size() && k < widths.size(); ++k)
      widths[k] = std::max(widths[k], shownLength(tr(row[k].text)));
  const auto printRow = [&](const auto& textOf) {
    std::string line;
    for (size_t k = 0; k < table.columns.size(); ++k) {
      const std::string text = tr(textOf(k));
      // The smaller of the two lengths is subtracted, so the unsigned difference cannot wrap round
      // to a huge padding.
      const std::string pad(widths[k] - std::min(widths[k], shownLength(text)), ' ');
      if (k > 0) line += "  ";
      // Padding goes behind words and in front of numbers. What a left-aligned last column adds is
      // cut off again below.
      line += table.columns[k].leftAligned ? text + pad : pad + text;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  };
  printRow([&](size_t k) { return table.columns[k].name; });
  for (const auto& row : table.rows)
    printRow([&](size_t k) { return k < row.size() ? row[k].text : std::string(); });
}

void printText(const Report& report, std::ostream& out) {
  out << tr(report.title);
  for (size_t k = 0; k < report.settings.size(); ++k)
    out << (k == 0 ? " - " : ", ") << tr(report.settings[k].first) << ' '
        << shownSetting(report.settings[k].first, report.settings[k].second);
  const std::string count = std::to_string(report.draws);
  // One draw has a sentence of its own, so a translation can word the singular freely and need not
  // add an ending.
  out << '\n' << (report.draws == 1 ? trf("%1 draw", {count}) : trf("%1 draws", {count}));
  if (report.draws > 0)
    out << trf(", %1 to %2", {core::archiveDrawDate(report.firstDraw),
                              core::archiveDrawDate(report.lastDraw)});
  out << '\n';
  // Each line of the summary is a sentence of its own.
  if (!report.summary.empty()) {
    size_t start = 0;
    // The bound includes the size itself. For two lines "a" and "b" start goes 0, 2, 4 and stops
    // past the size of 3; a summary that ends in a newline prints one empty last line.
    while (start <= report.summary.size()) {
      size_t end = report.summary.find('\n', start);
      if (end == std::string::npos) end = report.summary.size();
      out << tr(report.summary.substr(start, end - start)) << '\n';
      start = end + 1;
    }
  }
  out << '\n';
  // A report may bring a separate table for reading; the CSV and JSON forms keep to the main one.
  printAligned(report.textTable ? *report.textTable : report.table, out);
}

// ---- CSV -------------------------------------------------------------------------------

std::string csvField(const std::string& text) {
  // Only a comma, a quote or a line break needs quoting. Inside the quotes each quote is doubled,
  // so a"b becomes "a""b".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char ch : text) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return quoted + "\"";
}

// Names and cells are written untranslated, so the output does not change with the reader's
// language. Title, settings and summary are left out, which keeps the first line the column names.
void printCsv(const ReportTable& table, std::ostream& out) {
  const auto printRow = [&](const auto& textOf) {
    for (size_t k = 0; k < table.columns.size(); ++k) out << (k > 0 ? "," : "") << csvField(textOf(k));
    out << '\n';
  };
  printRow([&](size_t k) { return table.columns[k].name; });
  // An absent value is an empty field, not the placeholder the window and the text show.
  for (const auto& row : table.rows)
    printRow([&](size_t k) {
      // A row shorter than the header is filled up with empty fields, so each line has the same
      // number of them.
      return k < row.size() && !row[k].value.is_null() ? row[k].text : std::string();
    });
}

// ---- JSON ------------------------------------------------------------------------------

void printJson(const Report& report, std::string_view kind, std::ostream& out) {
  JsonValue json = JsonValue::object();
  json["kind"] = kind;
  // Settings, values, column arrays and rows all become keys of the one top object. A later part
  // replaces an earlier one of the same name, so a report's own keys must differ from its settings
  // and from "draws", "first" and "last".
  for (const auto& [name, value] : report.settings) json[name] = value;
  json["draws"] = report.draws;
  json["first"] = report.draws > 0 ? JsonValue(core::archiveDrawDate(report.firstDraw)) : JsonValue();
  json["last"] = report.draws > 0 ? JsonValue(core::archiveDrawDate(report.lastDraw)) : JsonValue();
  for (const auto& [name, value] : report.values.items()) json[name] = value;
  const ReportTable& table = report.table;
  for (size_t k = 0; k < table.columns.size(); ++k) {
    if (table.columns[k].jsonArray.empty()) continue;
    JsonValue values = JsonValue::array();
    // Cells are read here and below without a length check, unlike in the text and CSV forms, so
    // each row needs a cell for every column.
    for (const auto& row : table.rows) values.push_back(row[k].value);
    json[table.columns[k].jsonArray] = std::move(values);
  }
  if (!report.rowsKey.empty()) {
    JsonValue rows = JsonValue::array();
    for (const auto& row : table.rows) {
      JsonValue object = JsonValue::object();
      // The untranslated column names serve as keys and must differ within a table, or the later
      // cell would replace the earlier.
      for (size_t k = 0; k < table.columns.size(); ++k) object[table.columns[k].name] = row[k].value;
      rows.push_back(std::move(object));
    }
    json[report.rowsKey] = std::move(rows);
  }
  out << json.dump() << '\n';
}

}  // namespace

// kind reaches only the JSON form, which names it in the output; the text form shows the report's
// title.
void printReport(const Report& report, std::string_view kind, ReportFormat format,
                 std::ostream& out) {
  switch (format) {
    case ReportFormat::Text:
      printText(report, out);
      return;
    case ReportFormat::Csv:
      printCsv(report.table, out);
      return;
    case ReportFormat::Json:
      printJson(report, kind, out);
      return;
  }
}

}  // namespace kv::app
