#include "ui/today/week_strip.h"

#include <utility>

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/reduced_motion.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/progress_ring.h"
#include "ui/components/readable_ink.h"

namespace quelto {
namespace {

class DayCell : public QAbstractButton {
 public:
  DayCell(const WeekStripCell& cell, QWidget* parent) : QAbstractButton(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 8, 2, 8);
    layout->setSpacing(5);
    // The selected day's weekday takes the main ink: the secondary one, moved
    // only just far enough from the tint, reads thinner than its ratio at
    // this small size.
    weekday_ = new InkLabel(QString(),
                            [this] { return onCell(cell_.selected ? primaryTextColor() : secondaryTextColor()); });
    weekday_->setFont(textFont(TextStyle::caption2));
    weekday_->setAlignment(Qt::AlignCenter);
    layout->addWidget(weekday_);
    number_ = new InkLabel;
    number_->setAlignment(Qt::AlignCenter);
    layout->addWidget(number_);
    ring_ = new ProgressRing(14, 3, [] { return Color::positive(); }, this);
    ring_->setFixedSize(14, 14);
    // A ring may show no arc (a future day, a day with nothing done yet):
    // its track alone then says the day has plans, so it stands out from
    // the cell as a mark does.
    ring_->setTrackInk([this] {
      const QColor under = cell_.selected ? composited(withOpacity(Color::accent(), kSelectionOpacity), Color::cardFill())
                                          : Color::cardFill();
      return faintestMark(readableInk(Color::mutedInk(), under, 3.0), under);
    });
    auto* ringSlot = new QWidget(this);
    ringSlot->setFixedHeight(14);
    auto* slotLayout = new QHBoxLayout(ringSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    slotLayout->addWidget(ring_, 0, Qt::AlignCenter);
    layout->addWidget(ringSlot);
    for (auto* child : findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setCursor(Qt::PointingHandCursor);
    setCheckable(true);
    setCell(cell, true);
  }

  const WeekStripCell& cell() const { return cell_; }

  // Shows `cell` in place; only what changed is set, so a tick that moves
  // one ring lays nothing out again.
  void setCell(const WeekStripCell& cell, bool first = false) {
    const WeekStripCell old = std::exchange(cell_, cell);
    if (first || cell.weekdayLabel != old.weekdayLabel) weekday_->setText(QString::fromStdString(cell.weekdayLabel));
    if (first || cell.dayNumber != old.dayNumber) number_->setText(QString::fromStdString(cell.dayNumber));
    if (first || cell.isFuture != old.isFuture) {
      number_->setInk([this] { return onCell(cell_.isFuture ? secondaryTextColor() : primaryTextColor()); });
    }
    if (first || cell.selected != old.selected) {
      number_->setFont(textFont(TextStyle::callout, cell.selected ? QFont::Bold : QFont::Normal));
    }
    if (first || cell.ringValue != old.ringValue) {
      ring_->setValue(cell.ringValue, !first && !ReducedMotion::shared().reduced());
    }
    // The place stays reserved when the day has nothing scheduled.
    if (first || cell.hasRing != old.hasRing) ring_->setVisible(cell.hasRing);
    if (first || cell.accessibilityLabel != old.accessibilityLabel) {
      setSpokenName(*this, spokenText(cell.accessibilityLabel));
    }
    if (first || cell.accessibilityValue != old.accessibilityValue) {
      setSpokenDescription(*this, spokenText(cell.accessibilityValue));
    }
    setChecked(cell.selected);
    if (cell.selected != old.selected || cell.isToday != old.isToday) {
      update();
      weekday_->update();
      number_->update();
    }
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
      painter.setBrush(withOpacity(Color::accent(), kSelectionOpacity));
      painter.drawRoundedRect(box, 12, 12);
    }
    if (cell_.isToday) {
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(Color::accent(), 1));
      painter.drawRoundedRect(box, 12, 12);
    }
  }

 private:
  static constexpr double kSelectionOpacity = 0.18;

  // `ink`, kept readable on the selected day's tint.
  QColor onCell(const QColor& ink) const {
    return cell_.selected ? readableOnTint(ink, Color::accent(), kSelectionOpacity) : ink;
  }

  WeekStripCell cell_;
  InkLabel* weekday_ = nullptr;
  InkLabel* number_ = nullptr;
  ProgressRing* ring_ = nullptr;
};

}  // namespace

WeekStrip::WeekStrip(std::vector<WeekStripCell> cells, std::function<void(LocalDate)> onSelect, QWidget* parent)
    : QWidget(parent), onSelect_(std::move(onSelect)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  for (const auto& cell : cells) {
    auto* button = new DayCell(cell, this);
    // Named by place, so a remade strip gives the focus to the same place.
    button->setObjectName(QStringLiteral("weekday%1").arg(layout->count()));
    connect(button, &QAbstractButton::clicked, this, [this, button] {
      if (onSelect_) onSelect_(button->cell().day);
    });
    layout->addWidget(button, 1);
    cells_.push_back(button);
  }
}

bool WeekStrip::setCells(const std::vector<WeekStripCell>& cells, std::function<void(LocalDate)> onSelect) {
  if (cells.size() != cells_.size()) return false;
  onSelect_ = std::move(onSelect);
  for (std::size_t i = 0; i < cells.size(); ++i) static_cast<DayCell*>(cells_[i])->setCell(cells[i]);
  return true;
}

}  // namespace quelto
