#include "ui/components/language_fonts.h"

#include <string>

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

#include "domain/interface_language.h"
#include "domain/language_bundle.h"
#include "ui/components/fonts.h"
#include "ui/components/symbol_table.h"

namespace quelto {

namespace {

const char* cjkFamilyOf(const std::string& language) {
  if (language == "zh-Hans") return "Noto Sans CJK SC";
  if (language == "zh-Hant") return "Noto Sans CJK TC";
  if (language == "ja") return "Noto Sans CJK JP";
  if (language == "ko") return "Noto Sans CJK KR";
  return nullptr;
}

bool isCjkFamily(const QString& family) { return family.startsWith(QLatin1String("Noto Sans CJK ")); }

// Qt keeps, for each first family and script, the faces to fall back to
// that the first font asking for them named, for as long as its font cache
// lives: after Chinese, Japanese drew Han characters in the Chinese face
// still, and after a language without a CJK face (whose list of languages
// shows "日本語" in fontconfig's choice for the system's language) in that
// face. Qt empties its cache whenever the application's fonts change; so a
// font is added and taken away again.
void forgetChosenFaces() {
  const int font = QFontDatabase::addApplicationFont(QString::fromLatin1(kSymbolFontPath.data(), kSymbolFontPath.size()));
  if (font >= 0) QFontDatabase::removeApplicationFont(font);
}

}  // namespace

QStringList withInterfaceCjkFamily(QStringList families) {
  families.removeIf(isCjkFamily);
  // The language whose texts are shown: asked on every paint, so the bundle,
  // not the settings behind it.
  if (const char* cjk = cjkFamilyOf(currentLanguageBundle()->languageCode())) families << QString::fromLatin1(cjk);
  return families;
}

QStringList interfaceFontFamilies() { return withInterfaceCjkFamily({QString::fromLatin1(kTextFontFamily)}); }

void followInterfaceFontFamilies() {
  if (QApplication::font().families() != interfaceFontFamilies()) forgetChosenFaces();
  QApplication::setFont(textFont(TextStyle::body));
  for (QWidget* widget : QApplication::allWidgets()) {
    if (!widget->testAttribute(Qt::WA_SetFont)) continue;
    QFont font = widget->font();
    if (!font.families().contains(QString::fromLatin1(kTextFontFamily))) continue;
    const QStringList families = withInterfaceCjkFamily(font.families());
    if (families == font.families()) continue;
    font.setFamilies(families);
    widget->setFont(font);
  }
}

}  // namespace quelto
