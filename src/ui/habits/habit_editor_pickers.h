#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QWidget>

#include "ui/components/habit_color.h"

class QAbstractButton;
class QGridLayout;
class QPushButton;
class QToolButton;

namespace quelto {

class GridKeys;

// Chips in rows that wrap (a mouse cannot reach a hidden sideways scroll
// bar). The chip whose text equals the selection is in the accent colour.
// The chips are one stop of the Tab key, at the chosen chip (else the
// first), moved through with the arrow keys; Space chooses.
class ChipRows : public QWidget {
  Q_OBJECT

 public:
  ChipRows(int perRow, std::function<void(const std::string&)> onChoose, QWidget* parent = nullptr);
  // Makes chips only when the texts changed; otherwise retints them.
  void setChips(const std::vector<std::string>& texts, const std::string& selected);

 private:
  void restyleChips();

  int perRow_;
  std::function<void(const std::string&)> onChoose_;
  std::vector<std::string> texts_;
  std::string selected_;
  std::vector<QPushButton*> chips_;
  QGridLayout* grid_;
  GridKeys* keys_;
};

// The eight colour swatches; the chosen one carries a ring and a checkmark.
// One stop of the Tab key, at the chosen swatch, moved through with the
// arrow keys; Space chooses.
class ColorSwatches : public QWidget {
  Q_OBJECT

 public:
  ColorSwatches(std::function<void(HabitColor)> onChoose, QWidget* parent = nullptr);
  void setSelected(HabitColor color);

 private:
  std::vector<QAbstractButton*> swatches_;
  GridKeys* keys_;
};

// The grid of `icons` (habitIconOffer), six to a row; the chosen icon is
// drawn in the habit's colour on a tinted tile. One stop of the Tab key, at
// the chosen icon, moved through with the arrow keys, Home and End; Space
// chooses.
class IconGrid : public QWidget {
  Q_OBJECT

 public:
  IconGrid(std::vector<std::string> icons, std::function<void(const std::string&)> onChoose,
           QWidget* parent = nullptr);
  void setSelected(const std::string& icon, HabitColor color);

 private:
  void restyle();

  std::vector<std::string> icons_;
  std::vector<QToolButton*> buttons_;
  std::string selected_;
  HabitColor color_ = HabitColor::gold;
  GridKeys* keys_;
};

// Seven day buttons from the first weekday; pressing one turns it on or off.
class WeekdayPicker : public QWidget {
  Q_OBJECT

 public:
  WeekdayPicker(std::int64_t firstWeekday, std::function<void(std::int64_t day)> onToggle, QWidget* parent = nullptr);
  void setSelection(const std::set<std::int64_t>& days);

 private:
  void restyle();

  std::vector<std::int64_t> days_;
  std::set<std::int64_t> selection_;
  std::vector<QPushButton*> buttons_;
};

}  // namespace quelto
