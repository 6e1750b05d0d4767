// The report command: the table of kinds, one row each, and the road from the command line
// through the draws file to the printed report.
#include "app/Report.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

#include "app/DrawsStore.h"
#include "app/Language.h"
#include "app/ReportAnalyses.h"
#include "app/ReportOptions.h"
#include "app/ReportOutput.h"

namespace kv::app {

namespace {

// One row drives a whole command: name is matched against the first argument, takes goes to the
// option parser, the help and the settings, and build is called last, once the draws are loaded
// and the dates resolved.
struct ReportKind {
  std::string_view name;
  std::string_view title;  // the heading of the text form
  unsigned takes;          // its options (the takes:: bits)
  std::string_view help;
  Report (*build)(const ReportInput&);
};

// A new kind is one more row.
constexpr auto kKinds = std::to_array<ReportKind>({
    {"frequency", "Frequency Analyzer", takes::Period | takes::Bonus,
     "the count of each number over a period", frequencyReport},
    {"regression", "Regression Analyzer", takes::Number | takes::Bonus,
     "Reg.Factor, Cor, Freq and the expected frequency of a number, per period",
     regressionReport},
    {"conjunction", "Conjunction Analyzer", takes::Number | takes::Period | takes::Bonus,
     "how often each number was drawn together with a number", conjunctionReport},
    {"overdue", "'OVERDUE' Chart", takes::Bonus, "each number's rating 0..10 and its overdue value",
     overdueReport},
    {"chart", "Frequency Chart", takes::At | takes::Bonus,
     "the count of each number from the first draw up to a draw", chartReport},
    {"patterns", "Patterns", takes::Number | takes::Bonus,
     "the draws of the past two years that a number appeared in", patternsReport},
    {"skips", "Skipping Habit Table", takes::Number | takes::PeriodAll | takes::Bonus,
     "how many draws a number skipped between its drawings", skipsReport},
    {"trend", "Trend Graph", takes::Number | takes::From | takes::Bonus,
     "the trend line of a number over 600 draws from a draw", trendReport},
    {"draws", "Draws", takes::From | takes::To, "the stored draws", drawsReport},
    {"check", "Ticket Check", takes::Ticket | takes::From,
     "the draws a ticket matched in each prize class, and its best match", checkReport},
    {"statistics", "Draw Statistics", takes::PeriodAll,
     "the draws by the make-up of their six numbers, beside a fair draw's", statisticsReport},
    {"expected", "Observed and Expected", takes::PeriodAll | takes::Bonus,
     "the counts beside a fair draw's, their 95 % band and the chi-square test",
     expectedReport},
    {"pairs", "Pairs and Triples", takes::PeriodAll | takes::Bonus,
     "the pairs and triples drawn together most often, and how rare that is", pairsReport},
});

std::string kindNames() {
  std::string names;
  for (const ReportKind& kind : kKinds) names += (names.empty() ? "" : ", ") + std::string(kind.name);
  return names;
}

// The match is exact, case included. The pointer leads into the constant table, so it stays valid
// for the whole run; null means no such kind.
const ReportKind* findKind(std::string_view name) {
  const auto* found = std::find_if(kKinds.begin(), kKinds.end(),
                                   [&](const ReportKind& k) { return k.name == name; });
  return found == kKinds.end() ? nullptr : found;
}

// Returns the code it was given, so that a caller can print a mistake and leave in one statement.
// readCommand puts more than files into `files`.
int fail(std::ostream& err, int code, const std::string& text,
         const std::vector<std::string>& files = {}) {
  err << "korvalen: " << trCommandLine(text, files) << '\n';
  return code;
}

// The files a command line names, which its mistakes show as they are.
std::vector<std::string> namedFiles(std::span<const std::string_view> args) {
  std::vector<std::string> files;
  for (size_t k = 0; k < args.size(); ++k)
    for (const std::string_view option : {"--tickets", "--data"}) {
      // The value as the next argument: '--data draws.txt' gives 'draws.txt'. Whatever follows is
      // taken, even another option, but nothing when the option stands last.
      if (args[k] == option && k + 1 < args.size()) files.emplace_back(args[k + 1]);
      // The value after '=': '--data=a.txt' has its '=' at index 6, the length of '--data', and
      // gives 'a.txt'. The length test comes first to keep that index within the argument.
      if (args[k].size() > option.size() && args[k].starts_with(option) && args[k][option.size()] == '=')
        files.emplace_back(args[k].substr(option.size() + 1));
    }
  return files;
}

// The kind and the request of a command line, or the exit code of one that is not one
// (with its line on `err`, or the help on `out`).
struct Command {
  // Set only when the whole command line was accepted, so a caller must test it before it uses the
  // request.
  const ReportKind* kind = nullptr;
  ReportRequest request;
  int exitCode = 0;  // set when kind is null
};

Command readCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  Command command;
  // Help is looked for in every argument before the kind is, so 'report nosuch --help' prints the
  // help and ends with 0 instead of a mistake.
  if (std::find_if(args.begin(), args.end(), [](std::string_view a) {
        return a == "--help" || a == "-h";
      }) != args.end()) {
    out << reportHelpText();
    // A buffered stream may notice a failed write only when it is flushed, so the flush comes
    // before the test.
    out.flush();
    if (!out) command.exitCode = fail(err, 1, "could not write to standard output");
    return command;
  }
  if (args.empty()) {
    command.exitCode =
        fail(err, 2, "report needs a kind: " + kindNames() + " (try korvalen report --help)");
    return command;
  }
  const ReportKind* kind = findKind(args[0]);
  if (!kind) {
    command.exitCode =
        fail(err, 2, "unknown report '" + std::string(args[0]) + "'; the kinds are " + kindNames());
    return command;
  }
  ParsedReportRequest parsed = parseReportOptions(kind->name, kind->takes, args.subspan(1));
  if (!parsed.request) {
    // Shown as typed: the files, the kind, the options given and those the kind takes.
    std::vector<std::string> typed = namedFiles(args);
    typed.emplace_back(kind->name);
    typed.push_back(reportOptionNames(kind->takes, true));
    // Options are listed without their values: '--from=2020-01-04' gives '--from'. Without an '='
    // find returns npos, so the whole argument is kept.
    for (const std::string_view arg : args.subspan(1))
      if (arg.starts_with("--")) typed.emplace_back(arg.substr(0, arg.find('=')));
    command.exitCode = fail(err, 2, parsed.error, typed);
    return command;
  }
  command.kind = kind;
  command.request = std::move(*parsed.request);
  return command;
}

int printOn(const Command& command, const core::DrawHistory& history, std::ostream& out,
            std::ostream& err) {
  // Dates become archive indices only against a history, so a wrong date is found here, after the
  // draws are loaded, and still counts as a mistake in the command with code 2.
  const ReportDraws draws = resolveReportDates(command.request, history.archiveCount());
  if (!draws.error.empty()) return fail(err, 2, draws.error);
  const ReportInput input{history, command.request, draws.at, draws.from, draws.to};
  Report report = command.kind->build(input);
  // Title and settings are set here for every kind, over whatever build left in them; the settings
  // need the resolved input.
  report.title = command.kind->title;
  report.settings = reportSettings(input, command.kind->takes);
  printReport(report, command.kind->name, command.request.format, out);
  out.flush();
  if (!out) return fail(err, 1, "could not write the report to standard output");
  return 0;
}

}  // namespace

int runReport(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  try {
    // The command is read before the draws file is touched, so a mistake in it gives 2 even when
    // the file is unreadable too.
    const Command command = readCommand(args, out, err);
    if (!command.kind) return command.exitCode;
    DrawsStore store(drawsFileLocation(command.request.dataFile));
    const LoadedDraws loaded = store.load();
    if (loaded.error) {
      err << "korvalen: " << trNaming(*loaded.error, {store.file().string()}) << '\n';
      return 1;
    }
    return printOn(command, loaded.history, out, err);
  } catch (const std::exception& e) {
    // Any standard exception on the way, from reading the options to printing, ends as one line
    // and code 1.
    return fail(err, 1, e.what());
  }
}

// Shares readCommand and printOn with the other form but opens no store. It has no catch, so an
// exception from a build function reaches the caller.
int runReport(std::span<const std::string_view> args, const core::DrawHistory& history,
              std::ostream& out, std::ostream& err) {
  const Command command = readCommand(args, out, err);
  if (!command.kind) return command.exitCode;
  return printOn(command, history, out, err);
}

std::string reportHelpText() {
  // Each text on its own, so that a translation keeps the columns.
  std::string text = tr("Usage: korvalen report KIND [OPTION]...") + "\n" +
                     tr("Prints an analysis of the draws with the numbers its window shows, as aligned text,\n"
                        "CSV or JSON. It reads the draws file as the program does and writes nothing.") +
                     "\n\n" + tr("Kinds (and their options):") + "\n";
  for (const ReportKind& kind : kKinds) {
    std::string left = "  " + std::string(kind.name);
    // Pads the name to 15 columns with at least two spaces after it: '  chart' grows from 7 to 15
    // characters, while '  conjunction' has 13 and just fits. A longer name would push its help
    // text to the right.
    left.resize(std::max<size_t>(left.size() + 2, 15), ' ');
    text += left + tr(kind.help) + "\n";
    const std::string options = reportOptionNames(kind.takes, false);
    text += std::string(15, ' ') + (options.empty() ? tr("no options of its own") : options) + "\n";
  }
  text += "\n" + tr("Options:") + "\n" + reportOptionsHelp() + "\n" +
          tr("Dates are YYYY-MM-DD and must be draw dates of the history. Exit codes: 0 printed,\n"
             "1 the draws file cannot be read, 2 a mistake in the command.") +
          "\n";
  return text;
}

std::string reportSummary() {
  std::string text =
      "\nReports: korvalen report KIND [OPTION]... prints an analysis as text, CSV or JSON\n"
      "(korvalen report --help tells more). The kinds:\n";
  std::string line = " ";
  for (const ReportKind& kind : kKinds) {
    // The 2 covers the space before the name and one spare column, so these lines stay within 79
    // characters. The first line reaches 75 at 'draws'; 'check' would make 75 + 5 + 2 = 82, so it
    // opens the next.
    if (line.size() + kind.name.size() + 2 > 80) {
      text += line + "\n";
      line = " ";
    }
    line += " " + std::string(kind.name);
  }
  return text + line + "\n";
}

}  // namespace kv::app
