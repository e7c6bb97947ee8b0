// Grabs a goal page's plan block (an action of each style with entries) and
// its weekly review, in the light and the dark appearance:
//   goal_review_screenshot <folder>
// Run it on a display (xvfb-run) with QUELTO_HOME set to a scratch folder.

#include <cstdio>
#include <optional>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>

#include "screenshot_app.h"
#include "app/main_window.h"
#include "app/quelto_app.h"
#include "domain/interface_language.h"
#include "domain/local_date.h"
#include "mascot/tovi_settings.h"
#include "operations/data_services.h"
#include "operations/save_path.h"
#include "platform/file_locations.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/model_context.h"
#include "store/tracker_log.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/fonts.h"
#include "ui/components/palette.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"

namespace {

// The unit goes to the constructor and comes again with the whole spec, both from the same
// argument, so the two agree. Callers must fill in spec.unit before the call.
std::shared_ptr<quelto::GoalTracker> addTracker(quelto::ModelContext& context, const quelto::Goal& goal,
                                                const char* title, quelto::TrackerSpec spec, std::int64_t order) {
  auto tracker = std::make_shared<quelto::GoalTracker>(quelto::Uuid::generate(), goal.id(), title, spec.unit, order,
                                                       quelto::Instant(780'000'000));
  tracker->setSpec(spec);
  context.insert(tracker);
  return tracker;
}

// Builds one goal with three steps, three trackers and a review note, saves it all at once and
// returns the goal for main to open. The day and the calendar come from the caller, so the entries
// and the note follow the app's own idea of today and of the week.
std::shared_ptr<quelto::Goal> seed(quelto::ModelContext& context, quelto::DataServices& services,
                                   quelto::LocalDate today, quelto::PeriodCalendar calendar) {
  using quelto::LocalDate;
  auto goal = std::make_shared<quelto::Goal>(quelto::Uuid::generate(), "Сдать экзамен по вождению",
                                             quelto::Instant(780'000'000));
  goal->setKindRaw("steps");
  goal->setSphereRaw("growth");
  goal->setStatusRaw("inProgress");
  context.insert(goal);
  const char* steps[] = {"Записаться в автошколу", "Сдать теорию", "Сдать вождение"};
  for (int i = 0; i < 3; ++i) {
    auto step = std::make_shared<quelto::GoalStep>(quelto::Uuid::generate(), steps[i], i == 0, i);
    step->setIsRequired(true);
    // The finished step also gets the day it was done; the other two have none.
    if (i == 0) step->setDoneDayKey(today.dayKey());
    context.insert(step);
    goal->addStep(step);
  }
  // A weekly minimum of 120'000. The entries below add 45'000 on each of three days, so the
  // picture depends on the weekday of the run: on a week's first day only 45'000 falls in the
  // current week, from its third day on it is 135'000 and the minimum is met.
  quelto::TrackerSpec minutes;
  minutes.style = quelto::TrackerStyle::number;
  minutes.period = quelto::PeriodKind::week;
  minutes.threshold = quelto::TrackerThreshold::min;
  minutes.low = 120'000;
  minutes.unit = "мин";
  auto lessons = addTracker(context, *goal, "Занятия", minutes, 0);
  // A plain daily tick: no threshold or unit is set, so those fields keep the defaults of the
  // spec.
  quelto::TrackerSpec check;
  check.style = quelto::TrackerStyle::check;
  check.period = quelto::PeriodKind::day;
  auto rules = addTracker(context, *goal, "Повторить правила", check, 1);
  quelto::TrackerSpec counter;
  counter.style = quelto::TrackerStyle::counter;
  counter.period = quelto::PeriodKind::week;
  counter.threshold = quelto::TrackerThreshold::min;
  counter.low = 3'000;
  auto tests = addTracker(context, *goal, "Пробный тест", counter, 2);
  // Counts back from today, so lessons and rules have entries for today, yesterday and the day
  // before. Adding d to the instant gives the entries of one tracker different creation times.
  for (int d = 0; d < 3; ++d) {
    const LocalDate day = LocalDate::fromDayNumber(today.dayNumber() - d);
    context.insert(std::make_shared<quelto::TrackerLog>(quelto::Uuid::generate(), lessons->id(), day, 45'000, "",
                                                        quelto::Instant(780'000'000 + d)));
    context.insert(std::make_shared<quelto::TrackerLog>(quelto::Uuid::generate(), rules->id(), day, 1'000, "",
                                                        quelto::Instant(780'000'000 + d)));
  }
  // A single entry of 1'000 against the weekly minimum of 3'000 leaves this tracker a third of the
  // way. It is dated today, so it falls in the current week whatever day the tool runs.
  context.insert(std::make_shared<quelto::TrackerLog>(quelto::Uuid::generate(), tests->id(), today, 1'000, "",
                                                      quelto::Instant(780'000'000)));
  // The note is filed under the first day of the current week, which is how it belongs to the
  // review being photographed.
  goal->setReviewNote("Записаться на пробный экзамен", calendar.weekStart(today));
  services.savePath().saveOrRollback(context);
  return goal;
}

}  // namespace

// Returns 2 for a wrong call and 1 when the start, the page lookup or a save fails. The widgets
// need the QApplication, so it is created before anything else of the app.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: goal_review_screenshot <folder>\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  const auto quelto = quelto::screenshot::startInRussian();
  if (!quelto) return 1;
  quelto::Settings& settings = quelto->services().settings();
  // The mascot in the review's line awake, whatever the hour of the run.
  (void)settings.set(quelto::kToviSleepModeKey, std::string("off"));
  quelto::RootView* root = quelto->window().rootView();
  if (root == nullptr || root->model() == nullptr) return 1;
  quelto::ModelContext& context = root->model()->context();
  // Seeding comes before the window is shown and the goal is opened, so the page finds its data in
  // place from the start.
  auto goal = seed(context, quelto->services(), root->model()->today(), root->model()->periodCalendar());
  quelto->window().resize(1100, 900);
  quelto->window().show();
  quelto::AppRouter& router = *root->router();
  router.setTab(quelto::AppTab::goals);
  // Opened once, ahead of the loop: the same page stays up for both appearances, and only the
  // setting changes between the passes.
  router.openGoal(goal->id(), std::nullopt);
  quelto::screenshot::settle();

  const QString folder = QString::fromLocal8Bit(argv[1]);
  const char* appearances[] = {"light", "dark"};
  for (const char* appearance : appearances) {
    (void)settings.set(quelto::kAppearanceKey, appearance);
    quelto::screenshot::settle();
    const QString suffix = QStringLiteral("-") + QString::fromLatin1(appearance) + QStringLiteral(".png");
    // Looked up again in each pass, so no pointer to the page is held across a change of
    // appearance.
    auto* page = quelto->window().findChild<quelto::GoalDetailView*>();
    if (page == nullptr) return 1;
    // Both pairs deduce to the same type, a GoalBlock with a const char*, because std::pair turns
    // a string literal into a pointer. The list needs that, as its elements must share one type.
    for (const auto& [block, name] : {std::pair{quelto::GoalBlock::plan, "goal-plan-block"},
                                      std::pair{quelto::GoalBlock::review, "goal-weekly-review"}}) {
      QWidget* slot = page->blockSlot(block);
      // Each block is scrolled into view and settled before its own grab, since showing the review
      // can move the plan out of sight.
      if (auto* scroll = page->findChild<QScrollArea*>()) scroll->ensureWidgetVisible(slot);
      quelto::screenshot::settle();
      if (!slot->grab().save(folder + QStringLiteral("/") + QString::fromLatin1(name) + suffix)) return 1;
    }
  }
  return 0;
}
