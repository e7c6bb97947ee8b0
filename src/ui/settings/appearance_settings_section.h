#pragma once

#include "platform/subscription.h"
#include "ui/components/card_section.h"

class QComboBox;
class QListWidget;

namespace quelto {

class Settings;

// The appearance card: theme, dark background, accent and the tab order
// (dragged into place; "Сбросить порядок" stores the empty text). Every
// choice takes effect at once; the order becomes the start tab of the next
// window.
class AppearanceSettingsSection : public CardSection {
  Q_OBJECT

 public:
  explicit AppearanceSettingsSection(Settings& settings, QWidget* parent = nullptr);

  // Stores the order the list shows.
  void storeTabOrder();
  // Back to the default order.
  void resetTabOrder();

 private:
  void showTabOrder();

  Settings& settings_;
  QListWidget* tabs_ = nullptr;
  Subscription orderWatch_;
};

}  // namespace quelto
