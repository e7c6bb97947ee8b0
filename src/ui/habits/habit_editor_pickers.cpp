/*
 * Builds the habit editor's pickers out of plain buttons: text chips, colour swatches, icons and
 * weekdays. A click hands the pressed value to a callback, and the widget's setter is what brings
 * the buttons in line with a selection. Buttons are matched by position with the list they were
 * built from, so both must keep the same order and length. Chips, swatches and icons also give a
 * GridKeys two functions, one for the current rows and one for the chosen button, and restart it
 * when the selection moves.
 */
#include "ui/habits/habit_editor_pickers.h"

#include <algorithm>

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/grid_keys.h"
#include "ui/components/symbol_icon.h"
#include "ui/habits/habit_editor_model.h"

namespace quelto {
namespace {

// Used for both the layout and the key rows of the icon grid, so the two cannot disagree about
// where a row ends.
constexpr std::size_t kIconsPerRow = 6;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// `cells` as the rows of a grid `perRow` wide, as they are laid out.
template <class Cell>
GridKeys::Rows rowsOf(const std::vector<Cell*>& cells, std::size_t perRow) {
  // A new row opens at each multiple of `perRow`, so 8 cells at 3 per row give rows of 3, 3 and 2.
  // `perRow` must not be zero unless `cells` is empty, because the loop divides by it.
  GridKeys::Rows rows;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i % perRow == 0) rows.emplace_back();
    rows.back().push_back(cells[i]);
  }
  return rows;
}

QString chipStyle(bool selected) {
  // One ink serves text and border. The border is written as #AARRGGBB, since its opacity would be
  // lost in the plain #RRGGBB form.
  const QColor ink = selected ? Color::accent() : secondaryTextColor();
  return QStringLiteral("QPushButton { color: %1; border: 1px solid %2; border-radius: 12px; padding: 4px 10px; "
                        "background: transparent; }")
      .arg(ink.name(), withOpacity(ink, selected ? 0.8 : 0.35).name(QColor::HexArgb));
}

// A 32-point circle of a habit colour; the chosen one gets a ring and a checkmark.
class Swatch : public QAbstractButton {
 public:
  Swatch(HabitColor color, QWidget* parent) : QAbstractButton(parent), color_(color) {
    setCheckable(true);
    setFixedSize(36, 36);
    setCursor(Qt::PointingHandCursor);
    // A painted circle carries no text, so the colour's title is given as the spoken name.
    setSpokenName(*this, qt(title(color)));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 32-point circle leaves 2 points free on each side of the 36-point widget.
    const QRectF circle(2, 2, 32, 32);
    painter.setPen(Qt::NoPen);
    painter.setBrush(habitColor(color_));
    painter.drawEllipse(circle);
    if (!isChecked()) return;
    painter.setPen(QPen(primaryTextColor(), 2.5));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its outline, so moving the ring in by half of 2.5, which is 1.25, keeps
    // it inside the circle's edge.
    painter.drawEllipse(circle.adjusted(1.25, 1.25, -1.25, -1.25));
    symbolIcon("checkmark", QColor(Qt::white), SymbolWeight::bold).paint(&painter, QRect(10, 10, 16, 16));
  }

 private:
  HabitColor color_;
};

}  // namespace

ChipRows::ChipRows(int perRow, std::function<void(const std::string&)> onChoose, QWidget* parent)
    : QWidget(parent), perRow_(perRow), onChoose_(std::move(onChoose)), grid_(new QGridLayout(this)) {
  grid_->setContentsMargins(0, 4, 0, 4);
  grid_->setHorizontalSpacing(6);
  grid_->setVerticalSpacing(6);
  // Both functions read the members when called, so chips replaced later by setChips are found
  // without making a new GridKeys. If a text occurs twice, the first chip counts as the chosen
  // one.
  keys_ = new GridKeys(
      *this, [this] { return rowsOf(chips_, static_cast<std::size_t>(std::max(perRow_, 1))); },
      [this]() -> QWidget* {
        const auto chosen = std::find(texts_.begin(), texts_.end(), selected_);
        return chosen != texts_.end() ? chips_[static_cast<std::size_t>(chosen - texts_.begin())] : nullptr;
      });
  // The chips' style sheets hold fixed colour values, so a new look shows only after they are
  // written again.
  followLook(this, [this] { restyleChips(); });
}

void ChipRows::setChips(const std::vector<std::string>& texts, const std::string& selected) {
  // Compared before `texts_` and `selected_` are overwritten below; afterwards the difference
  // could no longer be seen.
  const bool moved = texts != texts_ || selected != selected_;
  if (texts != texts_) {
    // setChips may run inside a chip's own click, through `onChoose_`. Deleting later lets that
    // signal finish, while clearing `chips_` at once keeps the old buttons out of restyling and
    // the key rows.
    for (QPushButton* chip : chips_) chip->deleteLater();
    chips_.clear();
    texts_ = texts;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      auto* chip = new QPushButton(this);
      chip->setCursor(Qt::PointingHandCursor);
      chip->setFont(textFont(TextStyle::subheadline));
      // A chip offers a person's own category or unit: one of any length
      // is cut short, whole in its tooltip and its name, so the chips never
      // widen the editor.
      const QString whole = qt(texts_[i]);
      // The width limit is measured in the chip's own font, so setFont has to come first.
      chip->setText(chip->fontMetrics().elidedText(whole, Qt::ElideRight, 16 * chip->fontMetrics().averageCharWidth()));
      if (chip->text() != whole) {
        chip->setToolTip(whole);
        setSpokenName(*chip, whole);
      }
      chip->setMinimumHeight(28);
      // The chip keeps its own copy of the whole text, so a shortened label still reports the full
      // value and a later change of `texts_` does not affect it.
      connect(chip, &QPushButton::clicked, this, [this, text = texts_[i]] { onChoose_(text); });
      // With 3 per row, the chip at index 4 goes to row 1, column 1, counting from zero.
      grid_->addWidget(chip, static_cast<int>(i) / perRow_, static_cast<int>(i) % perRow_);
      chips_.push_back(chip);
    }
  }
  selected_ = selected;
  restyleChips();
  // A call that repeats the same texts and selection leaves the keyboard position alone.
  if (moved) keys_->restart();
}

void ChipRows::restyleChips() {
  // Compares the whole texts, not the shortened labels. A selection that is not offered leaves
  // every chip in the secondary colour.
  for (std::size_t i = 0; i < chips_.size(); ++i) chips_[i]->setStyleSheet(chipStyle(texts_[i] == selected_));
}

ColorSwatches::ColorSwatches(std::function<void(HabitColor)> onChoose, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 4, 0, 4);
  row->setSpacing(12);
  for (const HabitColor color : kHabitColors) {
    auto* swatch = new Swatch(color, this);
    connect(swatch, &QAbstractButton::clicked, this, [onChoose, color] { onChoose(color); });
    row->addWidget(swatch);
    swatches_.push_back(swatch);
  }
  // The stretch takes the spare width, so the swatches stay together at the leading edge.
  row->addStretch(1);
  // All swatches form a single row, hence a row length equal to their number.
  keys_ = new GridKeys(*this, [this] { return rowsOf(swatches_, swatches_.size()); }, [this]() -> QWidget* {
    const auto chosen = std::find_if(swatches_.begin(), swatches_.end(), [](auto* s) { return s->isChecked(); });
    return chosen != swatches_.end() ? *chosen : nullptr;
  });
  keys_->refresh();
}

void ColorSwatches::setSelected(HabitColor color) {
  bool moved = false;
  for (std::size_t i = 0; i < swatches_.size(); ++i) {
    // Swatches were added in the order of `kHabitColors`, so one index serves both.
    const bool chosen = kHabitColors[i] == color;
    // Looks at the buttons themselves because a click has already toggled one. If the first swatch
    // is checked and the third is clicked, both are checked until this loop clears the first.
    // setChecked does not emit `clicked`, so the callback is not called again.
    moved = moved || swatches_[i]->isChecked() != chosen;
    swatches_[i]->setChecked(chosen);
    swatches_[i]->update();
  }
  if (moved) keys_->restart();
}

IconGrid::IconGrid(std::vector<std::string> offered, std::function<void(const std::string&)> onChoose,
                   QWidget* parent)
    : QWidget(parent), icons_(std::move(offered)) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 4, 0, 4);
  grid->setVerticalSpacing(12);
  const std::vector<std::string>& icons = icons_;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setFixedSize(40, 40);
    button->setIconSize(QSize(22, 22));
    button->setCursor(Qt::PointingHandCursor);
    // An icon button has no text, so it is named by its place, counted from 1.
    setSpokenName(*button, qt(localizedFormat("Значок %lld из %lld", {static_cast<std::int64_t>(i + 1),
                                                                        static_cast<std::int64_t>(icons.size())})));
    connect(button, &QToolButton::clicked, this, [onChoose, icon = icons[i]] { onChoose(icon); });
    // Index 13 lands in row 2, column 1, counting from zero.
    grid->addWidget(button, static_cast<int>(i / kIconsPerRow), static_cast<int>(i % kIconsPerRow), Qt::AlignCenter);
    buttons_.push_back(button);
  }
  // Until setSelected names an offered icon there is no chosen button, and the function returns
  // null.
  keys_ = new GridKeys(*this, [this] { return rowsOf(buttons_, kIconsPerRow); }, [this]() -> QWidget* {
    const auto chosen = std::find(icons_.begin(), icons_.end(), selected_);
    return chosen != icons_.end() ? buttons_[static_cast<std::size_t>(chosen - icons_.begin())] : nullptr;
  });
  keys_->refresh();
  followLook(this, [this] { restyle(); });
}

void IconGrid::setSelected(const std::string& icon, HabitColor color) {
  // A change of colour alone restyles the grid but does not restart the keys, since the chosen
  // icon stays where it was.
  const bool moved = icon != selected_;
  selected_ = icon;
  color_ = color;
  restyle();
  if (moved) keys_->restart();
}

void IconGrid::restyle() {
  const std::vector<std::string>& icons = icons_;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const bool chosen = icons[i] == selected_;
    // Sets the state on every button, which also undoes the toggle that a click made on a
    // checkable button.
    buttons_[i]->setChecked(chosen);
    const HabitColor color = color_;
    // The chosen icon's colour function holds a copy of the colour rather than `this`, so it does
    // not depend on the grid's lifetime. A new habit colour therefore needs a new icon, made here.
    buttons_[i]->setIcon(chosen ? symbolIcon(icons[i], [color] { return habitColor(color); })
                                : symbolIcon(icons[i], secondaryTextColor));
    buttons_[i]->setStyleSheet(chosen ? QStringLiteral("QToolButton { background: %1; border-radius: 10px; }")
                                            .arg(withOpacity(habitColor(color), 0.18).name(QColor::HexArgb))
                                      : QStringLiteral("QToolButton { background: transparent; border: none; }"));
  }
}

WeekdayPicker::WeekdayPicker(std::int64_t firstWeekday, std::function<void(std::int64_t)> onToggle, QWidget* parent)
    : QWidget(parent), days_(weekdayPickerDays(firstWeekday)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 4, 0, 4);
  row->setSpacing(6);
  for (const std::int64_t day : days_) {
    auto* button = new QPushButton(qt(weekdayLabel(day)), this);
    button->setCheckable(true);
    button->setMinimumHeight(36);
    button->setFont(textFont(TextStyle::subheadline, QFont::DemiBold));
    button->setCursor(Qt::PointingHandCursor);
    setSpokenName(*button, qt(weekdayFullName(day)));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Reports the day's number, not its position in the row, so the callback does not depend on
    // the first weekday.
    connect(button, &QPushButton::clicked, this, [onToggle, day] { onToggle(day); });
    row->addWidget(button);
    buttons_.push_back(button);
  }
  followLook(this, [this] { restyle(); });
}

void WeekdayPicker::setSelection(const std::set<std::int64_t>& days) {
  // The whole set is replaced, not merged. Passing the old set again puts back a button that a
  // click had toggled.
  selection_ = days;
  restyle();
}

void WeekdayPicker::restyle() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // For the set {1, 3, 5}, the buttons of those three days are on wherever the first weekday
    // places them. Numbers without a button have no effect.
    const bool on = selection_.contains(days_[i]);
    buttons_[i]->setChecked(on);
    buttons_[i]->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 10px; background: %1; "
                                              "color: %2; }")
                                   .arg((on ? Color::accent() : Color::subtleFill()).name(),
                                        (on ? Color::onAccent() : primaryTextColor()).name()));
  }
}

}  // namespace quelto
