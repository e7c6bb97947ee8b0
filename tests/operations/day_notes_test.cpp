/*
 * Checks saving a day's note: blank text removes it, other text is stored unchanged, and a second
 * note of the same day is left alone.
 */
#include "operations/day_notes.h"

#include <gtest/gtest.h>

#include "operations/operations_fixture.h"
#include "store/day_note.h"

namespace quelto::test {
namespace {

class DayNotesTest : public OperationsTest {
 protected:
  const LocalDate today = day(20250310);
};

TEST_F(DayNotesTest, BlankTextRemovesAndOtherTextIsKeptAsTyped) {
  const struct {
    const char* name;
    bool existing;
    std::string text;
    std::optional<std::string> stored;
  } kCases[] = {
      {"blank without note", false, "  \n", std::nullopt},
      {"blank with note", true, "  \n", std::nullopt},
      {"no-break and ideographic spaces are blank", true, "\xC2\xA0\xE3\x80\x80\t", std::nullopt},
      {"spaces around a word stay", false, " слово ", " слово "},
      {"replaces the text", true, "новая", "новая"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const auto& note : context->fetchAll<DayNote>()) context->remove(note);
    // The old timestamp differs from the clock, so the check of updatedAt below shows that a
    // replaced note gets a new one.
    if (c.existing) context->insert(std::make_shared<DayNote>(today, "старая", Instant(1)));
    context->save();
    // Taken per row, because the count runs on through the whole table.
    const int saves = dataSaved();
    saveDayNote(c.text, today, *context, services);
    EXPECT_EQ(dataSaved(), saves + 1);  // saved even when nothing changed
    const auto note = fetchDayNote(today, *reopen());
    EXPECT_EQ(note ? std::optional<std::string>(note->text()) : std::nullopt, c.stored);
    if (note) {
      EXPECT_EQ(note->updatedAt(), clock.now());
    }
  }
}

TEST_F(DayNotesTest, OnlyTheFirstOfTwoNotesOfADayIsTouched) {
  // Both notes share the day and the time, so neither of these can decide; the one inserted first
  // is removed and the second remains.
  context->insert(std::make_shared<DayNote>(today, "первая", Instant(1)));
  context->insert(std::make_shared<DayNote>(today, "вторая", Instant(1)));
  context->save();
  saveDayNote(" ", today, *context, services);
  ASSERT_EQ(context->count<DayNote>(), 1u);
  EXPECT_EQ(fetchDayNote(today, *context)->text(), "вторая");
}

}  // namespace
}  // namespace quelto::test
