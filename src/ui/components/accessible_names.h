#pragma once

#include <string_view>

#include <QAccessible>
#include <QString>

class QLabel;
class QWidget;

namespace quelto {

// A text as assistive technology should read it: without the invisible
// direction marks (the isolates U+2066 to U+2069 that keep inserted values
// in their own direction on screen, embeddings, overrides and the single
// marks U+200E, U+200F and U+061C), which a screen reader would otherwise
// spell out or stumble over. Every accessible name built from looked-up or composed
// texts passes through here.
QString spokenText(std::string_view text);
QString spokenText(const QString& text);

// Gives `widget` its accessible name or description as spokenText reads
// `text`. Every name and description the program gives a widget is set
// through here, so none carries the marks its visible text may hold.
//   setSpokenName(*mark, localizedFormat("%@: Выполнено", {title}));
void setSpokenName(QWidget& widget, const QString& text);
void setSpokenName(QWidget& widget, std::string_view text);
void setSpokenDescription(QWidget& widget, const QString& text);
void setSpokenDescription(QWidget& widget, std::string_view text);

// Names `field` by the visible `label` beside it: the label becomes its
// buddy (so its mnemonic and Linux's "labelled by" relation point at the
// field) and the label's text, without mnemonic marks, its accessible name,
// told to assistive technology at once (a field may have told it an empty
// name as it was given its value). A list is named the same way.
void nameByLabel(QWidget& field, QLabel& label);

// Shows `tip` when the pointer rests on `widget`, as its tool tip does, but
// without handing it to assistive technology: Qt reads a tool tip as the
// widget's description, and a tip that only repeats the name (an icon
// button's) would be read twice. Replaces the widget's tool tip; calling
// again replaces the tip, and an empty one shows none.
//   setNameTip(*next, text("Следующий день"));  // named so too
void setNameTip(QWidget& widget, const QString& tip);

// Gives `widget`, which Qt reads as a plain container, the role `role` (a
// chart, say); its name and description stay as set on the widget.
void readAs(QWidget& widget, QAccessible::Role role);

// Makes every combo box read as a picker named by its label, with its
// current choice as its value. Qt on Linux reports a combo box's current
// text as its name, so a screen reader hears "Sunday" instead of what is
// chosen. Installed once, before the first combo box is asked for; calling
// again does nothing. Main thread only.
void installPickerNames();

}  // namespace quelto
