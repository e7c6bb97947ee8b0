#pragma once

#include <Qt>

class QWidget;

namespace quelto {

// The interface language's layout direction: right to left for a language
// written that way, else left to right.
Qt::LayoutDirection interfaceLayoutDirection();

// Gives `widget` the locale of `appLocale` and the interface language's
// layout direction; its children take both unless they set their own. Call
// again after the language changes.
void applyInterfaceLanguage(QWidget& widget);

}  // namespace quelto
