/*
 * Checks symbols from two sides: the names that data can supply, and the widgets that should carry
 * them. The first test pours names from tables and seeded demo records into one set, then resolves
 * each through the symbol table down to a font outline. The second builds dialogs and a steps
 * block without showing them, and searches their child widgets for a symbol label or an icon. Both
 * need a QApplication before any font or widget is used, and both fix the language to Russian; the
 * second finds its pickers and button by their Russian text.
 */
#include <set>
#include <string>

#include <QComboBox>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPushButton>
#include <gtest/gtest.h>

#include "catalogs/demo_store.h"
#include "catalogs/goal_templates.h"
#include "catalogs/habit_preset.h"
#include "domain/goal_kind.h"
#include "domain/goal_status.h"
#include "domain/health_metric.h"
#include "domain/life_sphere.h"
#include "domain/tovi_event_kind.h"
#include "operations/undo_center.h"
#include "qt_app.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/components/app_router.h"
#include "ui/components/screen_blocks.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/components/symbol_table.h"
#include "ui/goal_export/goal_export_model.h"
#include "ui/goals/editor/goal_blocks_sheet_model.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/goals/goal_detail_model.h"
#include "ui/goals/goal_list_order.h"
#include "ui/goals/steps_block.h"
#include "ui/goals/steps_block_model.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_editor_model.h"
#include "ui/habits/habit_ideas_dialog.h"

namespace quelto {
namespace {

// Every symbol name that the catalogues (habit ideas and their categories,
// goal templates), the domain's tables (spheres, kinds, statuses, health
// metrics, the mascot's events), the screens' block tables and the demo data
// can hand to the symbol table draws a glyph of its own: the table knows
// the name, the font has the glyph, and the glyph has ink. (The code's own
// literal names are held by the symbol table's test.)
TEST(CatalogSymbolsTest, EverySymbolTheCataloguesTablesAndDemoDataHandOnDrawsItsOwnGlyph) {
  test::ensureQApplication();
  const test::ScopedLprojFolder tables({});
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  // Names shared by several sources collapse here, so each is checked once and the count further
  // down is of distinct names.
  std::set<std::string> names;
  // The view is copied into an owned string at once, so a source may hand over a temporary.
  const auto add = [&](std::string_view name) { names.insert(std::string(name)); };
  for (const HabitIdeaGroup& group : habitIdeaGroups()) {
    add(group.category.symbol());
    for (const HabitPreset& idea : group.ideas) add(idea.icon);
  }
  for (const std::string& icon : habitIconChoices()) add(icon);
  for (const GoalTemplate& goalTemplate : goalTemplates()) add(goalTemplate.symbol);
  for (const LifeSphere sphere : LifeSphere::allCases()) add(lifeSphereSymbol(sphere.rawValue()));
  // A raw value outside the listed spheres takes the lookup's fallback path, and the symbol it
  // yields must pass the same checks as the others.
  add(lifeSphereSymbol("no sphere"));
  for (const GoalKind kind : GoalKind::allCases()) add(goalKindSymbol(kind.rawValue()));
  for (const GoalStatus status : GoalStatus::allCases()) add(goalStatusSymbol(status.rawValue()));
  for (const HealthMetric metric : HealthMetric::allCases()) add(metric.symbol());
  for (const ToviEventKind kind : ToviEventKind::allCases()) add(kind.symbol());
  for (const GoalBlock block : kAllGoalBlocks) add(GoalBlocksSheetModel::symbol(block));
  for (const StatsBlock block : kAllStatsBlocks) add(icon(block));
  for (const auto& choice : goalExportSectionTexts().choices) add(choice.symbol);

  test::ServicesFixture services(Instant(760'000'000));
  const auto context = ModelContext::inMemory(StoreProvider::allModels());
  // The day key reads as year, month, day: 20250614 is 14 June 2025. A failed seeding ends the
  // test here, since the fetches below would then add little or nothing.
  ASSERT_TRUE(seedDemoData(*context, *LocalDate::fromDayKey(20250614), services.services));
  for (const auto& habit : context->fetchAll<Habit>()) add(habit->iconName());
  for (const auto& goal : context->fetchAll<Goal>()) {
    // Goals store raw strings, so they go through the same lookups as the enum cases above,
    // whatever value the demo data holds.
    add(lifeSphereSymbol(goal->sphereRaw()));
    add(goalKindSymbol(goal->kindRaw()));
  }

  // Guards against a hollow pass: if the sources came back empty, the loop below would have
  // nothing to fail on. At least 81 distinct names are required.
  EXPECT_GT(names.size(), 80u);
  const QFont font = symbolFont(48);
  const QFontMetricsF metrics(font);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // An unknown name stops the whole test, leaving later names unchecked; the expectations after
    // it report and carry on.
    ASSERT_TRUE(isKnownSymbol(name));
    const char32_t codepoint = symbolCodepoint(name);
    EXPECT_NE(codepoint, kNeutralSymbolCodepoint);
    EXPECT_TRUE(metrics.inFontUcs4(codepoint));
    QPainterPath glyph;
    glyph.addText(0, 0, font, symbolGlyph(name));
    // A glyph can be present in the font and still be blank. Its outline then has zero width,
    // which this bound rejects; the limit of 10 goes with the font size of 48 chosen above.
    EXPECT_GT(glyph.boundingRect().width(), 10) << "the glyph draws";
  }
}

class ScreenSymbolsTest : public test::StoreTest {
 protected:
  // Members are initialised before this body runs, so the Russian environment is already set when
  // the application is ensured.
  ScreenSymbolsTest() { test::ensureQApplication(); }
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
};

bool drawsSymbol(const QWidget& widget, std::string_view name) {
  // The search covers descendants at any depth and compares names, not pixels; a hidden label
  // counts too.
  for (const SymbolLabel* label : widget.findChildren<SymbolLabel*>()) {
    if (label->symbol() == name) return true;
  }
  return false;
}

// Every item of the picker that offers `item` shows a symbol.
bool everyItemShowsASymbol(const QWidget& widget, const char* item) {
  for (const QComboBox* picker : widget.findChildren<QComboBox*>()) {
    // findText gives -1 when no item matches the text, so unrelated pickers are passed over and
    // the first one holding the item decides the result.
    if (picker->findText(QString::fromUtf8(item)) < 0) continue;
    for (int i = 0; i < picker->count(); ++i) {
      if (picker->itemIcon(i).isNull()) return false;
    }
    return picker->count() > 0;
  }
  // No picker with that item counts as a failure, so a renamed item cannot pass unnoticed.
  return false;
}

// The screens draw the symbols their texts come with: «Популярное»'s star,
// the magnifier of a search with no result, the missing health data's
// broken heart, the kind and sphere pickers' symbols, the photo picker's
// symbol and the flag of a required stage.
TEST_F(ScreenSymbolsTest, TheScreensDrawTheSymbolsBesideTheirTexts) {
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Полумарафон", clock.now());
  goal->setKindRaw("steps");
  auto step = std::make_shared<GoalStep>(Uuid::generate(), "Купить кроссовки", false, 0);
  // The flag looked for in the last case depends on this step being required.
  step->setIsRequired(true);
  context->insert(goal);
  context->insert(step);
  goal->addStep(step);
  context->save();
  AppRouter router(settings);
  UndoCenter undo(services);
  // Each case builds its own widgets when called and destroys them on return, so no case sees
  // another's state. The lambdas capture the locals above by reference and must run within this
  // test.
  const struct {
    const char* name;
    std::function<bool()> draws;
  } kCases[] = {
      {"«Популярное»",
       [] {
         HabitIdeasDialog ideas({});
         return drawsSymbol(ideas, "star.fill");
       }},
      {"a search without a result",
       [] {
         HabitIdeasDialog ideas({});
         // The query is four hard signs, a run that no Russian word contains, so the list of ideas
         // comes up empty.
         ideas.search(QStringLiteral("ъъъъ"));
         return drawsSymbol(ideas, "magnifyingglass");
       }},
      {"no health data for a habit's amount",
       [&] {
         HabitEditorDialog editor({}, *context, services, nullptr, LocalDate(2025, 6, 14), 1);
         return drawsSymbol(editor, "heart.slash");
       }},
      {"the kind picker",
       [&] {
         GoalEditorDialog editor(
             std::make_unique<GoalEditorModel>(nullptr, std::nullopt, *context, services, LocalDate(2025, 6, 14)));
         return everyItemShowsASymbol(editor, "Подтвержу сам");
       }},
      {"the sphere picker",
       [&] {
         GoalEditorDialog editor(
             std::make_unique<GoalEditorModel>(nullptr, std::nullopt, *context, services, LocalDate(2025, 6, 14)));
         return everyItemShowsASymbol(editor, "Здоровье");
       }},
      {"the photo picker",
       [&] {
         GoalEditorDialog editor(
             std::make_unique<GoalEditorModel>(nullptr, std::nullopt, *context, services, LocalDate(2025, 6, 14)));
         for (const QPushButton* button : editor.findChildren<QPushButton*>()) {
           // The first button with exactly this text settles the case; if none has it, the case
           // fails.
           if (button->text() == QStringLiteral("Выбрать фото для обложки")) return !button->icon().isNull();
         }
         return false;
       }},
      {"a required stage",
       [&] {
         // The model refers to the page and the block to the model, so they are declared in that
         // order and destroyed in reverse.
         GoalDetailModel page(goal, *context, services, router);
         StepsBlockModel model(page, undo);
         StepsBlock block(model);
         block.refresh();
         return drawsSymbol(block, "flag.fill");
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.draws());
  }
}

}  // namespace
}  // namespace quelto
