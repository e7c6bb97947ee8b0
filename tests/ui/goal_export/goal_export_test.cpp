/*
 * Exercises the export of a goal to a calendar file at three levels: the sheet's model, the file
 * it writes and the widgets over both. A test makes a GoalExportSheetModel from a goal, a day and
 * a target, adjusts its moment, time or repetition, and calls add(), which goes through an
 * EventExport to a temporary folder and a CalendarFileOpener. CountingOpener stands at the end of
 * that path and remembers the last file, which the tests then read back. Widget tests need the
 * QApplication first and, where an alert is expected, something set up beforehand to close it.
 */
#include "ui/goal_export/goal_export_model.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include "platform/calendar_file_opener.h"
#include "domain/date_texts.h"
#include "domain/local_date.h"
#include "domain/localization.h"
#include "platform/manual_clock.h"
#include "store/goal.h"
#include "support/calendar_reader.h"
#include "support/files.h"
#include "ui/qt_app.h"
#include "ui/goal_export/goal_export_section.h"

namespace quelto {
namespace {

// Turns a key such as 20250310 into 10 March 2025. The result is dereferenced unchecked, so pass
// real days; a key like 20250230 has to stay a plain number.
LocalDate day(std::int64_t key) { return *LocalDate::fromDayKey(key); }

// Passed in wherever a test needs today, so the default moments do not depend on the date of the
// run.
const LocalDate kToday = day(20250310);

TEST(GoalExportSheetModelTest, DefaultMoment) {
  const struct {
    const char* name;
    // Kept as a raw key rather than a LocalDate, since one case holds 30 February, which no
    // LocalDate from day() can express.
    std::optional<std::int64_t> deadline;
    LocalDate day;
  } kCases[] = {
      {"no deadline: tomorrow", std::nullopt, day(20250311)},
      {"past deadline: tomorrow", 20250301, day(20250311)},
      {"due today: today, even after 09:00", 20250310, kToday},
      {"later deadline", 20250420, day(20250420)},
      {"a key that is no day: tomorrow", 20250230, day(20250311)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The time is minutes after midnight: 540 is 9 × 60, or 09:00. It is the same in each case;
    // the deadline moves just the day.
    EXPECT_EQ(GoalExportSheetModel::defaultMoment(c.deadline, kToday), (GoalExportSheetModel::Moment{c.day, 540}));
  }
}

// The file is opened by the desktop's calendar application, which keeps a
// to-do among its tasks and an event in its calendar: no text names an
// application this computer does not have.
TEST(GoalExportSheetModelTest, TextsSayWhereTheFileGoesOnThisComputer) {
  const struct {
    EventExport::Target target;
    const char* choice;
    const char* picker;
    const char* success;
  } kCases[] = {
      {EventExport::Target::reminders, "Добавить в задачи", "Задачи", "Задача открыта в приложении календаря."},
      {EventExport::Target::calendar, "Добавить в календарь", "Календарь", "Событие открыто в приложении календаря."},
      {EventExport::Target::both, "В задачи и календарь", "Оба", "Задача и событие открыты в приложении календаря."},
  };
  const GoalExportSectionTexts texts = goalExportSectionTexts();
  // Rows are matched with the section's choices by position, so the table must keep the order in
  // which the section lists them.
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const auto& c = kCases[i];
    SCOPED_TRACE(c.choice);
    EXPECT_EQ(texts.choices[i].target, c.target);
    EXPECT_EQ(texts.choices[i].title, c.choice);
    EXPECT_EQ(EventExport::title(c.target), c.picker);
    EXPECT_EQ(EventExport::successText(c.target), c.success);
  }
}

// Stands in for the desktop's opener. A call is counted even when the answer is false, so opened
// tells whether a file got as far as being opened, not whether that worked.
class CountingOpener final : public CalendarFileOpener {
 public:
  bool open(const std::filesystem::path& file) override {
    last = file;
    // Counts and answers in one expression: the increment runs first and gives at least 1, so the
    // result is simply answer.
    return ++opened > 0 && answer;
  }
  int opened = 0;
  bool answer = true;
  std::filesystem::path last;
};

// Follows one model through a blank title, a successful export and one whose file no application
// takes.
TEST(GoalExportSheetModelTest, TitleTrimAndAlerts) {
  test::TempFolder folder;
  CountingOpener opener;
  EventExport exporter(folder.path(), opener);
  Goal goal(Uuid::generate(), "  Кредитка  ", Instant(0));
  goal.setDetails("\n заметка \n");
  GoalExportSheetModel model(goal, kToday, EventExport::Target::both);
  EXPECT_TRUE(model.canAdd());
  // The goal's title and notes carry spaces and line breaks at both ends; the exported item has
  // neither.
  EXPECT_EQ(model.item("UTC").title, "Кредитка");
  EXPECT_EQ(model.item("UTC").notes, "заметка");

  model.title = " \t\n ";
  EXPECT_FALSE(model.canAdd());
  // A title of nothing but white space gives no alert at all, and the opener's count shows that
  // the refusal came before any file was opened.
  EXPECT_FALSE(model.add(exporter, "UTC", Instant(0))) << "nothing to add";
  EXPECT_EQ(opener.opened, 0);

  model.title = "Кредитка";
  // Without a time the entry is an all-day one; the success text is the same as with a time.
  model.hasTime = false;
  const auto done = model.add(exporter, "UTC", Instant(0));
  ASSERT_TRUE(done);
  EXPECT_EQ(done->text, "Задача и событие открыты в приложении календаря.");
  EXPECT_TRUE(done->closesSheet);

  // From here on the opener refuses. The user still gets an alert, which must contain the folder,
  // as the saved file is then the way to the entry.
  opener.answer = false;
  const auto unopened = model.add(exporter, "UTC", Instant(0));
  ASSERT_TRUE(unopened);
  EXPECT_NE(unopened->text.find(folder.path().string()), std::string::npos) << "says where the file was saved";
}

// Cairo's clocks go from 00:00 to 01:00 on 30 April 2027: a time typed in
// that hour is written as typed, so that the repetitions keep it, and the
// alert says the first day has no such time and when the entry shows then.
TEST(GoalExportSheetModelTest, ATimeTheClocksSkipIsWrittenAsTypedAndNamed) {
  test::TempFolder folder;
  CountingOpener opener;
  EventExport exporter(folder.path(), opener);
  Goal goal(Uuid::generate(), "Годовщина", Instant(0));
  // Built with the same text helpers as the alert, so a change of date format does not break the
  // test. Typed 00:30 is 30 minutes; the clocks jump by 60, so the entry shows at 30 + 60 = 90, or
  // 01:30. The leading space joins the note to the success text.
  const std::string note = " " + dayText(day(20270430)) + " нет времени " + timeOfDayText(30) +
                           ": в этот день переводят часы. Запись на этот день будет в " + timeOfDayText(90) + ".";
  const struct {
    const char* name;
    std::int64_t minutes;
    const char* start;
    std::string note;
  } kCases[] = {
      {"in the skipped hour", 30, "DTSTART;TZID=Africa/Cairo:20270430T003000\r\n", note},
      {"after it", 60 + 30, "DTSTART;TZID=Africa/Cairo:20270430T013000\r\n", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new model for each case; the day given as today just has to lie before the moment set
    // below.
    GoalExportSheetModel model(goal, day(20270401), EventExport::Target::both);
    model.moment = {day(20270430), c.minutes};
    model.repeats = EventExport::Repeat::yearly;
    const auto alert = model.add(exporter, "Africa/Cairo", Instant(0));
    ASSERT_TRUE(alert);
    // The whole text is compared, so the case after the jump, with its empty note, also proves
    // that no warning appears where none is due.
    EXPECT_EQ(alert->text, std::string("Задача и событие открыты в приложении календаря.") + c.note);
    const std::string calendar = test::readText(opener.last);
    EXPECT_NE(calendar.find(c.start), std::string::npos) << calendar;
  }
}

// A day outside the years every stored date keeps is refused with their
// message, and no file is written.
TEST(GoalExportSheetModelTest, ADayOutside1900To9999IsRefused) {
  test::TempFolder folder;
  CountingOpener opener;
  EventExport exporter(folder.path(), opener);
  Goal goal(Uuid::generate(), "Отпуск", Instant(0));
  const struct {
    const char* name;
    LocalDate day;
    bool refused;
  } kCases[] = {{"1800", LocalDate(1800, 12, 18), true},
                {"1899", LocalDate(1899, 12, 31), true},
                {"1900", LocalDate(1900, 1, 1), false},
                {"9999", LocalDate(9999, 12, 31), false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GoalExportSheetModel model(goal, kToday, EventExport::Target::calendar);
    model.moment.day = c.day;
    // The opener is shared by the cases, so the difference in its count is checked: 0 for a
    // refused day, 1 for an accepted one.
    const int before = opener.opened;
    const auto alert = model.add(exporter, "UTC", Instant(0));
    ASSERT_TRUE(alert);
    // Compares two truth values, so the message has to appear for a refused day and must not
    // appear for an accepted one.
    EXPECT_EQ(alert->text == localized("Дата должна быть между 1900 и 9999 годами."), c.refused);
    EXPECT_EQ(opener.opened - before, c.refused ? 0 : 1);
  }
}

// Every kind of export the sheet makes, read back by an independent reader:
// the day, the time and the zone a calendar application shows are those
// the sheet showed, east and west of UTC, across a clock change, and in UTC
// when the zone cannot be named.
TEST(GoalExportSheetModelTest, AReaderSeesWhatTheSheetShowed) {
  const std::string python = test::icalendarPython();
  if (python.empty()) GTEST_SKIP() << "python3 with the icalendar package is not installed";
  const std::string system = systemTimeZoneId();
  // "Etc/Unknown" is the identifier ICU gives when it cannot tell the zone. The export writes UTC
  // for it, so the expectation is mapped the same way.
  const std::string systemZone = system == "Etc/Unknown" ? "UTC" : system;
  using Target = EventExport::Target;
  using Repeat = EventExport::Repeat;
  const struct {
    const char* name;
    const char* zone;
    // A std::string where its neighbours are plain literals, because the case with the empty zone
    // takes its value from the system at run time.
    std::string shownZone;
    LocalDate day;
    std::int64_t minutes;
    bool hasTime;
    Target target;
    Repeat repeats;
    const char* rule;
  } kCases[] = {
      {"event east of UTC", "Australia/Sydney", "Australia/Sydney", day(20261218), 540, true, Target::calendar,
       Repeat::never, ""},
      {"all-day to-do east of UTC", "Australia/Sydney", "Australia/Sydney", day(20261218), 540, false,
       Target::reminders, Repeat::never, ""},
      {"all-day event on another UTC day", "Europe/Moscow", "Europe/Moscow", day(20261218), 60, false, Target::calendar,
       Repeat::monthly, "MONTHLY"},
      {"both west of UTC, the next day in UTC", "America/Los_Angeles", "America/Los_Angeles", day(20261218),
       21 * 60 + 30, true, Target::both, Repeat::weekly, "WEEKLY"},
      {"summer time on the day, winter time now", "America/New_York", "America/New_York", day(20260704), 18 * 60,
       true, Target::both, Repeat::yearly, "YEARLY"},
      {"a to-do due at midnight", "Europe/Berlin", "Europe/Berlin", day(20261218), 0, true, Target::reminders,
       Repeat::never, ""},
      {"all-day both", "Asia/Kolkata", "Asia/Kolkata", day(20261231), 540, false, Target::both, Repeat::never, ""},
      {"the empty zone is the system's", "", systemZone, day(20261218), 540, true, Target::both, Repeat::never, ""},
      {"an unknown zone writes UTC", "Mars/Olympus", "UTC", day(20261218), 540, true, Target::both, Repeat::never,
       ""},
      {"ICU's unknown zone writes UTC", "Etc/Unknown", "UTC", day(20261218), 23 * 60 + 45, true, Target::calendar,
       Repeat::never, ""},
      {"a time the clocks skip, once", "Africa/Cairo", "Africa/Cairo", day(20270430), 30, true, Target::both,
       Repeat::never, ""},
      {"a time the clocks skip, every year", "Africa/Cairo", "Africa/Cairo", day(20270430), 30, true, Target::both,
       Repeat::yearly, "YEARLY"},
      {"a time the clocks repeat, every week", "America/Los_Angeles", "America/Los_Angeles", day(20261101), 90, true,
       Target::both, Repeat::weekly, "WEEKLY"},
  };
  test::TempFolder folder;
  CountingOpener opener;
  EventExport exporter(folder.path(), opener);
  Goal goal(Uuid::generate(), "Платёж по кредитке", Instant(0));
  // The semicolon has a meaning of its own in iCalendar text and must be escaped in the file; the
  // reader has to give the notes back exactly as they stand here.
  goal.setDetails("Сумма: 5 000; карта «Мир»");
  // Winter in New York, before the summer day above.
  const Instant now = Instant::fromUnixSeconds(1768478400);  // 2026-01-15 12:00 UTC
  std::vector<test::CalendarExpectation> expected;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GoalExportSheetModel model(goal, kToday, c.target);
    model.moment = {c.day, c.minutes};
    model.hasTime = c.hasTime;
    model.repeats = c.repeats;
    // Asserted, because after a failed export opener.last would still name the previous case's
    // file and the expectation below would be tied to it.
    ASSERT_TRUE(model.add(exporter, c.zone, now));
    EXPECT_NE(opener.last.filename().string().find(std::to_string(c.day.dayKey())), std::string::npos)
        << "the file is named after the day shown";
    // The two flags say whether to look for an event and for a to-do: a calendar target gives true
    // and false, both gives true and true. An all-day case passes no time, so its 540 minutes must
    // leave no trace in the file.
    expected.push_back({c.name, opener.last, c.target != Target::reminders, c.target != Target::calendar, c.day,
                        c.hasTime ? std::optional<std::int64_t>(c.minutes) : std::nullopt, c.shownZone,
                        "Платёж по кредитке", "Сумма: 5 000; карта «Мир»", c.rule});
  }
  // The reader runs once over the collected files, so the folder must live until this line. An
  // empty complaint means that every case agreed.
  EXPECT_EQ(test::calendarReaderComplaint(python, expected), "");
}

// The sheet exports in the zone its context names (the program's setting),
// not in an empty one.
TEST(GoalExportSectionTest, TheSheetExportsInTheContextsZone) {
  test::ensureQApplication();
  test::TempFolder folder;
  Goal goal(Uuid::generate(), "Цель", Instant(0));
  CountingOpener opener;
  ManualClock clock(Instant(760'000'000));
  // The last function supplies the zone; the contexts of the tests below leave it out.
  GoalExportContext context{folder.path(), &opener, &clock, [] { return kToday; },
                            [] { return std::string("Asia/Tokyo"); }};
  GoalExportSheet sheet(goal, kToday, EventExport::Target::calendar, context);
  // The alert after the export waits for its "OK".
  QTimer::singleShot(0, [] {
    if (QWidget* alert = QApplication::activeModalWidget()) alert->close();
  });
  sheet.add();
  ASSERT_EQ(opener.opened, 1);
  const std::string calendar = test::readText(opener.last);
  // A goal without a deadline gets the default moment: the day after kToday, 11 March 2025, at
  // 09:00.
  EXPECT_NE(calendar.find("DTSTART;TZID=Asia/Tokyo:20250311T090000\r\n"), std::string::npos) << calendar;
  // With a colon this is a property line of the file's own zone definition, not the parameter on
  // DTSTART, so a reader can resolve the name.
  EXPECT_NE(calendar.find("TZID:Asia/Tokyo\r\n"), std::string::npos) << calendar;
}

TEST(GoalExportSectionTest, ThreeChoicesAndASheetThatKeepsAddDisabledForBlankTitles) {
  test::ensureQApplication();
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", Instant(0));
  CountingOpener opener;
  ManualClock clock(Instant(760'000'000));
  // The folder does not exist, which does no harm here because the blank title stops the export
  // before a file is needed.
  GoalExportContext context{"/nonexistent", &opener, &clock, [] { return kToday; }};
  GoalExportSection section([goal] { return goal; }, context);
  EXPECT_EQ(section.rowCount(), 3);

  GoalExportSheet sheet(*goal, kToday, EventExport::Target::calendar, context);
  auto* add = sheet.findChild<QPushButton*>(QStringLiteral("goalExportAdd"));
  ASSERT_NE(add, nullptr);
  EXPECT_TRUE(add->isEnabled());
  EXPECT_TRUE(add->isDefault()) << "the primary action, which Return runs while it is enabled";
  // The model is changed directly and add() called without the button, so the refusal is shown to
  // lie in add() itself. No timer closes an alert here, so add() has to return without one.
  sheet.model().title = "   ";
  sheet.add();
  EXPECT_EQ(opener.opened, 0);
}

// The highlighted target is always the one the export will use: ticking
// «Указать время» after choosing «Календарь» leaves «Календарь» chosen and
// makes no target the sheet's default, so Return never switches it.
TEST(GoalExportSectionTest, TheTargetPickerShowsTheTargetTheExportUses) {
  test::ensureQApplication();
  Goal goal(Uuid::generate(), "Цель", Instant(0));
  CountingOpener opener;
  ManualClock clock(Instant(760'000'000));
  GoalExportSheet sheet(goal, kToday, EventExport::Target::reminders,
                        {"/nonexistent", &opener, &clock, [] { return kToday; }});
  sheet.show();
  QApplication::setActiveWindow(&sheet);
  // Finds a button of the target picker by its exact text, or returns null. The cast on the last
  // line is needed because both returns of a lambda must have the same type.
  const auto segment = [&](const char* title) {
    for (QPushButton* button : sheet.findChildren<QPushButton*>()) {
      if (button->text() == QString::fromUtf8(title)) return button;
    }
    return static_cast<QPushButton*>(nullptr);
  };
  // Checks all three targets, so exactly the chosen one may be highlighted. The ASSERT inside
  // leaves this lambda, not the test.
  const auto expectShown = [&](const char* chosen) {
    for (const char* title : {"Задачи", "Календарь", "Оба"}) {
      SCOPED_TRACE(title);
      QPushButton* button = segment(title);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->isChecked(), std::string_view(title) == chosen);
      EXPECT_FALSE(button->isDefault());
    }
  };
  QTest::mouseClick(segment("Календарь"), Qt::LeftButton);
  auto* hasTime = sheet.findChild<QCheckBox*>();
  ASSERT_NE(hasTime, nullptr);
  // Clicked twice, off and on again, so the box ends as it began while its toggling has twice had
  // the chance to disturb the target.
  QTest::mouseClick(hasTime, Qt::LeftButton);
  QTest::mouseClick(hasTime, Qt::LeftButton);
  EXPECT_TRUE(hasTime->isChecked());
  EXPECT_EQ(sheet.model().target, EventExport::Target::calendar);
  expectShown("Календарь");

  // Return runs the sheet's primary action, whose alert about the missing
  // folder is closed as it comes; the chosen target stays what it was.
  QTimer closer;
  // A repeating timer, because the alert opens somewhere inside the key click below, which returns
  // once the alert is closed. The sheet itself is spared in case it is the active modal widget.
  QObject::connect(&closer, &QTimer::timeout, [&sheet] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != &sheet) modal->close();
  });
  closer.start(20);
  QTest::keyClick(hasTime, Qt::Key_Return);
  closer.stop();
  // Had Return pressed a target button instead of the primary one, the model or the highlight
  // would now differ from «Календарь».
  EXPECT_EQ(sheet.model().target, EventExport::Target::calendar);
  expectShown("Календарь");
}

}  // namespace
}  // namespace quelto
