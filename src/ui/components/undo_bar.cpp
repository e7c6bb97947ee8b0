#include "ui/components/undo_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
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
  row->setContentsMargins(16, 6, 16, 6);
  row->setSpacing(12);
  row->addWidget(icon_);
  message_->setWordWrap(true);
  message_->setFont(textFont(TextStyle::subheadline));
  row->addWidget(message_, 1);
  row->addSpacing(8);
  button_->setFlat(true);
  button_->setMinimumHeight(44);
  button_->setFont(textFont(TextStyle::subheadline, QFont::DemiBold));
  row->addWidget(button_);
  connect(button_, &QPushButton::clicked, this, &UndoBar::performUndo);
  changes_ = undo_.observe([this] { refresh(); });
  refresh();
}

QString UndoBar::message() const { return isHidden() ? QString() : message_->text(); }

void UndoBar::performUndo() { undo_.perform(context_); }

void UndoBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 18, 18);
  painter.fillPath(shape, Color::cardFill());
  painter.setPen(Color::cardStroke());
  painter.drawPath(shape);
}

void UndoBar::refresh() {
  const auto& entry = undo_.entry();
  button_->setText(QString::fromStdString(localized("Отменить")));
  if (!entry) {
    message_->clear();
    hide();
    return;
  }
  message_->setText(QString::fromStdString(entry->message));
  show();
}

}  // namespace quelto
