/*
 * Sets length limits on line edits so that none falls below the text being shown, since QLineEdit
 * cuts a text longer than its limit; lengths are QString sizes, in UTF-16 units.
 */
#include "ui/components/title_field.h"

#include <algorithm>

#include <QLineEdit>

#include "domain/text_length.h"

namespace quelto {

void limitToTitleLength(QLineEdit* field) {
  field->setMaxLength(std::max(static_cast<int>(kMaxTitleLength), static_cast<int>(field->text().size())));
}

void limitToUnitLength(QLineEdit* field) {
  field->setMaxLength(std::max(static_cast<int>(kMaxUnitLength), static_cast<int>(field->text().size())));
}

void showWhole(QLineEdit* field, const QString& text) {
  if (text.size() > field->maxLength()) field->setMaxLength(static_cast<int>(text.size()));
  field->setText(text);
}

}  // namespace quelto
