// Reading a typed date: the text is cut into words at blanks and commas; words of letters
// name a weekday or a month by their first three letters or more.
#include "core/TypedDate.h"

#include <array>
#include <vector>

#include "core/Calendar.h"

namespace kv::core {

namespace {

constexpr std::string_view kHowToType = "type it as 1996-12-11 or as December 11, 1996.";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool allDigits(std::string_view s) {
  for (char c : s)
    if (!isDigit(c)) return false;
  return !s.empty();
}

int value(std::string_view digits) {
  int v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

// Words between blanks and commas, in lower case, a full stop after letters dropped.
std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::string word;
  const auto flush = [&] {
    if (word.size() > 1 && word.back() == '.' && isLetter(word[word.size() - 2])) word.pop_back();
    if (!word.empty()) out.push_back(word);
    word.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == ',')
      flush();
    else
      word += lower(c);
  }
  flush();
  return out;
}

// The index of the name that the word begins (three letters at least), or -1.
template <class Names>
int nameIndex(const std::string& word, const Names& names, int first) {
  if (word.size() < 3) return -1;
  for (int i = first; i < static_cast<int>(names.size()); ++i) {
    const std::string_view name = names[static_cast<size_t>(i)];
    if (word.size() > name.size()) continue;
    bool same = true;
    for (size_t k = 0; k < word.size() && same; ++k) same = lower(name[k]) == word[k];
    if (same) return i;
  }
  return -1;
}

// The French names are read too, with their accents or without.
constexpr std::array<std::string_view, 13> kFrenchMonths = {
    "", "janvier", "février", "mars", "avril", "mai", "juin",
    "juillet", "août", "septembre", "octobre", "novembre", "décembre"};
constexpr std::array<std::string_view, 13> kPlainFrenchMonths = {
    "", "janvier", "fevrier", "mars", "avril", "mai", "juin",
    "juillet", "aout", "septembre", "octobre", "novembre", "decembre"};
constexpr std::array<std::string_view, 7> kFrenchDays = {
    "dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};

int monthIndex(const std::string& word) {
  for (const int i : {nameIndex(word, MonthNames, 1), nameIndex(word, kFrenchMonths, 1),
                      nameIndex(word, kPlainFrenchMonths, 1)})
    if (i > 0) return i;
  return -1;
}

int dayIndex(const std::string& word) {
  const int english = nameIndex(word, DayNames, 0);
  return english >= 0 ? english : nameIndex(word, kFrenchDays, 0);
}

// "11", or "11th", "1er" and the like.
std::optional<int> dayOf(const std::string& word) {
  std::string_view digits = word;
  if (digits.size() > 2 && digits.ends_with("er")) digits.remove_suffix(2);
  for (std::string_view suffix : {"st", "nd", "rd", "th"})
    if (digits.size() > 2 && digits.ends_with(suffix)) digits.remove_suffix(2);
  if (digits.size() > 2 || !allDigits(digits)) return std::nullopt;
  return value(digits);
}

std::string quotedText(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string monthAndDay(int month, int day) {
  return std::string(MonthNames[static_cast<size_t>(month)]) + " " + std::to_string(day);
}

// D/M/YYYY or M/D/YYYY with one separator throughout.
std::optional<std::string> refuseFigures(std::string_view text) {
  const size_t first = text.find_first_of("/.-");
  if (first == std::string_view::npos) return std::nullopt;
  const char separator = text[first];
  const size_t second = text.find(separator, first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view a = text.substr(0, first);
  const std::string_view b = text.substr(first + 1, second - first - 1);
  const std::string_view year = text.substr(second + 1);
  if (a.size() > 2 || b.size() > 2 || year.size() != 4 || !allDigits(a) || !allDigits(b) ||
      !allDigits(year))
    return std::nullopt;
  const Date dayFirst{value(year), value(b), value(a)};
  const Date monthFirst{value(year), value(a), value(b)};
  if (dayFirst.valid() && monthFirst.valid() && dayFirst != monthFirst)
    return quotedText(text) + " could be " + monthAndDay(monthFirst.month(), monthFirst.day()) +
           " or " + monthAndDay(dayFirst.month(), dayFirst.day()) + ", " + std::string(year) +
           ": type it as YYYY-MM-DD or with the month's name.";
  return quotedText(text) + " has the day and the month in figures, which are read in either" +
         " order: type it as YYYY-MM-DD or with the month's name.";
}

// YYYY-MM-DD; a month or day of one figure is fine.
std::optional<Date> readIso(std::string_view text) {
  const size_t dash = text.find('-', 5);
  if (text.size() < 8 || text[4] != '-' || dash == std::string_view::npos) return std::nullopt;
  const std::string_view year = text.substr(0, 4);
  const std::string_view month = text.substr(5, dash - 5);
  const std::string_view day = text.substr(dash + 1);
  if (!allDigits(year) || month.size() > 2 || day.size() > 2 || !allDigits(month) ||
      !allDigits(day))
    return std::nullopt;
  return Date{value(year), value(month), value(day)};
}

// [weekday] month day year, or [weekday] day month year; the weekday's index goes to
// `weekday` (-1: none given).
std::optional<Date> readNamed(std::string_view text, int& weekday) {
  std::vector<std::string> w = words(text);
  if (!w.empty() && (weekday = dayIndex(w.front())) >= 0) w.erase(w.begin());
  if (w.size() != 3 || w[2].size() != 4 || !allDigits(w[2])) return std::nullopt;
  const int year = value(w[2]);
  const int monthFirst = monthIndex(w[0]);
  const int monthSecond = monthIndex(w[1]);
  const std::optional<int> day = monthFirst > 0 ? dayOf(w[1]) : dayOf(w[0]);
  const int month = monthFirst > 0 ? monthFirst : monthSecond;
  if (month <= 0 || !day) return std::nullopt;
  return Date{year, month, *day};
}

}  // namespace

std::string longDateText(const Date& date) {
  return std::string(DayNames[static_cast<size_t>(date.weekday())]) + " " +
         monthAndDay(date.month(), date.day()) + ", " + std::to_string(date.year());
}

std::optional<std::string> parseTypedDate(std::string_view typed, Date& date) {
  const std::string_view text = trim(typed);
  if (text.empty()) return "Type a date: 1996-12-11 or December 11, 1996.";
  bool letters = false;
  for (char c : text) letters = letters || isLetter(c);
  int weekday = -1;
  const std::optional<Date> found = letters ? readNamed(text, weekday) : readIso(text);
  if (!found) {
    if (!letters)
      if (auto refused = refuseFigures(text)) return refused;
    return quotedText(text) + " is not a date: " + std::string(kHowToType);
  }
  if (!found->valid()) return quotedText(text) + " is not a day of the calendar.";
  const int actual = found->weekday();
  if (weekday >= 0 && weekday != actual)
    return monthAndDay(found->month(), found->day()) + ", " + std::to_string(found->year()) +
           " was a " + DayNames[static_cast<size_t>(actual)] + ", not a " +
           DayNames[static_cast<size_t>(weekday)] + ".";
  date = *found;
  return std::nullopt;
}

}  // namespace kv::core
