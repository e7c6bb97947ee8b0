// Grabs the habit ideas and the habit editor (a new habit, and the idea
// "Без сладкого", a limit) in the light and the dark appearance:
//   habits_screenshot <folder>
// writes habit-ideas-*.png, habit-editor-new-*.png and
// habit-editor-limit-*.png there. Run it on a display (xvfb-run) with
// QUELTO_HOME set to a scratch folder.

#include <cstdio>
#include <optional>

#include <QApplication>

#include "screenshot_app.h"
#include "app/main_window.h"
#include "app/quelto_app.h"
#include "catalogs/habit_preset.h"
#include "ui/components/palette.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_ideas_dialog.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"

namespace {

// Starts the real application, then goes through two appearances and in each builds three dialogs,
// showing and saving them one at a time. The lookup supplies the limit's preset: it scans the
// groups in order and returns a copy of the first preset with the given id, or nullopt when no
// group has it. The program stops at the first failure and returns 1, so later pictures are then
// not written; a wrong argument count returns 2.
std::optional<quelto::HabitPreset> idea(const std::string& id) {
  for (const quelto::HabitIdeaGroup& group : quelto::habitIdeaGroups()) {
    for (const quelto::HabitPreset& preset : group.ideas) {
      if (preset.id == id) return preset;
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: habits_screenshot <folder>\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  const auto quelto = quelto::screenshot::startInRussian();
  if (!quelto) return 1;
  quelto::Settings& settings = quelto->services().settings();
  quelto::RootView* root = quelto->window().rootView();
  if (root == nullptr || root->model() == nullptr) return 1;
  quelto->window().show();
  const auto noSweets = idea("no-sweets");
  if (!noSweets) return 1;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // The wait between show and grab gives the sheet time to lay itself out and paint at its new
  // size. Hiding it afterwards keeps it from lying over the next one.
  const auto grab = [&](QWidget& sheet, QSize size, const QString& name) {
    sheet.resize(size);
    sheet.show();
    quelto::screenshot::settle();
    const bool saved = sheet.grab().save(folder + QStringLiteral("/") + name);
    sheet.hide();
    return saved;
  };
  for (const char* appearance : {"light", "dark"}) {
    (void)settings.set(quelto::kAppearanceKey, appearance);
    quelto::screenshot::settle();
    const QString suffix = QStringLiteral("-") + QString::fromLatin1(appearance) + QStringLiteral(".png");
    // The dialogs are built anew in each pass, after the appearance was set and given time to
    // settle, so each is created under the look its file name carries.
    quelto::HabitIdeasDialog ideas({});
    if (!grab(ideas, {600, 760}, QStringLiteral("habit-ideas") + suffix)) return 1;
    const quelto::LocalDate today = root->model()->today();
    quelto::HabitEditorDialog fresh({}, root->model()->context(), quelto->services(), nullptr, today, 1);
    if (!grab(fresh, {600, 1500}, QStringLiteral("habit-editor-new") + suffix)) return 1;
    quelto::HabitEditorInputs limit;
    limit.preset = noSweets;
    quelto::HabitEditorDialog limited(limit, root->model()->context(), quelto->services(), nullptr, today, 1);
    if (!grab(limited, {600, 900}, QStringLiteral("habit-editor-limit") + suffix)) return 1;
  }
  return 0;
}
