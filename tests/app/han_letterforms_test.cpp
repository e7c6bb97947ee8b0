// Chinese (Simplified and Traditional), Japanese and Korean share code
// points whose letterforms differ: each interface language draws them in its
// own face.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include <QAbstractButton>
#include <QBuffer>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QTabBar>
#include <QTextLayout>
#include <gmock/gmock.h>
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

// The languages whose faces draw Han characters each in their own forms.
const struct {
  const char* language;
  const char* face;
} kHanFaces[] = {
    {"zh-Hans", "Noto Sans CJK SC"},
    {"zh-Hant", "Noto Sans CJK TC"},
    {"ja", "Noto Sans CJK JP"},
    {"ko", "Noto Sans CJK KR"},
};

// Holds the folder of locales a test makes for the systems it starts the
// program on (the locales a system has installed vary, often only C). The
// test's own process makes it; the programs it starts find it through
// QUELTO_TEST_LOCALES and leave it.
class SystemLocales {
 public:
  SystemLocales() {
    if (const char* made = std::getenv("QUELTO_TEST_LOCALES")) {
      path_ = made;
      return;
    }
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("quelto-locales-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
    owned_ = true;
  }
  ~SystemLocales() {
    std::error_code error;
    if (owned_) std::filesystem::remove_all(path_, error);
  }
  SystemLocales(const SystemLocales&) = delete;
  SystemLocales& operator=(const SystemLocales&) = delete;

  // Makes the UTF-8 locale `name` ("zh_CN") in the folder; true when it is there.
  bool make(const std::string& name) {
    const auto locale = path_ / (name + ".UTF-8");
    if (owned_ && !std::filesystem::exists(locale)) {
      const std::string command = "localedef -i " + name + " -f UTF-8 " + locale.string() + " >/dev/null 2>&1";
      (void)std::system(command.c_str());
    }
    return std::filesystem::exists(locale / "LC_CTYPE");
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool owned_ = false;
};

// 直骨今海 drawn in `font`, as a PNG in Base64.
QByteArray drawnHan(const QFont& font) {
  QImage image(200, 48, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("直骨今海"));
  painter.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png.toBase64();
}

// How many pixels of two drawings differ; every pixel when their sizes do.
int differentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return std::max(a.width() * a.height(), b.width() * b.height());
  int different = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) different += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return different;
}

// Han characters take the forms of the interface language's face whatever
// the system's language and whatever language the window showed before.
// HarfBuzz shapes with the language of the C library's locale, whose forms a
// Noto Sans CJK face draws over its own (on a Chinese system Japanese was
// drawn in Chinese forms), and Qt kept the faces the first language chose
// (after Russian, whose list of languages shows "日本語", every CJK language
// drew in fontconfig's choice for the system). The program runs on each
// system in a process of its own, starts in Russian and switches to each
// language in turn; Latin digits stay Noto Sans's, of one width.
TEST(HanLetterformsTest, HanCharactersTakeTheLanguagesFormsOnEverySystem) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  SystemLocales locales;
  const char* const kSystems[] = {"C", "zh_CN.UTF-8", "ja_JP.UTF-8"};
  for (const std::string name : {"zh_CN", "ja_JP"}) {
    ASSERT_TRUE(locales.make(name)) << "localedef could not make " << name << ".UTF-8 (Debian package locales)";
  }
  const test::ScopedVariable folder("QUELTO_TEST_LOCALES", locales.path().string());
  const test::ScopedVariable path("LOCPATH", locales.path().string());
  // "<language> <drawn in the language> <drawn in its face alone>", system → language → line
  std::map<std::string, std::map<std::string, QStringList>> drawn;
  for (const char* system : kSystems) {
    SCOPED_TRACE(system);
    const test::ScopedVariable all("LC_ALL", std::string(system));
    std::string output;
    EXPECT_EXIT(
        {
          test::ensureApplication();
          installApplicationFonts();
          test::WindowFixture f;
          const test::ScopedLanguageEnvironment scope("ru_RU", {"ru"});
          test::storeLanguageIn(f.settings);
          setAppLanguage("ru");
          MainWindow window(f.services, f.stores, {});
          window.show();
          (void)drawnHan(textFont(TextStyle::title));
          for (const auto& c : kHanFaces) {
            setAppLanguage(c.language);
            QFont face = textFont(TextStyle::title);
            face.setFamilies({QString::fromLatin1(c.face)});
            std::fprintf(stderr, "%s %s %s\n", c.language, drawnHan(textFont(TextStyle::title)).constData(),
                         drawnHan(face).constData());
            QTextLayout digits(QStringLiteral("0123456789"), textFont(TextStyle::body));
            digits.beginLayout();
            digits.createLine();
            digits.endLayout();
            for (const QGlyphRun& run : digits.glyphRuns()) {
              std::fprintf(stderr, "digits %s\n", run.rawFont().familyName().toUtf8().constData());
            }
          }
          std::exit(0);
        },
        ::testing::ExitedWithCode(0), ::testing::Truly([&output](const std::string& text) {
          output = text;
          return true;
        }));
    for (const QString& line : QString::fromStdString(output).split(u'\n', Qt::SkipEmptyParts)) {
      const QStringList words = line.split(u' ');
      if (words.size() == 2 && words[0] == QLatin1String("digits")) {
        EXPECT_EQ(words[1].toStdString(), "Noto Sans");
      } else if (words.size() == 3) {
        drawn[system][words[0].toStdString()] = words;
      }
    }
  }
  const auto image = [](const QString& base64) {
    return QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "PNG").convertToFormat(QImage::Format_ARGB32);
  };
  for (const char* system : kSystems) {
    SCOPED_TRACE(system);
    for (const auto& c : kHanFaces) {
      SCOPED_TRACE(c.language);
      ASSERT_EQ(drawn[system][c.language].size(), 3);
      const QImage shown = image(drawn[system][c.language][1]);
      EXPECT_EQ(differentPixels(shown, image(drawn[system][c.language][2])), 0) << "not in the forms of " << c.face;
      EXPECT_EQ(differentPixels(shown, image(drawn["C"][c.language][1])), 0) << "not as on a system in C";
      for (const auto& other : kHanFaces) {
        if (std::string_view(other.language) == c.language) continue;
        EXPECT_GT(differentPixels(shown, image(drawn[system][other.language][1])), 0) << "drawn as " << other.language;
      }
    }
  }
}

}  // namespace
}  // namespace quelto
