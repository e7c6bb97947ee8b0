#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <QLabel>

#include "domain/interface_language.h"
#include "domain/language_bundle.h"
#include "domain/local_date.h"
#include "domain/localization.h"
#include "support/files.h"
#include "texts/source_list.h"
#include "texts/source_scan.h"
#include "texts/text_rules.h"
#include "ui/qt_app.h"
#include "ui/goals/editor/health_link_draft.h"
#include "ui/habits/habit_editor_model.h"
#include "ui/settings/language_settings_section.h"
#include "ui/today/day_content_model.h"

namespace quelto {
namespace {

// The source with comments blanked out; string and character literals kept.
std::string withoutComments(const std::string& source) {
  std::string out = source;
  std::size_t i = 0;
  while (i < out.size()) {
    if (out.compare(i, 2, "//") == 0) {
      const std::size_t end = std::min(out.find('\n', i), out.size());
      std::fill(out.begin() + static_cast<std::ptrdiff_t>(i), out.begin() + static_cast<std::ptrdiff_t>(end), ' ');
      i = end;
    } else if (out.compare(i, 2, "/*") == 0) {
      const std::size_t close = out.find("*/", i + 2);
      const std::size_t end = close == std::string::npos ? out.size() : close + 2;
      for (std::size_t k = i; k < end; ++k) {
        if (out[k] != '\n') out[k] = ' ';
      }
      i = end;
    } else if (out[i] == '"' || out[i] == '\'') {
      const char quote = out[i];
      std::size_t k = i + 1;
      while (k < out.size() && out[k] != quote) k += out[k] == '\\' ? 2 : 1;
      i = k + 1;
    } else {
      ++i;
    }
  }
  return out;
}

// Whether the literal's bytes hold a Cyrillic letter (UTF-8 lead bytes D0, D1).
bool hasCyrillic(std::string_view literal) {
  return std::any_of(literal.begin(), literal.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == 0xD0 || byte == 0xD1;
  });
}

// The name of the innermost call whose parentheses hold `position`; empty
// when the text is not inside a call (a table, an initialiser).
std::string enclosingCall(const std::string& source, std::size_t position) {
  int depth = 0;
  for (std::size_t k = position; k-- > 0;) {
    const char c = source[k];
    if (c == ')') ++depth;
    if (c == '(' && depth-- == 0) {
      std::size_t end = k;
      while (end > 0 && source[end - 1] == ' ') --end;
      std::size_t begin = end;
      while (begin > 0 && (std::isalnum(static_cast<unsigned char>(source[begin - 1])) || source[begin - 1] == '_')) {
        --begin;
      }
      return source.substr(begin, end - begin);
    }
    if (depth == 0 && (c == ';' || c == '{' || c == '}')) return {};
  }
  return {};
}

struct Finding {
  std::string where;
  std::string literal;
};

// Every Cyrillic literal that becomes a Qt text directly, without the lookup.
std::vector<Finding> unlookedTexts(const std::filesystem::path& folder) {
  static const std::set<std::string> kDirect = {"QStringLiteral", "fromUtf8", "fromStdString", "fromLocal8Bit",
                                                "QString", "QLatin1String", "QByteArray", "qt"};
  std::vector<Finding> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string source = withoutComments({std::istreambuf_iterator<char>(file), {}});
    for (std::size_t i = source.find('"'); i != std::string::npos; i = source.find('"', i)) {
      std::size_t end = i + 1;
      while (end < source.size() && source[end] != '"') end += source[end] == '\\' ? 2 : 1;
      const std::string literal = source.substr(i + 1, end - i - 1);
      if (hasCyrillic(literal) && kDirect.contains(enclosingCall(source, i))) {
        const auto line = std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(i), '\n') + 1;
        found.push_back({entry.path().lexically_relative(QUELTO_SOURCE_DIR).string() + ":" + std::to_string(line),
                         literal});
      }
      i = end + 1;
    }
  }
  return found;
}

// Every visible Russian text goes through the language lookup; a Russian
// literal turned straight into a Qt text would stay Russian in every
// language. Only the program's name is the same in all of them.
TEST(InterfaceTextsTest, NoRussianLiteralReachesAWidgetWithoutTheLookup) {
  static const std::set<std::string> kAllowed = {"Квелто"};
  for (const char* folder : {"src/ui", "src/app"}) {
    SCOPED_TRACE(folder);
    for (const Finding& finding : unlookedTexts(std::filesystem::path(QUELTO_SOURCE_DIR) / folder)) {
      EXPECT_TRUE(kAllowed.contains(finding.literal)) << finding.where << ": \"" << finding.literal << "\"";
    }
  }
}

// Every Russian literal of the program is accounted for: handed to the
// lookup, a row of a table whose texts are looked up where they are read, or
// named as never shown. Anything else would stay Russian in every language,
// and would be missing from the list the tables are held to.
TEST(InterfaceTextsTest, EveryRussianLiteralIsLookedUpOrListedAsNotShown) {
  const texts::SourceScan scan =
      texts::scanSourceTree(std::filesystem::path(QUELTO_SOURCE_DIR) / "src", texts::literalRules());
  for (const texts::ScanFinding& finding : scan.unplaced) {
    ADD_FAILURE() << "src/" << finding.where << ": \"" << finding.text
                  << "\" is neither looked up nor named in tools/texts/text_rules.cpp";
  }
  for (const texts::ScanFinding& rule : scan.unusedRules) {
    ADD_FAILURE() << "tools/texts/text_rules.cpp: the rule for src/" << rule.where << " \"" << rule.text
                  << "\" matches no literal";
  }
}

// The scan itself finds what it is meant to find.
TEST(InterfaceTextsTest, TheScanTellsLookedUpTextsFromDirectOnes) {
  const struct {
    const char* name;
    const char* source;
    bool found;
  } kCases[] = {
      {"Qt literal", R"(label->setText(QStringLiteral("Сегодня"));)", true},
      {"from UTF-8", R"(new QLabel(QString::fromUtf8("Цели"), this);)", true},
      {"looked up", R"(label->setText(text("Сегодня"));)", false},
      {"looked up and formatted", R"(x(QString::fromStdString(localizedFormat("Выполнено: %@", {t}))));)", false},
      {"in a comment", "// QStringLiteral(\"Сегодня\")\nint x;", false},
      {"Latin text", R"(setObjectName(QStringLiteral("todayScreen"));)", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const test::TempFolder folder;
    std::ofstream(folder.path() / "sample.cpp") << c.source;
    EXPECT_EQ(!unlookedTexts(folder.path()).empty(), c.found);
  }
}

// Texts that would be untrue here say the same thing truly: a right click
// opens a row's menu, the window's menus follow a new language at once, a
// click (not a touch) marks a day, and no other device updates health values.
TEST(InterfaceTextsTest, HintsSayWhatIsTrueOnTheDesktop) {
  test::ensureQApplication();
  const LocalDate today = *LocalDate::fromDayKey(20250312);
  const LanguageSettingsSection section(ApplicationRelauncher([] { return false; }, [] {}));
  QStringList sectionTexts;
  for (const QLabel* label : section.findChildren<QLabel*>()) sectionTexts << label->text();
  const struct {
    const char* name;
    std::string shown;
    const char* expected;
  } kCases[] = {
      {"past day", dayHabitsFooter({}, *LocalDate::fromDayKey(20250311), today).value_or(""),
       "Прошлые дни можно исправить: нажмите на чекбокс. Чтобы отметить «Не выполнено», нажмите на строку правой "
       "кнопкой мыши."},
      {"language",
       sectionTexts.filter(QStringLiteral("Язык меняется")).value(0).toStdString(),
       "Язык меняется сразу, вместе с меню окна. Данные не затрагиваются, демо-данные пересоздаются на новом языке."},
      {"a check habit is marked with a click", kindHint(HabitKindChoice::check), "Один щелчок — день отмечен."},
      {"health links have no device to update them", noHealthDataNotice(),
       "На этом компьютере данных «Здоровья» нет, и показатель здесь не обновляется. Записи можно вести вручную."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.shown, c.expected);
  }
}

// No text the program can show, in any language, names a device, an app or
// a system pane of another platform: nothing here counts steps on a watch or
// has a privacy pane to open. A goal template's title is an example of what
// a person might want, not a claim about this computer, and the calendar
// export's access texts answer a refusal that never happens here.
TEST(InterfaceTextsTest, NoShownTextNamesAnotherPlatformsDevicesOrApps) {
  static const std::set<std::string> kNotClaims = {
      "Купить iPhone",
      "Нет доступа к Календарю. Разрешите его в Системных настройках: Конфиденциальность и безопасность → Календари.",
      "Нет доступа к Напоминаниям. Разрешите его в Системных настройках: Конфиденциальность и безопасность → "
      "Напоминания.",
  };
  const struct {
    const char* name;
    // Only in the Russian source: elsewhere the letters may be a word of the
    // language (Malay "Mac" is March).
    bool sourceOnly;
  } kNames[] = {
      {"iPhone", false},    {"iPad", false},   {"Apple", false}, {"macOS", false}, {"watchOS", false},
      {"App Store", false}, {"iCloud", false}, {"Siri", false},  {"Mac", true},    {"Системн", true},
  };
  std::string error;
  const auto list = texts::readSourceList(
      test::readText(std::filesystem::path(QUELTO_SOURCE_DIR) / "resources/lproj/source-texts.json"), error);
  ASSERT_TRUE(list.has_value()) << error;
  for (const std::string_view code : kSupportedLanguageCodes) {
    SCOPED_TRACE(std::string(code));
    const auto bundle = LanguageBundle::load(code);
    ASSERT_NE(bundle, nullptr);
    for (const texts::SourceText& text : *list) {
      if (kNotClaims.contains(text.source)) continue;
      const std::string shown = localized(text.source, *bundle);
      for (const auto& name : kNames) {
        if (name.sourceOnly && code != LanguageBundle::kSourceLanguage) continue;
        EXPECT_EQ(shown.find(name.name), std::string::npos) << text.source << " → " << shown;
      }
    }
  }
}

// The command front end's own lines stand alone on a terminal, each a
// sentence: in every language whose script has capitals it begins with one
// ("Abgebrochen: …", not "abgebrochen: …"), as the help's other lines do.
TEST(InterfaceTextsTest, TheCommandFrontEndsOwnLinesBeginAsSentences) {
  static const char* const kLines[] = {
      "Cancelled: %@",     "Cannot start %@", "Command refused: %@", "Malformed command",
      "No data folder: set HOME or QUELTO_HOME", "This list", "Unknown command",
      "Unknown command: %@ (see quelto cmd help)",
  };
  for (const std::string_view code : kSupportedLanguageCodes) {
    SCOPED_TRACE(std::string(code));
    const auto bundle = LanguageBundle::load(code);
    ASSERT_NE(bundle, nullptr);
    for (const char* line : kLines) {
      const std::string shown = localized(line, *bundle);
      // A line that begins with what is put in (a program's path) has no
      // first word of its own.
      if (shown.starts_with("%")) continue;
      UChar32 first = 0;
      std::int32_t at = 0;
      U8_NEXT(shown.data(), at, static_cast<std::int32_t>(shown.size()), first);
      EXPECT_FALSE(u_islower(first)) << line << " → " << shown;
    }
  }
}

// On this computer "this computer" is what is meant, not a device: no text
// that speaks of the machine the data is on calls it one, in any language.
TEST(InterfaceTextsTest, NoTextCallsThisComputerADevice) {
  const struct {
    const char* code;
    std::vector<std::string> words;
  } kDeviceWords[] = {
      {"ar", {"جهاز", "الجهاز"}}, {"az", {"cihaz"}}, {"be", {"прылад"}}, {"bg", {"устройств"}},
      {"ca", {"dispositiu"}}, {"cs", {"zařízení"}}, {"da", {"enhed"}}, {"de", {"Gerät"}},
      {"el", {"συσκευ"}}, {"en", {"device"}}, {"es", {"dispositivo"}}, {"fi", {"laite", "laitte"}},
      {"fil", {"device"}}, {"fr", {"appareil"}}, {"he", {"מכשיר"}}, {"hi", {"डिवाइस"}},
      {"hr", {"uređaj"}}, {"hu", {"eszköz"}}, {"id", {"perangkat"}}, {"it", {"dispositivo"}},
      {"ja", {"デバイス", "端末"}}, {"kk", {"құрылғ"}}, {"ko", {"기기"}}, {"ms", {"peranti"}},
      {"nb", {"enhet"}}, {"nl", {"apparaat"}}, {"pl", {"urządz"}}, {"pt-BR", {"dispositivo", "aparelho"}},
      {"pt-PT", {"dispositivo"}}, {"ro", {"dispozitiv"}}, {"ru", {"устройств"}}, {"sk", {"zariaden"}},
      {"sv", {"enhet"}}, {"th", {"อุปกรณ์"}}, {"tr", {"cihaz"}}, {"uk", {"пристр"}},
      {"uz", {"qurilma"}}, {"vi", {"thiết bị"}}, {"zh-Hans", {"设备"}}, {"zh-Hant", {"裝置"}},
  };
  ASSERT_EQ(std::size(kDeviceWords), kSupportedLanguageCodes.size());
  std::string error;
  const auto list = texts::readSourceList(
      test::readText(std::filesystem::path(QUELTO_SOURCE_DIR) / "resources/lproj/source-texts.json"), error);
  ASSERT_TRUE(list.has_value()) << error;
  // The texts about where the data is and whose settings apply.
  std::vector<std::string> aboutThisComputer;
  for (const texts::SourceText& text : *list) {
    const auto says = [&text](const char* word) { return text.source.find(word) != std::string::npos; };
    if (says("компьютер") || says("устройств") || says("Как в системе")) aboutThisComputer.push_back(text.source);
  }
  ASSERT_GE(aboutThisComputer.size(), 8u);
  for (const auto& language : kDeviceWords) {
    SCOPED_TRACE(language.code);
    const auto bundle = LanguageBundle::load(language.code);
    ASSERT_NE(bundle, nullptr);
    for (const std::string& source : aboutThisComputer) {
      const std::string shown = localized(source, *bundle);
      for (const std::string& word : language.words) {
        EXPECT_EQ(shown.find(word), std::string::npos) << source << " → " << shown;
      }
    }
  }
}

}  // namespace
}  // namespace quelto
