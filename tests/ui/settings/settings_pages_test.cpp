/*
 * Builds the smaller settings widgets one at a time and checks what they show and store: the links
 * and version of the About page, the accent swatches, the theme picker and the card that offers a
 * copy made before synchronising. A QApplication is ensured before any widget, and the language is
 * set before the widget is built. Child widgets are found by object name or type, and settings
 * live in memory or files in a temporary folder, so the cases do not affect each other.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>

#include <gtest/gtest.h>

#include "platform/in_memory_settings.h"
#include "support/files.h"
#include "support/language_test_environment.h"
#include "ui/components/appearance_store.h"
#include "ui/qt_app.h"
#include "ui/settings/about_service_view.h"
#include "ui/settings/accent_tone_picker.h"
#include "ui/settings/appearance_settings_section.h"
#include "ui/settings/cloud_sync_section.h"
#include "ui/settings/link_row.h"
#include "ui/settings/news_links.h"

namespace quelto::test {
namespace {

std::string base() { return std::string(kSiteBaseAddress); }

// The About page's links lead to the site in the interface language where
// the site has it, else in English; the product's name never changes.
TEST(AboutServiceViewTest, LinksFollowTheSiteLanguage) {
  ensureQApplication();
  // Spanish and Ukrainian are the cases whose site language differs from the interface language:
  // both lead to the English pages.
  const struct {
    const char* locale;
    const char* language;
    const char* site;
  } kCases[] = {{"ru_RU", "ru", "ru"}, {"de_DE", "de", "de"}, {"ar_SA", "ar", "ar"},
                {"es_ES", "es", "en"}, {"uk_UA", "uk", "en"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    ScopedLanguageEnvironment language{c.locale, {c.language}};
    AboutServiceView page;
    const std::string site = base() + c.site + "/";
    // The news row is compared with newsAddress() and not with a site path, because in Russian it
    // leads to the news channel.
    const struct {
      const char* row;
      std::string address;
    } kRows[] = {{"privacyRow", site + "privacy/"},
                 {"termsRow", site + "terms/"},
                 {"supportRow", site + "support/"},
                 {"siteRow", site},
                 {"newsRow", newsAddress()}};
    for (const auto& r : kRows) {
      SCOPED_TRACE(r.row);
      const auto* row = page.findChild<LinkRow*>(QString::fromLatin1(r.row));
      ASSERT_TRUE(row);
      EXPECT_EQ(row->address(), r.address);
    }
    // One label with exactly this text is enough; a label that merely contains the name does not
    // count.
    bool named = false;
    for (const auto* label : page.findChildren<QLabel*>()) named = named || label->text() == QStringLiteral("Tovi");
    EXPECT_TRUE(named);
  }
}

TEST(AboutServiceViewTest, TheFooterNamesTheVersion) {
  ensureQApplication();
  ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  AboutServiceView page;
  const auto* version = page.findChild<QLabel*>(QStringLiteral("aboutVersion"));
  ASSERT_TRUE(version);
  const std::string text = version->text().toStdString();
  // The version number in the middle is left open, so raising it does not break the test; the
  // build number in brackets must be 1.
  EXPECT_TRUE(text.starts_with("Версия ") && text.ends_with(" (1)")) << text;
}

// One swatch per tone in order; pressing one stores its raw name and moves
// the ring, also when the stored tone was no tone at all.
TEST(AccentTonePickerTest, SwatchesStoreTheToneAndMoveTheRing) {
  ensureQApplication();
  ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  InMemorySettings settings;
  // Not among the five raw names below, so the picker starts from an unknown tone.
  settings.set(kAccentToneKey, "teal");
  AppearanceStore store(settings);
  AccentTonePicker picker(store);
  const auto swatches = picker.findChildren<QAbstractButton*>(QStringLiteral("accentSwatch"));
  ASSERT_EQ(swatches.size(), 5);
  const char* kNames[] = {"Оранжевый", "Золотой", "Розовый", "Лавандовый", "Голубой"};
  const char* kRaw[] = {"tovi", "gold", "rose", "lavender", "sky"};
  EXPECT_TRUE(swatches[0]->isChecked()) << "an unknown tone reads as the first";
  // Swatch 1 is pressed twice in a row, since a second press must not clear the ring.
  for (int i : {3, 1, 1, 4}) {
    SCOPED_TRACE(kRaw[i]);
    swatches[i]->click();
    EXPECT_EQ(settings.get(kAccentToneKey), kRaw[i]);
    // Checks all five, so exactly one swatch wears the ring after each press.
    for (int j = 0; j < 5; ++j) EXPECT_EQ(swatches[j]->isChecked(), i == j);
    EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("accentValue"))->text().toStdString(), kNames[i]);
    EXPECT_EQ(swatches[i]->accessibleName().toStdString(), kNames[i]);
  }
}

// The theme picker shows the theme in effect: a stored text that names no
// theme leaves the window following the system, and so does the picker,
// whether the text was there at the start or came later.
TEST(AppearanceSettingsSectionTest, TheThemePickerShowsTheThemeInEffect) {
  ensureQApplication();
  ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  // The match is exact: "Dark" with a capital counts as unknown and shows the system entry, just
  // like an empty text.
  const struct {
    const char* name;
    const char* stored;
    const char* shown;
  } kCases[] = {
      {"dark", "dark", "Тёмная"},
      {"light", "light", "Светлая"},
      {"system", "system", "Как в системе"},
      {"an unknown word", "sepia", "Как в системе"},
      {"a known word in capitals", "Dark", "Как в системе"},
      {"the empty text", "", "Как в системе"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemorySettings settings;
    settings.set(kAppearanceKey, c.stored);
    AppearanceSettingsSection section(settings);
    const auto* picker = section.findChild<QComboBox*>(QStringLiteral("themePicker"));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->currentText().toStdString(), c.shown) << "at the start";
    // Passing through "light" makes the next write a real change of value for each case except
    // "light" itself. The picker is the same object as before, so it has to follow the setting in
    // place.
    settings.set(kAppearanceKey, "light");
    settings.set(kAppearanceKey, c.stored);
    EXPECT_EQ(picker->currentText().toStdString(), c.shown) << "after a change elsewhere";
  }
}

// The card shows only a copy taken before a first synchronisation, the
// newest by name; saving it copies the bytes and leaves the copy as it was.
TEST(CloudSyncSectionTest, OffersOnlyTheNewestPreSyncCopy) {
  ensureQApplication();
  ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  // The dates in the names run year, month, day, so the greatest name is also the latest date. A
  // null offer means the card stays hidden.
  const struct {
    const char* name;
    std::vector<const char*> files;
    const char* offered;
  } kCases[] = {
      {"no folder", {}, nullptr},
      {"only safety copies", {"Tovi-before-restore-2025-01-01.json"}, nullptr},
      {"upper-case extension", {"Tovi-before-iCloud-2025-01-01.JSON"}, nullptr},
      {"two copies", {"Tovi-before-iCloud-2025-01-01.json", "Tovi-before-iCloud-2025-03-01.json"},
       "Tovi-before-iCloud-2025-03-01.json"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto backups = folder.path() / "Backups";
    for (const char* file : c.files) {
      // Created only when there is a file to write, so the first case runs with the folder missing
      // altogether.
      std::filesystem::create_directories(backups);
      // Each copy contains its own file name, so comparing bytes later also tells which of the two
      // copies was saved.
      writeText(backups / file, std::string("{\"copy\":\"") + file + "\"}");
    }
    QWidget sheet;
    // The sheet is the parent and deletes the section, so there is no delete here.
    auto& section = *new CloudSyncSection(backups, &sheet);
    // A child counts as visible only when its parents are shown, so the sheet must be shown before
    // the check.
    sheet.show();
    EXPECT_EQ(section.isVisible(), c.offered != nullptr) << "a card with nothing to offer takes no space";
    if (c.offered == nullptr) {
      EXPECT_EQ(section.row(), nullptr);
      continue;
    }
    ASSERT_TRUE(section.row());
    EXPECT_EQ(section.row()->copy().filename(), c.offered);
    const auto target = folder.path() / "saved.json";
    EXPECT_TRUE(section.row()->saveTo(target));
    EXPECT_EQ(readText(target), readText(backups / c.offered));
    // Saving into a folder that does not exist reports failure through the return value.
    EXPECT_FALSE(section.row()->saveTo(folder.path() / "missing" / "saved.json"));
    section.row()->putOnClipboard();
    // The clipboard owns this object, so it must not be deleted here. It carries the address of
    // the copy's file, not the text inside it.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->hasUrls());
    EXPECT_EQ(data->urls().front().toLocalFile().toStdString(), (backups / c.offered).string());
  }
}

}  // namespace
}  // namespace quelto::test
