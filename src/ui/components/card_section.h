#pragma once

#include <QWidget>

#include "ui/components/keyed_rows.h"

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
  // How far in from the card's edges the rows' text starts; the header and
  // footer start there too.
  static constexpr int kTextInset = 16;

  explicit CardSection(QWidget* parent = nullptr);

  // Each replaces the previous one (deleted); null removes it.
  void setHeader(QWidget* header);
  void setFooter(QWidget* footer);
  // Appends a row; the section takes ownership.
  void addRow(QWidget* row);
  // Brings the keyed rows, shown before the appended ones, to `rows` (see
  // KeyedRows); each row sits in the section's padded cell. The row passed
  // to a row's update is the row widget itself, not its cell.
  void reconcileRows(std::vector<KeyedRows::Row> rows);
  // The row widget shown for `key`; null when there is none.
  QWidget* keyedRow(std::string_view key) const;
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
