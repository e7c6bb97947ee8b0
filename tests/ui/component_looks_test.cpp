/*
 * Table-driven checks of functions that turn a state, a number or a language code into what a
 * component draws: shape, tint, symbol, text, letter spacing or margin. They compare returned
 * values and create no widget, so nothing here needs a QApplication. Where a table is used, each
 * row's name goes into SCOPED_TRACE, so a failure says which row broke. The delta badge test alone
 * fixes the interface language, because it compares localized texts.
 */
#include "ui/components/component_looks.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/language_test_environment.h"

namespace quelto {
namespace {

TEST(StatusCheckboxLookTest, ShapeSymbolAndProgressPerState) {
  // The rows also pass inputs that a state must ignore. The plus flag counts for pending alone:
  // the future row sets it and still expects no symbol. A fraction counts for missed and pending;
  // done, skipped and future are given 0.5 and expect no arc.
  const struct {
    const char* name;
    DayCellState state;
    std::optional<double> fraction;
    bool showsPlus;
    CheckboxShape shape;
    // A pending border depends on the arc: 0.35 under one, 0.85 without. A missed border stays at
    // 0.55 either way.
    Tint shapeTint;
    std::optional<std::string_view> symbol;
    // No value means no arc at all, which is what fractions of 0.0 and -0.3 give, while 1.4 is cut
    // to 1.0.
    std::optional<double> progress;
  } kCases[] = {
      {"missed, no fraction", DayCellState::missed, std::nullopt, false, CheckboxShape::border,
       {Ink::mutedInk, 0.55}, "questionmark", std::nullopt},
      {"missed, zero", DayCellState::missed, 0.0, false, CheckboxShape::border, {Ink::mutedInk, 0.55},
       "questionmark", std::nullopt},
      {"missed, half: the arc replaces the question mark", DayCellState::missed, 0.5, false,
       CheckboxShape::border, {Ink::mutedInk, 0.55}, std::nullopt, 0.5},
      {"pending over the norm: full arc, faint border", DayCellState::pending, 1.4, true, CheckboxShape::border,
       {Ink::accent, 0.35}, "plus", 1.0},
      {"pending, no progress", DayCellState::pending, std::nullopt, false, CheckboxShape::border,
       {Ink::accent, 0.85}, std::nullopt, std::nullopt},
      {"pending, negative fraction", DayCellState::pending, -0.3, true, CheckboxShape::border, {Ink::accent, 0.85},
       "plus", std::nullopt},
      {"done ignores its fraction", DayCellState::done, 0.5, false, CheckboxShape::filledBox, {Ink::positive, 1},
       "checkmark", std::nullopt},
      {"skipped", DayCellState::skipped, 0.5, false, CheckboxShape::border, {Ink::negative, 0.55}, "xmark",
       std::nullopt},
      {"future", DayCellState::future, 0.5, true, CheckboxShape::dashedBorder, {Ink::mutedInk, 0.8},
       std::nullopt, std::nullopt},
      {"not scheduled", DayCellState::notScheduled, std::nullopt, false, CheckboxShape::dash, {Ink::mutedInk, 1},
       std::nullopt, std::nullopt},
      {"inactive", DayCellState::inactive, std::nullopt, false, CheckboxShape::dot, {Ink::mutedInk, 0.8},
       std::nullopt, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const StatusCheckboxLook look = statusCheckboxLook(c.state, c.fraction, c.showsPlus);
    EXPECT_EQ(look.shape, c.shape);
    if (c.shape != CheckboxShape::none) {
      EXPECT_EQ(look.shapeTint, c.shapeTint);
    }
    EXPECT_EQ(look.symbol, c.symbol);
    EXPECT_EQ(look.progress, c.progress);
  }
}

TEST(StatusCheckboxLookTest, ProgressLineIsNeverThinnerThanTwoPoints) {
  // At 40 the width is 0.09 of the size; that share of 10 would be just 0.9, so the expected 2.0
  // is the floor.
  EXPECT_DOUBLE_EQ(statusCheckboxProgressWidth(10), 2.0);
  EXPECT_DOUBLE_EQ(statusCheckboxProgressWidth(40), 3.6);
}

TEST(ProgressRingTest, FractionIsClamped) {
  // NaN needs its own row because every ordered comparison with it is false, so a plain min/max
  // clamp may let it through. A missing value gives 0 here, not an empty result as in the
  // checkbox.
  const struct {
    const char* name;
    std::optional<double> value;
    double fraction;
  } kCases[] = {
      {"none", std::nullopt, 0},
      {"below zero", -0.2, 0},
      {"inside", 0.35, 0.35},
      {"above one", 1.7, 1},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
      {"infinite", std::numeric_limits<double>::infinity(), 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(progressRingFraction(c.value), c.fraction);
  }
}

TEST(DeltaBadgeLookTest, ToneSymbolAndTextsFollowTheSign) {
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru"});
  // No delta gives no badge, whereas a delta of 0 still gives one, with the "equal" symbol.
  EXPECT_FALSE(deltaBadgeLook(std::nullopt));
  const struct {
    const char* name;
    std::int64_t points;
    std::string_view symbol;
    Ink tone;
    // The sign is U+2212, not a hyphen, and U+00A0 keeps the number and its unit on one line.
    std::string text;
    // The spoken text puts the direction into a word and drops the sign, so -5 is read with a
    // plain 5.
    std::string spoken;
  } kCases[] = {
      {"rise", 5, "arrow.up.right", Ink::positive, "+5\u00A0п. п.", "Рост: 5\u00A0п. п."},
      {"fall", -5, "arrow.down.right", Ink::negative, "\u22125\u00A0п. п.", "Снижение: 5\u00A0п. п."},
      {"no change", 0, "equal", Ink::mutedInk, "0\u00A0п. п.", "Без изменений"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto look = deltaBadgeLook(c.points);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->symbol, c.symbol);
    EXPECT_EQ(look->tone, c.tone);
    EXPECT_EQ(look->text, c.text);
    EXPECT_EQ(look->spokenText, c.spoken);
  }
}

TEST(BlockTitleLookTest, CaselessScriptsStayAsGiven) {
  // These scripts have no capital letters. Extra spacing would also pull apart letters that join,
  // as in Arabic and Hindi.
  for (const char* code : {"ar", "he", "hi", "th"}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(blockTitleLook(code).upperCased);
    EXPECT_EQ(blockTitleLook(code).tracking, 0);
  }
  EXPECT_TRUE(blockTitleLook("ru").upperCased);
  EXPECT_DOUBLE_EQ(blockTitleLook("ru").tracking, 1.6);
}

TEST(ReadableWidthTest, WideSpacesGetEqualMarginsNarrowOnesNone) {
  // (1000 - 760) / 2 = 120 on each side; at 700 the same sum would be -30, so the margin stops at
  // 0.
  EXPECT_DOUBLE_EQ(readableSideMargin(1000, 760), 120);
  EXPECT_DOUBLE_EQ(readableSideMargin(760, 760), 0);
  EXPECT_DOUBLE_EQ(readableSideMargin(700, 760), 0);
}

}  // namespace
}  // namespace quelto
