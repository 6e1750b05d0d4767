// The ticket and each draw become sets of numbers, one bit a number, so a draw is checked
// with one AND and a count of bits.
#include "core/TicketCheck.h"

#include <algorithm>
#include <bit>

namespace kv::core {
namespace {

using NumberSet = std::uint64_t;

NumberSet bitOf(int number) {
  return number >= 1 && number <= kHighestNumber ? NumberSet{1} << number : 0;
}

NumberSet setOf(const Ticket& ticket) {
  NumberSet set = 0;
  for (auto n : ticket) set |= bitOf(n);
  return set;
}

NumberSet regularsOf(const DrawRecord& draw) {
  NumberSet set = 0;
  for (int j = 1; j <= kTicketNumbers; ++j) set |= bitOf(draw.at(j));
  return set;
}

std::optional<MatchClass> classOf(NumberSet ticket, const DrawRecord& draw) {
  const NumberSet regulars = regularsOf(draw);
  const int matched = std::popcount(ticket & regulars);
  const bool bonus = (ticket & ~regulars & bitOf(draw.bonus())) != 0;
  switch (matched) {
    case 6: return MatchClass::Six;
    case 5: return bonus ? MatchClass::FiveBonus : MatchClass::Five;
    case 4: return MatchClass::Four;
    case 3: return MatchClass::Three;
    case 2: return bonus ? std::optional(MatchClass::TwoBonus) : std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

TicketOrReason makeTicket(std::span<const int> numbers) {
  if (numbers.size() != kTicketNumbers)
    return {std::nullopt, "six numbers are needed, not " + std::to_string(numbers.size())};
  Ticket ticket{};
  std::array<bool, kHighestNumber + 1> seen{};
  for (size_t k = 0; k < numbers.size(); ++k) {
    const int n = numbers[k];
    if (n < 1 || n > kHighestNumber)
      return {std::nullopt, std::to_string(n) + " is not a number from 1 to 49"};
    if (seen[static_cast<size_t>(n)]) return {std::nullopt, std::to_string(n) + " appears twice"};
    seen[static_cast<size_t>(n)] = true;
    ticket[k] = static_cast<std::uint8_t>(n);
  }
  std::sort(ticket.begin(), ticket.end());
  return {ticket, {}};
}

std::string_view matchClassName(MatchClass c) {
  static constexpr std::array<std::string_view, kMatchClassCount> kNames = {
      "6", "5+bonus", "5", "4", "3", "2+bonus"};
  return kNames[static_cast<size_t>(c)];
}

std::optional<MatchClass> matchClass(const Ticket& ticket, const DrawRecord& draw) {
  return classOf(setOf(ticket), draw);
}

std::array<Hit, kTicketNumbers> ticketHits(const Ticket& ticket, const DrawRecord& draw) {
  const NumberSet regulars = regularsOf(draw);
  std::array<Hit, kTicketNumbers> hits{};
  for (size_t k = 0; k < ticket.size(); ++k) {
    const NumberSet bit = bitOf(ticket[k]);
    if (regulars & bit)
      hits[k] = Hit::Regular;
    else if (bit != 0 && ticket[k] == draw.bonus())
      hits[k] = Hit::Bonus;
  }
  return hits;
}

TicketCheck checkTicket(std::span<const DrawRecord> archive, int first, const Ticket& ticket) {
  TicketCheck check;
  const int end = static_cast<int>(archive.size());
  first = std::clamp(first, 0, end);
  const NumberSet set = setOf(ticket);
  for (int i = first; i < end; ++i) {
    const std::optional<MatchClass> c = classOf(set, archive[static_cast<size_t>(i)]);
    if (!c) continue;
    ++check.classes[static_cast<size_t>(*c)];
    // Scanning oldest first, a draw of the same class replaces the one kept.
    if (!check.best || *c <= check.best->matchClass) check.best = BestMatch{i, *c};
  }
  if (first < end) {
    check.draws = end - first;
    check.first = first;
    check.last = end - 1;
  }
  if (end > 0) check.latestHits = ticketHits(ticket, archive.back());
  return check;
}

}  // namespace kv::core
