#include "ui/goal_export/goal_export_model.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "platform/calendar_file_opener.h"
#include "platform/manual_clock.h"
#include "store/goal.h"
#include "support/files.h"
#include "ui/qt_app.h"
#include "ui/goal_export/goal_export_section.h"

namespace quelto {
namespace {

LocalDate day(std::int64_t key) { return *LocalDate::fromDayKey(key); }

const LocalDate kToday = day(20250310);

TEST(GoalExportSheetModelTest, DefaultMoment) {
  const struct {
    const char* name;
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
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const auto& c = kCases[i];
    SCOPED_TRACE(c.choice);
    EXPECT_EQ(texts.choices[i].target, c.target);
    EXPECT_EQ(texts.choices[i].title, c.choice);
    EXPECT_EQ(EventExport::title(c.target), c.picker);
    EXPECT_EQ(EventExport::successText(c.target), c.success);
  }
}

class CountingOpener final : public CalendarFileOpener {
 public:
  bool open(const std::filesystem::path&) override { return ++opened > 0 && answer; }
  int opened = 0;
  bool answer = true;
};

TEST(GoalExportSheetModelTest, TitleTrimAndAlerts) {
  test::TempFolder folder;
  CountingOpener opener;
  EventExport exporter(folder.path(), opener);
  Goal goal(Uuid::generate(), "  Кредитка  ", Instant(0));
  goal.setDetails("\n заметка \n");
  GoalExportSheetModel model(goal, kToday, EventExport::Target::both);
  EXPECT_TRUE(model.canAdd());
  EXPECT_EQ(model.item("UTC").title, "Кредитка");
  EXPECT_EQ(model.item("UTC").notes, "заметка");

  model.title = " \t\n ";
  EXPECT_FALSE(model.canAdd());
  EXPECT_FALSE(model.add(exporter, "UTC", Instant(0))) << "nothing to add";
  EXPECT_EQ(opener.opened, 0);

  model.title = "Кредитка";
  model.hasTime = false;
  const auto done = model.add(exporter, "UTC", Instant(0));
  ASSERT_TRUE(done);
  EXPECT_EQ(done->text, "Задача и событие открыты в приложении календаря.");
  EXPECT_TRUE(done->closesSheet);

  opener.answer = false;
  const auto unopened = model.add(exporter, "UTC", Instant(0));
  ASSERT_TRUE(unopened);
  EXPECT_NE(unopened->text.find(folder.path().string()), std::string::npos) << "says where the file was saved";
}

TEST(GoalExportSectionTest, ThreeChoicesAndASheetThatKeepsAddDisabledForBlankTitles) {
  test::ensureQApplication();
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", Instant(0));
  CountingOpener opener;
  ManualClock clock(Instant(760'000'000));
  GoalExportContext context{"/nonexistent", &opener, &clock, [] { return kToday; }};
  GoalExportSection section(goal, context);
  EXPECT_EQ(section.rowCount(), 3);

  GoalExportSheet sheet(*goal, kToday, EventExport::Target::calendar, context);
  auto* add = sheet.findChild<QPushButton*>(QStringLiteral("goalExportAdd"));
  ASSERT_NE(add, nullptr);
  EXPECT_TRUE(add->isEnabled());
  EXPECT_FALSE(add->isDefault());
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
  const auto segment = [&](const char* title) {
    for (QPushButton* button : sheet.findChildren<QPushButton*>()) {
      if (button->text() == QString::fromUtf8(title)) return button;
    }
    return static_cast<QPushButton*>(nullptr);
  };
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
  QTest::mouseClick(hasTime, Qt::LeftButton);
  QTest::mouseClick(hasTime, Qt::LeftButton);
  EXPECT_TRUE(hasTime->isChecked());
  EXPECT_EQ(sheet.model().target, EventExport::Target::calendar);
  expectShown("Календарь");

  QTest::keyClick(hasTime, Qt::Key_Return);
  EXPECT_EQ(sheet.model().target, EventExport::Target::calendar);
  expectShown("Календарь");
}

}  // namespace
}  // namespace quelto
