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
#include "ui/ProgramFiles.h"
#include "ui/WindowKinds.h"

namespace kv::ui {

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
  // The files the windows read and write, given by the program around them (none: saves
  // write nothing, and the commands that read or write a file the user names do nothing).
  ProgramFiles* files = nullptr;

  // The player's lines of the ticket checker, at most kMostTickets.
  std::vector<core::Ticket> tickets;

  // The Draws menu's download (nothing set: the command does nothing) and the one under way.
  DownloadStarter startDownload;
  std::unique_ptr<RunningDownload> download;

  // EntryHalfWeek: the ring half-week of the entry selection.
  int entryHalfWeek() const { return history.ringDrawCount() + entryDraw - 202; }
};

}  // namespace kv::ui
