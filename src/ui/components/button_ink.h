#pragma once

#include "ui/components/colors.h"

class QAbstractButton;

namespace quelto {

// Draws `button`'s text in `ink`, asked again after every change of the
// look, so the button follows a theme or accent change at once; a disabled
// button shows the ink faded. A later call replaces the ink. Works under a
// style sheet as long as the sheet sets no `color`.
//
//   setButtonInk(monthTitle, primaryTextColor);
void setButtonInk(QAbstractButton* button, InkProvider ink);

// Fills `button` with the accent and draws its text in the ink made for the
// accent, both following the look. `shape` is the rest of the button's
// style sheet: its corners and padding ("border-radius: 8px; padding: 6px
// 12px;"). Call it once per button.
void setAccentFill(QAbstractButton* button, const QString& shape);

// Marks `button` as one that destroys something ("Удалить", "Удалить все
// данные", "Остановить поддержание"): its text in the negative colour, and
// it is never a dialog's default, so Return never presses it. The button
// carries the property "destructive" = true, so a row of buttons can tell it
// apart.
void markDestructive(QAbstractButton* button);

// Whether `button` was marked destructive.
bool isDestructive(const QAbstractButton* button);

}  // namespace quelto
