#pragma once

class QLineEdit;
class QString;

namespace quelto {

// Holds `field`, where a person types a title or a name, to
// kMaxTitleLength: typing and pasting stop there. Call it once the field
// shows its stored text: a longer title stored before there was a limit is
// shown whole and may be shortened, never lengthened.
//
//   title_->setText(qt(model_.title));
//   limitToTitleLength(title_);
void limitToTitleLength(QLineEdit* field);

// Holds `field`, where a person types a unit, to kMaxUnitLength, as
// limitToTitleLength holds a title.
void limitToUnitLength(QLineEdit* field);

// Puts `text` into `field` whatever its limit: a limit shorter than the text
// is raised to the text's length first, so showing a stored text never cuts it.
void showWhole(QLineEdit* field, const QString& text);

}  // namespace quelto
