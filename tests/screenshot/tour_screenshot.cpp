// Grabs the main screens in one interface language, in the light and the
// dark appearance, to look a language over:
//   tour_screenshot --language <code> [--demo | --first-launch] <folder>
// With --demo the demo data fill the screens; with --first-launch nothing is
// chosen yet (the language comes from the system, LANG or LANGUAGE) and the
// language choice shows over the empty window. Writes today-, goals-,
// goal-page-, stats-, calendar- and settings-<appearance>.png and the whole
// scrolled Today and statistics (today-whole-, stats-whole-); a first launch
// writes first-launch- and first-launch-choice-<appearance>.png. Run it on a
// display (xvfb-run) with QUELTO_HOME set to a scratch folder.

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QScrollArea>

#include "screenshot_app.h"
#include "app/main_window.h"
#include "app/quelto_app.h"
#include "domain/interface_language.h"
#include "operations/data_services.h"
#include "platform/file_locations.h"
#include "platform/file_settings.h"
#include "store/goal.h"
#include "store/model_context.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/fonts.h"
#include "ui/components/palette.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"
#include "ui/settings/settings_screen.h"

namespace {

// The content of the largest scroll area shown in `window`, whole: what a
// person sees by scrolling down.
QWidget* scrolledContent(QWidget& window) {
  QScrollArea* largest = nullptr;
  for (QScrollArea* area : window.findChildren<QScrollArea*>()) {
    if (!area->isVisible() || area->widget() == nullptr) continue;
    if (largest == nullptr || area->width() * area->height() > largest->width() * largest->height()) largest = area;
  }
  return largest != nullptr ? largest->widget() : nullptr;
}

int usage() {
  std::fputs("usage: tour_screenshot --language <code> [--demo | --first-launch] <folder>\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string language;
  bool demo = false;
  bool firstLaunch = false;
  const char* folderArgument = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc) {
      language = argv[++i];
    } else if (std::strcmp(argv[i], "--demo") == 0) {
      demo = true;
    } else if (std::strcmp(argv[i], "--first-launch") == 0) {
      firstLaunch = true;
    } else if (folderArgument == nullptr) {
      folderArgument = argv[i];
    } else {
      return usage();
    }
  }
  if (folderArgument == nullptr || (language.empty() && !firstLaunch) || (demo && firstLaunch)) return usage();

  QApplication app(argc, argv);
  quelto::installApplicationFonts();
  const std::optional<quelto::FileLocations> locations = quelto::FileLocations::resolve();
  if (!locations) return 1;
  if (!firstLaunch) {
    // Written before the start-up reads them, as a person's earlier session
    // would have left them: the store opened is then already the demo one.
    quelto::FileSettings settings(locations->settingsFile());
    (void)settings.set(quelto::kDemoMode, demo);
    (void)settings.set(quelto::RootModel::kLanguageChosen, true);
  }
  quelto::QueltoApp quelto(*locations);
  if (!firstLaunch) quelto::setAppLanguage(language);
  quelto::Settings& settings = quelto.services().settings();
  quelto::RootView* root = quelto.window().rootView();
  if (root == nullptr || root->router() == nullptr) return 1;
  quelto::AppRouter& router = *root->router();
  quelto.window().resize(1100, 760);
  quelto.window().show();

  const QString folder = QString::fromLocal8Bit(folderArgument) + QStringLiteral("/");
  const auto save = [&](QWidget& widget, const char* name, const char* appearance) {
    return widget.grab().save(folder + QStringLiteral("%1-%2.png").arg(QLatin1String(name), QLatin1String(appearance)));
  };
  // A tab's picture and, where the tab scrolls, one of its whole content.
  const auto saveTab = [&](quelto::AppTab tab, const char* name, int settleMs, const char* whole,
                           const char* appearance) {
    router.setTab(tab);
    quelto::screenshot::settle(settleMs);
    if (!save(quelto.window(), name, appearance)) return false;
    QWidget* content = whole != nullptr ? scrolledContent(quelto.window()) : nullptr;
    return content == nullptr || save(*content, whole, appearance);
  };
  const char* appearances[] = {"light", "dark"};
  for (const char* appearance : appearances) {
    (void)settings.set(quelto::kAppearanceKey, appearance);
    if (firstLaunch) {
      router.setTab(quelto::AppTab::today);
      quelto::screenshot::settle(800);
      if (!save(quelto.window(), "first-launch", appearance)) return 1;
      // The language choice is a dialog of its own over the window.
      for (QDialog* dialog : quelto.window().findChildren<QDialog*>()) {
        if (dialog->isVisible() && !save(*dialog, "first-launch-choice", appearance)) return 1;
      }
      continue;
    }
    if (!saveTab(quelto::AppTab::today, "today", 800, "today-whole", appearance)) return 1;
    if (!saveTab(quelto::AppTab::goals, "goals", 500, nullptr, appearance)) return 1;
    const auto goals = root->model()->context().fetchAll<quelto::Goal>();
    if (!goals.empty()) {
      router.openGoal(goals.front()->id(), std::nullopt);
      quelto::screenshot::settle();
      if (!save(quelto.window(), "goal-page", appearance)) return 1;
    }
    if (!saveTab(quelto::AppTab::stats, "stats", 800, "stats-whole", appearance)) return 1;
    if (!saveTab(quelto::AppTab::calendar, "calendar", 500, nullptr, appearance)) return 1;

    router.setShowSettings(true);
    quelto::screenshot::settle();
    auto* sheet = quelto.window().findChild<quelto::SettingsScreen*>();
    if (sheet == nullptr) return 1;
    sheet->goBack();
    // Tall enough for the whole form, so one picture shows every section.
    const auto* form = qobject_cast<QScrollArea*>(sheet->currentPage()->parentWidget()->parentWidget());
    const int formHeight = form != nullptr ? form->widget()->sizeHint().height() : 1600;
    sheet->resize(600, formHeight + 120);
    quelto::screenshot::settle();
    if (!save(*sheet, "settings", appearance)) return 1;
    router.setShowSettings(false);
    quelto::screenshot::settle(200);
  }
  return 0;
}
