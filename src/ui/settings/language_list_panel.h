#pragma once

#include <vector>

#include "ui/settings/rounded_panel.h"

class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace quelto {

// The search box over a language list: a magnifying glass and a frameless
// field (named "languageSearch") on a card-coloured box of corner radius 12,
// at least 40 points tall.
class LanguageSearchBox : public RoundedPanel {
 public:
  explicit LanguageSearchBox(QWidget* parent = nullptr);

  QLineEdit* field() const { return field_; }

 private:
  QLineEdit* field_;
};

// The rows of a language list on a card-coloured box: the list (named
// "languageList") scrolls inside the box and is clipped to it, with a
// hairline between two rows. The list has no background of its own.
class LanguageListPanel : public RoundedPanel {
 public:
  explicit LanguageListPanel(double cornerRadius, QWidget* parent = nullptr);

  QScrollArea* scrollArea() const { return scroll_; }
  // The widget the rows lie in: the parent for new rows.
  QWidget* content() const;
  // Replaces the rows; the old ones are deleted, the panel owns the new ones.
  void setRows(const std::vector<QWidget*>& rows);

 private:
  QScrollArea* scroll_;
  QVBoxLayout* rows_;
};

}  // namespace quelto
