// What the file dialogs show of the file system: a folder's sub-folders and the files in it
// that match a name pattern, and where the user's own files are (the home folder and the
// XDG download folder).
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::platform {

// '*' stands for any run of characters and '?' for one; letters match whatever their case,
// as names of the types people download do ("RESULTS.CSV").
bool matchesPattern(std::string_view name, std::string_view pattern);

struct FolderListing {
  std::vector<std::string> folders;  // names of the sub-folders, sorted
  std::vector<std::string> files;    // names of the regular files matching the pattern, sorted
  std::string error;                 // why the folder could not be read; empty when it was
};
// Names starting with '.' are hidden, as every desktop file browser does; a link counts as
// what it leads to. Sorted by name, ignoring case.
FolderListing listFolder(const std::filesystem::path& folder, std::string_view pattern);

// The download folder named in the text of a user-dirs.dirs file
// (XDG_DOWNLOAD_DIR="$HOME/Downloads"): nullopt when it names none (or not in a form the
// file's rules allow), the home folder itself when it says the user has none.
std::optional<std::filesystem::path> downloadFolderIn(std::string_view userDirs,
                                                      const std::filesystem::path& home);
// $HOME, else the password database's entry; empty when neither is known.
std::filesystem::path homeFolder();
// The user's download folder when there is one ($XDG_DOWNLOAD_DIR, else the one named in
// $XDG_CONFIG_HOME/user-dirs.dirs or ~/.config/user-dirs.dirs, else ~/Downloads when
// nothing names one), else the home folder.
std::filesystem::path userFilesFolder();

// The folder as the dialogs show it: absolute, without "." or ".." steps or a trailing '/'.
std::filesystem::path plainFolder(const std::filesystem::path& folder);

}  // namespace kv::platform
