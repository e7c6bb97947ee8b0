/*
 * Draws a habit's history as a sideways-scrolling strip of day tiles, with a summary line and a
 * legend below. HabitYearGrid::showYear copies the data, points the strip at that copy, fits the
 * scroll area's height to the strip and hands the legend its items. Strip and legend paint
 * themselves without child widgets, and both take their colours from yearTileColor, so a swatch
 * matches the tiles it explains. While pendingScroll_ is set, each change of the scroll range
 * calls scrollToEnd; a scroll by the person clears the flag, and showing the widget sets it again.
 */
#include "ui/habits/habit_year_grid.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"

namespace quelto {
namespace {

constexpr int kCell = 12;
constexpr int kGap = 3;
constexpr int kLabelHeight = 12;
constexpr int kSwatch = 11;
constexpr int kItemSpacing = 12;
constexpr int kRowSpacing = 4;

void fillTile(QPainter& painter, const QRectF& box, const QColor& color) {
  QPainterPath shape;
  shape.addRoundedRect(box, 3, 3);
  painter.fillPath(shape, color);
}

}  // namespace

QColor yearTileColor(const YearTile& tile, const QColor& habit, const QColor& muted, const QColor& failure) {
  const YearTile::Fill fill = tile.fill();
  switch (fill.source) {
    case YearTile::Fill::Source::habit: return withOpacity(habit, fill.opacity);
    case YearTile::Fill::Source::failure: return withOpacity(failure, fill.opacity);
    case YearTile::Fill::Source::muted: return withOpacity(muted, fill.opacity);
  }
  return muted;
}

// The painted columns of tiles.
class YearStrip : public QWidget {
 public:
  using QWidget::QWidget;

  // Keeps only a pointer, so the year must outlive its use here; HabitYearGrid passes its own
  // year_ member, whose address stays the same between calls.
  void show(const HistoryYear& year, HabitColor color) {
    year_ = &year;
    color_ = color;
    const int columns = static_cast<int>(year.tiles.size());
    // Gaps lie only between columns: 53 weeks give 53 * 12 + 52 * 3 = 792 pixels. With no weeks
    // the sum is -3, which max raises to 0. The height is 2 + 12 + 7 * 15 + 2 = 121, room for a
    // full week.
    setFixedSize(std::max(0, columns * kCell + (columns - 1) * kGap),
                 2 + kLabelHeight + 7 * (kGap + kCell) + 2);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (year_ == nullptr) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QColor habit = habitColor(color_);
    const QColor muted = Color::mutedInk();
    const QColor failure = Color::negative();
    QFont labelFont = textFont(TextStyle::caption2);
    labelFont.setPixelSize(9);
    painter.setFont(labelFont);
    for (std::size_t w = 0; w < year_->tiles.size(); ++w) {
      const int lead = static_cast<int>(w) * (kCell + kGap);
      // Right to left, week 0 sits at the right edge and later weeks run leftwards: at a width of
      // 792, week 1 starts at 792 - 15 - 12 = 765.
      const int x = rtl ? width() - lead - kCell : lead;
      painter.setPen(secondaryTextColor());
      // The name may run past its column into the blank ones beside it.
      const QRect label(rtl ? x + kCell - 40 : x, 2, 40, kLabelHeight);
      // monthLabels is indexed by week, so it must have at least as many entries as tiles; an
      // empty entry draws nothing.
      painter.drawText(label, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                       QString::fromStdString(year_->monthLabels[w]));
      for (std::size_t d = 0; d < year_->tiles[w].size(); ++d) {
        const QRectF box(x, 2 + kLabelHeight + kGap + static_cast<int>(d) * (kCell + kGap), kCell, kCell);
        fillTile(painter, box, yearTileColor(year_->tiles[w][d], habit, muted, failure));
        // Compared as signed numbers, so a negative todayWeek or todayDay matches no tile and
        // draws no outline.
        if (static_cast<std::int64_t>(w) == year_->todayWeek && static_cast<std::int64_t>(d) == year_->todayDay) {
          QPainterPath outline;
          // A pen is centred on its path: pulling the path in by half of the 1.5 pixel stroke
          // keeps the outline inside the tile, and the corner radius shrinks with it from 3 to
          // 2.25.
          outline.addRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 2.25, 2.25);
          painter.strokePath(outline, QPen(Color::accent(), 1.5));
        }
      }
    }
  }

 private:
  const HistoryYear* year_ = nullptr;
  HabitColor color_ = HabitColor::gold;
};

// The swatches and their labels: one row when it fits, else two.
class YearLegend : public QWidget {
 public:
  explicit YearLegend(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Lets a layout make the legend narrower than its single row, which is what brings on the
    // two-row form.
    setMinimumWidth(1);
  }

  void show(const std::vector<YearLegendItem>& items, HabitColor color) {
    items_ = items;
    color_ = color;
    updateGeometry();
    update();
  }
  // Measuring and painting both decide through this, so the height given to the layout fits the
  // rows drawn. A single item stays on one row however narrow the widget is.
  bool wraps(int width) const { return items_.size() > 1 && rowWidth(0, items_.size()) > width; }

  QSize sizeHint() const override { return {rowWidth(0, items_.size()), lineHeight()}; }
  QSize minimumSizeHint() const override { return {1, lineHeight()}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override {
    return wraps(width) ? 2 * lineHeight() + kRowSpacing : lineHeight();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(textFont(TextStyle::caption2));
    // The first row takes the odd item: five items split into three and two.
    const std::size_t split = wraps(width()) ? (items_.size() + 1) / 2 : items_.size();
    paintRow(painter, 0, split, 0);
    if (split < items_.size()) paintRow(painter, split, items_.size(), lineHeight() + kRowSpacing);
  }

 private:
  int lineHeight() const { return std::max(kSwatch, QFontMetrics(textFont(TextStyle::caption2)).height()); }
  int itemWidth(std::size_t i) const {
    return kSwatch + 4 +
           QFontMetrics(textFont(TextStyle::caption2)).horizontalAdvance(QString::fromStdString(items_[i].label));
  }
  // Gaps count between items only: labels 30 and 40 pixels wide give 45 + 55 + 12 = 112.
  int rowWidth(std::size_t from, std::size_t to) const {
    int total = 0;
    for (std::size_t i = from; i < to; ++i) total += itemWidth(i) + (i > from ? kItemSpacing : 0);
    return total;
  }
  void paintRow(QPainter& painter, std::size_t from, std::size_t to, int top) const {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int lead = 0;
    for (std::size_t i = from; i < to; ++i) {
      const int w = itemWidth(i);
      const int x = rtl ? width() - lead - w : lead;
      const int swatchX = rtl ? x + w - kSwatch : x;
      fillTile(painter, QRectF(swatchX, top + (lineHeight() - kSwatch) / 2.0, kSwatch, kSwatch),
               yearTileColor(items_[i].tile, habitColor(color_), Color::mutedInk(), Color::negative()));
      painter.setPen(secondaryTextColor());
      const QRect text(rtl ? x : x + kSwatch + 4, top, w - kSwatch - 4, lineHeight());
      painter.drawText(text, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                       QString::fromStdString(items_[i].label));
      lead += w + kItemSpacing;
    }
  }

  std::vector<YearLegendItem> items_;
  HabitColor color_ = HabitColor::gold;
};

HabitYearGrid::HabitYearGrid(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 4, 0, 4);
  layout->setSpacing(10);
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  // The bar is hidden but still holds the range and position that scrollToEnd and the two
  // connections below work with.
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setWidgetResizable(false);
  scroll_->viewport()->setAutoFillBackground(false);
  tiles_ = new YearStrip;
  setSpokenName(*tiles_, QString::fromStdString(localized("Год по дням")));
  scroll_->setWidget(tiles_);
  // The strip lies on the card's fill (the scroll area would paint its own).
  tiles_->setAutoFillBackground(false);
  layout->addWidget(scroll_);
  auto* below = new QVBoxLayout;
  below->setSpacing(6);
  summary_ = new InkLabel(QString(), secondaryTextColor);
  summary_->setFont(textFont(TextStyle::footnote));
  summary_->setWordWrap(true);
  below->addWidget(summary_);
  legend_ = new YearLegend(this);
  below->addWidget(legend_);
  layout->addLayout(below);
  // The strip keeps the current week in view as its width settles, until
  // the person scrolls it.
  connect(scroll_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
    if (pendingScroll_) scrollToEnd();
  });
  // actionTriggered comes from the person's scrolling and not from setValue, so scrollToEnd does
  // not clear the flag itself.
  connect(scroll_->horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this] { pendingScroll_ = false; });
}

void HabitYearGrid::showYear(const HistoryYear& year, HabitColor color) {
  // The copy comes first, as the strip is given the address of the member and not of the argument.
  year_ = year;
  tiles_->show(year_, color);
  setSpokenDescription(*tiles_, QString::fromStdString(year_.summary));
  scroll_->setFixedHeight(tiles_->height());
  summary_->setText(QString::fromStdString(year_.summary));
  legend_->show(year_.legend, color);
  if (pendingScroll_) scrollToEnd();
}

bool HabitYearGrid::legendWraps() const { return legend_->wraps(legend_->width()); }

void HabitYearGrid::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Set again on each show, so an earlier scroll by the person is forgotten. If the layout still
  // changes the range afterwards, the rangeChanged handler scrolls once more.
  pendingScroll_ = true;
  scrollToEnd();
}

void HabitYearGrid::scrollToEnd() {
  QScrollBar* bar = scroll_->horizontalScrollBar();
  bar->setValue(layoutDirection() == Qt::RightToLeft ? bar->minimum() : bar->maximum());
}

}  // namespace quelto
