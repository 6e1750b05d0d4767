// Entry rules: a left click selects or deselects a regular number, a right click makes a
// number the bonus; the non-zero slots always stay pairwise distinct.
#include "core/DataEntry.h"

#include <utility>

namespace kv::core {

namespace {

constexpr int kGridSide = 7;

// The band of a coordinate, or nothing when it lies before the first band or after the
// last one. (Plain truncation would fold the strip before the grid into band 0.)
std::optional<int> bandOf(int coordinate, int origin, int bandSize) {
  const int offset = coordinate - origin;
  if (offset < 0) return std::nullopt;
  const int band = offset / bandSize;
  if (band >= kGridSide) return std::nullopt;
  return band;
}

bool isRegular(const EntryBuffer& buffer, int n) {
  for (int i = 1; i <= 6; ++i)
    if (buffer.at(i) == n) return true;
  return false;
}

EntryFrameChange applyBonus(EntryBuffer& buffer, int n) {
  EntryFrameChange change;
  if (isRegular(buffer, n)) return change;
  change.erased = buffer.at(7);
  buffer.at(7) = static_cast<std::uint8_t>(n);
  change.marked = n;
  change.markedIsBonus = true;
  return change;
}

EntryFrameChange applyRegular(EntryBuffer& buffer, int n) {
  EntryFrameChange change;
  if (buffer.at(7) == n) {
    // The bonus number is tested first: it is never deselected nor taken as a regular
    // number by a left click, even from a record that holds it twice.
  } else if (isRegular(buffer, n)) {
    for (int i = 1; i <= 6; ++i)
      if (buffer.at(i) == n) buffer.at(i) = 0;
    change.erased = n;
  } else {
    for (int i = 1; i <= 6; ++i) {
      if (buffer.at(i) != 0) continue;
      buffer.at(i) = static_cast<std::uint8_t>(n);
      change.marked = n;
      break;
    }
  }
  sortRegularSlots(buffer);
  return change;
}

}  // namespace

bool insideEntryGrid(int x, int y) { return 42 < x && x < 324 && 142 < y && y < 411; }

std::optional<int> entryNumberAt(int x, int y) {
  const auto column = bandOf(x, 38, 41);
  const auto row = bandOf(y, 140, 39);
  if (!column || !row) return std::nullopt;
  return kGridSide * *column + *row + 1;
}

EntryFrameChange applyClick(EntryBuffer& buffer, PendingClick& click) {
  const auto hit = entryNumberAt(click.x, click.y);
  if (click.kind == ClickKind::Bonus) {
    click.x = kClickDone;
    click.y = kClickDone;
    return hit ? applyBonus(buffer, *hit) : EntryFrameChange{};
  }
  return hit ? applyRegular(buffer, *hit) : EntryFrameChange{};
}

std::optional<int> nextTypedSlot(const EntryBuffer& buffer) {
  for (int i = 1; i <= 7; ++i)
    if (buffer.at(i) == 0) return i;
  return std::nullopt;
}

TypedResult addTypedNumber(EntryBuffer& buffer, int n) {
  if (n < 1 || n > kHighestNumber) return {TypedNumber::OutOfRange, {}};
  for (int i = 1; i <= 7; ++i)
    if (buffer.at(i) == n) return {TypedNumber::AlreadyEntered, {}};
  const std::optional<int> slot = nextTypedSlot(buffer);
  if (!slot) return {TypedNumber::NoEmptySlot, {}};
  if (*slot == 7) return {TypedNumber::Added, applyBonus(buffer, n)};
  return {TypedNumber::Added, applyRegular(buffer, n)};
}

EntryFrameChange takeBackNumber(EntryBuffer& buffer, int n) {
  EntryFrameChange change;
  if (n == 0) return change;
  if (buffer.at(7) == n) {
    buffer.at(7) = 0;
    change.erased = n;
    return change;
  }
  if (!isRegular(buffer, n)) return change;
  return applyRegular(buffer, n);
}

void sortRegularSlots(EntryBuffer& buffer) {
  for (int i = 1; i <= 5; ++i)
    for (int k = i + 1; k <= 6; ++k)
      if (buffer.at(i) > buffer.at(k)) std::swap(buffer.at(i), buffer.at(k));
}

bool entryValid(const EntryBuffer& buffer) {
  for (int i = 1; i <= 7; ++i)
    if (buffer.at(i) == 0) return false;
  return true;
}

}  // namespace kv::core
