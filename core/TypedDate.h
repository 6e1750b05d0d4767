// A date as a person types it into a dialog: 1996-12-11, or with the month's name
// ("December 11, 1996", "Dec 11 1996", "11 December 1996", "Wednesday December 11, 1996").
// Day and month both in figures ("11/12/1996") are refused: the order differs from one
// country to the next, and a guess would pick the wrong draw without a word.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/Date.h"

namespace kv::core {

// The date the text names, or the reason (a sentence for the user) it names none. A
// weekday, if given, must be the date's.
std::optional<std::string> parseTypedDate(std::string_view text, Date& date);

// "Sunday January 3, 1999".
std::string longDateText(const Date& date);

}  // namespace kv::core
