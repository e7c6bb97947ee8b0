#include "ui/settings/news_banner.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/data_services.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/symbol_icon.h"
#include "ui/settings/news_links.h"

namespace quelto {
namespace {

QString text(std::string_view source) { return QString::fromStdString(localized(source)); }

}  // namespace

NewsBanner::NewsBanner(Settings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
  setObjectName(QStringLiteral("newsBanner"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* card = new CardSection(this);
  outer->addWidget(card);

  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 2, 0, 2);
  line->setSpacing(12);
  auto* open = new QPushButton(symbolIcon("megaphone.fill", Color::accent), QString());
  open->setObjectName(QStringLiteral("newsBannerOpen"));
  open->setFlat(true);
  open->setCursor(Qt::PointingHandCursor);
  open->setIconSize(QSize(24, 24));
  open->setText(text("Новости") + QStringLiteral("\n") + text("Обновления и советы — в нашем канале в Telegram"));
  open->setStyleSheet(QStringLiteral("QPushButton { text-align: left; }"));
  connect(open, &QPushButton::clicked, this,
          [] { QDesktopServices::openUrl(QUrl(QString::fromStdString(std::string(kNewsChannelAddress)))); });
  line->addWidget(open, 1);
  auto* closeButton = new QPushButton(symbolIcon("xmark", Color::mutedInk), QString());
  closeButton->setObjectName(QStringLiteral("newsBannerClose"));
  closeButton->setFlat(true);
  closeButton->setFixedSize(32, 32);
  closeButton->setAccessibleName(text("Скрыть плашку «Новости»"));
  connect(closeButton, &QPushButton::clicked, this, &NewsBanner::dismiss);
  line->addWidget(closeButton);
  card->addRow(row);

  hiddenWatch_ = settings_.observe(kNewsBannerHidden.name, [this] { refresh(); });
  demoWatch_ = settings_.observe(kDemoMode.name, [this] { refresh(); });
  refresh();
}

void NewsBanner::dismiss() { settings_.set(kNewsBannerHidden, true); }

void NewsBanner::refresh() { setVisible(showsNewsBanner(settings_)); }

}  // namespace quelto
