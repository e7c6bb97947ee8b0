#include "ui/components/undo_bar.h"

#include <algorithm>

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>

#include "domain/localization.h"
#include "operations/undo_center.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/symbol_label.h"

namespace quelto {

UndoBar::UndoBar(UndoCenter& undo, ModelContext& context, QWidget* parent)
    : QWidget(parent),
      undo_(undo),
      context_(context),
      icon_(new SymbolLabel("checkmark.circle", Color::positive, 18, SymbolWeight::regular, this)),
      message_(new QLabel(this)),
      button_(new QPushButton(this)) {
  auto* row = new QHBoxLayout(this);
  // The row's own insets inside the capsule, plus the capsule's distance
  // from the window's sides and bottom.
  row->setContentsMargins(kOuterInset + 16, 6, kOuterInset + 16, kBottomInset + 6);
  row->setSpacing(12);
  row->addWidget(icon_);
  message_->setWordWrap(true);
  message_->setFont(textFont(TextStyle::subheadline));
  // At most two lines; a longer message is cut there.
  message_->setMaximumHeight(2 * message_->fontMetrics().lineSpacing());
  row->addWidget(message_, 1);
  row->addSpacing(8);
  button_->setFlat(true);
  button_->setMinimumHeight(44);
  button_->setFont(textFont(TextStyle::subheadline, QFont::DemiBold));
  row->addWidget(button_);
  connect(button_, &QPushButton::clicked, this, &UndoBar::performUndo);
  // The bar keeps its place while hidden and one height for every message:
  // its coming and going never moves, shortens or covers what lies above it,
  // so a click aimed there a moment before still lands where it was aimed.
  QSizePolicy keepsPlace = sizePolicy();
  keepsPlace.setRetainSizeWhenHidden(true);
  setSizePolicy(keepsPlace);
  const QMargins insets = row->contentsMargins();
  setFixedHeight(insets.top() + insets.bottom() + std::max(button_->minimumHeight(), message_->maximumHeight()));
  opacity_ = new QGraphicsOpacityEffect(this);
  opacity_->setOpacity(1.0);
  setGraphicsEffect(opacity_);
  changes_ = undo_.observe([this] { refresh(); });
  // Without an entry the bar starts hidden on purpose: a screen made while
  // its window is already showing would otherwise show an empty bar.
  if (undo_.entry()) {
    refresh();
  } else {
    hide();
  }
}

QRectF UndoBar::capsule() const {
  return QRectF(rect()).adjusted(kOuterInset + 0.5, 0.5, -kOuterInset - 0.5, -kBottomInset - 0.5);
}

QString UndoBar::message() const { return isHidden() || !undo_.entry() ? QString() : message_->text(); }

void UndoBar::performUndo() { undo_.perform(context_); }

void UndoBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(capsule(), 18, 18);
  painter.fillPath(shape, Color::cardFill());
  painter.setPen(Color::cardStroke());
  painter.drawPath(shape);
}

void UndoBar::refresh() {
  const auto& entry = undo_.entry();
  button_->setText(QString::fromStdString(localized("Отменить")));
  if (!entry) {
    if (leaving_) return;
    if (!isVisible()) {
      // Off screen (also before its window first shows): hidden at once and
      // on purpose, so it does not show empty with its window.
      hide();
      return;
    }
    // The bar fades out over 0.2 s, then hides.
    leaving_ = fade(0.0);
    connect(leaving_, &QAbstractAnimation::finished, this, [this] {
      message_->clear();
      hide();
    });
    return;
  }
  const QString text = QString::fromStdString(entry->message);
  bool fresh = isHidden() || message_->text() != text;
  if (leaving_) {
    // A new entry while the old one leaves: the bar stays.
    delete leaving_.data();
    fresh = true;
  }
  message_->setText(text);
  show();
  // A new entry fades in over 0.2 s.
  if (fresh) {
    opacity_->setOpacity(0.0);
    fade(1.0);
  }
}

QPropertyAnimation* UndoBar::fade(double to) {
  auto* animation = new QPropertyAnimation(opacity_, "opacity", this);
  animation->setDuration(200);
  animation->setEndValue(to);
  animation->setEasingCurve(QEasingCurve::OutCubic);
  animation->start(QAbstractAnimation::DeleteWhenStopped);
  return animation;
}

}  // namespace quelto
