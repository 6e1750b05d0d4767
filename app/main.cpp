// The program's entry: the command line, the draws file (locked for the run, one desktop
// window per file) and the tickets file beside it, then the desktop window or a headless run.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <iostream>
#include <string_view>
#include <utility>
#include <vector>

#include "app/CheckCommand.h"
#include "app/DataCommands.h"
#include "app/DownloadJob.h"
#include "app/FileStream.h"
#include "app/ImportCommand.h"
#include "app/Language.h"
#include "app/LineCommands.h"
#include "app/Options.h"
#include "app/Program.h"
#include "app/Report.h"
#include "app/ShowRequest.h"
#include "app/TicketsStore.h"
#include "app/UpdateCommand.h"
#include "platform/Font.h"
#include "platform/Translate.h"
#include "platform/Utf8.h"
#include "platform/WindowScale.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using kv::app::Options;

// How long a script that is no regular file (a FIFO, a pipe) may take to send something.
constexpr std::chrono::milliseconds kFirstScriptWait{500};
// How long the reader of a shot written into a FIFO may stop taking it.
constexpr std::chrono::milliseconds kShotStallLimit{2000};

// The caption of the message box a refused save opens.
constexpr std::string_view kSaveFailedCaption = "Save failed";

std::string printable(std::string_view text) { return kv::platform::printableText(text); }

// A message box's text for stderr: control bytes shown as escapes; in French its accented
// characters kept (in English every byte past ASCII is escaped, as it always was).
std::string printableMessage(std::string_view text) {
  if (!kv::platform::translating()) return printable(text);
  std::string shown;
  for (size_t at = 0; at < text.size();) {
    const size_t next = kv::platform::nextCharacter(text, at);
    shown += next - at > 1 ? std::string(text.substr(at, next - at)) : printable(text.substr(at, 1));
    at = next;
  }
  return shown;
}

// The window's factor: the one asked for (or the largest that fits), never one at which
// the window would not fit the screen.
int desktopScale(const Options& options, const kv::platform::Rect& usable) {
  const kv::app::ScaleRequest request =
      kv::app::scaleRequest(options, std::getenv("KORVALEN_SCALE"), std::getenv("GDK_SCALE"));
  if (!request.note.empty())
    std::fprintf(stderr, "korvalen: %s\n",
                 kv::app::trNaming(request.note, {request.passedOver}).c_str());
  const kv::platform::ScaleChoice choice =
      kv::platform::chooseScale(request.scale, usable.width(), usable.height());
  if (choice.reduced) {
    const std::string note = request.from + " does not fit the " + std::to_string(usable.width()) +
                             " x " + std::to_string(usable.height()) + " screen area; using scale " +
                             std::to_string(choice.scale);
    std::fprintf(stderr, "korvalen: %s\n", kv::app::trNaming(note, {request.from}).c_str());
  }
  return choice.scale;
}

// A second desktop start: the window open on the draws file comes to the front instead.
// Where it cannot be reached (the socket's name taken by another user's program, say),
// this start opens a read-only window of its own rather than nothing.
bool showOpenWindow(kv::app::RunDraws& draws) {
  std::string why;
  if (kv::app::askToShow(draws.windowLockFile(), &why)) return true;
  const std::string file = draws.store().file().string();
  const std::string message = "Korvalen is open on the draws file " + file +
                              " already; its window could not be brought to the front (" + why +
                              "), so this one opens read-only";
  std::fprintf(stderr, "korvalen: %s\n", printableMessage(kv::app::trNaming(message, {file})).c_str());
  draws.startBesideOpenWindow(why);
  return false;
}

// Where a download asked for on the command line or in the Draws menu comes from and
// whom it trusts.
kv::app::DownloadSettings downloadSettings(const Options& options) {
  kv::app::DownloadSettings settings;
  if (!options.source.empty()) settings.source = options.source;
  settings.caFile = options.caFile;
  if (const char* caFile = std::getenv("KORVALEN_CA_FILE"); settings.caFile.empty() && caFile)
    settings.caFile = caFile;
  if (options.stallSeconds > 0) settings.stallSeconds = options.stallSeconds;
  return settings;
}

// The draws file is locked and read first, so that a second desktop start on it ends
// before anything shows; what the user must know about the file is said over the main
// window, and a headless run says it on stderr too.
int runProgram(const Options& options) {
  const bool desktopRun = options.mode == Options::Mode::Desktop;
  // The script is opened before the draws file is locked: a FIFO nobody writes into is
  // refused after a moment, and no other run is kept out meanwhile.
  std::optional<kv::app::DescriptorStream> scriptFile;
  int scriptFd = STDIN_FILENO;
  if (options.mode == Options::Mode::Headless && options.script != "-") {
    kv::app::OpenedFile opened = kv::app::openForReading(options.script, kFirstScriptWait);
    if (!opened.fd.valid()) {
      const std::string script = printable(options.script);
      std::fprintf(stderr, "korvalen: %s\n",
                   kv::app::trNaming("cannot read the script " + script + ": " + opened.error, {script})
                       .c_str());
      return 1;
    }
    scriptFd = opened.fd.get();
    scriptFile.emplace(std::move(opened.fd));
  }
  kv::app::RunDraws draws(options.dataFile, desktopRun);
  switch (draws.start(std::cerr)) {
    case kv::app::RunDraws::Start::AnotherDesktop:
      if (showOpenWindow(draws)) return 0;
      break;
    case kv::app::RunDraws::Start::Refused: return 1;
    case kv::app::RunDraws::Start::Run: break;
  }
  // The desktop window's size is known before anything is drawn for it.
  std::unique_ptr<kv::platform::SdlBackend> desktop;
  // Listening from here, so that a second start while the window opens waits for it; it
  // goes before the backend it asks.
  std::optional<kv::app::ShowListener> showRequests;
  if (desktopRun && !draws.windowLockFile().empty()) showRequests.emplace(draws.windowLockFile());
  int scale = std::max(options.scale, 1);
  if (desktopRun) {
    // A missing face is said before anything else: without it nothing can be drawn.
    kv::platform::Font::system();
    std::string why;
    desktop = kv::platform::SdlBackend::connect(kv::app::desktopId(), &why);
    if (!desktop) {
      std::fprintf(stderr, "korvalen: %s\n", kv::app::trCommandLine(why).c_str());
      return 1;
    }
    scale = desktopScale(options, desktop->usableArea());
    // The frame is drawn at the window's size: nothing is enlarged afterwards.
    desktop->setScale(scale);
  }
  kv::app::RunTickets tickets(draws.store());
  kv::app::Program program(draws.takeHistory(), std::nullopt, scale);
  // A headless run tells on stderr what its message boxes say (control bytes shown as
  // escapes), and ends with code 1 when one says a save failed.
  bool saveFailed = false;
  if (!desktopRun)
    program.app().setMessageBoxListener([&saveFailed](std::string_view caption, std::string_view text) {
      if (caption == kSaveFailedCaption) saveFailed = true;
      std::cerr << "korvalen: "
                << kv::app::trf("%1: %2", {printableMessage(kv::platform::tr(caption)),
                                           printableMessage(kv::platform::tr(text))})
                << '\n';
    });
  draws.attach(program);
  tickets.attach(program);
  program.state().switchLanguage = [&program] {
    using kv::app::Language;
    const Language next =
        kv::app::currentLanguage() == Language::French ? Language::English : Language::French;
    kv::app::useLanguage(next);
    if (const auto why = kv::app::rememberLanguage(kv::app::settingsFile(), next))
      program.app().messageBox(
          "Korvalen", kv::app::trf("The language could not be remembered for the next start: %1.",
                                   {*why}));
  };
  program.state().startDownload =
      kv::app::downloadStarter(downloadSettings(options), draws.store(), program.app().tasks());
  if (options.mode == Options::Mode::Headless) {
    std::istream* script = scriptFile ? static_cast<std::istream*>(&*scriptFile) : &std::cin;
    // What the run says about its script, in the user's language.
    kv::app::TranslatedLinesBuffer scriptNotes(std::cerr);
    std::ostream scriptErrors(&scriptNotes);
    kv::platform::HeadlessBackend backend(*script, scriptErrors, options.lenient);
    struct stat status {};
    if (fstat(scriptFd, &status) == 0 && S_ISREG(status.st_mode)) backend.scriptIsRegularFile();
    // A shot is written like any output the user names: a FIFO nobody reads is refused at
    // once, and one whose reader stops takes no longer than a moment, with the lock held.
    backend.writeShotsWith([](const std::string& file, std::string_view png) {
      return kv::app::writeOutputFile(file, png, {kShotStallLimit, false});
    });
    const int code = backend.run(program.app());
    return code == 0 && (draws.failed() || tickets.failed() || saveFailed) ? 1 : code;
  }
  if (showRequests) showRequests->start([&desktop] { desktop->requestShow(); });
  return desktop->run(program.app());
}

// The system face's file, remembered between runs, in the user's cache folder.
std::filesystem::path fontCacheLocation() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && *cache && std::filesystem::path(cache).is_absolute())
    return std::filesystem::path(cache) / "korvalen" / "font-file";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".cache" / "korvalen" / "font-file";
  return {};
}

// The help or the version printed: a standard output that could not take it (a full disk,
// say) is a failure, as for every other answer of the program.
int finishedStdout() {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fputs("korvalen: could not write to standard output\n", stderr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit (ulimit -f) then fails a write with a message instead of killing.
  std::signal(SIGXFSZ, SIG_IGN);
  kv::platform::Font::setFaceCache(fontCacheLocation());
  // The language goes with every command, so it is taken before any of them.
  std::vector<std::string> words(argv + 1, argv + argc);
  const kv::app::LanguageOption language = kv::app::takeLanguageOption(words);
  const kv::app::Language usual = kv::app::rememberedLanguage(kv::app::settingsFile())
                                      .value_or(kv::app::languageOfEnvironment(std::getenv));
  kv::app::useLanguage(language.chosen.value_or(usual));
  if (!language.error.empty()) {  // said in the language the run would have had
    std::fprintf(stderr, "korvalen: %s\n", kv::app::trCommandLine(language.error).c_str());
    return 2;
  }
  std::vector<char*> rest{argv[0]};
  for (std::string& word : words) rest.push_back(word.data());
  argc = static_cast<int>(rest.size());
  rest.push_back(nullptr);
  argv = rest.data();
  if (argc > 1 && argv[1] == kv::app::kCheckCommand)
    return kv::app::runCheck(std::vector<std::string_view>(argv + 2, argv + argc), std::cout,
                             std::cerr);
  if (argc > 1 && argv[1] == kv::app::kLinesCommand)
    return kv::app::runLines(std::vector<std::string_view>(argv + 2, argv + argc), std::cout,
                             std::cerr);
  if (argc > 1 && argv[1] == kv::app::kWheelCommand)
    return kv::app::runWheel(std::vector<std::string_view>(argv + 2, argv + argc), std::cout,
                             std::cerr);
  if (argc > 1 && argv[1] == kv::app::kReportCommand)
    return kv::app::runReport(std::vector<std::string_view>(argv + 2, argv + argc), std::cout,
                              std::cerr);
  const kv::app::ParsedOptions parsed = kv::app::parseOptions(argc, argv);
  if (!parsed.options) {
    std::fprintf(stderr, "korvalen: %s\n", kv::app::trCommandLine(printable(parsed.error)).c_str());
    return 2;
  }
  const Options& options = *parsed.options;
  switch (options.mode) {
    case Options::Mode::Help:
      std::fputs(kv::app::translatedLines(kv::app::helpText()).c_str(), stdout);
      return finishedStdout();
    case Options::Mode::Version:
      std::printf("korvalen %.*s\n", static_cast<int>(kv::app::programVersion().size()),
                  kv::app::programVersion().data());
      return finishedStdout();
    case Options::Mode::Export:
      return kv::app::exportDraws(options.dataFile, options.exportFile, std::cout, std::cerr);
    case Options::Mode::Import:
      return kv::app::importResults(options.importFile, options.dataFile, std::cout, std::cerr);
    case Options::Mode::Update:
      return kv::app::updateResults(downloadSettings(options), options.dataFile, std::cout, std::cerr);
    case Options::Mode::Desktop:
    case Options::Mode::Headless:
      break;
  }
  try {
    return runProgram(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvalen: %s\n", e.what());
    return 1;
  }
}
