#include "ui/root/store_failed_screen.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/symbol_label.h"

namespace quelto {
namespace {

constexpr int kColumnWidth = 460;

QLabel* centredText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignHCenter);
  label->setMaximumWidth(kColumnWidth);
  return label;
}

QString text(const char* source) { return QString::fromStdString(localized(source)); }

}  // namespace

StoreFailedScreen::StoreFailedScreen(const QString& detail, QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("storeFailedScreen"));
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto* page = new QWidget(this);
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(24, 24, 24, 24);
  column->setSpacing(16);
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  column->addSpacing(24);
  column->addWidget(new SymbolLabel("externaldrive.badge.exclamationmark", Color::accent, 48,
                                    SymbolWeight::regular, page),
                    0, Qt::AlignHCenter);

  auto* title = centredText(text("Данные не открылись"), page);
  title->setFont(textFont(TextStyle::title2, QFont::Bold));
  column->addWidget(title, 0, Qt::AlignHCenter);

  column->addWidget(centredText(text("Ваши записи на устройстве не тронуты: файл с ними не изменён. Пока данные не "
                                     "открыты, записывать ничего нельзя — новые записи пропали бы после выхода."),
                                page),
                    0, Qt::AlignHCenter);
  auto* advice = centredText(
      text("Закройте приложение полностью и откройте снова. Если это повторится, обновите приложение."), page);
  advice->setForegroundRole(QPalette::PlaceholderText);
  column->addWidget(advice, 0, Qt::AlignHCenter);

  if (!detail.isEmpty()) {
    auto* failure = centredText(detail, page);
    failure->setObjectName(QStringLiteral("storeFailureDetail"));
    failure->setFont(textFont(TextStyle::footnote));
    failure->setForegroundRole(QPalette::PlaceholderText);
    failure->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(failure, 0, Qt::AlignHCenter);
  }
  column->addStretch(1);
  setWidget(page);
  page->setAutoFillBackground(false);
  viewport()->setAutoFillBackground(false);
}

void StoreFailedScreen::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), Color::appBackground());
  QScrollArea::paintEvent(event);
}

}  // namespace quelto
