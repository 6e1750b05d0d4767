// A player's line against the draws: how many draws it matched in each prize class, the
// draw of its best match, and which of its numbers the latest draw hit. A match counts the
// line's numbers among a draw's six regular numbers; "+ bonus" means the draw's bonus
// number is one of the line's other numbers.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DrawRecord.h"

namespace kv::core {

inline constexpr int kTicketNumbers = 6;

// Six different numbers 1..49, ascending.
using Ticket = std::array<std::uint8_t, kTicketNumbers>;

// The numbers as a ticket (in ascending order), or why they are not one: the reason names
// the first fault ("50 is not a number from 1 to 49", "7 appears twice", ...).
struct TicketOrReason {
  std::optional<Ticket> ticket;
  std::string reason;  // set when ticket is empty
};
TicketOrReason makeTicket(std::span<const int> numbers);

// The numbers of a line as a player types them ("1 3 6, 11 27 47"): the numbers read so
// far, ascending, and what is wrong with the text, if anything. Blanks and commas part the
// numbers; a number out of range, twice or past the sixth is left out and named.
struct TypedNumbers {
  std::vector<int> numbers;
  std::string fault;  // empty when the text holds nothing wrong
};
TypedNumbers readTypedNumbers(std::string_view text);

// The prize classes, best first.
enum class MatchClass : std::uint8_t { Six, FiveBonus, Five, Four, Three, TwoBonus };
inline constexpr int kMatchClassCount = 6;
inline constexpr std::array<MatchClass, kMatchClassCount> kMatchClasses = {
    MatchClass::Six,  MatchClass::FiveBonus, MatchClass::Five,
    MatchClass::Four, MatchClass::Three,     MatchClass::TwoBonus};

// "6", "5+bonus", "5", "4", "3", "2+bonus".
std::string_view matchClassName(MatchClass c);

// The class the ticket reached in one draw (positions 1..6 regular, 7 the bonus); none
// for fewer than three regular numbers matched, or two without the bonus.
std::optional<MatchClass> matchClass(const Ticket& ticket, const DrawRecord& draw);

// How one number of a ticket fared in one draw.
enum class Hit : std::uint8_t { Missed, Regular, Bonus };
// For each number of the ticket, in the ticket's order.
std::array<Hit, kTicketNumbers> ticketHits(const Ticket& ticket, const DrawRecord& draw);

struct BestMatch {
  int index = 0;  // archive index of the draw
  MatchClass matchClass = MatchClass::TwoBonus;
};

struct TicketCheck {
  int draws = 0;                                  // draws checked
  int first = -1, last = -1;                      // their archive indices; -1 when none
  std::array<int, kMatchClassCount> classes{};    // draws per class, indexed as kMatchClasses
  std::optional<BestMatch> best;                  // the best class reached, its latest draw
  std::array<Hit, kTicketNumbers> latestHits{};   // against the archive's last draw

  int count(MatchClass c) const { return classes[static_cast<size_t>(c)]; }
};

// Checks the ticket against archive records first..end (0-based; first is clamped to
// 0..size). The latest hits are those of the archive's last record, whatever first is.
TicketCheck checkTicket(std::span<const DrawRecord> archive, int first, const Ticket& ticket);

}  // namespace kv::core
