// The three fair-draw windows as drawn (RecordingDC), read back from what is on the screen
// and held against counts made here from the archive records: the bars and their colours,
// the figures and the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "RecordingQueries.h"
#include "core/DrawHistory.h"
#include "platform/Font.h"
#include "platform/RecordingDC.h"
#include "ui/Draw.h"
#include "ui/FairDrawParts.h"
#include "ui/views/DrawStatisticsView.h"
#include "ui/views/ObservedExpectedView.h"
#include "ui/views/PairsTriplesView.h"

namespace kv::ui {
namespace {

using platform::DrawCall;
using platform::RecordingDC;

// The last archive records of a TimePeriod, counted here without the program's help.
std::vector<core::DrawRecord> lastRecords(const core::DrawHistory& h, int timePeriod) {
  const auto& all = h.archiveRecords();
  constexpr std::array<size_t, 6> kLengths = {0, 208, 104, 52, 26, 12};
  const size_t n = timePeriod == 6 ? all.size() : kLengths[static_cast<size_t>(timePeriod)];
  return {all.end() - static_cast<std::ptrdiff_t>(n), all.end()};
}

struct Painted {
  RecordingDC dc;
  std::vector<DrawCall> texts;
};

Painted paint(void (*painter)(platform::DeviceContext&, const AppState&), core::DrawHistory& h,
              int timePeriod, int countedPerDraw) {
  AppState s(h);
  s.timePeriod = static_cast<std::int16_t>(timePeriod);
  s.countedPerDraw = static_cast<std::int16_t>(countedPerDraw);
  Painted p;
  painter(p.dc, s);
  p.texts = p.dc.ofKind(DrawCall::Kind::Text);
  return p;
}

// The texts of a column of numbers: those that end at x = `right`, by their y.
std::map<int, std::string> column(const Painted& p, int right) {
  std::map<int, std::string> out;
  for (const DrawCall& t : p.texts)
    if (t.x1 + numberWidth(t.text) == right) out[t.y1] = t.text;
  return out;
}

std::string textStartingWith(const Painted& p, const std::string& start) {
  for (const DrawCall& t : p.texts)
    if (t.text.rfind(start, 0) == 0) return t.text;
  return {};
}

TEST(FairDrawViews, NumbersInColumnsAreAsWideAsTheFontDrawsThem) {
  platform::Font& font = platform::Font::system();
  for (const char* text : {"0", "7", "1345", "29.7", "0.743", "18,424", "-1", "  12", "1.5k", "6k"})
    EXPECT_EQ(numberWidth(text), font.textWidth(text)) << '"' << text << '"';
}

// Each bar stands from y 355 to its count on the axis that the labels show, red exactly
// when the count lies outside the band the figures line names; the solid line is at the
// fair average n k / 49.
TEST(FairDrawViews, ObservedBarsAreTheCountsRedOutsideTheBand) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  for (auto [period, counted] : {std::pair{1, 7}, {5, 6}, {6, 6}, {6, 7}}) {
    SCOPED_TRACE(std::to_string(period) + "/" + std::to_string(counted));
    std::array<int, 50> counts{};
    const auto records = lastRecords(h, period);
    for (const auto& r : records)
      for (int j = 1; j <= counted; ++j) ++counts[r.at(j)];
    const Painted p = paint(paintObservedExpected, h, period, counted);

    // The axis: labels end at x 34, seven pixels above their value's height.
    const auto labels = column(p, 34);
    ASSERT_GE(labels.size(), 2u);
    const int top = std::stoi(labels.begin()->second);
    const double scale = double(355 - (labels.begin()->first + 7)) / top;
    EXPECT_EQ(labels.rbegin()->second, "0");
    EXPECT_GE(top, *std::max_element(counts.begin(), counts.end()));

    std::smatch band;
    const std::string figures = textStartingWith(p, "Fair Draw: ");
    ASSERT_TRUE(std::regex_search(figures, band, std::regex("Counts (\\d+) to (\\d+)")));
    const int low = std::stoi(band[1]), high = std::stoi(band[2]);
    const double fair = double(records.size()) * counted / 49;
    EXPECT_LE(low, fair);
    EXPECT_GE(high, fair);

    std::map<int, DrawCall> bars;
    for (const DrawCall& c : testing::lines(p.dc, 3, PenStyle::Solid))
      if (c.x1 == c.x2 && c.y1 == 355) bars[(c.x1 - 39) / 12] = c;
    for (int n = 1; n <= 49; ++n) {
      SCOPED_TRACE(n);
      if (counts[n] == 0) {
        EXPECT_EQ(bars.count(n), 0u);
        continue;
      }
      ASSERT_EQ(bars.count(n), 1u);
      EXPECT_EQ(bars[n].y2, 355 - static_cast<int>(counts[n] * scale));
      const bool outside = counts[n] < low || counts[n] > high;
      EXPECT_EQ(bars[n].pen.color, outside ? colour::Red : colour::Purple);
    }
    int red = 0;
    for (const auto& [n, bar] : bars) red += bar.pen.color == colour::Red;
    EXPECT_NE(textStartingWith(p, "Outside the Band (Red): " + std::to_string(red) + " of 49;"),
              "");
    bool fairLine = false;
    for (const DrawCall& c : testing::lines(p.dc, 1, PenStyle::Solid))
      fairLine = fairLine || (c.y1 == c.y2 && c.y1 == 355 - static_cast<int>(fair * scale));
    EXPECT_TRUE(fairLine);
  }
}

// The classes of the odd numbers and of the sums, counted here from the last year's draws,
// are the numbers of the "Drawn" column; the "Fair" column adds up to the draws.
TEST(FairDrawViews, DrawStatisticsCountsEachClassOfTheDraws) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  std::array<int, 7> odd{}, sum{};
  const auto records = lastRecords(h, 2);
  for (const auto& r : records) {
    int odds = 0, total = 0;
    for (int j = 1; j <= 6; ++j) {
      odds += r.at(j) % 2;
      total += r.at(j);
    }
    ++odd[static_cast<size_t>(odds)];
    ++sum[static_cast<size_t>(total < 100 ? 0 : total >= 200 ? 6 : (total - 100) / 20 + 1)];
  }
  const Painted p = paint(paintDrawStatistics, h, 2, 7);
  // Odd numbers head the left column (x 10), sums the right one (x 325).
  for (auto [left, counted] : {std::pair{10, odd}, {325, sum}}) {
    SCOPED_TRACE(left);
    const auto drawn = column(p, left + 250);
    std::vector<int> shown;
    for (const auto& [y, text] : drawn)
      if (y < 148) shown.push_back(std::stoi(text));
    EXPECT_EQ(shown, std::vector<int>(counted.begin(), counted.end()));
    double fair = 0;
    for (const auto& [y, text] : column(p, left + 300))
      if (y < 148) fair += std::stod(text);
    EXPECT_NEAR(fair, double(records.size()), 0.35);
  }
  EXPECT_EQ(textStartingWith(p, "Past "), "Past Year - 104 Draws");
}

// The pairs listed are counted right, come most frequent first, and no pair left out was
// drawn together more often than the last one listed.
TEST(FairDrawViews, PairsListedAreTheMostFrequent) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  for (int counted : {6, 7}) {
    SCOPED_TRACE(counted);
    std::map<std::pair<int, int>, int> together;
    for (const auto& r : lastRecords(h, 6))
      for (int a = 1; a <= 49; ++a)
        for (int b = a + 1; b <= 49; ++b)
          together[{a, b}] += r.holds(a, counted) && r.holds(b, counted);
    const Painted p = paint(paintPairsTriples, h, 6, counted);
    const auto counts = column(p, 90);
    std::vector<std::pair<int, int>> listed;
    int previous = 1 << 30;
    for (const DrawCall& t : p.texts) {
      std::smatch m;
      if (t.x1 != 10 || !std::regex_match(t.text, m, std::regex("(\\d+) - (\\d+)"))) continue;
      const std::pair<int, int> pair{std::stoi(m[1]), std::stoi(m[2])};
      ASSERT_EQ(counts.count(t.y1), 1u) << t.text;
      const int count = std::stoi(counts.at(t.y1));
      EXPECT_EQ(count, together[pair]) << t.text;
      EXPECT_LE(count, previous) << t.text;
      previous = count;
      listed.push_back(pair);
    }
    ASSERT_EQ(listed.size(), 20u);
    for (const auto& [pair, count] : together) {
      if (std::find(listed.begin(), listed.end(), pair) != listed.end()) continue;
      EXPECT_LE(count, previous) << pair.first << " - " << pair.second;
    }
  }
}

// Each pair's frame is the bound for its place in the list, not the average pair: the top
// frame is as long as the top pair's bound written beside the key, the frames shorten down
// the list, and that bound lies above the average a fair draw gives each pair.
TEST(FairDrawViews, PairFramesAreTheBoundsOfTheirPlaces) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  for (auto [period, counted] : {std::pair{1, 7}, {2, 6}, {6, 7}}) {
    SCOPED_TRACE(std::to_string(period) + "/" + std::to_string(counted));
    const Painted p = paint(paintPairsTriples, h, period, counted);
    // The rows' bars (left at 98) and the top edges of their frames, by row.
    std::map<int, int> bars, frames;
    for (const DrawCall& c : p.dc.ofKind(DrawCall::Kind::Rectangle))
      if (c.x1 == 98 && c.y1 > 37) bars[c.y1 - 4] = c.x2 - c.x1;
    for (const DrawCall& c : testing::lines(p.dc, 1, PenStyle::Solid, kFairColour))
      if (c.x1 == 98 && c.y1 == c.y2 && c.x2 > c.x1 && c.y1 > 37 && c.y1 < 340)
        frames.emplace(c.y1 - 2, c.x2 - c.x1);
    ASSERT_EQ(bars.size(), 20u);
    ASSERT_EQ(frames.size(), 20u);
    for (auto f = std::next(frames.begin()); f != frames.end(); ++f)
      EXPECT_LE(f->second, std::prev(f)->second) << "row at " << f->first;

    std::smatch m;
    const std::string bound = textStartingWith(p, "its Top Pair ");
    ASSERT_TRUE(std::regex_search(bound, m, std::regex("Top Pair ([0-9.]+) Times")));
    const double top = std::stod(m[1]);
    double average = 0;
    for (const DrawCall& t : p.texts)
      if (std::regex_search(t.text, m, std::regex("^Fair Draw: ([0-9.]+) Times each")))
        average = std::stod(m[1]);
    EXPECT_GT(average, 0);
    EXPECT_GT(top, average);
    const int topCount = std::stoi(column(p, 90).begin()->second);
    const double scale = double(bars.begin()->second) / topCount;
    EXPECT_NEAR(frames.begin()->second, top * scale, scale * 0.05 + 1);
  }
}

// Every text of the three windows, over every period and bonus setting and on the longest
// history, stays inside the red frame, above the buttons, and clear of every other text.
TEST(FairDrawViews, EveryTextFitsTheWindowWithoutTouchingAnother) {
  std::vector<core::DrawRecord> longest;
  while (longest.size() < core::kMaxArchiveCount) {
    const auto& builtIn = core::builtInArchive();
    longest.insert(longest.end(), builtIn.begin(),
                   builtIn.begin() + static_cast<std::ptrdiff_t>(std::min(
                                         builtIn.size(), core::kMaxArchiveCount - longest.size())));
  }
  core::DrawHistory histories[] = {core::DrawHistory::builtIn(),
                                   core::DrawHistory::fromArchive(longest)};
  platform::Font& font = platform::Font::system();
  for (core::DrawHistory& h : histories)
    for (auto painter : {paintDrawStatistics, paintObservedExpected, paintPairsTriples})
      for (int period = 1; period <= 6; ++period)
        for (int counted : {6, 7}) {
          const Painted p = paint(painter, h, period, counted);
          struct Box {
            int left, top, right, bottom;
            std::string text;
          };
          std::vector<Box> boxes;
          for (const DrawCall& t : p.texts)
            boxes.push_back({t.x1, t.y1, t.x1 + font.textWidth(t.text),
                             t.y1 + font.lineHeight(), t.text});
          for (size_t i = 0; i < boxes.size(); ++i) {
            const Box& b = boxes[i];
            SCOPED_TRACE(std::to_string(h.archiveCount()) + " draws, period " +
                         std::to_string(period) + "/" + std::to_string(counted) + ": \"" +
                         b.text + "\"");
            EXPECT_GE(b.left, 4);
            if (painter == paintObservedExpected && b.left < 34 && b.top > 80) {
              EXPECT_LE(b.right, 34) << "a count label ends by 34";
            }
            EXPECT_LE(b.right, 634);
            EXPECT_LE(b.bottom, 395);
            for (size_t j = i + 1; j < boxes.size(); ++j) {
              const Box& o = boxes[j];
              // The two-digit number labels under the chart's axis stand in two rows.
              if (b.top > 357 && o.top > 357 && b.text.size() == 1 && o.text.size() == 1) continue;
              const bool apart = b.right <= o.left || o.right <= b.left || b.bottom <= o.top ||
                                 o.bottom <= b.top;
              EXPECT_TRUE(apart) << "touches \"" << o.text << '"';
            }
          }
        }
}

// On a history longer than the built-in one, "Since Day One" covers all of it.
TEST(FairDrawViews, SinceDayOneCoversTheWholeArchive) {
  std::vector<core::DrawRecord> archive = core::builtInArchive();
  archive.insert(archive.end(), archive.begin(), archive.begin() + 655);
  core::DrawHistory h = core::DrawHistory::fromArchive(archive);
  for (auto painter : {paintDrawStatistics, paintObservedExpected, paintPairsTriples}) {
    EXPECT_EQ(textStartingWith(paint(painter, h, 6, 7), "Since"), "Since Day One - 2000 Draws");
    EXPECT_EQ(textStartingWith(paint(painter, h, 5, 7), "Past"), "Past 6 Weeks - 12 Draws");
  }
}

}  // namespace
}  // namespace kv::ui
