// Grabs the goals tab with a handful of goals of every kind: the split
// layout with a goal open, the stacked layout and a goal's pushed page, in
// the light and the dark appearance:
//   goals_screenshot <folder>
// Run it on a display (xvfb-run) with QUELTO_HOME set to a scratch folder.

#include <cstdio>
#include <optional>

#include <QApplication>
#include <QElapsedTimer>

#include "screenshot_app.h"
#include "app/main_window.h"
#include "app/quelto_app.h"
#include "domain/interface_language.h"
#include "domain/local_date.h"
#include "operations/data_services.h"
#include "operations/save_path.h"
#include "platform/file_locations.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/model_context.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/fonts.h"
#include "ui/components/palette.h"
#include "ui/goals/goals_screen.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"

namespace {

// Takes the status as well, so that the seeded goals can cover several of them. The goal is
// inserted at once and stays unsaved until seed saves the whole set.
std::shared_ptr<quelto::Goal> addGoal(quelto::ModelContext& context, const char* title, const char* kind,
                                      const char* sphere, const char* status, std::int64_t order) {
  auto goal = std::make_shared<quelto::Goal>(quelto::Uuid::generate(), title, quelto::Instant(780'000'000));
  goal->setKindRaw(kind);
  goal->setSphereRaw(sphere);
  goal->setStatusRaw(status);
  goal->setSortOrder(order);
  context.insert(goal);
  return goal;
}

// Fills the context with five goals, each of another kind, in four different statuses and with
// orders 0 to 4, then saves them together.
void seed(quelto::ModelContext& context, quelto::DataServices& services) {
  using quelto::LocalDate;
  auto run = addGoal(context, "Пробежать полумарафон", "steps", "health", "inProgress", 0);
  run->setPriorityRaw(2);
  run->setCaption("Шаг за шагом");
  run->setReward("Новые кроссовки");
  run->setDeadlineKey(20261001);
  run->setPinnedOrder(0);
  const char* steps[] = {"Купить кроссовки", "Бегать 3 раза в неделю", "Пробежать 10 км"};
  for (int i = 0; i < 3; ++i) {
    auto step = std::make_shared<quelto::GoalStep>(quelto::Uuid::generate(), steps[i], i == 0, i);
    context.insert(step);
    run->addStep(step);
  }
  auto car = addGoal(context, "Накопить на машину", "savings", "finance", "inProgress", 1);
  car->setTargetMinor(150'000'000);
  car->setCurrencyCode("RUB");
  // Fixed day keys, 20261101 to 20261104, so the entries do not move with the day of the run.
  // fromDayKey returns an optional; reading it unchecked relies on each key being a real date,
  // which holds while the loop stays within November.
  for (int i = 0; i < 4; ++i) {
    context.insert(std::make_shared<quelto::GoalLog>(quelto::Uuid::generate(), car->id(),
                                                     *LocalDate::fromDayKey(20261101 + i), 12'000'000, "",
                                                     quelto::Instant(780'000'000 + i)));
  }
  // The amounts are in thousandths, and the goal is the size of the change, not the weight to
  // reach. From 82 kg the entry of 80.5 kg is 1.5 kg down out of 5, or 30 percent.
  auto weight = addGoal(context, "Сбросить 5 кг", "change", "health", "notStarted", 2);
  weight->setUnit("кг");
  weight->setStartMilli(82'000);
  weight->setGoalMilli(5'000);
  context.insert(std::make_shared<quelto::GoalLog>(quelto::Uuid::generate(), weight->id(),
                                                   *LocalDate::fromDayKey(20261210), 80'500, "",
                                                   quelto::Instant(780'000'000)));
  // These two get no steps, entries or target, so the list also shows goals with nothing but a
  // title, a sphere and a status.
  addGoal(context, "Выучить испанский", "target", "growth", "paused", 3);
  addGoal(context, "Сменить работу", "manual", "career", "achieved", 4);
  services.savePath().saveOrRollback(context);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: goals_screenshot <folder>\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  const auto quelto = quelto::screenshot::startInRussian();
  if (!quelto) return 1;
  quelto::Settings& settings = quelto->services().settings();
  quelto::RootView* root = quelto->window().rootView();
  if (root == nullptr || root->model() == nullptr) return 1;
  quelto::ModelContext& context = root->model()->context();
  // Seeds only a store without goals, so a second run on the same QUELTO_HOME does not add the
  // five again.
  if (context.fetchAll<quelto::Goal>().empty()) seed(context, quelto->services());
  // Read after seeding, because the loop below indexes this list. It needs at least two goals, and
  // their order here decides which ones are opened.
  auto goals = context.fetchAll<quelto::Goal>();
  quelto->window().resize(1100, 760);
  quelto->window().show();
  quelto::AppRouter& router = *root->router();
  router.setTab(quelto::AppTab::goals);
  quelto::screenshot::settle();

  const QString folder = QString::fromLocal8Bit(argv[1]);
  const char* appearances[] = {"light", "dark"};
  for (const char* appearance : appearances) {
    (void)settings.set(quelto::kAppearanceKey, appearance);
    const QString suffix = QStringLiteral("-") + QString::fromLatin1(appearance) + QStringLiteral(".png");
    // The previous pass leaves the window 600 wide, so the width for the split layout is restored
    // before the first picture.
    quelto->window().resize(1100, 760);
    router.openGoal(goals[1]->id(), std::nullopt);
    quelto::screenshot::settle();
    if (!quelto->window().grab().save(folder + QStringLiteral("/goals-split") + suffix)) return 1;
    quelto->window().resize(600, 760);
    // Closes the goal opened for the split picture; the stacked layout then shows the list and not
    // that goal's page.
    if (auto* screen = quelto->window().findChild<quelto::GoalsScreen*>()) screen->model().setOpenedGoal(nullptr);
    quelto::screenshot::settle();
    if (!quelto->window().grab().save(folder + QStringLiteral("/goals-stacked") + suffix)) return 1;
    // The window is still narrow, so opening a goal now shows its pushed page in place of the
    // list.
    router.openGoal(goals[0]->id(), std::nullopt);
    quelto::screenshot::settle();
    if (!quelto->window().grab().save(folder + QStringLiteral("/goals-page") + suffix)) return 1;
  }
  return 0;
}
