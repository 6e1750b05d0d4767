// The window-free logic of entering a draw: the entry buffer, the hit test of a mouse
// press on the 7 x 7 number grid and the rules of regular and bonus clicks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/DrawRecord.h"

namespace kv::core {

// Slots 1..6 the regular numbers, slot 7 the bonus number; 0 is an empty slot.
using EntryBuffer = DrawRecord;

enum class ClickKind { Regular, Bonus };  // left or right mouse button

// The last mouse press not yet applied. (-1, -1) and x = 1000 lie outside the grid.
struct PendingClick {
  std::int16_t x = 0;
  std::int16_t y = 0;
  ClickKind kind = ClickKind::Regular;
};
inline constexpr std::int16_t kClickDone = -1;
inline constexpr std::int16_t kClickRedrawOnly = 1000;

// Presses strictly inside these bounds are applied at once; others are only stored.
bool insideEntryGrid(int x, int y);

// The number whose band of the grid holds (x, y): bands 41 px wide from x = 38 and
// 39 px tall from y = 140, column c holding 7c + 1..7c + 7 from top to bottom.
std::optional<int> entryNumberAt(int x, int y);

// What a click changed on screen: a selection frame erased and one drawn (0 = none).
struct EntryFrameChange {
  int erased = 0;
  int marked = 0;
  bool markedIsBonus = false;
};

// Applies the pending click to the buffer. A bonus click is used up (the click becomes
// (-1, -1)); a regular click sorts slots 1..6 whenever it hits a number.
EntryFrameChange applyClick(EntryBuffer& buffer, PendingClick& click);

// Numbers typed on the keyboard fill the regular slots first, then the bonus slot; the
// slot the next one goes into (1..7), nullopt when all seven are filled.
std::optional<int> nextTypedSlot(const EntryBuffer& buffer);

enum class TypedNumber {
  Added,
  OutOfRange,      // not 1..49
  AlreadyEntered,  // in one of the seven slots already
  NoEmptySlot,
};
struct TypedResult {
  TypedNumber outcome = TypedNumber::Added;
  EntryFrameChange change;
};
// Puts a typed number into the next slot: a regular number as a left click would (slots
// 1..6 sorted again), the bonus number once the six are there. Refused numbers change
// nothing.
TypedResult addTypedNumber(EntryBuffer& buffer, int n);

// Takes the number out of the entry: the bonus slot is emptied, a regular number
// deselected as a left click would (slots 1..6 sorted again). Nothing for a number that
// is not entered.
EntryFrameChange takeBackNumber(EntryBuffer& buffer, int n);

// Slots 1..6 ascending by exchange, empty slots first.
void sortRegularSlots(EntryBuffer& buffer);

// EntryValid: all seven slots filled.
bool entryValid(const EntryBuffer& buffer);

}  // namespace kv::core
