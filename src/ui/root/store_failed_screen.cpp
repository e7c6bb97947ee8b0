/*
 * Builds a scrolling page with one centred column of wrapped texts, ending with the failure itself
 * when a detail is given. The constructor does all the building, and the texts stay as they were
 * made. The raw detail goes through storeFailureText(), whose two parts become separate labels.
 * The background is painted on the viewport by paintEvent(), so the page and the viewport must
 * both leave theirs unfilled.
 */
#include "ui/root/store_failed_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "store/store_failure_text.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/symbol_label.h"

namespace quelto {
namespace {

constexpr int kColumnWidth = 460;

// A line that takes the whole width of the column and wraps inside it.
QLabel* centredText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignHCenter);
  label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  return label;
}

QString text(const char* source) { return QString::fromStdString(localized(source)); }

}  // namespace

StoreFailedScreen::StoreFailedScreen(const QString& detail, QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("storeFailedScreen"));
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  // Makes the page follow the viewport's width; otherwise it would keep its own size and the texts
  // would not wrap to the window.
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  // With the bar always present, the width left for wrapping does not depend on how tall the
  // wrapped texts turn out.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  // The texts share one column, up to 460 wide and centred on the page, so
  // a title wraps at the column's width and never at its own first guess.
  auto* page = new QWidget(this);
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(24, 24, 24, 24);
  row->setSpacing(0);
  auto* content = new QWidget(page);
  content->setObjectName(QStringLiteral("storeFailedColumn"));
  content->setMaximumWidth(kColumnWidth);
  content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  row->addStretch(1);
  // The stretch of 100 against 1 and 1 gives the column nearly all the width until its maximum
  // stops it, and the rest is then split evenly. A page 1000 wide has 952 inside its margins: the
  // column takes 460 and each side gets 246.
  row->addWidget(content, 100);
  row->addStretch(1);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);

  column->addSpacing(24);
  column->addWidget(new SymbolLabel("externaldrive.badge.exclamationmark", Color::accent, 48,
                                    SymbolWeight::regular, content),
                    0, Qt::AlignHCenter);

  auto* title = centredText(text("Данные не открылись"), content);
  title->setFont(textFont(TextStyle::title2, QFont::Bold));
  column->addWidget(title);

  column->addWidget(centredText(text("Ваши записи на этом компьютере не тронуты: файл с ними не изменён. Пока данные "
                                     "не открыты, записывать ничего нельзя — новые записи пропали бы после выхода."),
                                content));
  auto* advice = centredText(
      text("Закройте приложение полностью и откройте снова. Если это повторится, обновите приложение."), content);
  advice->setForegroundRole(QPalette::PlaceholderText);
  column->addWidget(advice);

  if (!detail.isEmpty()) {
    const StoreFailureText failureText = storeFailureText(detail.toStdString());
    auto* failure = centredText(QString::fromStdString(failureText.description), content);
    failure->setObjectName(QStringLiteral("storeFailureDescription"));
    failure->setFont(textFont(TextStyle::footnote));
    failure->setForegroundRole(QPalette::PlaceholderText);
    failure->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(failure);
    // The second label is made only for non-empty details, so the column gets no blank line and no
    // extra spacing.
    if (!failureText.details.empty()) {
      auto* details = centredText(QString::fromStdString(failureText.details), content);
      details->setObjectName(QStringLiteral("storeFailureDetail"));
      details->setFont(textFont(TextStyle::caption));
      details->setForegroundRole(QPalette::PlaceholderText);
      details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      column->addWidget(details);
    }
  }
  column->addStretch(1);
  setWidget(page);
  // Must come after setWidget(), which turns the page's background filling on; a filled page would
  // cover what paintEvent() draws.
  page->setAutoFillBackground(false);
  viewport()->setAutoFillBackground(false);
}

void StoreFailedScreen::paintEvent(QPaintEvent* event) {
  // A scroll area's paint event belongs to its viewport, so the painter has to be opened there and
  // not on the widget itself.
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), Color::appBackground());
  QScrollArea::paintEvent(event);
}

}  // namespace quelto
