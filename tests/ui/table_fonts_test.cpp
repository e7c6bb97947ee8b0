// Every script of the interface languages is drawn with real glyphs: the
// interface font and the fonts the system falls back to have one for every
// character of every table.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <QChar>
#include <QGlyphRun>
#include <QString>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "qt_app.h"
#include "ui/components/fonts.h"

namespace quelto {
namespace {

// The characters of `text` that no font draws; characters that are not drawn
// at all (controls, format marks such as the bidi isolates) are skipped.
QString undrawnCharacters(const QString& text) {
  QString undrawn;
  for (const char32_t code : text.toUcs4()) {
    const QChar::Category category = QChar::category(code);
    if (category == QChar::Other_Control || category == QChar::Other_Format || QChar::isSpace(code)) continue;
    const QString character = QString::fromUcs4(&code, 1);
    QTextLayout layout(character, textFont(TextStyle::body));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool drawn = !layout.glyphRuns().isEmpty();
    for (const QGlyphRun& run : layout.glyphRuns()) {
      for (const quint32 glyph : run.glyphIndexes()) drawn = drawn && glyph != 0;
    }
    if (!drawn && !undrawn.contains(character)) undrawn += character;
  }
  return undrawn;
}

// Every text of a JSON table, plural variants included.
void collectTexts(const nlohmann::json& value, QString& into) {
  if (value.is_string()) into += QString::fromStdString(value.get<std::string>());
  if (value.is_object()) {
    for (const auto& [key, inner] : value.items()) collectTexts(inner, into);
  }
}

TEST(TableFontsTest, EveryScriptIsDrawnWithRealGlyphs) {
  test::ensureQApplication();
  const struct {
    const char* name;
    const char* text;
    const char* undrawn;
  } kCases[] = {
      {"Latin with accents", "Ziel erreicht · Objectif atteint · Hedef · Mục tiêu · Cel osiągnięty", ""},
      {"Cyrillic", "Цель достигнута · Мақсат · Мэта", ""},
      {"Greek", "Ο στόχος επιτεύχθηκε", ""},
      {"Arabic", "تم تحقيق الهدف", ""},
      {"Hebrew", "המטרה הושגה", ""},
      {"Devanagari", "लक्ष्य पूरा हुआ", ""},
      {"Thai", "บรรลุเป้าหมายแล้ว", ""},
      {"Chinese, Simplified", "目标已达成", ""},
      {"Chinese, Traditional", "目標已達成", ""},
      {"Japanese", "目標を達成しました", ""},
      {"Korean", "목표 달성", ""},
      {"an unassigned character", "a\u0378b", "\u0378"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(undrawnCharacters(QString::fromUtf8(c.text)), QString::fromUtf8(c.undrawn));
  }
}

TEST(TableFontsTest, EveryCharacterOfEveryTableHasAGlyph) {
  test::ensureQApplication();
  const std::filesystem::path tables = std::filesystem::path(QUELTO_SOURCE_DIR) / "resources" / "lproj";
  for (const auto& folder : std::filesystem::directory_iterator(tables)) {
    if (folder.path().extension() != ".lproj") continue;
    SCOPED_TRACE(folder.path().filename().string());
    QString texts;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
      if (file.path().extension() != ".json") continue;
      std::ifstream in(file.path(), std::ios::binary);
      collectTexts(nlohmann::json::parse(in, nullptr, false), texts);
    }
    // Each character once: the tables of a language repeat most of theirs.
    const auto codes = texts.toUcs4();
    const std::set<char32_t> distinct(codes.begin(), codes.end());
    QString characters;
    for (const char32_t code : distinct) characters += QString::fromUcs4(&code, 1);
    EXPECT_EQ(undrawnCharacters(characters), QString());
  }
}

}  // namespace
}  // namespace quelto
