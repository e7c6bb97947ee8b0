#pragma once

#include <QWidget>

class QDateEdit;
class QLineEdit;

namespace quelto {

class InkLabel;

// A row of a card section that names a control: the label on the leading
// side, the control and an optional trailing part (a unit) on the trailing
// side, and a control that takes the focus read by the label's text (a
// label shown as the value is left alone). The label takes the room
// the control leaves and wraps between words where that room is short, and
// inside a word longer than that room (a person's own name for what the
// row shows), so a long label never widens the card.
//
//   section->addRow(new LabelledRow(qs(localized("Валюта")), currencyPicker));
class LabelledRow : public QWidget {
  Q_OBJECT

 public:
  // The row takes ownership of `control` and `trailing`.
  LabelledRow(const QString& label, QWidget* control, QWidget* trailing = nullptr, QWidget* parent = nullptr);

  // The label, for a row whose label changes with what is chosen elsewhere.
  InkLabel* label() const { return label_; }

 private:
  InkLabel* label_;
};

// The footnote under a card section or inside one of its rows: footnote
// type in the secondary ink, wrapping between words.
InkLabel* footnoteLabel(const QString& text = {});

// A one-line field for a number beside its label: the digits stand at the
// trailing edge, and the field is at most 120 px wide.
QLineEdit* numberField(QWidget* parent = nullptr);

// A date field over the days a record can be stored with, shown in the
// interface language's format, with a month to pick from.
QDateEdit* dateField();

}  // namespace quelto
