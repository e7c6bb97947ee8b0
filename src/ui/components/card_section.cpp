/*
 * Stacks an optional header, a card of rows and an optional footer. The card's layout holds the
 * keyed list as its first item and the appended cells after it, which is why the counting and
 * painting code treats item 0 apart. Each row is wrapped in a padded cell, and rowOf unwraps it
 * again, so callers deal only with their own widgets. The card itself paints the background and
 * the hairlines, from the positions of the cells that are not hidden.
 */
#include "ui/components/card_section.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/components/colors.h"
#include "ui/components/memo_box_layout.h"
#include "ui/components/rounded_fill.h"

namespace quelto {

// The rows on their card, with hairlines between them.
class CardSection::Rows : public QWidget {
 public:
  static constexpr int kRowInsetX = CardSection::kTextInset;
  static constexpr int kRowInsetY = 10;

  explicit Rows(QWidget* parent)
      : QWidget(parent), layout_(new MemoBoxLayout(QBoxLayout::TopToBottom, this)), keyed_(new KeyedRows) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(keyed_);
  }

  QWidget* makeCell(QWidget* row) {
    auto* cell = new QWidget;
    auto* cellLayout = new MemoBoxLayout(QBoxLayout::TopToBottom, cell);
    cellLayout->setContentsMargins(kRowInsetX, kRowInsetY, kRowInsetX, kRowInsetY);
    cellLayout->addWidget(row);
    // Applies to the cell with its insets: a row 20 high needs 20 + 10 + 10 = 40 and is raised to
    // 44.
    cell->setMinimumHeight(44);
    // A hidden row takes its cell, and the cell's hairline, with it.
    row->installEventFilter(this);
    return cell;
  }
  static QWidget* rowOf(QWidget* cell) {
    QLayoutItem* item = cell != nullptr ? cell->layout()->itemAt(0) : nullptr;
    return item != nullptr ? item->widget() : nullptr;
  }

  void addRow(QWidget* row) {
    QWidget* cell = makeCell(row);
    cell->setParent(this);
    layout_->addWidget(cell);
    // The event filter reports only later changes, so the starting state is copied here. isHidden
    // is asked because a row in a window not yet shown is not visible either.
    cell->setVisible(!row->isHidden());
  }

  void reconcile(std::vector<KeyedRows::Row> rows) {
    for (KeyedRows::Row& row : rows) {
      row.make = [this, make = std::move(row.make)] { return makeCell(make()); };
      // An empty update stays empty: wrapped in a lambda it would look set and throw when called.
      if (row.update) row.update = [update = std::move(row.update)](QWidget* cell) { return update(rowOf(cell)); };
    }
    const std::vector<QWidget*> before = keyed_->widgets();
    keyed_->reconcile(std::move(rows));
    keyed_->setVisible(keyed_->size() > 0);
    // The hairlines move only when cells come, go or move; repainting the
    // card after every save would repaint every row on it.
    if (keyed_->widgets() != before) QWidget::update();
  }

  QWidget* keyedRow(std::string_view key) const { return rowOf(keyed_->find(key)); }

  // The one taken off is the keyed list's own item. With two appended and three keyed rows this
  // gives 3 - 1 + 3 = 5.
  int count() const { return layout_->count() - 1 + static_cast<int>(keyed_->size()); }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    fillRoundedRect(painter, rect(), kCornerRadius, Color::cardFill());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Color::cardStroke(), 1));
    // Shared by both loops, so the first cell shown, keyed or appended, gets no line above it.
    // With keyed A, hidden keyed B and appended C, the only line is the one above C.
    bool first = true;
    for (QWidget* cell : keyed_->widgets()) {
      if (cell->isHidden()) continue;
      if (!first) {
        // Keyed cells sit inside the keyed list, so their position is mapped to the card; appended
        // cells are direct children and their geometry serves as it is.
        const int y = cell->mapTo(this, QPoint(0, 0)).y();
        painter.drawLine(kRowInsetX, y, width() - 1, y);
      }
      first = false;
    }
    for (int i = 1; i < layout_->count(); ++i) {
      const QWidget* cell = layout_->itemAt(i)->widget();
      if (cell != nullptr && cell->isHidden()) continue;
      if (first) {
        first = false;
        continue;
      }
      const int y = layout_->itemAt(i)->geometry().top();
      painter.drawLine(kRowInsetX, y, width() - 1, y);
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // These events tell of the row's own show or hide, not of an ancestor's, so hiding the cell
    // here does not come back as another event for the row.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
      auto* row = static_cast<QWidget*>(watched);
      if (QWidget* cell = row->parentWidget()) cell->setVisible(event->type() == QEvent::ShowToParent);
      update();
    }
    return false;
  }

 private:
  MemoBoxLayout* layout_;
  KeyedRows* keyed_;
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

// The index is taken before place deletes the old footer; that footer lies after the rows, so its
// going does not shift them. With a header the footer goes to 2, without one to 1.
void CardSection::setFooter(QWidget* footer) { place(footer_, footer, layout_->indexOf(rows_) + 1); }

void CardSection::addRow(QWidget* row) { rows_->addRow(row); }

void CardSection::reconcileRows(std::vector<KeyedRows::Row> rows) { rows_->reconcile(std::move(rows)); }

QWidget* CardSection::keyedRow(std::string_view key) const { return rows_->keyedRow(key); }

int CardSection::rowCount() const { return rows_->count(); }

}  // namespace quelto
