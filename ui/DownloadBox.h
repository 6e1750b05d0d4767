// The Draws menu's "Download Latest Results...": a progress box (the bytes received of the
// total where the server says it, a bar, Cancel) while the program around the windows
// downloads; then the longer history saved and a message box saying what happened, as
// "Bring History Up to Date" ends. Cancel, Esc or closing the window stops the download
// and changes nothing.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/AnalysisWindow.h"

namespace kv::ui {

// Command 204.
void downloadLatestResults(AnalysisWindow& mainWindow);

// "Received 1,234 of 40,345 bytes", or without " of ..." when the total is not known.
std::string receivedText(std::uint64_t received, std::uint64_t total);

}  // namespace kv::ui
