#include "ui/components/language_fonts.h"

#include <string>

#include <QApplication>
#include <QWidget>

#include "domain/interface_language.h"
#include "domain/language_bundle.h"
#include "ui/components/fonts.h"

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
