/*
 * Hosts a replaceable content widget and draws the menu bar from a table of commands. Setting
 * changes arrive through subscriptions: a demo flip replaces the content, while language, tab
 * order and updater changes redraw the menus alone. Replacing the content ends by redrawing the
 * menus, so their enabled states come from the new content. A chosen item comes back through
 * perform(), which looks up the content at that moment and so never acts on a deleted one.
 */
#include "app/main_window.h"

#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "domain/interface_language.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "ui/components/access_keys.h"
#include "ui/components/accessible_names.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/interaction_rules.h"
#include "ui/components/interface_language_look.h"
#include "operations/undo_center.h"
#include "ui/root/app_commands.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"

namespace quelto {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  // Before any content is made, so that every widget is polished under the rules.
  InteractionRules::install();
  installPickerNames();
  setWindowTitle(QString::fromStdString(localized("Квелто")));
  resize(kDefaultWidth, kDefaultHeight);
  // F10 opens the first menu, as on the other desktops' windows.
  auto* openMenus = new QAction(this);
  openMenus->setShortcut(QKeySequence(Qt::Key_F10));
  openMenus->setShortcutContext(Qt::WindowShortcut);
  connect(openMenus, &QAction::triggered, this, [this] {
    // Looked up at each key press, since rebuildMenus() replaces the titles; the list is empty in
    // a window made without menus.
    const QList<QAction*> titles = menuBar()->actions();
    if (!titles.isEmpty()) menuBar()->setActiveAction(titles.first());
  });
  // A shortcut works only for an action added to a widget; being the action's parent merely
  // settles its deletion.
  addAction(openMenus);
}

MainWindow::MainWindow(DataServices& services, StoreProvider& stores, RootHooks hooks, AppUpdater& updater,
                       QWidget* parent)
    : MainWindow(parent) {
  // Stored before anything is built: rebuildContent() and rebuildMenus() use these pointers
  // without a null check, so neither may run in a window made by the short constructor.
  services_ = &services;
  stores_ = &stores;
  updater_ = &updater;
  hooks_ = hooks;
  Settings& settings = services.settings();
  applicationLanguage_ = std::make_unique<ApplicationLanguage>(settings);
  // Deferred: the flip is written from inside the content's own handlers.
  demoWatch_ = settings.observe(kDemoMode.name, [this] {
    // Several flips before the event loop runs share one rebuild, which reads the setting itself:
    // on and then off again rebuilds once, with demo mode off.
    if (rebuildPending_) return;
    rebuildPending_ = true;
    QTimer::singleShot(0, this, [this] {
      // Cleared before the rebuild, so that a flip made while it runs queues another one.
      rebuildPending_ = false;
      rebuildContent();
    });
  });
  languageWatch_ = settings.observe(std::string(kAppLanguageKey), [this] {
    applyInterfaceLanguage(*this);
    setWindowTitle(QString::fromStdString(localized("Квелто")));
    rebuildMenus();
  });
  applyInterfaceLanguage(*this);
  tabOrderWatch_ = settings.observe(kTabOrder.name, [this] { rebuildMenus(); });
  updaterWatch_ = updater.observeCanCheck([this] { rebuildMenus(); });
  rebuildContent();
}

// The content is deleted here, while the window's members still exist; left to the base class as a
// child widget, it would outlive them. The undo subscription ends first because it watches the
// content's model.
MainWindow::~MainWindow() {
  undoWatch_.reset();
  delete root_.data();
}

void MainWindow::openLink(const QString& url) {
  if (root_) root_->openLink(url);
  // Only for a minimized window: showNormal() would also take a maximized one out of that state.
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

// The old content is gone before the new one is made, so the two never exist side by side; the
// undo subscription is dropped ahead of it. When the new content has no model, no subscription is
// made and the undo item is drawn disabled.
void MainWindow::rebuildContent() {
  const bool demo = services_->settings().get(kDemoMode);
  ModelContext& context = stores_->container(demo).mainContext();
  undoWatch_.reset();
  delete root_.data();
  root_ = new RootView(*services_, *stores_, context, hooks_, this);
  setCentralWidget(root_);
  if (RootModel* model = root_->model()) {
    undoWatch_ = model->undo().observe([this] {
      // Updates the one item in place instead of redrawing the menus, and goes through the guarded
      // pointers because either the item or the content may be gone.
      if (undoItem_ && root_ && root_->model()) undoItem_->setEnabled(root_->model()->undo().entry().has_value());
    });
  }
  rebuildMenus();
}

void MainWindow::perform(const AppCommands::Item& item) {
  switch (item.command) {
    case AppCommands::Command::checkForUpdates:
      updater_->checkForUpdates();
      return;
    case AppCommands::Command::closeWindow:
      close();
      return;
    case AppCommands::Command::quit:
      QCoreApplication::quit();
      return;
    case AppCommands::Command::undo:
      if (root_ && root_->model()) root_->model()->undo().perform(root_->model()->context());
      return;
    default:
      // The router is asked for at the moment of the command: the content
      // may have been rebuilt since the menus were.
      AppCommands::perform(item, router());
  }
}

// Null both without content and when the content has no router; rebuildMenus() passes that on to
// the command table as a flag.
AppRouter* MainWindow::router() const { return root_ ? root_->router() : nullptr; }

void MainWindow::rebuildMenus() {
  QMenuBar* bar = menuBar();
  bar->clear();
  // A snapshot for this drawing; later changes reach the item through the subscription made in
  // rebuildContent().
  const bool canUndo = root_ && root_->model() && root_->model()->undo().entry().has_value();
  const AppCommands::Inputs inputs{router() != nullptr, services_->settings().get(kTabOrder), updater_->isEnabled(),
                                   canUndo};
  const std::vector<AppCommands::Menu> menus = AppCommands::build(inputs);
  // Every title and item carries an access key, in whatever language the
  // texts come: Alt and the marked letter choose it. A text a keyboard
  // cannot type takes the letter of its English wording, as "编辑(&E)".
  const std::vector<AppCommands::Menu> english = AppCommands::build(inputs, *languageBundle("en"));
  QStringList titles;
  QStringList englishTitles;
  // Both tables are built from the same inputs and are matched by position alone, so a menu or
  // item must not depend on the language for its presence or place.
  for (std::size_t m = 0; m < menus.size(); ++m) {
    titles << QString::fromStdString(menus[m].title);
    englishTitles << QString::fromStdString(english[m].title);
  }
  titles = withAccessKeys(titles, englishTitles);
  for (std::size_t m = 0; m < menus.size(); ++m) {
    const AppCommands::Menu& menu = menus[m];
    QMenu* drawn = bar->addMenu(titles[static_cast<qsizetype>(m)]);
    QStringList texts;
    QStringList englishTexts;
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
      if (menu.items[i].separator) continue;
      texts << QString::fromStdString(menu.items[i].text);
      englishTexts << QString::fromStdString(english[m].items[i].text);
    }
    // Keys are shared out per menu, apart from the titles' keys, so the whole list of a menu's
    // texts goes in at once.
    texts = withAccessKeys(texts, englishTexts);
    // Counts texts, not items, because separators have no text: for an item, a separator and an
    // item, the last is item 2 but text 1.
    qsizetype next = 0;
    for (const AppCommands::Item& item : menu.items) {
      if (item.separator) {
        drawn->addSeparator();
        continue;
      }
      QAction* action = drawn->addAction(texts[next++]);
      if (!item.shortcut.empty()) {
        action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut), QKeySequence::PortableText));
      }
      action->setEnabled(item.enabled);
      if (item.command == AppCommands::Command::undo) undoItem_ = action;
      // The item is captured by copy, as the table it comes from ends with this function.
      connect(action, &QAction::triggered, this, [this, item] { perform(item); });
    }
  }
}

}  // namespace quelto
