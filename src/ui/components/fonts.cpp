#include "ui/components/fonts.h"

#include <clocale>
#include <map>
#include <string>

#include <QApplication>
#include <QFontDatabase>
#include <QTextLayout>

#include "ui/components/language_fonts.h"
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
  QFont font;
  font.setFamilies(interfaceFontFamilies());
  font.setPixelSize(textPixelSize(style));
  font.setWeight(style == TextStyle::headline && weight == QFont::Normal ? QFont::DemiBold : weight);
  return font;
}

namespace {

// Qt shapes every text with the language HarfBuzz takes from the C
// library's character locale the first time anything is shaped, and keeps
// it for the life of the process. A font's language-specific forms follow
// that language, not the font: on a zh_CN system the Japanese and the
// Traditional Chinese Noto Sans CJK faces draw 今, 骨 and 直 in their
// Simplified Chinese forms, on a ja_JP system the Chinese faces draw the
// Japanese ones. So the first text is shaped while the character locale is
// "C", a language of no forms of its own: each face then draws its own
// forms, the interface language's face chooses them, and a change of
// language at run time chooses again. Called before any window exists,
// while the main thread is the only one drawing.
void shapeInNoSystemLanguage() {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string system = current != nullptr ? current : "C";
  std::setlocale(LC_CTYPE, "C");
  QTextLayout layout(QStringLiteral("0"), textFont(TextStyle::body));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::setlocale(LC_CTYPE, system.c_str());
}

}  // namespace

bool installApplicationFonts() {
  shapeInNoSystemLanguage();
  const bool hasText = QFontDatabase::families().contains(QString::fromLatin1(kTextFontFamily));
  QApplication::setFont(textFont(TextStyle::body));
  return loadSymbolFont() && hasText;
}

QFont textFontFor(const QString& text, TextStyle style, QFont::Weight weight) {
  // The scripts Qt shapes only with a font's own tables, and their Noto fonts.
  static const std::map<QChar::Script, const char*> kScriptFonts = {
      {QChar::Script_Syriac, "Noto Sans Syriac"},       {QChar::Script_Thaana, "Noto Sans Thaana"},
      {QChar::Script_Devanagari, "Noto Sans Devanagari"}, {QChar::Script_Bengali, "Noto Sans Bengali"},
      {QChar::Script_Gurmukhi, "Noto Sans Gurmukhi"},   {QChar::Script_Gujarati, "Noto Sans Gujarati"},
      {QChar::Script_Oriya, "Noto Sans Oriya"},         {QChar::Script_Tamil, "Noto Sans Tamil"},
      {QChar::Script_Telugu, "Noto Sans Telugu"},       {QChar::Script_Kannada, "Noto Sans Kannada"},
      {QChar::Script_Malayalam, "Noto Sans Malayalam"}, {QChar::Script_Sinhala, "Noto Sans Sinhala"},
      {QChar::Script_Khmer, "Noto Sans Khmer"},         {QChar::Script_Nko, "Noto Sans NKo"},
  };
  QFont font = textFont(style, weight);
  for (const char32_t code : text.toUcs4()) {
    const auto found = kScriptFonts.find(QChar::script(code));
    if (found == kScriptFonts.end()) continue;
    font.setFamilies(QStringList{QString::fromLatin1(found->second)} + interfaceFontFamilies());
    break;
  }
  return font;
}

}  // namespace quelto
