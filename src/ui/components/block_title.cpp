/*
 * Builds a heading whose letter case and tracking are settled once, from the language code at
 * construction; each later text goes through the same casing step.
 */
#include "ui/components/block_title.h"

#include <QLocale>

#include "domain/interface_language.h"
#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/component_looks.h"
#include "ui/components/fonts.h"

namespace quelto {

BlockTitle::BlockTitle(const QString& text, QWidget* parent)
    : BlockTitle(text, QString::fromStdString(interfaceLanguage()), parent) {}

BlockTitle::BlockTitle(const QString& text, const QString& languageCode, QWidget* parent)
    : WordBreakingLabel({}, Color::highlight, parent) {
  const BlockTitleLook look = blockTitleLook(languageCode.toStdString());
  upperCased_ = look.upperCased;
  QFont font = textFont(TextStyle::caption, QFont::DemiBold);
  if (look.tracking > 0) font.setLetterSpacing(QFont::AbsoluteSpacing, look.tracking);
  setFont(font);
  setText(text);
}

void BlockTitle::setText(const QString& text) {
  // Keeps the given text beside the drawn one: the accessible name gets it in its own case. The
  // qualified QLabel call below avoids recursion into this method.
  source_ = text;
  QLabel::setText(upperCased_ ? QLocale(QString::fromStdString(appLocale())).toUpper(text) : text);
  setSpokenName(*this, text);
}

}  // namespace quelto
