// The check on the command line: its arguments, the draws file, the count and the answer
// as aligned text or as one JSON object.
#include "app/CheckCommand.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/DrawsStore.h"
#include "app/TicketLinesFile.h"
#include "core/DrawDates.h"
#include "core/DrawsFile.h"
#include "core/TicketCheck.h"

namespace kv::app {

namespace {

using Json = nlohmann::ordered_json;

// Answers a ticket check from typed arguments to printed counts. runCheck has parseCheck turn the
// arguments into a CheckRequest through the kOptions table, builds the tickets from six numbers or
// a file, loads the draws once and counts each ticket from the first wanted draw on. The answers
// go out through printText or checkJson. The helpers hand mistakes back as strings, and only
// runCheck writes to err and picks the exit code.
constexpr std::string_view kUsage =
    "Usage: korvalen check N1 N2 N3 N4 N5 N6 [--data FILE] [--since DATE] [--format text|json]\n"
    "       korvalen check --tickets FILE [--data FILE] [--since DATE] [--format text|json]\n";

constexpr std::string_view kHelp =
    "Counts how many draws the ticket N1..N6 (six different numbers from 1 to 49) matched in\n"
    "each prize class - 6, 5+bonus, 5, 4, 3 and 2+bonus - and names its best match (the\n"
    "latest draw of its best class).\n\n";

struct CheckRequest {
  // Held as typed: parseCheck tests neither their count, range nor repeats, and runCheck passes
  // them to makeTicket.
  std::vector<int> numbers;
  std::string dataFile;
  std::string ticketsFile;  // --tickets FILE
  // Empty means no lower limit, and counting starts at index 0.
  std::optional<core::Date> since;
  bool json = false;
  bool help = false;
};

// A whole number as typed, or the reason it is none. Numbers far out of range still read
// as out of range rather than as not numbers.
std::optional<std::string> readNumber(std::string_view arg, int& value) {
  const char* end = arg.data() + arg.size();
  const auto [stop, ec] = std::from_chars(arg.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12x" fails here. For 99999999999 it
  // consumes all the digits and reports the overflow in ec, which is why this test comes first. 50
  // or -5 passes both tests.
  if (stop != end || arg.empty()) return "'" + std::string(arg) + "' is not a number";
  if (ec == std::errc::result_out_of_range) return std::string(arg) + " is not a number from 1 to 49";
  return std::nullopt;
}

struct CheckOption {
  std::string_view name;
  std::string_view valueName;  // as the help shows it; empty: it takes no value
  // splitArguments gets this field, not valueName, so an empty one is what makes an option take no
  // value.
  std::string_view needs;      // what a missing value is called in the message
  std::string_view help;       // empty: not listed
  // Stores the value; returns the reason it is not one, or nothing.
  std::string (*apply)(CheckRequest&, std::string_view value);
};

// One row per option: a new option of the check is one more row.
constexpr std::array<CheckOption, 5> kOptions{{
    {"--tickets", "FILE", "FILE", "every line of FILE (the tickets-file format) instead of N1..N6",
     [](CheckRequest& r, std::string_view v) {
       r.ticketsFile = std::string(v);
       return std::string();
     }},
    {"--data", "FILE", "FILE", "the draws file (default: the program's own)",
     [](CheckRequest& r, std::string_view v) {
       r.dataFile = std::string(v);
       return std::string();
     }},
    {"--since", "DATE", "DATE", "only the draws on or after DATE (YYYY-MM-DD)",
     [](CheckRequest& r, std::string_view v) {
       core::Date date;
       // The date goes into a local first, so r.since is set only from a value that parsed.
       if (auto reason = core::parseIsoDate(v, date)) return "--since: " + *reason;
       r.since = date;
       return std::string();
     }},
    {"--format", "text|json", "text or json", "aligned text (the default) or one JSON object",
     [](CheckRequest& r, std::string_view v) {
       if (v != "json" && v != "text")
         return "--format needs text or json, not '" + std::string(v) + "'";
       r.json = v == "json";
       return std::string();
     }},
    {"--help", "", "", "",
     [](CheckRequest& r, std::string_view) {
       r.help = true;
       return std::string();
     }},
}};

// The pointer leads into the constant table and stays valid for the whole run; null means an
// unknown name.
const CheckOption* findOption(std::string_view name) {
  for (const CheckOption& option : kOptions)
    if (option.name == name) return &option;
  return nullptr;
}

std::string optionsHelp() {
  std::string text;
  for (const CheckOption& option : kOptions) {
    if (option.help.empty()) continue;
    std::string left = "  " + std::string(option.name) + " " + std::string(option.valueName);
    // Pads to column 21 with at least one blank: "  --data FILE" grows from 13 to 21 characters,
    // and "  --format text|json", at 20, gets a single blank.
    left.resize(std::max<size_t>(left.size() + 1, 21), ' ');
    text += left + std::string(option.help) + "\n";
  }
  return text;
}

struct ParsedCheck {
  CheckRequest request;
  std::string error;  // one line; set when the command makes no sense
};

// Stops at the first mistake, leaving the request partly filled, so the caller must test error
// before it uses request.
ParsedCheck parseCheck(std::span<const std::string_view> args) {
  ParsedCheck parsed;
  CheckRequest& r = parsed.request;
  const auto fail = [&parsed](std::string text) {
    parsed.error = std::move(text);
    return parsed;
  };
  // Tells splitArguments which names exist and which need a value. The final true lets bare words
  // through as operands, which are the ticket's numbers.
  const CommandRules rules{[](std::string_view name) {
                             const CheckOption* option = findOption(name);
                             return option ? OptionShape{true, option->needs, {}} : OptionShape{};
                           },
                           "korvalen check --help", true};
  const SplitArguments split = splitArguments(args, rules);
  if (!split.error.empty()) return fail(split.error);
  // An empty name marks an operand. Other names have already passed the rules above, which accept
  // only what findOption knows, so its result is not null below.
  for (const Argument& arg : split.arguments) {
    if (arg.name.empty()) {
      int n = 0;
      if (auto reason = readNumber(arg.value, n))
        return fail(*reason + "; a ticket is six different numbers from 1 to 49");
      r.numbers.push_back(n);
    } else if (std::string error = findOption(arg.name)->apply(r, arg.value); !error.empty()) {
      return fail(std::move(error));
    }
  }
  return parsed;
}

std::string ticketText(const core::Ticket& ticket) {
  std::string text;
  for (auto n : ticket) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

// ordered_json keeps keys in the order they are added, so the order of these statements is the
// order of the output. Class names stay untranslated here, unlike in printText.
Json checkJson(const core::Ticket& ticket, const core::TicketCheck& check) {
  Json json = Json::object();
  json["ticket"] = Json::array();
  for (auto n : ticket) json["ticket"].push_back(n);
  json["draws"] = check.draws;
  // With no draws counted there is no first or last draw to name, so both dates become null and
  // the indexes are not read.
  json["first"] = check.draws > 0 ? Json(core::archiveDrawDate(check.first)) : Json();
  json["last"] = check.draws > 0 ? Json(core::archiveDrawDate(check.last)) : Json();
  json["classes"] = Json::object();
  for (core::MatchClass c : core::kMatchClasses)
    json["classes"][std::string(core::matchClassName(c))] = check.count(c);
  if (check.best)
    json["best"] = {{"date", core::archiveDrawDate(check.best->index)},
                    {"class", core::matchClassName(check.best->matchClass)}};
  else
    json["best"] = nullptr;
  return json;
}

void printText(const core::Ticket& ticket, const core::TicketCheck& check, std::ostream& out) {
  const std::string draws = std::to_string(check.draws);
  out << trf("ticket %1", {ticketText(ticket)}) << '\n'
      << (check.draws == 1 ? trf("%1 draw", {draws}) : trf("%1 draws", {draws}));
  if (check.draws > 0)
    out << trf(", %1 to %2",
               {core::archiveDrawDate(check.first), core::archiveDrawDate(check.last)});
  out << "\n\n" << tr("class    draws") << "\n";
  for (core::MatchClass c : core::kMatchClasses) {
    std::string name = tr(core::matchClassName(c));
    const std::string count = std::to_string(check.count(c));
    // Right-aligns the count under the 14-character heading: a count of 12 pads the name to 12,
    // and the digits end at column 14. A long name still gets one blank.
    name.resize(std::max<size_t>(name.size() + 1, 14 - count.size()), ' ');
    out << name << count << '\n';
  }
  out << "\n";
  if (check.best)
    out << trf("best match: %1 on %2", {tr(core::matchClassName(check.best->matchClass)),
                                        core::archiveDrawDate(check.best->index)})
        << '\n';
  else
    out << tr("best match: none") << "\n";
}

}  // namespace

// Checks the command completely before it opens the draws file, so a mistake in the arguments
// gives 2 even when that file is unreadable.
int runCheck(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  const auto fail = [&err](int code, const std::string& text,
                           const std::vector<std::string>& files = {}) {
    err << "korvalen: " << trCommandLine(text, files) << '\n';
    return code;
  };
  const ParsedCheck parsed = parseCheck(args);
  if (!parsed.error.empty()) return fail(2, parsed.error);
  const CheckRequest& request = parsed.request;
  // Must come before the tickets are built: "check --help" has no numbers to make one from.
  if (request.help) {
    out << translatedLines(std::string(kUsage) + std::string(kHelp) + optionsHelp());
    out.flush();
    // A failed write may show only once the buffer is flushed, so the stream is tested after the
    // flush.
    if (!out) return fail(1, "could not write to standard output");
    return 0;
  }
  std::vector<core::Ticket> tickets;
  // splitArguments refuses an empty option value, so an empty name here means --tickets was not
  // given.
  if (!request.ticketsFile.empty()) {
    if (!request.numbers.empty()) return fail(2, "give the six numbers or --tickets FILE, not both");
    TicketLines read = readTicketLines(request.ticketsFile);
    // A tickets file that cannot be used counts as a mistake in the command and gives 2, while a
    // failing draws file gives 1.
    if (!read.error.empty()) return fail(2, read.error, {request.ticketsFile});
    tickets = std::move(read.lines);
  } else {
    const core::TicketOrReason made = core::makeTicket(request.numbers);
    if (!made.ticket) return fail(2, made.reason + "; a ticket is six different numbers from 1 to 49");
    tickets.push_back(*made.ticket);
  }

  DrawsStore store(drawsFileLocation(request.dataFile));
  const LoadedDraws loaded = store.load();
  if (loaded.error) {
    err << "korvalen: " << trNaming(*loaded.error, {store.file().string()}) << '\n';
    return 1;
  }
  const std::vector<core::DrawRecord>& archive = loaded.history.archiveRecords();
  const int count = static_cast<int>(archive.size());
  int first = 0;
  if (request.since) {
    first = core::firstDrawOnOrAfter(*request.since, count);
    // An index equal to count is one past the last record: with 100 draws the indexes run from 0
    // to 99, and 100 means none is late enough.
    if (first == count)
      return fail(2, "no draw on or after " + core::isoDate(*request.since) + "; the last is " +
                         core::archiveDrawDate(count - 1));
  }
  // One ticket as before; the lines of a file as a list of the same answers.
  Json all = Json::array();
  for (size_t i = 0; i < tickets.size(); ++i) {
    const core::TicketCheck check = core::checkTicket(archive, first, tickets[i]);
    if (request.json) {
      // JSON answers are collected and written after the loop, so that the output is one value;
      // text is printed ticket by ticket with a blank line between.
      all.push_back(checkJson(tickets[i], check));
    } else {
      if (i > 0) out << '\n';
      printText(tickets[i], check, out);
    }
  }
  // The shape follows the option, not the number of tickets: typed numbers give the bare object,
  // and a file gives {"tickets": [...]} even for one line.
  if (request.json)
    out << (request.ticketsFile.empty() ? all[0] : Json{{"tickets", all}}).dump() << '\n';
  out << std::flush;
  if (!out) return fail(1, "could not write to standard output");
  return 0;
}

std::string checkSummary() {
  return "\n" + std::string(kUsage) +
         "  counts the draws a ticket of six numbers (or each line of a file) matched in\n"
         "  each prize class (korvalen check --help tells more).\n";
}

}  // namespace kv::app
