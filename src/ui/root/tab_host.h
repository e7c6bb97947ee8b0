#pragma once

#include <functional>
#include <vector>

#include <QTabWidget>

#include "platform/subscription.h"
#include "ui/components/app_tab.h"

namespace quelto {

class AppRouter;
class Settings;

// The window's four tabs in the order of "tabOrder", their selection bound
// to the router's `tab` both ways. Each tab shows its screen; a screen not
// built yet shows the tab's title. When "appLanguage" or "tabOrder" changes
// the tabs and their screens are built anew (their transient state is
// dropped) and the selected tab stays selected. `router` and `settings`
// must outlive the host. Main thread only.
class TabHost : public QTabWidget {
  Q_OBJECT

 public:
  TabHost(AppRouter& router, Settings& settings, std::function<QWidget*(AppTab)> screenFor = {},
          QWidget* parent = nullptr);

  // The tabs in the order shown.
  const std::vector<AppTab>& order() const { return order_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void rebuild();
  void showRouterTab();

  AppRouter& router_;
  Settings& settings_;
  std::function<QWidget*(AppTab)> screenFor_;
  std::vector<AppTab> order_;
  bool rebuilding_ = false;
  Subscription routerTab_;
  Subscription languageWatch_;
  Subscription orderWatch_;
};

}  // namespace quelto
