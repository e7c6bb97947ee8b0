#pragma once

#include <QMainWindow>
#include <QPointer>

#include "platform/subscription.h"
#include "ui/root/root_hooks.h"
#include "ui/root/root_view.h"

class QMenu;

namespace quelto {

class AppRouter;
class DataServices;
class StoreProvider;

// The application's one window, "Квелто", 1100×760 by default, with the
// menu commands. Its content is a RootView bound to the demo store while
// "demoMode" is on and to the main store otherwise, built anew (with a
// fresh router, undo centre and "now") whenever demo mode flips.
//
// The menu commands act on the window's router; while the content has
// none (the store-failure screen), "Новая привычка" and "Настройки…" are
// disabled and the navigation items do nothing. The menus are rebuilt when
// "appLanguage" or "tabOrder" changes. Main thread only.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kDefaultWidth = 1100;
  static constexpr int kDefaultHeight = 760;

  // A window without content or menus.
  explicit MainWindow(QWidget* parent = nullptr);
  // The application's window. `services` and `stores` must outlive it.
  MainWindow(DataServices& services, StoreProvider& stores, RootHooks hooks, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The current content; null for a window without content.
  RootView* rootView() const { return root_; }
  // Hands an application link to the content and brings the window forward.
  void openLink(const QString& url);

 private:
  void rebuildContent();
  void rebuildMenus();
  AppRouter* router() const;

  DataServices* services_ = nullptr;
  StoreProvider* stores_ = nullptr;
  RootHooks hooks_;
  QPointer<RootView> root_;
  bool rebuildPending_ = false;
  Subscription demoWatch_;
  Subscription languageWatch_;
  Subscription tabOrderWatch_;
  Subscription updaterWatch_;
};

}  // namespace quelto
