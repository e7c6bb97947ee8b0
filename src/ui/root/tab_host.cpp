#include "ui/root/tab_host.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "domain/interface_language.h"
#include "platform/settings.h"
#include "ui/components/accessible_events.h"
#include "ui/components/app_router.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/interface_language_look.h"
#include "ui/components/reading_order.h"
#include "ui/components/symbol_icon.h"

namespace quelto {
namespace {

// The content of a tab whose screen does not exist yet.
QWidget* placeholderScreen(AppTab tab, QWidget* parent) {
  auto* page = new QLabel(QString::fromStdString(title(tab)), parent);
  page->setAlignment(Qt::AlignCenter);
  page->setFont(textFont(TextStyle::title, QFont::Bold));
  return page;
}

}  // namespace

TabHost::TabHost(AppRouter& router, Settings& settings, std::function<QWidget*(AppTab, QWidget*)> screenFor, QWidget* parent)
    : QTabWidget(parent), router_(router), settings_(settings), screenFor_(std::move(screenFor)) {
  setObjectName(QStringLiteral("tabHost"));
  setDocumentMode(true);
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    if (rebuilding_ || index < 0 || index >= static_cast<int>(order_.size())) return;
    // Qt reads the tab row by the name of its current tab but tells no
    // change of it: a screen reader would go on calling it by the tab left.
    QAccessibleEvent named(tabBar(), QAccessible::NameChanged);
    sendAccessibleEvent(named);
    // The screen first, so that it is on view when the router's followers hear of the tab.
    buildScreen(index);
    settleFocus(false);
    router_.setTab(order_[static_cast<std::size_t>(index)]);
  });
  routerTab_ = router_.observe(AppRouter::Field::tab, [this] { showRouterTab(); });
  languageWatch_ = settings_.observe(std::string(kAppLanguageKey), [this] { rebuild(); });
  orderWatch_ = settings_.observe(kTabOrder.name, [this] { rebuild(); });
  rebuild();
}

bool TabHost::event(QEvent* event) {
  if (event->type() != QEvent::LayoutRequest || !updatesEnabled()) return QTabWidget::event(event);
  // Every relayout inside the shown screen ends in a layout request here, and
  // QTabWidget answers each one by repainting the whole window. Its tab bar
  // and pages are placed as before; the window repaints only when one of them
  // moved or changed size, and otherwise what changed repaints itself.
  auto* pages = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
  const QRect barBefore = tabBar()->geometry();
  const QRect pagesBefore = pages != nullptr ? pages->geometry() : QRect();
  setAttribute(Qt::WA_UpdatesDisabled, true);
  const bool handled = QTabWidget::event(event);
  setAttribute(Qt::WA_UpdatesDisabled, false);
  if (tabBar()->geometry() != barBefore || (pages != nullptr && pages->geometry() != pagesBefore)) update();
  return handled;
}

void TabHost::showEvent(QShowEvent* event) {
  QTabWidget::showEvent(event);
  if (started_) return;
  started_ = true;
  // Once the window has placed its first focus.
  QTimer::singleShot(0, this, [this] { settleFocus(true); });
}

void TabHost::settleFocus(bool starting) {
  QWidget* page = currentWidget();
  if (page == nullptr || !page->isVisible()) return;
  QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && focus->window() != window()) return;
  const bool onControl = focus != nullptr && (focus->focusPolicy() & Qt::TabFocus) != 0 && focus != page &&
                         !(starting && focus == tabBar());
  if (onControl) return;
  // The screen's widgets in the order they are read, so the first found is
  // the first drawn.
  followReadingOrder(*window());
  for (QWidget* each = page->nextInFocusChain(); each != nullptr && each != page; each = each->nextInFocusChain()) {
    if (page->isAncestorOf(each) && each->isVisible() && each->isEnabled() &&
        (each->focusPolicy() & Qt::TabFocus) != 0) {
      each->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

QWidget* TabHost::screen(AppTab tab) const {
  const auto found = std::find(order_.begin(), order_.end(), tab);
  return found == order_.end() ? nullptr : screens_[static_cast<std::size_t>(found - order_.begin())].data();
}

void TabHost::rebuild() {
  rebuilding_ = true;
  while (count() > 0) {
    QWidget* page = widget(0);
    removeTab(0);
    delete page;
  }
  order_ = parseTabOrder(settings_.get(kTabOrder));
  screens_.assign(order_.size(), nullptr);
  setLayoutDirection(interfaceLayoutDirection());
  for (AppTab tab : order_) {
    // Each tab's page holds its screen once the tab is first selected.
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    addTab(page, symbolIcon(symbolName(tab), primaryTextColor), QString::fromStdString(title(tab)));
  }
  rebuilding_ = false;
  showRouterTab();
  buildScreen(currentIndex());
}

void TabHost::buildScreen(int index) {
  if (index < 0 || index >= static_cast<int>(order_.size())) return;
  QPointer<QWidget>& built = screens_[static_cast<std::size_t>(index)];
  if (built) return;
  const AppTab tab = order_[static_cast<std::size_t>(index)];
  QWidget* page = widget(index);
  QWidget* screen = screenFor_ ? screenFor_(tab, page) : nullptr;
  built = screen != nullptr ? screen : placeholderScreen(tab, page);
  page->layout()->addWidget(built);
  // A page on view shows its new screen at once, not on the next turn of
  // the event loop: the screen takes the requests waiting for it as it shows.
  if (page->isVisible()) built->show();
}

void TabHost::showRouterTab() {
  const auto found = std::find(order_.begin(), order_.end(), router_.tab());
  if (found != order_.end()) setCurrentIndex(static_cast<int>(found - order_.begin()));
}

}  // namespace quelto
