#include "ui/today/week_strip.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/progress_ring.h"

namespace quelto {
namespace {

class DayCell : public QAbstractButton {
 public:
  DayCell(const WeekStripCell& cell, QWidget* parent) : QAbstractButton(parent), cell_(cell) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 8, 2, 8);
    layout->setSpacing(5);
    auto* weekday = new InkLabel(QString::fromStdString(cell.weekdayLabel), secondaryTextColor);
    weekday->setFont(textFont(TextStyle::caption2));
    weekday->setAlignment(Qt::AlignCenter);
    layout->addWidget(weekday);
    auto* number = new InkLabel(QString::fromStdString(cell.dayNumber),
                                cell.isFuture ? InkProvider(secondaryTextColor) : InkProvider(primaryTextColor));
    number->setFont(textFont(TextStyle::callout, cell.selected ? QFont::Bold : QFont::Normal));
    number->setAlignment(Qt::AlignCenter);
    layout->addWidget(number);
    auto* ring = new ProgressRing(14, 3, [] { return Color::positive(); }, this);
    ring->setValue(cell.ringValue, false);
    ring->setFixedSize(14, 14);
    // The place stays reserved when the day has nothing scheduled.
    if (!cell.hasRing) ring->setVisible(false);
    auto* ringSlot = new QWidget(this);
    ringSlot->setFixedHeight(14);
    auto* slotLayout = new QHBoxLayout(ringSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    slotLayout->addWidget(ring, 0, Qt::AlignCenter);
    layout->addWidget(ringSlot);
    for (auto* child : findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QString::fromStdString(cell.accessibilityLabel));
    setAccessibleDescription(QString::fromStdString(cell.accessibilityValue));
    setCheckable(true);
    setChecked(cell.selected);
  }
  QSize sizeHint() const override { return layout()->sizeHint(); }
  QSize minimumSizeHint() const override { return {32, layout()->minimumSize().height()}; }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    if (cell_.selected) {
      painter.setBrush(withOpacity(Color::accent(), 0.18));
      painter.drawRoundedRect(box, 12, 12);
    }
    if (cell_.isToday) {
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(Color::accent(), 1));
      painter.drawRoundedRect(box, 12, 12);
    }
  }

 private:
  WeekStripCell cell_;
};

}  // namespace

WeekStrip::WeekStrip(std::vector<WeekStripCell> cells, std::function<void(LocalDate)> onSelect, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  for (const auto& cell : cells) {
    auto* button = new DayCell(cell, this);
    // Named by place, so a remade strip gives the focus to the same place.
    button->setObjectName(QStringLiteral("weekday%1").arg(layout->count()));
    connect(button, &QAbstractButton::clicked, this, [onSelect, day = cell.day] { onSelect(day); });
    layout->addWidget(button, 1);
  }
}

}  // namespace quelto
