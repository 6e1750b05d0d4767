// The program-wide values that every window shares, and the draw history they refer to.
// One object per run, passed to the windows (never a global).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Calendar.h"
#include "core/DrawHistory.h"
#include "core/RandomSet.h"
#include "core/TicketCheck.h"
#include "ui/Download.h"
#include "ui/WindowKinds.h"

namespace kv::ui {

// A results file read and checked against the stored draws.
struct MergedResults {
  std::optional<std::vector<core::DrawRecord>> archive;  // the longer archive, when draws were added
  std::string message;  // what was imported, that nothing was new, or why nothing could be
};

struct AppState {
  explicit AppState(core::DrawHistory& h) : history(h) {}

  core::DrawHistory& history;

  std::int16_t timePeriod = 1;      // 1..6
  std::int16_t countedPerDraw = 7;  // 7 with the bonus number, 6 without
  std::int16_t testedNumber = 1;    // 1..49
  int selectedDraw = 0;             // 0-based archive index of the archive date windows
  int entryDraw = 208;              // RecentDraws index 1..209 of the entry date window
  core::DateTexts dates;            // DrawDateText, DrawCountText of the last date refresh
  core::RandomSet randomSet{};

  // Draws a new RandomSet seeded from the time of day (replaceable in tests).
  std::function<std::uint64_t()> randomSeed;
  // Shows every text in the other language from now on, and remembers the choice (nothing
  // set: the item does nothing).
  std::function<void()> switchLanguage;
  // Writes the history to the draws file after a save; returns an error text for the
  // user when it could not be written (nothing set: nothing to write).
  std::function<std::optional<std::string>(const core::DrawHistory&)> persist;

  // The player's lines of the ticket checker, at most kMostTickets.
  std::vector<core::Ticket> tickets;
  // Writes the lines to the tickets file after a change; an error text for the user when
  // they could not be written (nothing set: nothing to write).
  std::function<std::optional<std::string>(const std::vector<core::Ticket>&)> persistTickets;

  // The files of the Draws menu and of the window pictures, given by the program around the
  // windows (nothing set: those commands do nothing): a results file read and checked
  // against `stored` as --import does, and a file the user named written as --export
  // writes one (an error text when it could not be).
  std::function<MergedResults(const std::vector<core::DrawRecord>& stored, const std::string& file)>
      mergeResultsFile;
  std::function<std::optional<std::string>(const std::string& file, std::string_view bytes)>
      writeUserFile;
  // The Draws menu's download (nothing set: the command does nothing) and the one under way.
  DownloadStarter startDownload;
  std::unique_ptr<RunningDownload> download;

  // EntryHalfWeek: the ring half-week of the entry selection.
  int entryHalfWeek() const { return history.ringDrawCount() + entryDraw - 202; }
};

}  // namespace kv::ui
