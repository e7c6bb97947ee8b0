/*
 * Builds the settings section that lists shell commands and checks the text a person sees, what
 * the copy buttons deliver and when the parameter refresh runs. The fixture writes habits straight
 * into the main store, and a section is then created over the same services and stores. Tests
 * reach the labels and buttons through their Qt object names, so renaming those objects breaks the
 * lookups. Habits and the demo setting are put in place before the section is built, so nothing
 * here depends on an open section updating itself.
 */
#include "ui/settings/commands_settings_section.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "domain/schedule_rule.h"
#include "domain/uuid.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/qt_app.h"

namespace quelto::test {
namespace {

class CommandsSettingsSectionTest : public ::testing::Test, public ServicesFixture {
 protected:
  // Members are constructed before this body runs, so no member may be a widget: the application
  // object Qt needs for widgets is ensured here.
  CommandsSettingsSectionTest() : ServicesFixture(Instant(790'000'000)) { ensureQApplication(); }

  // Writes to the main store whatever the demo setting is, which lets the demo case show that
  // these habits are left out. A timed habit first gets the "at least" measure and then the timed
  // flag.
  void addHabit(std::string title, std::int64_t sortOrder, bool timed) {
    ScheduleRule rule;
    rule.cadence = Cadence::daily;
    rule.effectiveFrom = LocalDate(2025, 1, 1);
    auto habit = std::make_shared<Habit>(Uuid::generate(), std::move(title), LocalDate(2025, 1, 1), rule, sortOrder,
                                         clock.now());
    if (timed) {
      habit->setMeasureRaw(std::string(rawValue(HabitMeasure::atLeast)));
      habit->setTimed(true);
    }
    ModelContext& main = stores.container(false).mainContext();
    main.insert(habit);
    main.save();
  }

  std::unique_ptr<CommandsSettingsSection> section() {
    return std::make_unique<CommandsSettingsSection>(services, stores, [this] { ++refreshes; });
  }

  // The labels come back in widget tree order, not by position on screen, so comparing whole lists
  // also requires the section to add its lines in the expected order.
  static std::vector<std::string> shownLines(const CommandsSettingsSection& section) {
    std::vector<std::string> lines;
    for (const auto* label : section.findChildren<QLabel*>(QStringLiteral("commandLine"))) {
      lines.push_back(label->text().toStdString());
    }
    return lines;
  }

  // Looks through all labels, command lines included, so the part searched for must be wording
  // that no command contains.
  static bool footerSays(const CommandsSettingsSection& section, std::string_view part) {
    for (const auto* label : section.findChildren<QLabel*>()) {
      if (label->text().toStdString().find(part) != std::string::npos) return true;
    }
    return false;
  }

  ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  StoreProvider stores{folder.path()};
  int refreshes = 0;
};

// The lines come from the person's own habits in the main store, quoted for
// the shell and shown in the interface language's quotation marks; demo mode
// reads no habit.
TEST_F(CommandsSettingsSectionTest, LinesFollowTheHabitsAndDemoMode) {
  addHabit("Don't stop", 0, false);
  addHabit("Медитация $(утро)", 1, true);
  const std::vector<std::string> plain = {"«quelto cmd mark Чтение»", "«quelto cmd day»", "«quelto cmd log»",
                                          "«quelto cmd open-today»"};
  // In single quotes the shell expands nothing, so $(утро) stays plain text. An apostrophe has to
  // close the quotes, stand escaped and open them again: Don't stop becomes 'Don'\''t stop'. The
  // timed habit also turns the fourth line from open-today into timer-start.
  const struct {
    const char* name;
    bool demo;
    std::vector<std::string> lines;
  } kCases[] = {
      {"own habits", false,
       {"«quelto cmd mark 'Don'\\''t stop'»", "«quelto cmd day»", "«quelto cmd log»",
        "«quelto cmd timer-start 'Медитация $(утро)'»"}},
      {"demo mode", true, plain},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    settings.set(kDemoMode, c.demo);
    const auto shown = section();
    EXPECT_EQ(shownLines(*shown), c.lines);
    EXPECT_EQ(footerSays(*shown, "демо-режим"), c.demo);
    EXPECT_TRUE(footerSays(*shown, "сочетанию клавиш"));
  }
}

// A copy button puts the bare line on the clipboard, so a pasted line runs
// exactly that command.
TEST_F(CommandsSettingsSectionTest, CopyButtonsCopyTheBareLines) {
  addHabit("Бег утром", 0, false);
  const auto shown = section();
  const auto buttons = shown->findChildren<QPushButton*>(QStringLiteral("copyCommand"));
  // Must stop the test on a mismatch, because the loop uses one index for both the buttons and the
  // lines.
  ASSERT_EQ(buttons.size(), static_cast<qsizetype>(shown->lines().size()));
  for (qsizetype i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(shown->lines()[static_cast<std::size_t>(i)]);
    buttons[i]->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), shown->lines()[static_cast<std::size_t>(i)]);
  }
  // The clipboard still holds what the last button copied; with no timed habit the last line is
  // open-today.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "quelto cmd open-today");
  EXPECT_EQ(shown->lines().front(), "quelto cmd mark 'Бег утром'");
}

// Each time the section comes on screen the parameters are refreshed, and
// not before.
TEST_F(CommandsSettingsSectionTest, ComingOnScreenRefreshesTheParameters) {
  const auto shown = section();
  EXPECT_EQ(refreshes, 0);
  shown->show();
  EXPECT_EQ(refreshes, 1);
  // Showing a widget that is already visible brings no new show event, so it has to be hidden in
  // between.
  shown->hide();
  shown->show();
  EXPECT_EQ(refreshes, 2);
}

}  // namespace
}  // namespace quelto::test
