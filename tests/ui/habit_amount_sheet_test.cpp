/*
 * Checks the model behind the sheet where a habit's amount for one day is typed, from reading the
 * text to writing the mark. A test builds a habit in the fixture's store, opens a model on a day,
 * optionally loads the recorded amount, changes the text and saves. Each save is judged by its
 * outcome, by the day amount read back from the store and by the undo entry. Amounts are integers
 * in thousandths, so "2,5" in the field is 2500. The undo centre and the context belong to the
 * fixture and are shared by the steps of a test.
 */
#include "ui/today/habit_amount_sheet_model.h"

#include <gtest/gtest.h>

#include "domain/amount_reading.h"
#include "domain/money.h"
#include "operations/habit_day_marking.h"
#include "store/habit.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

class HabitAmountSheetTest : public TodayTest {
 protected:
  // The timed flag is set after the habit is created, so a second save is needed to leave the
  // context without a pending change before the model is opened.
  std::shared_ptr<Habit> timed(std::int64_t norm) {
    auto habit = addHabit("Чтение", HabitMeasure::atLeast, Cadence::daily, {}, norm);
    habit->setTimed(true);
    context->save();
    return habit;
  }
};

// The field is read whole: empty is 0, anything else by the one reader of
// typed amounts; what it refuses, or a negative number, is said in the
// footer and not saved.
TEST_F(HabitAmountSheetTest, ReadsTheFieldWholeAndSaysWhy) {
  const std::string notAnAmount = "Количество — число, например 3 или 2,5.";
  // Two different refusals are told apart: text that is no amount, and an amount beyond the
  // largest one accepted. 1000000000 still passes as 1000000000000 thousandths, while fourteen
  // nines get this second text.
  const std::string tooLarge = amountTooLargeText();
  const struct {
    const char* name;
    const char* text;
    std::optional<std::int64_t> value;
    std::string refusal;  // the footer while not valid; empty when valid
  } kCases[] = {
      {"decimal comma", "2,5", 2500, ""},
      {"decimal point", "2.5", 2500, ""},
      {"spaces and a line break around", " 3 \n", 3000, ""},
      {"empty is zero", "   ", 0, ""},
      {"a no-break space is empty", "\u00A0", 0, ""},
      {"no-break and ideographic spaces around", "\u202F2,5\u3000", 2500, ""},
      {"three decimals", "0.125", 125, ""},
      {"full-width digits", "１２", 12000, ""},
      {"arabic-indic digits and decimal mark", "٢٫٥", 2500, ""},
      {"grouped with a decimal", "1 000,5", 1000500, ""},
      {"the largest", "1000000000", 1000000000000, ""},
      {"four decimals", "1,2345", std::nullopt, notAnAmount},
      {"negative", "-1", -1000, notAnAmount},
      {"not a number", "пять", std::nullopt, notAnAmount},
      {"repeated commas", "1,5,5", std::nullopt, notAnAmount},
      {"points are no Russian grouping", "2.000.000", std::nullopt, notAnAmount},
      {"blank between lone digits", "1 5", std::nullopt, notAnAmount},
      {"fourteen nines", "99999999999999", std::nullopt, tooLarge},
  };
  auto habit = addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 8000);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh model on the same habit, so no typed text or refusal carries over.
    // The model is not loaded here, because the text is set directly.
    HabitAmountSheetModel model(habit, today, today);
    model.setText(c.text);
    EXPECT_EQ(model.value(), c.value);
    // Having a value is not enough to be valid: "-1" reads as -1000 and is still refused. The two
    // expectations are therefore kept apart.
    EXPECT_EQ(model.isValid(), c.refusal.empty());
    if (!c.refusal.empty()) {
      EXPECT_EQ(model.footer(), c.refusal);
      EXPECT_EQ(model.save(*context, services, undo), HabitAmountSheetModel::SaveOutcome::refused);
      // Accepted cases are not saved in this loop, so the shared habit keeps an amount of 0 and a
      // refused save that wrote something would show here.
      EXPECT_EQ(fetchDayAmount(*habit, today, *context), 0);
    }
  }
}

// The footer is a sentence: the norm or limit that opens it is capitalised.
TEST_F(HabitAmountSheetTest, TheFooterStartsWithACapital) {
  const struct {
    const char* name;
    HabitMeasure measure;
    const char* footer;
  } kCases[] = {
      {"limit", HabitMeasure::atMost, "Не больше 2 раз в день. Пустое поле или ноль снимают запись за этот день."},
      {"norm", HabitMeasure::atLeast, "2 раза в день. Пустое поле или ноль снимают запись за этот день."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The same 2000 is worded differently by measure: a limit puts the number after "Не больше",
    // which needs "2 раз", while a norm opens the sentence with "2 раза".
    auto habit = addHabit("Кофе", c.measure, Cadence::daily, {}, 2000);
    EXPECT_EQ(HabitAmountSheetModel(habit, today, today).footer(), c.footer);
  }
}

// Minutes are cut, not rounded: 12500 is shown as 12000. The exception protects a met norm: with a
// norm of 30500, cutting 30600 would give 30000 and look like a miss, so the norm itself is shown.
// A count has no such cut, and 2500 stays 2500.
TEST_F(HabitAmountSheetTest, LoadsTheRecordedAmountAsTheFieldShowsIt) {
  const struct {
    const char* name;
    bool timed;
    std::int64_t norm;
    std::int64_t recorded;
    std::int64_t shown;  // written in the locale's number form; 0 leaves the field empty
  } kCases[] = {
      {"timed below the norm is cut to whole minutes", true, 30000, 12500, 12000},
      {"timed above the norm is cut to whole minutes", true, 30000, 31400, 31000},
      {"timed just over a fractional norm shows the norm", true, 30500, 30600, 30500},
      {"counted keeps its decimals", false, 8000, 2500, 2500},
      {"nothing recorded is an empty field", false, 8000, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto habit = addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, c.norm);
    habit->setTimed(c.timed);
    context->save();
    // A zero case adds no mark at all, so the field is empty because nothing is stored, not
    // because a stored zero was read.
    if (c.recorded > 0) addMark(*habit, today, false, c.recorded);
    HabitAmountSheetModel model(habit, today, today);
    EXPECT_TRUE(model.load(*context));
    EXPECT_EQ(model.text(), c.shown > 0 ? milliNumberText(c.shown, 3) : std::string());
    model.setText("99");
    // A second load returns false and leaves the text alone. Without this a repeated call would
    // replace what the user has typed with the stored amount.
    EXPECT_FALSE(model.load(*context));  // loads once
    EXPECT_EQ(model.text(), "99");
  }
}

// The field shows 12 while the store holds 12500. Saving has to compare with the amount as shown;
// a comparison with the stored one would see a change and cut the record to 12000 although nothing
// was typed.
TEST_F(HabitAmountSheetTest, SavingTheShownAmountWritesNothing) {
  auto habit = timed(30000);
  addMark(*habit, today, false, 12500);
  HabitAmountSheetModel model(habit, today, today);
  model.load(*context);
  const auto revision = context->revision();
  EXPECT_EQ(model.save(*context, services, undo), HabitAmountSheetModel::SaveOutcome::unchanged);
  // The context's revision is compared as well as the amount, since a write of an equal value
  // would leave the amount the same.
  EXPECT_EQ(context->revision(), revision);
  EXPECT_FALSE(undo.entry());
  EXPECT_EQ(fetchDayAmount(*habit, today, *context), 12500);
}

TEST_F(HabitAmountSheetTest, EmptyFieldClearsARecordAndUndoBringsItBack) {
  auto habit = addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 8000);
  addMark(*habit, today, false, 3000);
  HabitAmountSheetModel model(habit, today, today);
  model.load(*context);
  model.setText("");
  EXPECT_EQ(model.save(*context, services, undo), HabitAmountSheetModel::SaveOutcome::saved);
  EXPECT_EQ(fetchDayAmount(*habit, today, *context), 0);
  ASSERT_TRUE(undo.entry());
  EXPECT_EQ(undo.entry()->message, "Записано: Вода");
  // Undo must bring back the amount of 3000, not just a mark for the day.
  undo.perform(*context);
  EXPECT_EQ(fetchDayAmount(*habit, today, *context), 3000);

  // On a day without a record the same input writes nothing.
  HabitAmountSheetModel other(habit, day(20250311), today);
  other.load(*context);
  EXPECT_EQ(other.save(*context, services, undo), HabitAmountSheetModel::SaveOutcome::unchanged);
}

// Stepping down from an empty field stops at "0". Text that cannot be read counts as zero for a
// step, so "много" followed by one step up gives "1" instead of an error.
TEST_F(HabitAmountSheetTest, StepsNeverGoBelowZeroAndStartFromZero) {
  auto habit = addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 8000);
  HabitAmountSheetModel model(habit, today, today);
  model.stepDown();
  EXPECT_EQ(model.text(), "0");
  model.setText("много");
  model.stepUp();
  EXPECT_EQ(model.text(), "1");
  // The norm of 8000 thousandths is put into the field as "8".
  model.setNorm();
  EXPECT_EQ(model.text(), "8");
  EXPECT_EQ(model.minusLabel(), "\u22121");
  EXPECT_TRUE(model.showsNorm());
}

TEST_F(HabitAmountSheetTest, ARefusedWriteClaimsNothingAndSaysWhy) {
  auto habit = addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 8000);
  // The habit is archived from this day key on, which makes the write for today one that the
  // marking operation refuses although the typed "2" is a valid amount.
  habit->setArchivedFromKey(20250310);
  context->save();
  // An older entry is placed first, to show that a refused save neither replaces nor removes what
  // the user could still undo.
  undo.show(UndoCenter::SetStep{Uuid::generate(), false, std::nullopt}, "Шаг выполнен: Прежний");
  HabitAmountSheetModel model(habit, today, today);
  model.setText("2");
  EXPECT_EQ(model.save(*context, services, undo), HabitAmountSheetModel::SaveOutcome::refused);
  EXPECT_FALSE(model.refusal().empty());
  ASSERT_TRUE(undo.entry());
  EXPECT_EQ(undo.entry()->message, "Шаг выполнен: Прежний");
  EXPECT_EQ(fetchDayAmount(*habit, today, *context), 0);
}

TEST_F(HabitAmountSheetTest, AFailedSaveWithdrawsItsUndoEntry) {
  auto habit = addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 8000);
  HabitAmountSheetModel model(habit, today, today);
  model.setText("2.5");
  failWrites(true);
  EXPECT_EQ(model.save(*context, services, undo), HabitAmountSheetModel::SaveOutcome::failed);
  failWrites(false);
  // A failed write is not a refusal: the outcome is failed and there is no refusal text, so
  // callers have to handle the two separately.
  EXPECT_TRUE(model.refusal().empty());
  EXPECT_FALSE(undo.entry());  // it would claim a change that did not happen
  EXPECT_EQ(fetchDayAmount(*habit, today, *context), 0);
}

}  // namespace
}  // namespace quelto::test
