// The report options from one table: parsing, help, the values used, the dates resolved.
#include "app/ReportOptions.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/TicketLinesFile.h"
#include "core/DrawDates.h"
#include "core/DrawsFile.h"
#include "core/TimePeriod.h"

namespace kv::app {

namespace {

// Named constants because parseDate takes the name as a reference template argument, which needs
// an object with static storage and not a literal. The table and resolveReportDates use the same
// names, so messages and options agree.
constexpr std::string_view kAt = "--at", kFrom = "--from", kTo = "--to";

// One option of the command line. The functions are plain pointers, so the table can be constexpr
// and its lambdas can capture nothing; all they need comes in through their parameters.
struct OptionRow {
  std::string_view name;
  std::string_view valueName;
  unsigned flag;  // the kinds that take it; 0 = every kind
  std::string_view help;
  // Stores the value; returns the reason it is not one, or nothing.
  std::string (*apply)(ReportRequest&, std::string_view value);
  // The value used, for the report's settings; none for --data and --format.
  JsonValue (*used)(const ReportInput&);
  // Last and with a default, so that only the rows that need it have to give it.
  bool required = false;  // no default: a kind that takes it needs it
};

// Stores the index of the matching period, so "2y" gives 1 and "all" gives 6. Entry 0 is skipped
// by the search and cannot be chosen. Whether the kind offers "all" is not known here;
// parseReportOptions checks that afterwards.
std::string parsePeriod(ReportRequest& r, std::string_view v) {
  const auto& periods = core::TimePeriods;
  const auto* found = std::find_if(periods.begin() + 1, periods.end(),
                                   [v](const core::TimePeriod& p) { return p.name == v; });
  if (found == periods.end())
    return "--period takes 2y, 1y, 6m, 3m, 6w or all, not '" + std::string(v) + "'";
  r.timePeriod = static_cast<int>(found - periods.begin());
  return {};
}

std::string parseBonus(ReportRequest& r, std::string_view v) {
  if (v != "included" && v != "excluded")
    return "--bonus takes included or excluded, not '" + std::string(v) + "'";
  // The choice is kept as the count of numbers taken from each draw, which the core functions use
  // directly.
  r.countedPerDraw = v == "included" ? 7 : 6;
  return {};
}

std::string parseNumber(ReportRequest& r, std::string_view v) {
  int n = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  // The whole value must be used up: "12x" stops at the x and is refused, as are an empty value,
  // "+5" and a number too large for int. "05" passes as 5.
  if (ec != std::errc{} || end != v.data() + v.size() || n < 1 || n > core::kHighestNumber)
    return "--number takes a number from 1 to 49, not '" + std::string(v) + "'";
  r.testedNumber = n;
  return {};
}

// Splits at the commas and reads each field as a whole integer. Only the form is judged in the
// loop; how many numbers there are, their range and repeats are left to makeTicket, whose reason
// goes into the message.
std::string parseTicket(ReportRequest& r, std::string_view v) {
  std::vector<int> numbers;
  for (std::string_view rest = v;;) {
    // Without a comma find gives npos, and substr then returns all that is left. For "1,3,6" the
    // fields are "1", "3" and "6".
    const std::string_view field = rest.substr(0, rest.find(','));
    int n = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n);
    if (ec != std::errc{} || end != field.data() + field.size())
      return "--ticket takes six numbers with commas between them, not '" + std::string(v) + "'";
    numbers.push_back(n);
    // A field as long as the rest was the last one. Leaving here matters, since the step below
    // also removes a comma and would run past the end. After a trailing comma the rest is empty,
    // and the next round refuses the empty field.
    if (field.size() == rest.size()) break;
    rest.remove_prefix(field.size() + 1);
  }
  const core::TicketOrReason made = core::makeTicket(numbers);
  if (!made.ticket) return "--ticket: " + made.reason + "; a ticket is six different numbers from 1 to 49";
  r.ticket = made.ticket;
  return {};
}

std::string parseFormat(ReportRequest& r, std::string_view v) {
  if (v == "text")
    r.format = ReportFormat::Text;
  else if (v == "csv")
    r.format = ReportFormat::Csv;
  else if (v == "json")
    r.format = ReportFormat::Json;
  else
    return "--format takes text, csv or json, not '" + std::string(v) + "'";
  return {};
}

// The shape of a date is checked at once; whether it is a draw, once the history is read.
template <std::optional<std::string> ReportRequest::*field, const std::string_view& name>
std::string parseDate(ReportRequest& r, std::string_view v) {
  // The parsed date serves only as a check and is dropped; the request keeps the text, which
  // resolveReportDates looks up once the number of draws is known.
  core::Date date;
  if (auto reason = core::parseIsoDate(v, date)) return std::string(name) + ": " + *reason;
  r.*field = std::string(v);
  return {};
}

// The file is read while the options are parsed, so a bad file stops the command before any report
// is computed. The name is kept beside the lines because the report's settings show it.
std::string parseTicketsFile(ReportRequest& r, std::string_view v) {
  TicketLines read = readTicketLines(v);
  if (!read.error.empty()) return "--tickets: " + read.error;
  r.ticketsFile = std::string(v);
  r.tickets = std::move(read.lines);
  return {};
}

// The order of the rows is the order of the help, of the option lists in messages and of the
// report's settings. Keep the array size equal to the number of rows: a size too large would leave
// an empty row with a null apply that every kind seems to take.
constexpr std::array<OptionRow, 10> kOptions{{
    {"--ticket", "N1,...,N6", takes::Ticket, "the six numbers of a ticket, for example 1,3,6,11,27,47",
     parseTicket,
     [](const ReportInput& in) {
       // Null when the tickets came from a file; reportSettings leaves null values out.
       if (!in.request.ticket) return JsonValue();
       JsonValue numbers = JsonValue::array();
       for (auto n : *in.request.ticket) numbers.push_back(n);
       return numbers;
     },
     true},
    {"--tickets", "FILE", takes::Ticket, "every line of FILE (the tickets-file format), in place of --ticket",
     parseTicketsFile,
     [](const ReportInput& in) {
       return in.request.ticketsFile.empty() ? JsonValue() : JsonValue(in.request.ticketsFile);
     }},
    {"--number", "N", takes::Number, "the tested number, 1 to 49 (default 1)", parseNumber,
     [](const ReportInput& in) { return JsonValue(in.request.testedNumber); }},
    {"--period", "P", takes::Period,
     "2y, 1y, 6m, 3m or 6w: the past 2 years, year, 6 months, 3 months or\n"
     "6 weeks (default 2y); all: since the first draw, where the kind offers it",
     parsePeriod, [](const ReportInput& in) { return JsonValue(periodName(in.request.timePeriod)); }},
    {"--bonus", "B", takes::Bonus, "included (default) or excluded: whether the bonus number counts",
     parseBonus,
     [](const ReportInput& in) { return JsonValue(in.request.countedPerDraw == 7 ? "included" : "excluded"); }},
    {kAt, "DATE", takes::At, "the draw the chart counts up to (default: the last draw)",
     parseDate<&ReportRequest::at, kAt>,
     [](const ReportInput& in) { return JsonValue(core::archiveDrawDate(in.at)); }},
    {kFrom, "DATE", takes::From, "the first draw (default: the first draw of the history)",
     parseDate<&ReportRequest::from, kFrom>,
     [](const ReportInput& in) { return JsonValue(core::archiveDrawDate(in.from)); }},
    {kTo, "DATE", takes::To, "the last draw (default: the last draw of the history)",
     parseDate<&ReportRequest::to, kTo>,
     [](const ReportInput& in) { return JsonValue(core::archiveDrawDate(in.to)); }},
    {"--data", "FILE", 0, "read the draws from FILE instead of the default draws file",
     [](ReportRequest& r, std::string_view v) {
       r.dataFile = std::string(v);
       // Written as a std::string and not as braces, because the lambda's return type is deduced
       // and must match that of apply.
       return std::string();
     },
     nullptr},
    {"--format", "F", 0, "text (default, aligned columns), csv or json", parseFormat, nullptr},
}};

// Every bit of the option's flag must be set in the kind's bits. A kind with PeriodAll (3) takes
// --period (1), since 3 & 1 is 1; the extra bit only widens the values.
bool kindTakes(const OptionRow& option, unsigned kindTakes) {
  return option.flag == 0 || (kindTakes & option.flag) == option.flag;
}

ParsedReportRequest failure(std::string text) { return {std::nullopt, std::move(text)}; }

}  // namespace

// The range is tested before the cast, so 0, a negative index or one above kSinceDayOne gives an
// empty name and not a read outside the array.
std::string_view periodName(int timePeriod) {
  return timePeriod >= 1 && timePeriod <= core::kSinceDayOne
             ? core::TimePeriods[static_cast<size_t>(timePeriod)].name
             : std::string_view();
}

// Works in stages: split the arguments by the table's rules, apply each value in the order typed,
// then check what depends on several options or on the kind. The first error ends it, and the
// half-filled request is dropped.
ParsedReportRequest parseReportOptions(std::string_view kind, unsigned kindTakesBits,
                                       std::span<const std::string_view> args) {
  ReportRequest request;
  const auto rowNamed = [](std::string_view name) {
    return std::find_if(kOptions.begin(), kOptions.end(),
                        [&](const OptionRow& o) { return o.name == name; });
  };
  // Gives the splitter one of three answers: a default shape for an unknown name, a shape with a
  // refusal for an option of other kinds, or a shape with an empty refusal. The refusal lists what
  // the kind does take.
  const CommandRules rules{[&](std::string_view name) {
                             const auto* row = rowNamed(name);
                             if (row == kOptions.end()) return OptionShape{};
                             if (!kindTakes(*row, kindTakesBits))
                               return OptionShape{true, row->valueName,
                                                  "the " + std::string(kind) + " report takes no " +
                                                      std::string(name) + "; it takes " +
                                                      reportOptionNames(kindTakesBits, true)};
                             return OptionShape{true, row->valueName, {}};
                           },
                           "korvalen report --help"};
  const SplitArguments split = splitArguments(args, rules);
  if (!split.error.empty()) return failure(split.error);
  std::vector<std::string_view> given;
  for (const Argument& arg : split.arguments) {
    // The row is used without a test for the end of the table. This relies on splitArguments
    // having returned an error for each name the rules do not know.
    const auto* option = rowNamed(arg.name);
    given.push_back(arg.name);
    // apply writes straight into the request and returns an empty string on success.
    if (std::string error = option->apply(request, arg.value); !error.empty()) {
      // A kind without "all" names only the periods it offers.
      if (option->flag == takes::Period && (kindTakesBits & takes::PeriodAll) != takes::PeriodAll)
        error = "--period takes 2y, 1y, 6m, 3m or 6w, not '" + std::string(arg.value) + "'";
      return failure(std::move(error));
    }
  }
  // Checked after the loop, so the order in which the two were typed does not matter. A non-empty
  // list of tickets is what counts as --tickets given, here and in the check below.
  if (request.ticket && !request.tickets.empty()) return failure("--ticket and --tickets cannot go together");
  // A required option is missed only if the kind takes it, it was not typed and no tickets came
  // from a file.
  for (const OptionRow& option : kOptions)
    // --tickets stands in for --ticket.
    if (option.required && kindTakes(option, kindTakesBits) && request.tickets.empty() &&
        std::find(given.begin(), given.end(), option.name) == given.end())
      return failure("the " + std::string(kind) + " report needs " + std::string(option.name) + " " +
                     std::string(option.valueName) +
                     (option.flag == takes::Ticket ? " or --tickets FILE" : ""));
  // parsePeriod accepts "all" for every kind, so it is refused here where the kind is known. Both
  // bits are compared: for a kind with Period alone, 1 & 3 is 1 and not 3.
  if (request.timePeriod == core::kSinceDayOne && (kindTakesBits & takes::PeriodAll) != takes::PeriodAll)
    return failure("--period all is not offered by the " + std::string(kind) +
                   " report; use 2y, 1y, 6m, 3m or 6w");
  return {std::move(request), {}};
}

ReportDraws resolveReportDates(const ReportRequest& request, int archiveCount) {
  // Starts from the defaults, the last draw for at and to and the first for from; only dates that
  // were given replace them.
  ReportDraws draws{archiveCount - 1, 0, archiveCount - 1, {}};
  // Holds references, so setting index in the loop changes the field of draws itself and one loop
  // body serves all three dates.
  struct DateOption {
    std::string_view name;
    const std::optional<std::string>& text;
    int& index;
  };
  for (const DateOption& d : {DateOption{kAt, request.at, draws.at},
                              DateOption{kFrom, request.from, draws.from},
                              DateOption{kTo, request.to, draws.to}}) {
    if (!d.text) continue;
    const core::DrawOfDate found = core::drawOfDate(*d.text, archiveCount);
    if (found.index < 0) {
      // Returns at the first date that is not a draw, with the later ones still at their defaults.
      // A caller must look at error before using the indices.
      draws.error = std::string(d.name) + ": " + found.reason;
      return draws;
    }
    d.index = found.index;
  }
  // Compared after all dates are resolved, so a given --from is also held against the default end.
  // Equal indices pass and mean a single draw.
  if (draws.from > draws.to)
    draws.error = "--from " + core::archiveDrawDate(draws.from) + " comes after --to " +
                  core::archiveDrawDate(draws.to);
  return draws;
}

std::vector<std::pair<std::string, JsonValue>> reportSettings(const ReportInput& input,
                                                         unsigned kindTakesBits) {
  std::vector<std::pair<std::string, JsonValue>> settings;
  // Rows without a used function, --data and --format, are passed over, so neither appears in the
  // report's heading.
  for (const OptionRow& option : kOptions)
    if (option.used && kindTakes(option, kindTakesBits)) {
      // Of --ticket and --tickets only the one given.
      JsonValue used = option.used(input);
      // Cuts off the two dashes: "--bonus" becomes "bonus". The printers depend on this form, as
      // the key in JSON and as the name by which shownSetting picks the values to translate.
      if (!used.is_null()) settings.emplace_back(std::string(option.name.substr(2)), std::move(used));
    }
  return settings;
}

// Joins the names with commas, such as "--period P|all, --bonus B". With withCommon false the
// options of flag 0 are left out.
std::string reportOptionNames(unsigned kindTakesBits, bool withCommon) {
  std::string names;
  for (const OptionRow& option : kOptions)
    if (kindTakes(option, kindTakesBits) && (withCommon || option.flag != 0)) {
      names += (names.empty() ? "" : ", ") + std::string(option.name) + " " +
               std::string(option.valueName);
      if (option.flag == takes::Period && (kindTakesBits & takes::PeriodAll) == takes::PeriodAll)
        names += "|all";
    }
  return names;
}

std::string reportOptionsHelp() {
  std::string text;
  for (const OptionRow& option : kOptions) {
    std::string left = "  " + std::string(option.name) + " " + std::string(option.valueName);
    // Leaves at least two spaces before the help and starts it no earlier than column 15: "
    // --number N" has 12 characters and is padded to 15, while "  --ticket N1,...,N6" has 20 and
    // grows to 22.
    left.resize(std::max<size_t>(left.size() + 2, 15), ' ');
    std::string help = tr(option.help);
    // Indents the further lines of a help text to the width of its own left part. This follows the
    // translation, whose line breaks may fall elsewhere, and the search resumes behind each break
    // so that it is not found again.
    for (size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
      help.insert(at + 1, std::string(left.size(), ' '));
    text += left + help + "\n";
  }
  return text;
}

}  // namespace kv::app
