// Chinese (Simplified and Traditional), Japanese and Korean share code
// points whose letterforms differ: each interface language draws them in its
// own face.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QAbstractButton>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTabBar>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "app/app_test_support.h"
#include "app/main_window.h"
#include "domain/interface_language.h"
#include "support/language_test_environment.h"
#include "ui/components/fonts.h"
#include "window_fixture.h"

namespace quelto {
namespace {

// The characters of `text` that the four languages draw differently.
QString eastAsianOf(const QString& text) {
  QString found;
  for (const char32_t code : text.toUcs4()) {
    switch (QChar::script(code)) {
      case QChar::Script_Han:
      case QChar::Script_Hangul:
      case QChar::Script_Hiragana:
      case QChar::Script_Katakana:
        found += QString::fromUcs4(&code, 1);
        break;
      default:
        break;
    }
  }
  return found;
}

// The faces that draw `text` in `font`.
QStringList drawingFamilies(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) families << run.rawFont().familyName();
  families.removeDuplicates();
  return families;
}

// The window's texts with their fonts: labels, buttons and tabs.
std::vector<std::pair<QFont, QString>> windowTexts(const QWidget& window) {
  std::vector<std::pair<QFont, QString>> texts;
  for (const QLabel* label : window.findChildren<QLabel*>()) texts.emplace_back(label->font(), label->text());
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    texts.emplace_back(button->font(), button->text());
  }
  for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
    for (int i = 0; i < tabs->count(); ++i) texts.emplace_back(tabs->font(), tabs->tabText(i));
  }
  return texts;
}

// The window as the program starts in `language`: the texts of the language
// that no face of `face` draws, one line each.
std::string textsNotDrawnIn(const char* language, const char* face) {
  test::WindowFixture f;
  const test::ScopedLanguageEnvironment scope("ru_RU", {"ru"});
  test::storeLanguageIn(f.settings);
  setAppLanguage(language);
  installApplicationFonts();
  MainWindow window(f.services, f.stores, {});
  window.show();
  std::string wrong;
  int checked = 0;
  for (const auto& [font, text] : windowTexts(window)) {
    const QString drawn = eastAsianOf(text);
    if (drawn.isEmpty()) continue;
    ++checked;
    const QString families = drawingFamilies(font, drawn).join(u',');
    if (families != QLatin1String(face)) wrong += text.toStdString() + ": " + families.toStdString() + "\n";
  }
  if (checked == 0) wrong += "no text of the language in the window\n";
  // The screens' own styles, which the share picture draws with too.
  const QString styles = drawingFamilies(textFont(TextStyle::largeTitle), QStringLiteral("直骨")).join(u',');
  if (styles != QLatin1String(face)) wrong += "the title style: " + styles.toStdString() + "\n";
  return wrong;
}

// Each language in a program of its own, as it starts: Qt keeps the faces
// it has found for a text's fallback for the life of the process.
TEST(HanLetterformsTest, EachLanguageDrawsItsTextsInItsOwnFace) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* language;
    const char* face;
  } kCases[] = {
      {"zh-Hans", "Noto Sans CJK SC"},
      {"zh-Hant", "Noto Sans CJK TC"},
      {"ja", "Noto Sans CJK JP"},
      {"ko", "Noto Sans CJK KR"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    EXPECT_EXIT(
        {
          test::ensureApplication();
          const std::string wrong = textsNotDrawnIn(c.language, c.face);
          std::fputs(wrong.c_str(), stderr);
          std::exit(wrong.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace quelto
