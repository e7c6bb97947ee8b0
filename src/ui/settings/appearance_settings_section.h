#pragma once

#include "platform/subscription.h"
#include "ui/components/card_section.h"

class QLabel;

namespace quelto {

class Settings;

// The appearance card: theme, dark background, the accent swatches and the
// row "Порядок вкладок" showing the start tab, which asks for the tab-order
// page (TabOrderView). Every choice takes effect at once; the order becomes
// the start tab of the next window.
class AppearanceSettingsSection : public CardSection {
  Q_OBJECT

 public:
  explicit AppearanceSettingsSection(Settings& settings, QWidget* parent = nullptr);

 signals:
  // The row "Порядок вкладок" was chosen.
  void tabOrderRequested();

 private:
  void showStartTab();

  Settings& settings_;
  QLabel* startTab_ = nullptr;
  Subscription orderWatch_;
  Subscription themeWatch_;
};

}  // namespace quelto
