// The calendar's table in the window: its weekly and monthly sections keep
// their rows in sight whatever changes the data, at every width.
#include <memory>
#include <string>
#include <vector>

#include <QAbstractScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "domain/schedule_rule.h"
#include "operations/data_services.h"
#include "operations/save_path.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/language_test_environment.h"
#include "ui/calendar/calendar_screen.h"
#include "ui/calendar/habit_grid_view.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/word_breaking_label.h"

namespace quelto {
namespace {

using test::settle;

class CalendarTableTest : public ::testing::Test, public test::WindowFixture {
 protected:
  // A saved habit of `cadence` (weekly or monthly), begun on 2025-01-01.
  std::shared_ptr<Habit> addPeriodHabit(const std::string& title, Cadence cadence) {
    auto habit = addHabit(title);
    ScheduleRule rule;
    rule.cadence = cadence;
    rule.effectiveFrom = LocalDate(2025, 1, 1);
    if (cadence == Cadence::weekly) rule.weeklyTarget = 2;
    habit->setRules({rule});
    services.savePath().saveOrRollback(context());
    return habit;
  }

  // The names of the period sections' rows that stand out of sight: each
  // name must lie whole within the visible part of its section's table.
  std::vector<std::string> hiddenRows(const std::vector<std::string>& titles) const {
    std::vector<std::string> hidden;
    auto* grid = window->findChild<HabitGridView*>();
    for (const std::string& title : titles) {
      bool seen = false;
      for (WordBreakingLabel* name : grid->findChildren<WordBreakingLabel*>()) {
        if (name->text() != QString::fromStdString(title) || !name->isVisible()) continue;
        QWidget* viewport = name->parentWidget()->parentWidget();
        if (qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()) == nullptr) continue;
        const QRect placed(name->mapTo(viewport, QPoint(0, 0)), name->size());
        seen = viewport->rect().contains(placed);
      }
      if (!seen) hidden.push_back(title);
    }
    return hidden;
  }

  const test::ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
};

// A change of data refills the weekly and monthly sections in place: at
// every width (each arrangement of the sections: stacked, side by side, all
// in one row) each keeps its rows in sight, a new row included, whether the
// change is a new habit or a mark, and twice in a row.
TEST_F(CalendarTableTest, EverySectionShowsItsRowsAfterAChange) {
  addHabit("Зарядка");
  addPeriodHabit("Бассейн", Cadence::weekly);
  addPeriodHabit("Отчёт", Cadence::monthly);
  open();
  router().setTab(AppTab::calendar);
  window->findChild<CalendarScreen*>()->setMode(CalendarScreenModel::Mode::grid);
  settle();
  std::vector<std::string> titles = {"Бассейн", "Отчёт"};
  int added = 0;
  for (const int width : {480, 1100, 1400, 1920}) {
    SCOPED_TRACE(width);
    window->resize(width, 1000);
    settle();
    ASSERT_EQ(hiddenRows(titles), std::vector<std::string>{});
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      const std::string title = "Уборка " + std::to_string(++added);
      addPeriodHabit(title, round == 0 ? Cadence::weekly : Cadence::monthly);
      titles.push_back(title);
      settle();
      EXPECT_EQ(hiddenRows(titles), std::vector<std::string>{}) << "after a new habit";
      auto mark = std::make_shared<Completion>(Uuid::generate(), context().fetchAll<Habit>()[1]->id(),
                                               LocalDate::fromDayNumber(today().dayNumber() - round), clock.now());
      context().insert(mark);
      services.savePath().saveOrRollback(context());
      settle();
      EXPECT_EQ(hiddenRows(titles), std::vector<std::string>{}) << "after a mark";
    }
  }
}

}  // namespace
}  // namespace quelto
