#pragma once

// What every screenshot program starts with: the application as the real
// start-up builds it, already in Russian, and a wait for the screen to settle.
// The programs run on a display (xvfb-run) with QUELTO_HOME set to a scratch
// folder.

#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "app/quelto_app.h"
#include "domain/interface_language.h"
#include "operations/data_services.h"
#include "platform/file_locations.h"
#include "ui/components/fonts.h"
#include "ui/root/root_model.h"

namespace quelto::screenshot {

// Lets animations and deferred refreshes run for a while.
inline void settle(int milliseconds = 500) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The application with the language chosen as Russian; null when the data
// folder cannot be found. A QApplication must exist.
inline std::unique_ptr<QueltoApp> startInRussian() {
  installApplicationFonts();
  const std::optional<FileLocations> locations = FileLocations::resolve();
  if (!locations) return nullptr;
  auto app = std::make_unique<QueltoApp>(*locations);
  setAppLanguage("ru");
  (void)app->services().settings().set(RootModel::kLanguageChosen, true);
  return app;
}

}  // namespace quelto::screenshot
