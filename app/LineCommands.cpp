// The two commands' arguments, the search or the draw of the lines, and the answer as text,
// as the tickets-file CSV or as one JSON object.
#include "app/LineCommands.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <vector>

#include "app/CommandLine.h"
#include "app/DrawsStore.h"
#include "app/Language.h"
#include "core/LineChances.h"
#include "core/RandomLines.h"
#include "core/TicketsFile.h"
#include "core/Wheel.h"

namespace kv::app {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kLinesUsage =
    "Usage: korvalen lines --count N [--pool N,N,...] [--odd A-B] [--low A-B] [--sum A-B]\n"
    "                      [--max-consecutive K] [--not-drawn] [--seed S] [--data FILE]\n"
    "                      [--format text|csv|json]\n";
// The limits in this text are typed by hand and are not built from the constants. A change to
// kMostLines, or to the 0 to 5 that --max-consecutive accepts, has to be repeated here.
constexpr std::string_view kLinesHelp =
    "Draws N different random lines (1 to 100) from the pool (default: all 49 numbers) that\n"
    "pass every filter given, and prints them with the exact chance per draw that at least\n"
    "one of them wins each prize class, beside as many lines picked at random.\n\n"
    "  --count N            how many lines\n"
    "  --pool N,N,...       the numbers to draw from (6 to 49 of them)\n"
    "  --odd A-B            from A to B odd numbers in a line\n"
    "  --low A-B            from A to B numbers from 1 to 24 in a line\n"
    "  --sum A-B            the six numbers add up to A to B\n"
    "  --max-consecutive K  at most K pairs of consecutive numbers (like 7 8) in a line\n"
    "  --not-drawn          never the six numbers of a stored draw\n"
    "  --seed S             the generator's seed (default: a new one, printed)\n"
    "  --data FILE          the draws file (default: the program's own)\n"
    "  --format F           text (the default), csv (the tickets-file format) or json\n";

constexpr std::string_view kWheelUsage =
    "Usage: korvalen wheel --pool N,N,... --guarantee TifM [--seconds S] [--seed S]\n"
    "                      [--data FILE] [--format text|csv|json]\n";
constexpr std::string_view kWheelHelp =
    "Spreads lines over a pool of 7 to 30 numbers so that whenever M of the six numbers\n"
    "drawn are in the pool, at least one line holds T of them (T from 2 to 5, M from T to 6).\n"
    "The search takes S seconds (default 2) and every M numbers of the pool are checked\n"
    "before the lines are printed. A wheel does not change the chance of any line.\n\n"
    "  --pool N,N,...       the numbers to spread\n"
    "  --guarantee TifM     for example 3if4\n"
    "  --seconds S          the time the search may take (0.1 to 600)\n"
    "  --seed S             the search's seed (default: a new one, printed)\n"
    "  --data FILE          the draws file (default: the program's own)\n"
    "  --format F           text (the default), csv (the tickets-file format) or json\n";

// Only Text and JsonObject show the seed, the chances and the history; Csv carries the lines
// alone.
enum class Format { Text, Csv, JsonObject };

// Filled by the `apply` functions of kOptions while parse() runs. The optional members tell "not
// given" from a given value, and parse() does not demand any of them: runLines and runWheel check
// what their own command requires.
struct Request {
  std::optional<int> count;
  // Kept in the order typed, with neither range nor duplicates checked while reading. Empty means
  // every number for `lines`, but is a mistake for `wheel`.
  std::vector<int> pool;
  core::LineFilters filters;
  std::optional<core::Guarantee> guarantee;
  double seconds = 2;
  // Without a value the command takes one from freshSeed() and prints it in the text and JSON
  // answers.
  std::optional<std::uint64_t> seed;
  std::string dataFile;
  Format format = Format::Text;
  bool help = false;
};

// One option of one of the two commands: its name, whether it takes a value, and what
// reading it does (an error text, or empty).
struct OptionRow {
  std::string_view name;
  // An option of the other command is treated exactly like an unknown name, because the lookup in
  // parse() skips rows whose flag is false.
  bool lines, wheel;  // taken by which command
  std::string_view valueName;  // empty: the option takes no value
  // A plain function pointer, so the lambdas in the table cannot capture anything; all they read
  // goes into the Request.
  std::string (*apply)(Request&, std::string_view);
};

// The whole text must be the number: "12x" stops at the x and is refused, as are "" and " 12",
// since from_chars skips no spaces. A number too large for T is refused through `ec`. `value` may
// already be written when the result is false (12 for "12x"), so callers use it only after true.
template <typename T>
bool wholeNumber(std::string_view text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// Reads "2-4" as least 2 and most 4, and a lone "3" as 3 to 3. `range` is assigned only at the
// end, so a refused text leaves it as it was.
std::string readRange(std::optional<core::CountRange>& range, std::string_view name,
                      std::string_view v) {
  // The first dash is the separator, so "-3" has an empty left side and is refused: a lower end
  // below zero cannot be typed.
  const size_t dash = v.find('-');
  core::CountRange r;
  if (dash == std::string_view::npos) {
    if (!wholeNumber(v, r.least)) return std::string(name) + " needs A-B (like 2-4), not '" + std::string(v) + "'";
    r.most = r.least;
  } else if (!wholeNumber(v.substr(0, dash), r.least) || !wholeNumber(v.substr(dash + 1), r.most)) {
    return std::string(name) + " needs A-B (like 2-4), not '" + std::string(v) + "'";
  }
  // Equal ends pass, so "3-3" means the same as "3"; "4-2" ends here.
  if (r.least > r.most) return std::string(name) + " " + std::string(v) + " runs backwards";
  range = r;
  return {};
}

// Clearing first means that a second --pool read into the same request replaces the first instead
// of adding to it.
std::string readPool(Request& r, std::string_view v) {
  r.pool.clear();
  // Each turn cuts off one number: "7,8,9" leaves "8,9", then "9", then nothing. An empty part
  // between two commas, as in "7,,8", is refused by wholeNumber, while a comma at the very end
  // leaves an empty rest and simply ends the loop.
  while (!v.empty()) {
    const size_t comma = v.find(',');
    const std::string_view part = v.substr(0, comma);
    int n = 0;
    if (!wholeNumber(part, n)) return "--pool takes numbers with commas between them, not '" + std::string(part) + "'";
    r.pool.push_back(n);
    v = comma == std::string_view::npos ? std::string_view{} : v.substr(comma + 1);
  }
  return {};
}

// --help has no row here, because parse() answers it itself. A row with both flags true serves
// both commands, so its `apply` must suit either.
const OptionRow kOptions[] = {
    {"--count", true, false, "N",
     [](Request& r, std::string_view v) -> std::string {
       int n = 0;
       if (!wholeNumber(v, n) || n < 1 || n > kMostLines)
         return "--count needs a whole number from 1 to " + std::to_string(kMostLines) + ", not '" + std::string(v) + "'";
       r.count = n;
       return {};
     }},
    {"--pool", true, true, "N,N,...", readPool},
    {"--odd", true, false, "A-B",
     [](Request& r, std::string_view v) { return readRange(r.filters.odd, "--odd", v); }},
    {"--low", true, false, "A-B",
     [](Request& r, std::string_view v) { return readRange(r.filters.low, "--low", v); }},
    {"--sum", true, false, "A-B",
     [](Request& r, std::string_view v) { return readRange(r.filters.sum, "--sum", v); }},
    {"--max-consecutive", true, false, "K",
     [](Request& r, std::string_view v) -> std::string {
       int k = 0;
       if (!wholeNumber(v, k) || k < 0 || k > 5)
         return "--max-consecutive needs a whole number from 0 to 5, not '" + std::string(v) + "'";
       r.filters.maxConsecutive = k;
       return {};
     }},
    {"--not-drawn", true, false, "",
     [](Request& r, std::string_view) {
       r.filters.notDrawn = true;
       return std::string();
     }},
    {"--guarantee", false, true, "TifM",
     [](Request& r, std::string_view v) -> std::string {
       // Only the form is read here. Whether T and M suit the pool is checked in runWheel, once
       // all options are read, since --pool may come after --guarantee.
       r.guarantee = core::parseGuarantee(v);
       if (!r.guarantee) return "--guarantee needs T if M written like 3if4, not '" + std::string(v) + "'";
       return {};
     }},
    {"--seconds", false, true, "S",
     [](Request& r, std::string_view v) -> std::string {
       double s = 0;
       const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
       // Written as "not inside the range" rather than "below or above" so that "nan", which
       // from_chars accepts for a double, is refused too: every comparison with it is false.
       if (ec != std::errc{} || end != v.data() + v.size() || !(s >= 0.1 && s <= 600))
         return "--seconds needs a number from 0.1 to 600, not '" + std::string(v) + "'";
       r.seconds = s;
       return {};
     }},
    {"--seed", true, true, "S",
     [](Request& r, std::string_view v) -> std::string {
       std::uint64_t s = 0;
       // from_chars takes no minus sign for an unsigned type, so "-1" is refused instead of
       // wrapping round to a huge seed.
       if (!wholeNumber(v, s)) return "--seed needs a whole number from 0 to 18446744073709551615, not '" + std::string(v) + "'";
       r.seed = s;
       return {};
     }},
    {"--data", true, true, "FILE",
     [](Request& r, std::string_view v) {
       r.dataFile = std::string(v);
       return std::string();
     }},
    {"--format", true, true, "text, csv or json",
     [](Request& r, std::string_view v) -> std::string {
       if (v == "text") r.format = Format::Text;
       else if (v == "csv") r.format = Format::Csv;
       else if (v == "json") r.format = Format::JsonObject;
       else return "--format needs text, csv or json, not '" + std::string(v) + "'";
       return {};
     }},
};

// The request is complete only when `error` is empty; after a mistake it holds just the options
// read before it.
struct Parsed {
  Request request;
  std::string error;
};

// Splits the arguments by the rules of one command, then applies each option in the order given
// and stops at the first mistake. What is missing or does not fit together is left to the caller.
Parsed parse(std::span<const std::string_view> args, bool wheel) {
  Parsed parsed;
  const auto rowOf = [wheel](std::string_view name) -> const OptionRow* {
    for (const OptionRow& o : kOptions)
      if (o.name == name && (wheel ? o.wheel : o.lines)) return &o;
    return nullptr;
  };
  static constexpr std::pair<std::string_view, std::string_view> kShortNames[] = {{"-h", "--help"}};
  const std::string hint = "korvalen " + std::string(wheel ? kWheelCommand : kLinesCommand) + " --help";
  // Tells splitArguments which names exist and which need a value. --help is answered first
  // because the table does not know it; an empty OptionShape stands for a name this command does
  // not take.
  const CommandRules rules{[&rowOf](std::string_view name) {
                             if (name == "--help") return OptionShape{true, {}, {}};
                             const OptionRow* row = rowOf(name);
                             return row ? OptionShape{true, row->valueName, {}} : OptionShape{};
                           },
                           hint, false, kShortNames};
  const SplitArguments split = splitArguments(args, rules);
  if (!split.error.empty()) {
    parsed.error = split.error;
    return parsed;
  }
  // The result of rowOf is used without a null check. That holds only as long as splitArguments
  // passes on just the names the rules above accepted, with -h already turned into --help.
  for (const Argument& arg : split.arguments) {
    if (arg.name == "--help") {
      // Reading goes on after --help, so a bad value later on the line is still found, and start()
      // reports it instead of showing the help.
      parsed.request.help = true;
    } else if (std::string e = rowOf(arg.name)->apply(parsed.request, arg.value); !e.empty()) {
      parsed.error = std::move(e);
      return parsed;
    }
  }
  return parsed;
}

// Takes the message in English and translates it here, so callers must not pass it through tr()
// first. It hands `code` back so that a command can report and return in one statement.
int fail(std::ostream& err, int code, const std::string& text) {
  err << "korvalen: " << trCommandLine(text) << '\n';
  return code;
}

// Output may wait in a buffer, so a full disk or a closed pipe can show only at the flush. Testing
// the stream before it could return 0 for an answer that was never written.
int finished(std::ostream& out, std::ostream& err) {
  out.flush();
  if (!out) return fail(err, 1, "could not write to standard output");
  return 0;
}

// Joins two 32-bit values into one of 64 bits. The first is widened before the shift, because
// shifting a 32-bit value by 32 is undefined.
std::uint64_t freshSeed() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) ^ device();
}

// The answer: the lines and what they win, as asked.
struct Answer {
  std::vector<core::Ticket> lines;
  std::uint64_t seed = 0;
  std::optional<core::Guarantee> wheel;  // set for a wheel (always proven)
  // Printed only in the heading of a wheel.
  int poolSize = 0;
};

// A chance of 0.02 becomes "1 in 50.0". Zero is caught first, as it would otherwise be divided by.
std::string oneIn(double chance) {
  if (chance <= 0) return tr("never");
  char text[40];
  std::snprintf(text, sizeof text, "1 in %.1f", 1 / chance);
  return tr(text);
}

std::string className(int k) { return tr(core::chanceClassName(k)); }

// When `chances` is empty, the column of these lines says "not counted" while the column of random
// lines is still filled.
void printText(const Answer& a, const std::optional<core::LineChances>& chances,
               const core::LinesHistory& history, std::ostream& out) {
  const std::string count = std::to_string(a.lines.size());
  if (a.wheel)
    out << trf("wheel %1 if %2 on %3 numbers: %4 lines, proven: every %5 numbers of the pool were "
               "checked",
               {std::to_string(a.wheel->t), std::to_string(a.wheel->m), std::to_string(a.poolSize),
                count, std::to_string(a.wheel->m)})
        << '\n';
  else
    out << (a.lines.size() == 1 ? trf("%1 line", {count}) : trf("%1 lines", {count})) << '\n';
  out << trf("seed %1", {std::to_string(a.seed)}) << "\n\n";
  for (const core::Ticket& line : a.lines) {
    for (size_t k = 0; k < line.size(); ++k) {
      char cell[8];
      // Numbers are padded to two places so that the lines stand in columns: 7 and 12 print as " 7
      // 12".
      std::snprintf(cell, sizeof cell, "%s%2d", k ? " " : "", line[k]);
      out << cell;
    }
    out << '\n';
  }
  // Computed for as many lines as the answer has, so that the two columns compare equal stakes.
  const auto random = core::randomLinesChances(static_cast<int>(a.lines.size()));
  out << '\n' << tr("chance per draw that a line wins") << '\n'
      << tr("class     these lines          as many random lines") << '\n';
  for (int k = 0; k < core::kChanceClassCount; ++k) {
    char row[96];
    const std::string mine = chances ? oneIn(chances->chance(k)) : tr("not counted");
    // The widths follow the heading printed above: 9 and a space reach "these lines", 20 and a
    // space reach "as many random lines". Change them together with that text.
    std::snprintf(row, sizeof row, "%-9s %-20s %s\n", className(k).c_str(), mine.c_str(),
                  oneIn(random[static_cast<size_t>(k)]).c_str());
    out << row;
  }
  if (a.wheel) out << tr("A wheel does not change the chance of any line: it spreads the lines over the pool.") << '\n';
  out << '\n' << trf("over the %1 stored draws the lines won:", {std::to_string(history.draws)});
  // Runs over the match classes, not the chance classes of the table above, yet names them with
  // the same function: index k must mean the same class in both.
  for (int k = 0; k < core::kMatchClassCount; ++k)
    out << (k ? ", " : " ") << history.prizes[static_cast<size_t>(k)] << " x " << className(k);
  out << '\n'
      << trf("in %1 draws at least one line won a prize", {std::to_string(history.drawsWithPrize)})
      << '\n';
}

// `chanceOf` gives the chance of class k, so both sets of chances get the same keys. The keys are
// the untranslated class names and do not change with the language.
Json chancesJson(const auto& chanceOf) {
  Json json = Json::object();
  for (int k = 0; k < core::kChanceClassCount; ++k)
    json[std::string(core::chanceClassName(k))] = chanceOf(k);
  return json;
}

Json answerJson(const Answer& a, const std::optional<core::LineChances>& chances,
                const core::LinesHistory& history) {
  // An ordered_json keeps its keys in the order they are added, so the order of the statements
  // below is the order of the output.
  Json json = Json::object();
  json["lines"] = Json::array();
  for (const core::Ticket& line : a.lines) json["lines"].push_back(line);
  // Both keys are left out for random lines. "proven" can be a constant because runWheel returns
  // before answering when the search result is not proven.
  if (a.wheel) {
    json["guarantee"] = std::to_string(a.wheel->t) + "if" + std::to_string(a.wheel->m);
    json["proven"] = true;
  }
  // The key stays, with the value null, when the chances were not counted.
  json["chances"] = chances ? chancesJson([&](int k) { return chances->chance(k); }) : Json();
  const auto random = core::randomLinesChances(static_cast<int>(a.lines.size()));
  json["random"] = chancesJson([&](int k) { return random[static_cast<size_t>(k)]; });
  json["seed"] = a.seed;
  Json won = Json::object();
  for (int k = 0; k < core::kMatchClassCount; ++k)
    won[std::string(core::chanceClassName(k))] = history.prizes[static_cast<size_t>(k)];
  json["history"] = {{"draws", history.draws}, {"prizes", won}, {"drawsWithPrize", history.drawsWithPrize}};
  return json;
}

int answer(const Answer& a, Format format, const std::vector<core::DrawRecord>& archive,
           std::ostream& out, std::ostream& err) {
  // Returns before the chances and the history are worked out, since the tickets-file format has
  // no place for them.
  if (format == Format::Csv) {
    out << core::serializeTicketsFile(a.lines);
    return finished(out, err);
  }
  const std::optional<core::LineChances> chances = core::lineChances(a.lines);
  const core::LinesHistory history = core::linesHistory(archive, a.lines);
  if (format == Format::JsonObject)
    out << answerJson(a, chances, history).dump() << '\n';
  else
    printText(a, chances, history, out);
  return finished(out, err);
}

// The help, or the draws file read; nullopt and the exit code in `code` when either ends
// the command.
std::optional<LoadedDraws> start(const Parsed& parsed, std::string_view usage, std::string_view help,
                                 std::ostream& out, std::ostream& err, int& code) {
  // The order matters: a mistake gives exit code 2 and --help prints its text without the draws
  // file being opened, so neither depends on that file being readable.
  if (!parsed.error.empty()) {
    code = fail(err, 2, parsed.error);
    return std::nullopt;
  }
  if (parsed.request.help) {
    out << translatedLines(std::string(usage) + '\n' + std::string(help));
    code = finished(out, err);
    return std::nullopt;
  }
  DrawsStore store(drawsFileLocation(parsed.request.dataFile));
  LoadedDraws loaded = store.load();
  if (loaded.error) {
    // Does not go through fail(), because this message names the draws file and trNaming keeps
    // that path as it is while the rest is translated.
    err << "korvalen: " << trNaming(*loaded.error, {store.file().string()}) << '\n';
    code = 1;
    return std::nullopt;
  }
  return loaded;
}

}  // namespace

int runLines(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  Parsed parsed = parse(args, false);
  // Asked only when there is no earlier mistake and no --help, so that the first mistake is the
  // one reported and `lines --help` works without --count.
  if (parsed.error.empty() && !parsed.request.help && !parsed.request.count)
    parsed.error = "lines needs --count N (try korvalen lines --help)";
  int code = 0;
  const std::optional<LoadedDraws> loaded = start(parsed, kLinesUsage, kLinesHelp, out, err, code);
  if (!loaded) return code;
  Request& r = parsed.request;
  r.filters.pool = r.pool;
  const auto& archive = loaded->history.archiveRecords();
  // Built from the stored draws and passed whether or not --not-drawn was given; the filters say
  // if it counts.
  const core::DrawnLines drawn(archive);
  Answer a;
  // The seed is settled once and kept in the answer, so the seed printed is the one the lines were
  // drawn with.
  a.seed = r.seed.value_or(freshSeed());
  core::LinesOrReason made = core::randomLines(r.filters, *r.count, a.seed, drawn);
  // No lines means the request could not be met, and `reason` says why. It counts as a mistake in
  // the command, hence exit code 2.
  if (made.lines.empty()) return fail(err, 2, made.reason);
  a.lines = std::move(made.lines);
  a.poolSize = r.pool.empty() ? core::kHighestNumber : static_cast<int>(r.pool.size());
  return answer(a, r.format, archive, out, err);
}

int runWheel(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  Parsed parsed = parse(args, true);
  if (parsed.error.empty() && !parsed.request.help) {
    if (parsed.request.pool.empty()) parsed.error = "wheel needs --pool N,N,... (try korvalen wheel --help)";
    else if (!parsed.request.guarantee) parsed.error = "wheel needs --guarantee TifM, like 3if4";
  }
  // A second block, because it reads the guarantee and the pool that the first one has just made
  // sure of; testing `error` again keeps an absent guarantee from being dereferenced. The
  // guarantee is judged against the size of the checked pool, which then replaces the typed one.
  if (parsed.error.empty() && !parsed.request.help) {
    const core::PoolOrReason pool = core::checkedPool(parsed.request.pool, core::kSmallestWheelPool);
    if (!pool.reason.empty()) parsed.error = "--pool: " + pool.reason;
    else if (std::string problem = core::guaranteeProblem(static_cast<int>(pool.pool.size()), *parsed.request.guarantee);
             !problem.empty())
      parsed.error = problem;
    else parsed.request.pool = pool.pool;
  }
  int code = 0;
  const std::optional<LoadedDraws> loaded = start(parsed, kWheelUsage, kWheelHelp, out, err, code);
  if (!loaded) return code;
  const Request& r = parsed.request;
  Answer a;
  a.seed = r.seed.value_or(freshSeed());
  a.wheel = r.guarantee;
  a.poolSize = static_cast<int>(r.pool.size());
  core::WheelSearch search;
  search.seed = a.seed;
  // Taken after the draws file is loaded, so reading it does not use up the time of the search. A
  // steady clock also keeps a change of the system time from shortening or stretching the search.
  const auto start = std::chrono::steady_clock::now();
  // The seconds may have a fraction, and a duration in double does not convert to the clock's
  // whole ticks without the cast.
  const auto until = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(r.seconds));
  search.stop = [until] { return std::chrono::steady_clock::now() >= until; };
  // The share of the time used: with --seconds 4 it is 0.25 after one second. It can pass 1 if
  // asked after the limit. The option accepts no less than 0.1, so the divisor is not zero.
  search.spent = [start, seconds = r.seconds] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / seconds;
  };
  core::Wheel wheel = core::searchWheel(r.pool, *r.guarantee, search);
  // A set of lines that is not proven is not printed at all. The command itself was well formed,
  // so the exit code is 1 and not 2.
  if (!wheel.proven) return fail(err, 1, "the search found no set of lines that passes the check");
  a.lines = std::move(wheel.lines);
  return answer(a, r.format, loaded->history.archiveRecords(), out, err);
}

// Begins with a newline because helpText() appends it straight after another block.
std::string lineCommandsSummary() {
  return "\n" + std::string(kLinesUsage) +
         "  random lines that pass the filters, with their exact chance of each prize\n" +
         std::string(kWheelUsage) +
         "  a wheel over the pool with a proven guarantee (korvalen lines --help and\n"
         "  korvalen wheel --help tell more).\n";
}

}  // namespace kv::app
