#include "ui/root/tab_host.h"

#include <algorithm>

#include <QLabel>

#include "domain/interface_language.h"
#include "domain/language_direction.h"
#include "platform/settings.h"
#include "ui/components/app_router.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/symbol_icon.h"

namespace quelto {
namespace {

// The content of a tab whose screen does not exist yet.
QWidget* placeholderScreen(AppTab tab) {
  auto* page = new QLabel(QString::fromStdString(title(tab)));
  page->setAlignment(Qt::AlignCenter);
  page->setFont(textFont(TextStyle::title, QFont::Bold));
  return page;
}

}  // namespace

TabHost::TabHost(AppRouter& router, Settings& settings, std::function<QWidget*(AppTab)> screenFor, QWidget* parent)
    : QTabWidget(parent), router_(router), settings_(settings), screenFor_(std::move(screenFor)) {
  setObjectName(QStringLiteral("tabHost"));
  setDocumentMode(true);
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    if (rebuilding_ || index < 0 || index >= static_cast<int>(order_.size())) return;
    router_.setTab(order_[static_cast<std::size_t>(index)]);
  });
  routerTab_ = router_.observe(AppRouter::Field::tab, [this] { showRouterTab(); });
  languageWatch_ = settings_.observe(std::string(kAppLanguageKey), [this] { rebuild(); });
  orderWatch_ = settings_.observe(kTabOrder.name, [this] { rebuild(); });
  rebuild();
}

void TabHost::rebuild() {
  rebuilding_ = true;
  while (count() > 0) {
    QWidget* page = widget(0);
    removeTab(0);
    delete page;
  }
  order_ = parseTabOrder(settings_.get(kTabOrder));
  setLayoutDirection(isRightToLeftLanguage(interfaceLanguage()) ? Qt::RightToLeft : Qt::LeftToRight);
  for (AppTab tab : order_) {
    QWidget* screen = screenFor_ ? screenFor_(tab) : nullptr;
    addTab(screen != nullptr ? screen : placeholderScreen(tab), symbolIcon(symbolName(tab), primaryTextColor),
           QString::fromStdString(title(tab)));
  }
  rebuilding_ = false;
  showRouterTab();
}

void TabHost::showRouterTab() {
  const auto found = std::find(order_.begin(), order_.end(), router_.tab());
  if (found != order_.end()) setCurrentIndex(static_cast<int>(found - order_.begin()));
}

}  // namespace quelto
