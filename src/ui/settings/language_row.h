#pragma once

#include <QAbstractButton>

#include "ui/settings/language_list.h"

namespace quelto {

// One language of a language list, pressable as a whole: its own name
// (semibold when selected), its English name below in small secondary text
// when the two differ, and a check mark in the accent when selected. Padded
// 10 points above and below and 16 at the sides. The row is laid out the
// way the list around it runs, so every row lines up on one side; each name
// keeps its own writing direction.
class LanguageRow : public QAbstractButton {
  Q_OBJECT

 public:
  LanguageRow(const LanguageList::Item& item, bool selected, QWidget* parent = nullptr);

  const LanguageList::Item& item() const { return item_; }
  bool isSelected() const { return selected_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Puts the names on the side the row starts from.
  void alignNames();

  LanguageList::Item item_;
  bool selected_;
};

}  // namespace quelto
