// Folder listings, name patterns and the user's folders, for the file dialogs.
#include "platform/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace kv::platform {

namespace fs = std::filesystem;

namespace {

// Only ASCII letters change, whatever the locale; other bytes, such as those of UTF-8 letters,
// compare as they are.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Ignoring case first, then byte order, so that the order is the same on every run.
bool nameBefore(const std::string& a, const std::string& b) {
  const auto caseless = [](char x, char y) { return lower(x) < lower(y); };
  // Names equal but for case fall through both tests to the byte comparison: "A.txt" comes before
  // "a.txt".
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), caseless)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), caseless)) return false;
  return a < b;
}

bool isDirectory(const fs::path& p) {
  std::error_code ec;
  // The overload with an error code returns false instead of throwing for a path that is missing
  // or cannot be examined.
  return fs::is_directory(p, ec);
}

std::string readSmallFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
  // The classic greedy match with one point to come back to after the last '*'.
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // The last '*' takes one more character and matching resumes behind it. With "aab" and
      // "*ab", 'b' fails at the second 'a', so the '*' takes the first 'a' and "ab" then fits.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up; a pattern with anything but '*' left over fails, as "*.csv" does for
  // "a.cs".
  return p == pattern.size();
}

FolderListing listFolder(const fs::path& folder, std::string_view pattern) {
  FolderListing listing;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    // Separate from ec, which ends the loop: one unreadable entry is skipped and the rest are
    // still listed.
    std::error_code statError;
    const fs::file_status status = it->status(statError);  // follows links
    if (statError) continue;                               // a dangling link
    if (fs::is_directory(status))
      listing.folders.push_back(name);
    else if (fs::is_regular_file(status) && matchesPattern(name, pattern))
      listing.files.push_back(name);
  }
  // An error part way through drops the names gathered so far, so a partial listing is never
  // returned.
  if (ec) return FolderListing{{}, {}, ec.message()};
  std::sort(listing.folders.begin(), listing.folders.end(), nameBefore);
  std::sort(listing.files.begin(), listing.files.end(), nameBefore);
  return listing;
}

std::optional<fs::path> downloadFolderIn(std::string_view userDirs, const fs::path& home) {
  constexpr std::string_view kKey = "XDG_DOWNLOAD_DIR=";
  std::istringstream lines{std::string(userDirs)};
  for (std::string line; std::getline(lines, line);) {
    const size_t start = line.find_first_not_of(" \t");
    // The key must be the first thing after the blanks, so a line commented out with '#' does not
    // count.
    if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
    std::string value = line.substr(start + kKey.size());
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
    // The size test refuses a lone quote, which would pass as both the opening and the closing
    // one. The first line with the key decides; later ones are not read.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    value = value.substr(1, value.size() - 2);
    fs::path folder;
    if (value == "$HOME")
      folder = home;
    else if (value.rfind("$HOME/", 0) == 0)
      folder = home / value.substr(std::string_view("$HOME/").size());
    else if (!value.empty() && value.front() == '/')
      folder = value;
    else
      return std::nullopt;
    return plainFolder(folder);
  }
  return std::nullopt;
}

fs::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return {};
}

fs::path userFilesFolder() {
  const fs::path home = homeFolder();
  if (const char* named = std::getenv("XDG_DOWNLOAD_DIR");
      named && *named == '/' && isDirectory(named))
    return plainFolder(named);
  fs::path config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
    config = xdg;
  else if (!home.empty())
    config = home / ".config";
  // Without a home folder, "Downloads" below would become a path relative to the current
  // directory.
  if (home.empty()) return home;
  // A missing file reads as empty text, which names no folder and so leads to ~/Downloads.
  const std::optional<fs::path> named =
      config.empty() ? std::nullopt : downloadFolderIn(readSmallFile(config / "user-dirs.dirs"), home);
  const fs::path downloads = named ? *named : home / "Downloads";
  // A named folder that does not exist gives the home folder; ~/Downloads is not tried then.
  return isDirectory(downloads) ? plainFolder(downloads) : home;
}

fs::path plainFolder(const fs::path& folder) {
  std::error_code ec;
  fs::path p = fs::absolute(folder, ec);
  if (ec) p = folder;
  // This works on the text alone, so ".." after a link drops the link's name. "/home/x/" keeps its
  // final slash here, leaving an empty file name that the loop removes; the root stays "/".
  p = p.lexically_normal();
  while (p.has_relative_path() && p.filename().empty()) p = p.parent_path();
  return p;
}

}  // namespace kv::platform
