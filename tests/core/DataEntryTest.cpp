// The entry rules: the hit test of a press on the number grid and what a regular (left)
// or bonus (right) click does to the entry buffer.
#include "core/DataEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::core {
namespace {

// number is nullopt where the press hits no cell.
struct HitCase {
  int x, y;
  std::optional<int> number;
};

class EntryHitTest : public ::testing::TestWithParam<HitCase> {};

// The expected values fit bands 41 wide and 39 high, with numbers running down the columns. For
// (80, 150) the column is (80 - 38) / 41 = 1 and the row (150 - 140) / 39 = 0, which gives 7 * 1 +
// 0 + 1 = 8.
TEST_P(EntryHitTest, BandsOfTheGrid) {
  const HitCase& c = GetParam();
  EXPECT_EQ(entryNumberAt(c.x, c.y), c.number) << "(" << c.x << ", " << c.y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Points, EntryHitTest,
    ::testing::Values(
        // The bands start at x = 38 and y = 140, not at the cell frames: presses in the gaps
        // between frames count for the band they fall in.
        HitCase{80, 150, 8}, HitCase{50, 178, 1}, HitCase{50, 179, 2},
        HitCase{43, 143, 1}, HitCase{323, 410, 49}, HitCase{38, 140, 1},
        HitCase{324, 140, 43}, HitCase{325, 150, std::nullopt},
        HitCase{100, 413, std::nullopt},
        // Disarmed and used-up clicks, and the strip before the grid, hit nothing.
        HitCase{0, 0, std::nullopt}, HitCase{-1, -1, std::nullopt},
        HitCase{1000, 200, std::nullopt}, HitCase{10, 150, std::nullopt},
        HitCase{100, 120, std::nullopt}));

// This area is narrower than the bands of entryNumberAt: x runs from 43 to 323 and y from 143 to
// 410. A press at (324, 140) hits 43 there but is outside here.
TEST(InsideEntryGrid, OnlyPressesStrictlyInsideAreApplied) {
  struct Case { int x, y; bool inside; };
  for (const Case& c : std::vector<Case>{{42, 200, false}, {43, 200, true},
                                         {323, 200, true}, {324, 200, false},
                                         {100, 142, false}, {100, 143, true},
                                         {100, 410, true}, {100, 411, false}})
    EXPECT_EQ(insideEntryGrid(c.x, c.y), c.inside) << "(" << c.x << ", " << c.y << ")";
}

// A press in the middle of number n's cell.
PendingClick clickOn(int n, ClickKind kind) {
  // Seven numbers stand in each column. For n = 27 the column is 3 and the row 5, so the click is
  // at (182, 354), which the hit test turns back into 27.
  const int c = (n - 1) / 7;
  const int r = (n - 1) % 7;
  return {static_cast<std::int16_t>(41 * c + 59), static_cast<std::int16_t>(39 * r + 159), kind};
}

// Slots 0 to 5 hold the regular numbers and slot 6 the bonus; 0 marks an empty slot.
EntryBuffer buffer(std::array<std::uint8_t, 7> slots) { return EntryBuffer{slots}; }

// A complete entry with its regular numbers in order and 18 as the bonus. Tests that change it
// work on a copy.
const EntryBuffer kLatest = buffer({1, 3, 6, 11, 27, 47, 18});

// In change, erased and marked are the numbers whose frames go and appear, with 0 for none.
// markedIsBonus tells which kind of frame is drawn.
struct ClickCase {
  const char* name;
  EntryBuffer before;
  ClickKind kind;
  int number;
  EntryBuffer after;
  EntryFrameChange change;
};

class EntryClickRules : public ::testing::TestWithParam<ClickCase> {};

TEST_P(EntryClickRules, ChangesBufferAndFrames) {
  const ClickCase& c = GetParam();
  EntryBuffer b = c.before;
  // Not const, because applyClick may write to the click as well as to the buffer.
  PendingClick click = clickOn(c.number, c.kind);
  const EntryFrameChange change = applyClick(b, click);
  EXPECT_EQ(b.numbers, c.after.numbers);
  EXPECT_EQ(change.erased, c.change.erased);
  EXPECT_EQ(change.marked, c.change.marked);
  EXPECT_EQ(change.markedIsBonus, c.change.markedIsBonus);
}

constexpr auto L = ClickKind::Regular;
constexpr auto R = ClickKind::Bonus;

// Deselecting 27 turns its slot into 0, and sorting the six regular slots moves that 0 to the
// front. Selecting 30 then fills the 0 and sorts again. The bonus slot takes no part in the sort.
// A bonus click on the present bonus reports 18 as both erased and marked.
INSTANTIATE_TEST_SUITE_P(
    Rules, EntryClickRules,
    ::testing::Values(
        ClickCase{"deselectPutsTheEmptySlotFirst", kLatest, L, 27,
                  buffer({0, 1, 3, 6, 11, 47, 18}), {27, 0, false}},
        ClickCase{"selectFillsTheEmptySlotAndSorts", buffer({0, 1, 3, 6, 11, 47, 18}), L, 30,
                  buffer({1, 3, 6, 11, 30, 47, 18}), {0, 30, false}},
        ClickCase{"seventhRegularNumberChangesNothing", kLatest, L, 30, kLatest, {}},
        ClickCase{"leftClickOnTheBonusChangesNothing", kLatest, L, 18, kLatest, {}},
        // The bonus test comes before the regular one: a record holding its bonus number
        // among the regular ones too keeps it on a left click.
        ClickCase{"leftClickOnABonusAlsoRegularChangesNothing",
                  buffer({1, 3, 6, 11, 18, 27, 18}), L, 18, buffer({1, 3, 6, 11, 18, 27, 18}),
                  {}},
        ClickCase{"bonusOnARegularNumberChangesNothing", kLatest, R, 11, kLatest, {}},
        ClickCase{"bonusMovesTheBonusFrame", kLatest, R, 20,
                  buffer({1, 3, 6, 11, 27, 47, 20}), {18, 20, true}},
        ClickCase{"bonusOnItselfKeepsIt", kLatest, R, 18, kLatest, {18, 18, true}},
        ClickCase{"firstBonusOfAnEmptyEntry", buffer({0, 0, 0, 0, 0, 0, 0}), R, 49,
                  buffer({0, 0, 0, 0, 0, 0, 49}), {0, 49, true}},
        ClickCase{"firstRegularOfAnEmptyEntryGoesLast", buffer({0, 0, 0, 0, 0, 0, 0}), L, 1,
                  buffer({0, 0, 0, 0, 0, 1, 0}), {0, 1, false}},
        // The record stored out of order stays so until a regular click hits a number;
        // a bonus click leaves it alone, any regular hit sorts it.
        ClickCase{"bonusKeepsTheStoredOrder", buffer({1, 14, 20, 25, 31, 27, 21}), R, 5,
                  buffer({1, 14, 20, 25, 31, 27, 5}), {21, 5, true}},
        ClickCase{"regularHitSortsTheStoredOrder", buffer({1, 14, 20, 25, 31, 27, 21}), L, 21,
                  buffer({1, 14, 20, 25, 27, 31, 21}), {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A regular click toggles its number, so applying the same one twice would first deselect 27 and
// then select it again. A bonus click moves its position to (-1, -1), where the hit test finds
// nothing.
TEST(EntryClick, ABonusClickIsUsedUpARegularOneIsNot) {
  EntryBuffer b = kLatest;
  PendingClick bonus = clickOn(20, R);
  applyClick(b, bonus);
  EXPECT_EQ(bonus.x, -1);
  EXPECT_EQ(bonus.y, -1);
  // Applying the used-up click again changes nothing.
  applyClick(b, bonus);
  EXPECT_EQ(b.bonus(), 20);

  PendingClick regular = clickOn(27, L);
  // Kept for the comparison below, since applyClick takes the click by reference.
  const PendingClick before = regular;
  applyClick(b, regular);
  EXPECT_EQ(regular.x, before.x);
  EXPECT_EQ(regular.y, before.y);
}

TEST(EntryClick, DisarmedClickOnlyRedraws) {
  EntryBuffer b = kLatest;
  PendingClick click = clickOn(27, L);
  // Replacing x alone is enough to make the click miss the grid, though y still points at the row
  // of 27.
  click.x = kClickRedrawOnly;
  const EntryFrameChange change = applyClick(b, click);
  EXPECT_EQ(b, kLatest);
  EXPECT_EQ(change.erased, 0);
  EXPECT_EQ(change.marked, 0);
}

// The numbers are clicked out of order, and each click sorts them in, so the six regular ones end
// up ascending with no separate step.
TEST(EntryClick, EnteringANewDrawFromEmpty) {
  EntryBuffer b{};
  for (int n : {40, 2, 33, 9, 17, 25}) {
    PendingClick click = clickOn(n, L);
    applyClick(b, click);
    // Still false after the sixth number, because the bonus slot is empty.
    EXPECT_FALSE(entryValid(b));
  }
  PendingClick bonus = clickOn(48, R);
  applyClick(b, bonus);
  EXPECT_EQ(b, buffer({2, 9, 17, 25, 33, 40, 48}));
  EXPECT_TRUE(entryValid(b));
  EXPECT_TRUE(isValidDraw(b));
}

// One zero is enough to fail, whether it stands among the regular slots or in the bonus slot.
TEST(EntryValid, NeedsAllSevenSlots) {
  EXPECT_TRUE(entryValid(kLatest));
  EXPECT_FALSE(entryValid(buffer({0, 1, 3, 6, 11, 47, 18})));
  EXPECT_FALSE(entryValid(buffer({1, 3, 6, 11, 27, 47, 0})));
  EXPECT_FALSE(entryValid(EntryBuffer{}));
}

// ---- Numbers typed on the keyboard ----------------------------------------------------

TEST(TypedNumber, FillsTheRegularSlotsThenTheBonusAndRefusesTheRest) {
  struct Case {
    const char* name;
    EntryBuffer before;
    int number;
    TypedNumber outcome;
    EntryBuffer after;
    EntryFrameChange change;
  };
  const EntryBuffer empty{};
  // The next number typed here goes to the bonus slot, yet it is still compared with the regular
  // ones: 17 is refused.
  const EntryBuffer sixRegular = buffer({2, 9, 17, 25, 33, 40, 0});
  // The range is tested before the search for duplicates. A typed 0 would otherwise match the
  // empty slots of a blank entry and come back as AlreadyEntered.
  const Case cases[] = {
      {"firstGoesLastAsALeftClick", empty, 40, TypedNumber::Added, buffer({0, 0, 0, 0, 0, 40, 0}),
       {0, 40, false}},
      {"sortedIn", buffer({0, 0, 0, 0, 9, 40, 0}), 2, TypedNumber::Added,
       buffer({0, 0, 0, 2, 9, 40, 0}), {0, 2, false}},
      {"seventhIsTheBonus", sixRegular, 48, TypedNumber::Added, buffer({2, 9, 17, 25, 33, 40, 48}),
       {0, 48, true}},
      {"aRegularNumberTwice", sixRegular, 17, TypedNumber::AlreadyEntered, sixRegular, {}},
      {"theBonusAsARegularNumber", buffer({0, 0, 0, 0, 0, 0, 18}), 18, TypedNumber::AlreadyEntered,
       buffer({0, 0, 0, 0, 0, 0, 18}), {}},
      {"zero", empty, 0, TypedNumber::OutOfRange, empty, {}},
      {"fifty", empty, 50, TypedNumber::OutOfRange, empty, {}},
      {"fortyNine", empty, 49, TypedNumber::Added, buffer({0, 0, 0, 0, 0, 49, 0}), {0, 49, false}},
      {"full", kLatest, 30, TypedNumber::NoEmptySlot, kLatest, {}},
  };
  for (const Case& c : cases) {
    // Each case works on its own copy, since empty, sixRegular and kLatest serve several cases.
    EntryBuffer b = c.before;
    const TypedResult result = addTypedNumber(b, c.number);
    EXPECT_EQ(result.outcome, c.outcome) << c.name;
    EXPECT_EQ(b, c.after) << c.name;
    EXPECT_EQ(result.change.erased, c.change.erased) << c.name;
    EXPECT_EQ(result.change.marked, c.change.marked) << c.name;
    EXPECT_EQ(result.change.markedIsBonus, c.change.markedIsBonus) << c.name;
  }
}

// Slots count from 1, and 7 is the bonus. The result is a position and not a count of numbers
// entered: with 9 and 40 in place it is still 1, because empty regular slots sort to the front.
TEST(TypedNumber, TheNextSlotIsTheFirstEmptyOne) {
  EXPECT_EQ(nextTypedSlot(EntryBuffer{}), 1);
  EXPECT_EQ(nextTypedSlot(buffer({0, 0, 0, 0, 9, 40, 0})), 1);
  EXPECT_EQ(nextTypedSlot(buffer({2, 9, 17, 25, 33, 40, 0})), 7);
  EXPECT_EQ(nextTypedSlot(kLatest), std::nullopt);
}

// The number alone decides what happens, with no click kind: 18 is found in the bonus slot, which
// is emptied in place, while 27 is found among the regular ones, which are then sorted with their
// 0 first.
TEST(TakeBack, EmptiesTheBonusOrDeselectsARegularNumber) {
  EntryBuffer b = kLatest;
  EntryFrameChange change = takeBackNumber(b, 18);
  EXPECT_EQ(b, buffer({1, 3, 6, 11, 27, 47, 0}));
  EXPECT_EQ(change.erased, 18);
  change = takeBackNumber(b, 27);
  EXPECT_EQ(b, buffer({0, 1, 3, 6, 11, 47, 0}));
  EXPECT_EQ(change.erased, 27);
  change = takeBackNumber(b, 30);  // not entered
  EXPECT_EQ(b, buffer({0, 1, 3, 6, 11, 47, 0}));
  EXPECT_EQ(change.erased, 0);
  // Zero marks an empty slot and this buffer holds two of them, yet asking for it must not report
  // an erased frame.
  change = takeBackNumber(b, 0);
  EXPECT_EQ(change.erased, 0);
  // The record stored out of order is sorted by taking a regular number back, as by a click.
  b = buffer({1, 14, 20, 25, 31, 27, 21});
  takeBackNumber(b, 27);
  // Slot 6 held 27 and becomes 0. Sorting moves that 0 to the front and leaves 31 last, with the
  // bonus 21 untouched.
  EXPECT_EQ(b, buffer({0, 1, 14, 20, 25, 31, 21}));
}

}  // namespace
}  // namespace kv::core
