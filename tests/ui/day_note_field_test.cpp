/*
 * Checks that the note field stores text under the day it shows as soon as the text changes, with
 * no separate save call, and that merely showing a day leaves the store alone.
 */
#include "ui/today/day_note_field.h"

#include <gtest/gtest.h>

#include "operations/day_notes.h"
#include "store/day_note.h"
#include "ui/qt_app.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

class DayNoteFieldTest : public TodayTest {
 protected:
  // Qt needs a QApplication before the first widget is built.
  DayNoteFieldTest() { ensureQApplication(); }

  // The marker tells a missing note from one stored with empty text.
  std::string noteOf(LocalDate on) const {
    const auto note = fetchDayNote(on, *context);
    return note ? note->text() : std::string("<none>");
  }
};

TEST_F(DayNoteFieldTest, ShowingADayWithANoteWritesNothing) {
  saveDayNote("Хороший день", today, *context, services);
  const Instant written = fetchDayNote(today, *context)->updatedAt();
  const auto revision = context->revision();
  // Moves time on so that an unwanted rewrite would get a different updatedAt; at the same instant
  // it would go unnoticed.
  clock.advance(60);
  DayNoteField field(*context, services);
  field.setDate(today);
  EXPECT_EQ(field.toPlainText(), QStringLiteral("Хороший день"));
  EXPECT_EQ(context->revision(), revision);
  EXPECT_EQ(fetchDayNote(today, *context)->updatedAt(), written);
}

TEST_F(DayNoteFieldTest, TypingAfterSwitchingDaysStoresUnderTheShownDay) {
  const LocalDate yesterday = day(20250311);
  saveDayNote("Вчера", yesterday, *context, services);
  DayNoteField field(*context, services);
  field.setDate(today);
  field.setPlainText(QStringLiteral("Сегод"));
  field.setDate(yesterday);
  EXPECT_EQ(field.toPlainText(), QStringLiteral("Вчера"));
  field.setPlainText(QStringLiteral("Вчера вечером "));
  // Loading yesterday's text into the field must not overwrite today's note.
  EXPECT_EQ(noteOf(today), "Сегод");
  EXPECT_EQ(noteOf(yesterday), "Вчера вечером ");  // stored as typed

  // Switching to a day without a note empties the field and creates nothing.
  field.setDate(day(20250310));
  EXPECT_TRUE(field.toPlainText().isEmpty());
  EXPECT_EQ(noteOf(day(20250310)), "<none>");
}

TEST_F(DayNoteFieldTest, WhitespaceAloneDeletesTheNote) {
  DayNoteField field(*context, services);
  field.setDate(today);
  field.setPlainText(QStringLiteral("  \n "));
  EXPECT_EQ(noteOf(today), "<none>");
  // After a deletion the same field can create the note again.
  field.setPlainText(QStringLiteral("Бег"));
  EXPECT_EQ(noteOf(today), "Бег");
  field.setPlainText(QStringLiteral(" \n\t"));
  EXPECT_EQ(noteOf(today), "<none>");
}

}  // namespace
}  // namespace quelto::test
