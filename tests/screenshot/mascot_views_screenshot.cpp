// Grabs the mascot's views in the light and the dark appearance: Today on a
// tired morning with a focus chosen, the reaction card over Today, the
// mascot settings, the trophies page and a category's mascot card:
//   mascot_views_screenshot <folder>
// Run it on a display (xvfb-run) with QUELTO_HOME set to a scratch folder.

#include <cstdio>
#include <optional>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QTime>

#include "screenshot_app.h"
#include "app/main_window.h"
#include "app/quelto_app.h"
#include "domain/interface_language.h"
#include "domain/schedule_rule.h"
#include "mascot/focus_hint.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "mascot/tovi_settings.h"
#include "operations/data_services.h"
#include "operations/save_path.h"
#include "platform/file_locations.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/trophy_record.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/fonts.h"
#include "ui/components/palette.h"
#include "ui/mascot/category_tovi_card.h"
#include "ui/mascot/tovi_settings_section.h"
#include "ui/mascot/trophies_view.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"

namespace {

using namespace quelto;

// Brings the running application into one staged morning, then for each appearance grabs the main
// window twice and three mascot widgets shown as windows of their own. The staging works on the
// application's own store and shared mascot center, so its order counts: data first, then the
// sleep hours and rating, then the focus, which needs a goal with a step. Seeding fills the store
// with two habits and such a goal and saves them all in one go at the end. Any failed picture ends
// the run with 1.
void seed(ModelContext& context, DataServices& services, LocalDate today) {
  const LocalDate start = LocalDate::fromDayNumber(today.dayNumber() - 20);
  ScheduleRule rule;
  rule.effectiveFrom = start;
  const char* titles[] = {"Зарядка", "Чтение 20 минут"};
  for (int h = 0; h < 2; ++h) {
    auto habit = std::make_shared<Habit>(Uuid::generate(), titles[h], start, rule, h, Instant(780'000'000));
    context.insert(habit);
    // The first habit is marked on each of the 12 days up to yesterday, the second only once, 12
    // days ago. Today stays unmarked for both, and all marks fall after the start 20 days back.
    for (int d = h == 0 ? 1 : 12; d <= 12; ++d) {
      auto mark = std::make_shared<Completion>(Uuid::generate(), habit->id(),
                                               LocalDate::fromDayNumber(today.dayNumber() - d), Instant(780'000'000));
      mark->setIsDone(true);
      context.insert(mark);
    }
  }
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Ремонт на кухне", Instant(780'000'000));
  goal->setKindRaw("steps");
  goal->setSphereRaw("custom");
  goal->setStatusRaw("inProgress");
  context.insert(goal);
  for (const char* title : {"Купить краску", "Снять старые обои"}) {
    auto step = std::make_shared<GoalStep>(Uuid::generate(), title, false, 0);
    context.insert(step);
    goal->addStep(step);
  }
  services.savePath().saveOrRollback(context);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: mascot_views_screenshot <folder>\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  const auto quelto = quelto::screenshot::startInRussian();
  if (!quelto) return 1;
  Settings& settings = quelto->services().settings();
  RootView* root = quelto->window().rootView();
  if (root == nullptr || root->model() == nullptr) return 1;
  ModelContext& context = root->model()->context();
  const LocalDate today = root->model()->today();
  // Seeds only a store without goals, so a second run in the same folder does not add the goal and
  // habits again.
  if (context.fetchAll<Goal>().empty()) seed(context, quelto->services(), today);
  ToviCenter* tovi = ToviCenter::shared();
  if (tovi == nullptr) return 1;
  quelto->window().resize(1100, 760);
  quelto->window().show();
  quelto->window().activateWindow();
  root->router()->setTab(AppTab::today);
  quelto::screenshot::settle(600);

  // A tired morning with one step of the goal as today's focus: whatever
  // the hour of the run, the night ended two hours ago, so every picture
  // shows the same morning.
  const std::int64_t minute = QTime::currentTime().msecsSinceStartOfDay() / 60'000;
  (void)settings.set(kToviSleepModeKey, std::string("manual"));
  (void)settings.set(kToviSleepStartKey, (minute + 1440 - 600) % 1440);
  (void)settings.set(kToviSleepEndKey, (minute + 1440 - 120) % 1440);
  // The sleep hours just set run from 600 to 120 minutes before now. At 09:00, minute 540, they
  // are 1380 and 420, or 23:00 to 07:00. Adding 1440 before the remainder keeps it from going
  // negative shortly after midnight.
  tovi->noteAction(tovi->now());
  tovi->rateSleep(true, tovi->now());
  // Takes the first goal and its first step without checking, so both must exist by now.
  auto goal = context.fetchAll<Goal>().front();
  tovi->chooseFocus(goal->id(), HintAction::step(goal->steps().front()->id()).key(), today);

  const QString folder = QString::fromLocal8Bit(argv[1]);
  const char* appearances[] = {"light", "dark"};
  for (const char* appearance : appearances) {
    (void)settings.set(kAppearanceKey, appearance);
    const QString suffix = QStringLiteral("-") + QString::fromLatin1(appearance) + QStringLiteral(".png");
    // Clears the reaction so that no card lies over Today in the first picture.
    tovi->setReaction(std::nullopt);
    quelto::screenshot::settle(600);
    tovi->nod();  // the badge answers a mark
    // One round of events instead of a full settle: the grab should catch the nod under way, and a
    // longer wait would let it play on.
    QCoreApplication::processEvents();
    if (!quelto->window().grab().save(folder + QStringLiteral("/mascot-today") + suffix)) return 1;

    // The streak is made up for the picture and does not come from the stored marks. Its id
    // carries the appearance, so the two passes present different events.
    ToviEvent streak{"shot|" + std::string(appearance), ToviEventKind::streak, "7 дней подряд", "Зарядка", today,
                     std::nullopt, PeriodKind::day, 7, std::nullopt};
    tovi->present(streak, false);
    quelto::screenshot::settle(600);
    quelto::screenshot::settle(600);  // past the card's spring
    if (!quelto->window().grab().save(folder + QStringLiteral("/mascot-reaction") + suffix)) return 1;
    tovi->setReaction(std::nullopt);

    ToviSettingsSection section(*tovi, ToviLookCenter::shared(), {}, {});
    // The width is fixed and the height comes from the section's own size hint, so the picture
    // follows the content when rows are added.
    section.resize(560, section.sizeHint().height());
    section.show();
    quelto::screenshot::settle(600);
    if (!section.grab().save(folder + QStringLiteral("/mascot-settings") + suffix)) return 1;
    section.hide();

    // The engine is made on request from the root view found at the start. That pointer must stay
    // valid, so nothing in this loop may cause the root view to be rebuilt.
    TrophiesView trophies(context, [root] { return root->model()->makeEngine(); });
    trophies.resize(520, 700);
    trophies.show();
    quelto::screenshot::settle(600);
    if (!trophies.grab().save(folder + QStringLiteral("/mascot-trophies") + suffix)) return 1;
    trophies.hide();

    CategoryToviCard card(
        "Своя сфера", *tovi,
        {context, [root] { return root->model()->makeEngine(); }, [today] { return today; }, {}}, {});
    // The card is new in each pass, so a single toggle leaves the chooser in the same state in
    // both pictures. It comes before show, so the card first appears that way.
    card.toggleChooser();
    card.move(100, 100);
    card.show();
    quelto::screenshot::settle(600);
    if (!card.grab().save(folder + QStringLiteral("/mascot-category-card") + suffix)) return 1;
    card.hide();
  }
  return 0;
}
