// The record's lines, written and read.
#include "core/DownloadRecord.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace kv::core {

namespace {

bool cleanValue(std::string_view value) {
  for (char c : value)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

std::optional<int> wholeNumber(std::string_view text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc{} || end != text.data() + text.size() || n < 0) return std::nullopt;
  return n;
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != ',') ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

}  // namespace

std::string serializeDownloadRecord(const DownloadRecord& r) {
  std::string text = "source " + r.source + "\n";
  if (!r.etag.empty()) text += "etag " + r.etag + "\n";
  if (!r.lastModified.empty()) text += "last-modified " + r.lastModified + "\n";
  text += "draws " + std::to_string(r.drawCount) + "\n";
  if (!r.day.empty()) text += "day " + r.day + "\n";
  return text;
}

std::optional<DownloadRecord> parseDownloadRecord(std::string_view text) {
  DownloadRecord r;
  bool hasDraws = false;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty()) continue;
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string_view name = line.substr(0, blank);
    const std::string_view value = line.substr(blank + 1);
    if (!cleanValue(value)) return std::nullopt;
    if (name == "source") {
      r.source = value;
    } else if (name == "etag") {
      r.etag = value;
    } else if (name == "last-modified") {
      r.lastModified = value;
    } else if (name == "draws") {
      const std::optional<int> n = wholeNumber(value);
      if (!n) return std::nullopt;
      r.drawCount = *n;
      hasDraws = true;
    } else if (name == "day") {
      r.day = value;
    } else {
      return std::nullopt;
    }
  }
  if (r.source.empty() || !hasDraws) return std::nullopt;
  return r;
}

std::string dayOfHttpDate(std::string_view httpDate) {
  // "Wed, 23 Dec 2026 10:15:00 GMT": weekday, day, month, year, time, zone.
  constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::vector<std::string_view> w = words(httpDate);
  if (w.size() < 4) return {};
  const std::optional<int> day = wholeNumber(w[1]);
  const std::optional<int> year = wholeNumber(w[3]);
  int month = 0;
  for (size_t m = 0; m < kMonths.size(); ++m)
    if (w[2] == kMonths[m]) month = static_cast<int>(m) + 1;
  if (!day || !year || month == 0 || *day < 1 || *day > 31 || *year < 1970 || *year > 9999) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", *year, month, *day);
  return text;
}

}  // namespace kv::core
