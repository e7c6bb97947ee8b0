#include "ui/components/card_section.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/components/colors.h"
#include "ui/components/rounded_fill.h"

namespace quelto {

// The rows on their card, with hairlines between them.
class CardSection::Rows : public QWidget {
 public:
  static constexpr int kRowInsetX = 16;
  static constexpr int kRowInsetY = 10;

  explicit Rows(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
  }

  void addRow(QWidget* row) {
    auto* cell = new QWidget(this);
    auto* cellLayout = new QVBoxLayout(cell);
    cellLayout->setContentsMargins(kRowInsetX, kRowInsetY, kRowInsetX, kRowInsetY);
    cellLayout->addWidget(row);
    cell->setMinimumHeight(44);
    // A hidden row takes its cell, and the cell's hairline, with it.
    cell->setVisible(!row->isHidden());
    row->installEventFilter(this);
    layout_->addWidget(cell);
  }

  int count() const { return layout_->count(); }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    fillRoundedRect(painter, rect(), kCornerRadius, Color::cardFill());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Color::cardStroke(), 1));
    bool first = true;
    for (int i = 0; i < layout_->count(); ++i) {
      const QWidget* cell = layout_->itemAt(i)->widget();
      if (cell != nullptr && cell->isHidden()) continue;
      if (!first) {
        const int y = layout_->itemAt(i)->geometry().top();
        painter.drawLine(kRowInsetX, y, width() - 1, y);
      }
      first = false;
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
      auto* row = static_cast<QWidget*>(watched);
      if (QWidget* cell = row->parentWidget()) cell->setVisible(event->type() == QEvent::ShowToParent);
      update();
    }
    return false;
  }

 private:
  QVBoxLayout* layout_;
};

CardSection::CardSection(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)), rows_(new Rows(this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(6);
  layout_->addWidget(rows_);
}

void CardSection::place(QWidget*& slot, QWidget* widget, int index) {
  delete slot;
  slot = widget;
  if (!slot) return;
  // Header and footer line up with the text of the rows.
  slot->setContentsMargins(Rows::kRowInsetX, 0, Rows::kRowInsetX, 0);
  layout_->insertWidget(index, slot);
}

void CardSection::setHeader(QWidget* header) { place(header_, header, 0); }

void CardSection::setFooter(QWidget* footer) { place(footer_, footer, layout_->indexOf(rows_) + 1); }

void CardSection::addRow(QWidget* row) { rows_->addRow(row); }

int CardSection::rowCount() const { return rows_->count(); }

}  // namespace quelto
