#pragma once

#include <QWidget>

#include "ui/goals/editor/health_link_row_model.h"

namespace quelto {

class InkLabel;
class SymbolLabel;

// The read-only row of one health link in the plan block: the metric's
// symbol, the title with a "Здоровье" badge, the value line in its colour,
// the role line and the notice that this computer has no health data.
// Updated in place from new content.
class HealthLinkRow : public QWidget {
  Q_OBJECT

 public:
  explicit HealthLinkRow(const HealthLinkRowContent& content, QWidget* parent = nullptr);

  void setContent(const HealthLinkRowContent& content);
  const HealthLinkRowContent& content() const { return content_; }
  InkLabel* valueLabel() const { return value_; }

 private:
  HealthLinkRowContent content_;
  SymbolLabel* symbol_;
  InkLabel* title_;
  InkLabel* value_;
  InkLabel* role_;
  InkLabel* notice_;
};

}  // namespace quelto
