#pragma once

#include <functional>
#include <vector>

#include <QPointer>
#include <QTabWidget>

#include "platform/subscription.h"
#include "ui/components/app_tab.h"

namespace quelto {

class AppRouter;
class Settings;

// The window's four tabs in the order of "tabOrder", their selection bound
// to the router's `tab` both ways. Each tab shows its screen, built the
// first time its tab is selected: a window opens with the one screen it
// shows, and the others cost nothing until they are looked at. A tab whose
// screen cannot be built shows the tab's title. When "appLanguage" or
// "tabOrder" changes the tabs are made anew (the screens built so far and
// their transient state are dropped) and the selected tab stays selected.
// The keyboard starts on the shown screen's first control: as the window
// first shows, and when a tab is shown while the focus was on the screen
// left (a screen shown for the first time has nothing yet that Qt could
// hand the focus to, and Qt leaves it on the page, which says nothing).
// `router` and `settings` must outlive the host. Main thread only.
class TabHost : public QTabWidget {
  Q_OBJECT

 public:
  TabHost(AppRouter& router, Settings& settings, std::function<QWidget*(AppTab, QWidget*)> screenFor = {},
          QWidget* parent = nullptr);

  // The tabs in the order shown.
  const std::vector<AppTab>& order() const { return order_; }
  // The screen of `tab`; null until its tab has been selected once.
  QWidget* screen(AppTab tab) const;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void rebuild();
  void showRouterTab();
  // Builds the screen of the tab at `index` into its page unless it was built.
  void buildScreen(int index);
  // Gives the shown screen's first control the focus when the focus is on
  // no control of this window (or, as the window first shows, on the tab
  // row Qt gives it to); a sheet's focus stays where it is.
  void settleFocus(bool starting);

  AppRouter& router_;
  Settings& settings_;
  // Builds the screen of a tab as a child of the page given (a screen made
  // without a parent in a shown window would open as a window of its own).
  std::function<QWidget*(AppTab, QWidget*)> screenFor_;
  std::vector<AppTab> order_;
  // Per tab in `order_`: its screen once built (the title placeholder when
  // no screen could be built).
  std::vector<QPointer<QWidget>> screens_;
  bool rebuilding_ = false;
  bool started_ = false;
  Subscription routerTab_;
  Subscription languageWatch_;
  Subscription orderWatch_;
};

}  // namespace quelto
