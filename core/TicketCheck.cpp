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

TypedNumbers readTypedNumbers(std::string_view text) {
  TypedNumbers typed;
  const auto fault = [&typed](std::string reason) {
    if (typed.fault.empty()) typed.fault = std::move(reason);
  };
  size_t k = 0;
  while (k < text.size()) {
    const char ch = text[k];
    if (ch == ' ' || ch == ',' || ch == '\t') {
      ++k;
      continue;
    }
    const size_t end = std::min(text.find_first_of(" ,\t", k), text.size());
    const std::string_view token = text.substr(k, end - k);
    k = end;
    int value = 0;
    bool digits = true;
    for (char d : token) {
      digits = digits && d >= '0' && d <= '9';
      if (digits && value <= kHighestNumber) value = value * 10 + (d - '0');
    }
    std::vector<int>& numbers = typed.numbers;
    if (!digits) {
      fault("\"" + std::string(token.substr(0, 10)) + "\" is not a number");
    } else if (value < 1 || value > kHighestNumber) {
      fault(std::string(token.substr(0, 10)) + " is not a number from 1 to 49");
    } else if (std::find(numbers.begin(), numbers.end(), value) != numbers.end()) {
      fault(std::to_string(value) + " appears twice");
    } else if (numbers.size() == kTicketNumbers) {
      fault("a line holds six numbers, no more");
    } else {
      numbers.insert(std::upper_bound(numbers.begin(), numbers.end(), value), value);
    }
  }
  return typed;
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
