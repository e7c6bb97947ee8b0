#pragma once

#include <QWidget>

#include "platform/subscription.h"

class QListWidget;

namespace quelto {

class Settings;

// The page "Порядок вкладок": the four tabs in the stored order, dragged
// into a new one (stored at once as all four raw names), with "При запуске"
// on the first, the tab a new window opens on; and the button that stores
// the empty text, the default order.
class TabOrderView : public QWidget {
  Q_OBJECT

 public:
  explicit TabOrderView(Settings& settings, QWidget* parent = nullptr);

  // Stores the order the list shows.
  void storeTabOrder();
  // Back to the default order: the empty text.
  void resetTabOrder();

 private:
  void showTabOrder();

  Settings& settings_;
  QListWidget* tabs_ = nullptr;
  Subscription orderWatch_;
};

}  // namespace quelto
