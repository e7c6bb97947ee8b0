#include "ui/components/labelled_row.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>

#include "ui/components/accessible_names.h"
#include "ui/components/app_locale_date.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/word_breaking_label.h"

namespace quelto {

LabelledRow::LabelledRow(const QString& label, QWidget* control, QWidget* trailing, QWidget* parent)
    : QWidget(parent), label_(new WordBreakingLabel(label)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  label_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  // The label, not a spacer, takes what the control leaves: a label wider
  // than its text's first guess then stays on one line while it fits.
  layout->addWidget(label_, 1);
  layout->addWidget(control);
  // A value shown beside the label is no control to name: made its buddy,
  // the label would take an "&" in the person's own text for a mnemonic.
  if (control->focusPolicy() != Qt::NoFocus) nameByLabel(*control, *label_);
  if (trailing != nullptr) layout->addWidget(trailing);
}

InkLabel* footnoteLabel(const QString& text) {
  auto* label = new InkLabel(text, secondaryTextColor);
  label->setFont(textFont(TextStyle::footnote));
  label->setWordWrap(true);
  return label;
}

QLineEdit* numberField(QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setAlignment(Qt::AlignRight);
  field->setMaximumWidth(120);
  return field;
}

QDateEdit* dateField() {
  auto* field = new QDateEdit;
  field->setCalendarPopup(true);
  field->setDateRange(firstStorableDay(), lastStorableDay());
  useAppLocale(*field);
  return field;
}

}  // namespace quelto
