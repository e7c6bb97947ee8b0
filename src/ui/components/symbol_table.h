#pragma once

#include <span>
#include <string_view>

namespace quelto {

// The symbols of the interface. Records and code name a symbol by its design
// name ("flame.fill", "figure.walk"); this table maps each name to a glyph of
// the Material Icons font, which draws it.

// How heavy a symbol is drawn. The symbol font has one weight; heavier
// weights thicken its outline.
enum class SymbolWeight { regular, semibold, bold };

// One row of the table.
struct SymbolGlyph {
  std::string_view name;      // the design name: "flame.fill"
  std::string_view material;  // the Material Icons name: "local_fire_department"
  char32_t codepoint;         // its glyph in the Material Icons font
};

// The glyph drawn for a name the table does not know: a plain dot.
inline constexpr char32_t kNeutralSymbolCodepoint = 0xe061;  // fiber_manual_record

// The family of the symbol font and where Debian installs it.
inline constexpr std::string_view kSymbolFontFamily = "Material Icons";
inline constexpr std::string_view kSymbolFontPath =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// Every row, sorted by design name.
std::span<const SymbolGlyph> symbolTable();

// Whether the table knows `name` (exact match).
bool isKnownSymbol(std::string_view name);

// The glyph of `name`; kNeutralSymbolCodepoint for an unknown name.
char32_t symbolCodepoint(std::string_view name);

}  // namespace quelto
