#pragma once

#include <functional>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRectF>
#include <QString>

#include "ui/components/symbol_table.h"

class QPainter;

namespace quelto {

// Makes sure the Material Icons font is available, loading it from its
// installed file when the system does not list it. Returns false when it
// cannot be loaded; symbols then draw as the fallback font's boxes.
bool loadSymbolFont();

// The symbol font at a size in pixels.
QFont symbolFont(double pixelSize);

// The one-character text that draws `name` in the symbol font; the neutral
// glyph for an unknown name.
QString symbolGlyph(std::string_view name);

// Draws the symbol `name` centred in `box`, `pixelSize` tall, in `color`.
// A symbol that points along the text ("chevron.forward", "arrow.backward")
// is mirrored when the painter lays out right to left; icons are painted
// with the application's direction.
void paintSymbol(QPainter& painter, const QRectF& box, std::string_view name, const QColor& color,
                 double pixelSize, SymbolWeight weight = SymbolWeight::regular);

// An icon of the symbol in `color`, drawn afresh at whatever size and
// device pixel ratio it is shown.
QIcon symbolIcon(std::string_view name, const QColor& color, SymbolWeight weight = SymbolWeight::regular);
// The same with a colour asked for at each paint, so the icon follows the
// colour scheme (for example `Color::accent`).
QIcon symbolIcon(std::string_view name, std::function<QColor()> color,
                 SymbolWeight weight = SymbolWeight::regular);

}  // namespace quelto
