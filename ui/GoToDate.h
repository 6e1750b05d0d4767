// The Go to Date dialog of the date selection windows (Ctrl+G): a date typed into an edit
// box picks the draw of that day among the window's draws, or the one before it with a
// note; a text that names no date, or a date outside the window's draws, is refused in the
// dialog with the reason.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Application.h"

namespace kv::ui {

// What Return in the dialog does with a typed text, for the archive positions first..last:
// the draw picked and the note to show when it is not of that day, or the reason to show
// in the dialog.
struct GoToDateAnswer {
  std::optional<int> index;
  std::string note;    // set when the draw picked is the one before the date
  std::string reason;  // set when nothing is picked
};
GoToDateAnswer answerGoToDate(std::string_view text, int first, int last);

inline constexpr std::string_view kGoToDateCaption = "Go to Date";
inline constexpr int kGoToDateEdit = 3;
inline constexpr int kGoToDateMessage = 4;

// Opens the dialog over `window`; `select` gets the archive index of the draw picked.
void openGoToDate(platform::Application& app, platform::Window& window, int first, int last,
                  std::function<void(int)> select);

}  // namespace kv::ui
