#pragma once

#include <QWidget>

class QVBoxLayout;

namespace quelto {

// A section of a list: a header above, the rows on the card colour, a footer
// below. Rows are separated by hairlines in the card stroke colour. It
// cannot be collapsed.
//
//   auto* section = new CardSection;
//   section->setHeader(new BlockTitle(QStringLiteral("Оформление")));
//   section->addRow(themePicker);
class CardSection : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kCornerRadius = 12;

  explicit CardSection(QWidget* parent = nullptr);

  // Each replaces the previous one (deleted); null removes it.
  void setHeader(QWidget* header);
  void setFooter(QWidget* footer);
  // Appends a row; the section takes ownership.
  void addRow(QWidget* row);
  int rowCount() const;

 private:
  class Rows;

  void place(QWidget*& slot, QWidget* widget, int index);

  QVBoxLayout* layout_;
  Rows* rows_;
  QWidget* header_ = nullptr;
  QWidget* footer_ = nullptr;
};

}  // namespace quelto
