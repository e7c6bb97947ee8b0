// Grabs the everyday screens with the demo data in one interface language:
//   language_screenshot <language> <folder> [light|dark]...
// writes <language>-today-<look>.png, <language>-goal-<look>.png,
// <language>-stats-<look>.png and <language>-settings-<look>.png there (both
// looks when none is named). Run it on a display (xvfb-run) with QUELTO_HOME
// set to a scratch folder, and LANG set to the language, as a person's
// system would be.

#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QScrollArea>

#include "screenshot_app.h"
#include "app/main_window.h"
#include "platform/settings.h"
#include "store/goal.h"
#include "store/model_context.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/palette.h"
#include "ui/root/root_view.h"
#include "ui/settings/settings_screen.h"

namespace {

bool save(const QPixmap& picture, const QString& folder, const std::string& language, const char* screen,
          const std::string& look) {
  const QString file = QStringLiteral("%1/%2-%3-%4.png")
                           .arg(folder, QString::fromStdString(language), QLatin1String(screen),
                                QString::fromStdString(look));
  return picture.save(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: language_screenshot <language> <folder> [light|dark]...\n", stderr);
    return 2;
  }
  const std::string language = argv[1];
  const QString folder = QString::fromLocal8Bit(argv[2]);
  std::vector<std::string> looks(argv + 3, argv + argc);
  if (looks.empty()) looks = {"light", "dark"};

  QApplication app(argc, argv);
  quelto::installApplicationFonts();
  const std::optional<quelto::FileLocations> locations = quelto::FileLocations::resolve();
  if (!locations) return 1;
  quelto::QueltoApp quelto(*locations);
  quelto::Settings& settings = quelto.services().settings();
  // As a person's first choice of language on an empty store: the demo data
  // comes on, in that language.
  if (quelto::RootView* root = quelto.window().rootView(); root != nullptr && root->model() != nullptr) {
    root->model()->chooseFirstLanguage(language);
  }
  quelto.window().resize(1100, 760);
  quelto.window().show();
  quelto::screenshot::settle(1000);

  for (const std::string& look : looks) {
    (void)settings.set(quelto::kAppearanceKey, look);
    // The demo flip builds the root view anew, so it is looked up each time.
    quelto::RootView* root = quelto.window().rootView();
    if (root == nullptr || root->router() == nullptr || root->model() == nullptr) return 1;
    quelto::AppRouter& router = *root->router();

    router.setTab(quelto::AppTab::today);
    quelto::screenshot::settle();
    if (!save(quelto.window().grab(), folder, language, "today", look)) return 1;

    router.setTab(quelto::AppTab::goals);
    const auto goals = root->model()->context().fetchAll<quelto::Goal>();
    if (!goals.empty()) router.openGoal(goals.front()->id(), std::nullopt);
    quelto::screenshot::settle();
    if (!save(quelto.window().grab(), folder, language, "goal", look)) return 1;

    router.setTab(quelto::AppTab::stats);
    quelto::screenshot::settle();
    if (!save(quelto.window().grab(), folder, language, "stats", look)) return 1;

    router.setShowSettings(true);
    quelto::screenshot::settle();
    auto* sheet = quelto.window().findChild<quelto::SettingsScreen*>();
    if (sheet == nullptr) return 1;
    if (!save(sheet->grab(), folder, language, "settings", look)) return 1;
    router.setShowSettings(false);
    quelto::screenshot::settle();
  }
  return 0;
}
