#pragma once

#include <functional>
#include <string>

#include <QString>

#include "domain/local_date.h"

class QDate;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace quelto {

// Pieces shared by the goal log sheet and the action entry sheet.

// A date edit that offers days up to `today` (none after it), showing `day`.
QDateEdit* logDateEdit(LocalDate day, LocalDate today, QWidget* parent);
// The edit's day, taken as it is.
LocalDate logDateOf(const QDateEdit& edit);
// The large amount field.
QLineEdit* logAmountField(QWidget* parent);
// A row of `label`, `field` and the secondary `unit`.
QWidget* logAmountRow(const QString& label, QLineEdit* field, const QString& unit);
// The optional note field, showing `note`.
QLineEdit* logNoteField(const std::string& note, QWidget* parent);
// A card of its own under the form holding "Удалить запись", which calls
// `action`; never a default button.
QPushButton* addLogDeleteSection(QVBoxLayout* layout, std::function<void()> action);

}  // namespace quelto
