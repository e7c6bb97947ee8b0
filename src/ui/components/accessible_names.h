#pragma once

#include <string_view>

#include <QString>

class QLabel;
class QWidget;

namespace quelto {

// A text as assistive technology should read it: without the invisible
// direction isolates (U+2066 to U+2069) that keep inserted values in their
// own direction on screen, which a screen reader would otherwise spell out
// or stumble over. Every accessible name built from looked-up or composed
// texts passes through here.
QString spokenText(std::string_view text);
QString spokenText(const QString& text);

// Names `field` by the visible `label` beside it: the label becomes its
// buddy (so its mnemonic and Linux's "labelled by" relation point at the
// field) and the label's text, without mnemonic marks, its accessible name.
void nameByLabel(QWidget& field, QLabel& label);

// Makes every combo box read as a picker named by its label, with its
// current choice as its value. Qt on Linux reports a combo box's current
// text as its name, so a screen reader hears "Sunday" instead of what is
// chosen. Installed once, before the first combo box is asked for; calling
// again does nothing. Main thread only.
void installPickerNames();

}  // namespace quelto
