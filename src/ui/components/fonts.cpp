#include "ui/components/fonts.h"

#include <QApplication>
#include <QFontDatabase>

#include "ui/components/symbol_icon.h"

namespace quelto {

int textPixelSize(TextStyle style) {
  // Sizes read well in Noto Sans on desktop screens; the order and the gaps
  // between the styles are those of the design.
  switch (style) {
    case TextStyle::largeTitle:
      return 28;
    case TextStyle::title:
      return 24;
    case TextStyle::title2:
      return 19;
    case TextStyle::title3:
      return 16;
    case TextStyle::headline:
    case TextStyle::body:
      return 14;
    case TextStyle::callout:
    case TextStyle::subheadline:
      return 13;
    case TextStyle::footnote:
      return 12;
    case TextStyle::caption:
    case TextStyle::caption2:
      break;
  }
  return 11;
}

QFont textFont(TextStyle style, QFont::Weight weight) {
  QFont font(QString::fromLatin1(kTextFontFamily));
  font.setPixelSize(textPixelSize(style));
  font.setWeight(style == TextStyle::headline && weight == QFont::Normal ? QFont::DemiBold : weight);
  return font;
}

bool installApplicationFonts() {
  const bool hasText = QFontDatabase::families().contains(QString::fromLatin1(kTextFontFamily));
  QApplication::setFont(textFont(TextStyle::body));
  return loadSymbolFont() && hasText;
}

}  // namespace quelto
