// The classic Open and Save As dialogs: a "File Name:" edit box above the files of the
// current folder that match the chosen type, the folders to move to (the parent first) under
// the current folder's path, the list of types, OK and Cancel. A double click or Return on a
// file takes it, on a folder enters it; a typed name or path and Return does either, and a
// typed pattern ("*.txt") lists the files that match it. The first dialog starts in the
// user's download folder (else the home folder), every later one where the last was left.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Application.h"

namespace kv::platform {

struct FileType {
  std::string label;    // "Results files (*.csv)"
  std::string pattern;  // "*.csv"
};

struct FileDialogOptions {
  enum class Kind { Open, SaveAs };
  Kind kind = Kind::Open;
  std::string caption;          // empty: "Open" or "Save As"
  std::vector<FileType> types;  // the first is listed first; none: every file
  std::string fileName;         // Save As: the name first in "File Name:"
  std::string extension;        // Save As: added to a name typed without one ("png")
};

// Opens the dialog over `owner` and returns at once. `chosen` runs after the dialog closed
// on a file: for Open an existing regular file; for Save As a name in an existing folder,
// replacing a file only after the user said so in a second box.
void openFileDialog(Application& app, Window& owner, FileDialogOptions options,
                    std::function<void(const std::filesystem::path&)> chosen);

// The ids of the dialog's controls, for scripts and tests.
namespace file_dialog {
inline constexpr int kFileName = 10;
inline constexpr int kFiles = 11;
inline constexpr int kFolders = 12;
inline constexpr int kTypes = 13;
inline constexpr int kPath = 14;
}  // namespace file_dialog

}  // namespace kv::platform
