#pragma once

#include <memory>

#include <QObject>

#include "platform/settings.h"
#include "platform/subscription.h"
#include "platform/system_color_scheme.h"
#include "ui/components/appearance_store.h"

namespace quelto {

// Keeps the application's look in step with the user's choices: reads the
// "appearance" setting (and, where it follows the system, the desktop's
// colour scheme), sets the current colour scheme and the application's
// widget palette, and tells every widget to repaint when the scheme, the
// dark background or the accent tone changes. Main thread only; a
// QApplication must exist.
class AppTheme : public QObject {
  Q_OBJECT

 public:
  // `settings` and `store` must outlive the theme. Without `systemSource`
  // the desktop's scheme is unknown, so "system" draws light. Applies the
  // look at once.
  AppTheme(Settings& settings, AppearanceStore& store,
           std::unique_ptr<SystemColorSchemeSource> systemSource = nullptr, QObject* parent = nullptr);
  ~AppTheme() override;

  // Reads everything again and applies it.
  void refresh();

 protected:
  // Fits every picker's list to its items as the picker is polished.
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // After the look changed; widgets that cache colours rebuild them.
  void changed();

 private:
  Settings& settings_;
  AppearanceStore& store_;
  std::unique_ptr<SystemColorSchemeSource> systemSource_;
  Subscription appearanceWatch_;
  Subscription storeWatch_;
};

}  // namespace quelto
