// Grabs the application's window, as the real start-up builds it, in the
// light and the dark appearance: window_screenshot <light.png> <dark.png>.
// Run it on a display (xvfb-run) with QUELTO_HOME set to a scratch folder.

#include <cstdio>
#include <optional>

#include <QApplication>
#include <QElapsedTimer>

#include "screenshot_app.h"
#include "app/main_window.h"
#include "app/quelto_app.h"
#include "domain/interface_language.h"
#include "operations/data_services.h"
#include "platform/file_locations.h"
#include "ui/components/fonts.h"
#include "ui/components/palette.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: window_screenshot <light.png> <dark.png>\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  const auto quelto = quelto::screenshot::startInRussian();
  if (!quelto) return 1;
  quelto::Settings& settings = quelto->services().settings();
  quelto->window().show();
  // The pictures show the screen a person uses every day.
  if (quelto::AppRouter* router = quelto->window().rootView()->router()) router->setTab(quelto::AppTab::today);

  const char* files[] = {argv[1], argv[2]};
  const char* appearances[] = {"light", "dark"};
  for (int i = 0; i < 2; ++i) {
    (void)settings.set(quelto::kAppearanceKey, appearances[i]);
    quelto::screenshot::settle();
    if (!quelto->window().grab().save(QString::fromLocal8Bit(files[i]))) return 1;
  }
  return 0;
}
