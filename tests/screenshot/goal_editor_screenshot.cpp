// Grabs the goal editor of a savings goal and of a stage goal, the editor of
// a health link, and the plan block of a goal with linked habits and a
// health link, in the light and the dark appearance:
//   goal_editor_screenshot <folder>
// Run it on a display (xvfb-run) with QUELTO_HOME set to a scratch folder.

#include <cstdio>
#include <memory>
#include <optional>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>

#include "screenshot_app.h"
#include "app/main_window.h"
#include "app/quelto_app.h"
#include "domain/health_metric.h"
#include "domain/health_role.h"
#include "domain/interface_language.h"
#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "operations/data_services.h"
#include "operations/save_path.h"
#include "platform/file_locations.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/health_link.h"
#include "store/model_context.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/fonts.h"
#include "ui/components/palette.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/goals/editor/health_link_editor.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/plan_block.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"

namespace {

using quelto::LocalDate;

// Inserts the goal before returning it, so callers go on setting fields on an object the context
// already holds. Nothing is saved here; main saves the whole set once. The fixed instant keeps the
// creation time the same in each run.
std::shared_ptr<quelto::Goal> addGoal(quelto::ModelContext& context, const char* title, const char* kind,
                                      const char* sphere, std::int64_t order) {
  auto goal = std::make_shared<quelto::Goal>(quelto::Uuid::generate(), title, quelto::Instant(780'000'000));
  goal->setKindRaw(kind);
  goal->setSphereRaw(sphere);
  goal->setStatusRaw("inProgress");
  goal->setSortOrder(order);
  context.insert(goal);
  return goal;
}

std::shared_ptr<quelto::Habit> addHabit(quelto::ModelContext& context, const char* title, const char* icon,
                                        const char* color, const quelto::Goal& goal, LocalDate today, int order) {
  quelto::ScheduleRule rule;
  // The schedule starts 40 days back, so it covers the 30 days that get marks below.
  rule.effectiveFrom = LocalDate::fromDayNumber(today.dayNumber() - 40);
  auto habit = std::make_shared<quelto::Habit>(quelto::Uuid::generate(), title, rule.effectiveFrom, rule, order,
                                               quelto::Instant(780'000'000));
  habit->setIconName(icon);
  habit->setColorName(color);
  habit->setGoalID(goal.id());
  context.insert(habit);
  for (int back = 0; back < 30; ++back) {
    // Leaves out every fourth day, shifted by the order so that two habits do not look alike.
    // Order 0 skips today, 4 days ago, 8 days ago and so on; order 1 skips yesterday, 5 days ago
    // and so on. Each of the two ends up with 22 marks out of 30 days, and today is marked only
    // for order 1.
    if ((back * 7 + order) % 4 == 0) continue;
    auto mark = std::make_shared<quelto::Completion>(quelto::Uuid::generate(), habit->id(),
                                                     LocalDate::fromDayNumber(today.dayNumber() - back),
                                                     quelto::Instant(780'000'000));
    mark->setIsDone(true);
    context.insert(mark);
  }
  return habit;
}

}  // namespace

// Returns 2 for a wrong call and 1 when the start, a lookup or the saving of a picture fails, so a
// script can tell the cases apart.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: goal_editor_screenshot <folder>\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  // The variable has the namespace's name. That compiles because a name before "::" is looked up
  // among namespaces and types only, so quelto::Settings and quelto->window() both work after this
  // line.
  const auto quelto = quelto::screenshot::startInRussian();
  if (!quelto) return 1;
  quelto::Settings& settings = quelto->services().settings();
  quelto::RootView* root = quelto->window().rootView();
  if (root == nullptr || root->model() == nullptr) return 1;
  quelto::ModelContext& context = root->model()->context();
  const LocalDate today = root->model()->today();

  auto car = addGoal(context, "Накопить на машину", "savings", "finance", 0);
  car->setTargetMinor(150'000'000);
  car->setCurrencyCode("RUB");
  car->setCaption("Каждый месяц — ближе к рулю");
  car->setDeadlineKey(20271231);
  // Four entries 30 days apart, from today back to 90 days ago. Together they make 48'000'000 of
  // the 150'000'000 target, 32 percent, so the goal is visibly under way but not reached.
  for (int i = 0; i < 4; ++i) {
    context.insert(std::make_shared<quelto::GoalLog>(quelto::Uuid::generate(), car->id(),
                                                     LocalDate::fromDayNumber(today.dayNumber() - 30 * i),
                                                     12'000'000, "", quelto::Instant(780'000'000 + i)));
  }
  auto run = addGoal(context, "Пробежать полумарафон", "steps", "health", 1);
  run->setReward("Новые кроссовки");
  const char* steps[] = {"Купить кроссовки", "Бегать 3 раза в неделю", "Пробежать 10 км", "Пробежать 21 км"};
  // Only the first step is created as done, so the goal shows both states of a step.
  for (int i = 0; i < 4; ++i) {
    auto step = std::make_shared<quelto::GoalStep>(quelto::Uuid::generate(), steps[i], i == 0, i);
    context.insert(step);
    run->addStep(step);
  }
  addHabit(context, "Утренняя пробежка", "figure.run", "emerald", *run, today, 0);
  addHabit(context, "Растяжка", "figure.flexibility", "sky", *run, today, 1);
  // Tied to the running goal by its id, like the two habits above, so the plan block has both
  // kinds of entry to show. The lower bound is in thousandths: 7'000'000 stands for 7,000 steps.
  auto link = std::make_shared<quelto::HealthLink>(quelto::Uuid::generate(), run->id(), quelto::HealthMetric::steps,
                                                   quelto::HealthRole::action, quelto::Instant(780'000'000));
  link->setTitle("Ходьба");
  link->setThresholdRaw("min");
  link->setLowMilli(7'000'000);
  context.insert(link);
  // Saves everything inserted above in one go, before the window is shown and the editors read it.
  quelto->services().savePath().saveOrRollback(context);

  quelto->window().resize(1100, 760);
  quelto->window().show();
  quelto::AppRouter& router = *root->router();
  router.setTab(quelto::AppTab::goals);
  quelto::screenshot::settle();

  // The argument arrives in the system's encoding, so a folder name outside Latin-1 needs
  // fromLocal8Bit. The folder must exist: saving a pixmap creates no directories and returns false
  // instead, which ends the run with 1.
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const char* appearances[] = {"light", "dark"};
  // Each pass takes the same four pictures. The appearance becomes part of the file name, as in
  // "goal-editor-savings-dark.png", so the second pass does not overwrite the first.
  for (const char* appearance : appearances) {
    (void)settings.set(quelto::kAppearanceKey, appearance);
    const QString suffix = QStringLiteral("-") + QString::fromLatin1(appearance) + QStringLiteral(".png");
    const struct {
      std::shared_ptr<quelto::Goal> goal;
      const char* name;
    } kEditors[] = {{car, "/goal-editor-savings"}, {run, "/goal-editor-stages"}};
    for (const auto& e : kEditors) {
      // A new editor is made for each goal and appearance. The main window is its parent and would
      // keep it until the program ends, so it is deleted by hand below.
      auto* editor = new quelto::GoalEditorDialog(
          std::make_unique<quelto::GoalEditorModel>(e.goal, std::nullopt, context, quelto->services(), today),
          &quelto->window());
      editor->resize(600, 760);
      editor->show();
      quelto::screenshot::settle();
      // The result is kept in a variable so that the editor is closed and deleted before a failed
      // save leaves main.
      const bool saved = editor->grab().save(folder + QString::fromLatin1(e.name) + suffix);
      editor->close();
      delete editor;
      if (!saved) return 1;
    }
    auto* healthEditor = new quelto::HealthLinkEditor(
        std::make_unique<quelto::HealthLinkEditorModel>(link, run, context, quelto->services()), &quelto->window());
    healthEditor->resize(520, 560);
    healthEditor->show();
    quelto::screenshot::settle();
    const bool healthSaved = healthEditor->grab().save(folder + QStringLiteral("/health-link-editor") + suffix);
    healthEditor->close();
    delete healthEditor;
    if (!healthSaved) return 1;
    // The plan block belongs to the goal's page, so the page is opened first and given time to
    // settle before the lookup below.
    router.openGoal(run->id(), std::nullopt);
    quelto::screenshot::settle();
    // findChild searches the whole widget tree and gives null if there is no match. A missing page
    // leaves plan null as well, so the one check below covers both.
    auto* page = quelto->window().findChild<quelto::GoalDetailView*>();
    auto* plan = page != nullptr ? page->findChild<quelto::PlanBlock*>() : nullptr;
    if (plan == nullptr) return 1;
    // Scrolling moves the contents, so settle() runs once more before the block is grabbed.
    if (auto* scroll = page->findChild<QScrollArea*>()) scroll->ensureWidgetVisible(plan);
    quelto::screenshot::settle();
    if (!plan->grab().save(folder + QStringLiteral("/goal-plan-block") + suffix)) return 1;
  }
  return 0;
}
