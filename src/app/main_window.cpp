#include "app/main_window.h"

#include <string>

#include <QAction>
#include <QMenuBar>
#include <QTimer>

#include "app/app_updater.h"
#include "domain/interface_language.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/root/root_view.h"

namespace quelto {
namespace {

QString text(const char* source) { return QString::fromStdString(localized(source)); }

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Квелто"));
  resize(kDefaultWidth, kDefaultHeight);
}

MainWindow::MainWindow(DataServices& services, StoreProvider& stores, RootHooks hooks, QWidget* parent)
    : MainWindow(parent) {
  services_ = &services;
  stores_ = &stores;
  hooks_ = hooks;
  Settings& settings = services.settings();
  // Deferred: the flip is written from inside the content's own handlers.
  demoWatch_ = settings.observe(kDemoMode.name, [this] {
    if (rebuildPending_) return;
    rebuildPending_ = true;
    QTimer::singleShot(0, this, [this] {
      rebuildPending_ = false;
      rebuildContent();
    });
  });
  languageWatch_ = settings.observe(std::string(kAppLanguageKey), [this] { rebuildMenus(); });
  tabOrderWatch_ = settings.observe(kTabOrder.name, [this] { rebuildMenus(); });
  updaterWatch_ = AppUpdater::shared().observeCanCheck([this] { rebuildMenus(); });
  rebuildContent();
}

MainWindow::~MainWindow() { delete root_.data(); }

void MainWindow::openLink(const QString& url) {
  if (root_) root_->openLink(url);
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void MainWindow::rebuildContent() {
  const bool demo = services_->settings().get(kDemoMode);
  ModelContext& context = stores_->container(demo).mainContext();
  delete root_.data();
  root_ = new RootView(*services_, *stores_, context, hooks_, this);
  setCentralWidget(root_);
  rebuildMenus();
}

AppRouter* MainWindow::router() const { return root_ ? root_->router() : nullptr; }

void MainWindow::rebuildMenus() {
  QMenuBar* bar = menuBar();
  bar->clear();
  const bool hasRouter = router() != nullptr;

  QMenu* app = bar->addMenu(QStringLiteral("Квелто"));
  QAction* updates = app->addAction(text("Проверить обновления…"));
  updates->setEnabled(AppUpdater::shared().isEnabled());
  connect(updates, &QAction::triggered, this, [] { AppUpdater::shared().checkForUpdates(); });
  app->addSeparator();

  QAction* newHabit = app->addAction(text("Новая привычка"));
  newHabit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  newHabit->setEnabled(hasRouter);
  connect(newHabit, &QAction::triggered, this, [this] {
    if (AppRouter* target = router()) {
      target->setTab(AppTab::today);
      target->setPendingNewHabit(true);
    }
  });
  QAction* settings = app->addAction(text("Настройки…"));
  settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
  settings->setEnabled(hasRouter);
  connect(settings, &QAction::triggered, this, [this] {
    if (AppRouter* target = router()) target->setShowSettings(true);
  });

  QMenu* go = bar->addMenu(text("Переход"));
  const struct {
    const char* title;
    QKeySequence keys;
    int days;
  } kDayItems[] = {
      {"К сегодняшнему дню", QKeySequence(Qt::CTRL | Qt::Key_T), 0},
      {"Предыдущий день", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), -1},
      {"Следующий день", QKeySequence(Qt::CTRL | Qt::Key_BracketRight), 1},
  };
  for (const auto& item : kDayItems) {
    QAction* action = go->addAction(text(item.title));
    action->setShortcut(item.keys);
    const int days = item.days;
    connect(action, &QAction::triggered, this, [this, days] {
      if (AppRouter* target = router()) target->shiftDay(days);
    });
  }
  go->addSeparator();
  int position = 0;
  for (AppTab tab : parseTabOrder(services_->settings().get(kTabOrder))) {
    ++position;
    QAction* action = go->addAction(QString::fromStdString(title(tab)));
    action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + position)));
    connect(action, &QAction::triggered, this, [this, tab] {
      if (AppRouter* target = router()) target->setTab(tab);
    });
  }
}

}  // namespace quelto
