// Grabs the settings sheet, as the real start-up opens it, and its tab-order
// page in the light and the dark appearance:
//   settings_screenshot <folder>
// writes settings-light.png, settings-dark.png, settings-tab-order-light.png
// and settings-tab-order-dark.png there. The sheet is grabbed tall enough to
// show every section. Run it on a display (xvfb-run) with QUELTO_HOME set.

#include <cstdio>
#include <optional>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>

#include "screenshot_app.h"
#include "app/main_window.h"
#include "app/quelto_app.h"
#include "domain/interface_language.h"
#include "operations/data_services.h"
#include "platform/file_locations.h"
#include "ui/components/app_router.h"
#include "ui/components/fonts.h"
#include "ui/components/palette.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"
#include "ui/settings/settings_screen.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: settings_screenshot <folder>\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  const auto quelto = quelto::screenshot::startInRussian();
  if (!quelto) return 1;
  quelto::Settings& settings = quelto->services().settings();
  quelto->window().show();
  quelto::AppRouter* router = quelto->window().rootView()->router();
  if (router == nullptr) return 1;
  router->setShowSettings(true);
  quelto::screenshot::settle();
  auto* sheet = quelto->window().findChild<quelto::SettingsScreen*>();
  if (sheet == nullptr) return 1;

  const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/");
  const char* appearances[] = {"light", "dark"};
  for (const char* appearance : appearances) {
    (void)settings.set(quelto::kAppearanceKey, appearance);
    sheet->goBack();
    // Tall enough for the whole form, so one picture shows every section.
    const auto* form = qobject_cast<QScrollArea*>(sheet->currentPage()->parentWidget()->parentWidget());
    const int formHeight = form != nullptr ? form->widget()->sizeHint().height() : 1600;
    sheet->resize(600, formHeight + 120);
    quelto::screenshot::settle();
    if (!sheet->grab().save(folder + QStringLiteral("settings-%1.png").arg(QLatin1String(appearance)))) return 1;
    sheet->openTabOrder();
    sheet->resize(600, 640);
    quelto::screenshot::settle();
    if (!sheet->grab().save(folder + QStringLiteral("settings-tab-order-%1.png").arg(QLatin1String(appearance)))) {
      return 1;
    }
  }
  return 0;
}
