#pragma once

#include <memory>

#include <QMainWindow>
#include <QPointer>

#include "app/app_updater.h"
#include "ui/components/application_language.h"
#include "ui/root/app_commands.h"
#include "platform/subscription.h"
#include "ui/root/root_hooks.h"
#include "ui/root/root_view.h"

class QAction;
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
// The interface language reaches the whole application while the window
// lives (ApplicationLanguage): Qt's dialogs speak it and every window, dialog
// and sheet takes its direction.
//
// The menus are drawn from AppCommands, which decides their items; they act
// on the window's router, which the store-failure screen lacks. The menus
// are rebuilt when "appLanguage" or "tabOrder" changes, and when the
// updater's can-check flag changes. Making a window installs the
// application's interaction rules (interaction_rules.h) first, so every
// widget after it is made under them. Main thread only.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kDefaultWidth = 1100;
  static constexpr int kDefaultHeight = 760;

  // A window without content or menus.
  explicit MainWindow(QWidget* parent = nullptr);
  // The application's window. `services`, `stores` and `updater` must
  // outlive it.
  MainWindow(DataServices& services, StoreProvider& stores, RootHooks hooks,
             AppUpdater& updater = AppUpdater::shared(), QWidget* parent = nullptr);
  ~MainWindow() override;

  // The current content; null for a window without content.
  RootView* rootView() const { return root_; }
  // Hands an application link to the content and brings the window forward.
  void openLink(const QString& url);

 private:
  void rebuildContent();
  void rebuildMenus();
  // Carries out a menu item; closing, quitting, undoing and the update
  // check are the window's own, the rest go to the router.
  void perform(const AppCommands::Item& item);
  AppRouter* router() const;

  DataServices* services_ = nullptr;
  StoreProvider* stores_ = nullptr;
  AppUpdater* updater_ = nullptr;
  RootHooks hooks_;
  // Qt's own texts and the direction of every window follow the language.
  std::unique_ptr<ApplicationLanguage> applicationLanguage_;
  QPointer<RootView> root_;
  bool rebuildPending_ = false;
  Subscription demoWatch_;
  Subscription languageWatch_;
  Subscription tabOrderWatch_;
  Subscription updaterWatch_;
  Subscription undoWatch_;
  QPointer<QAction> undoItem_;
};

}  // namespace quelto
