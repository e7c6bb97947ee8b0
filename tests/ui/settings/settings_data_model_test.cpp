/*
 * Drives the settings sheet's data model through export, import, restore and deletion without any
 * window, and reads the outcome from its public fields, the stores and the files on disk.
 * Importing reads a file and raises a confirmation; the data is replaced in a second call, after
 * which a safety copy of the old data is on offer. Deleting likewise passes through two
 * confirmations. The main and demo stores are separate, and many checks turn on which of them an
 * action touches.
 */
#include "ui/settings/settings_data_model.h"

#include <gtest/gtest.h>

#include "backup/backup_maker.h"
#include "backup/safety_copies.h"
#include "domain/stats_engine.h"
#include "domain/text_length.h"
#include "operations/data_services.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/files.h"
#include "support/language_test_environment.h"
#include "support/peak_memory.h"
#include "support/services_fixture.h"
#include "ui/components/app_router.h"

namespace quelto::test {
namespace {

class SettingsDataModelTest : public ::testing::Test, public ServicesFixture {
 protected:
  SettingsDataModelTest() : ServicesFixture(Instant(790'000'000)) {}

  // The window context may be the demo store's while the model also gets the provider of both
  // stores. Today is fixed at 12 March 2025, which makes the export names predictable, and the
  // last callback counts how often the sheet is asked to close.
  SettingsDataModel model(ModelContext& window) {
    return SettingsDataModel({services, stores, window, router, folder.path() / "Backups",
                              [] { return StatsEngine(); }, [] { return LocalDate(2025, 3, 12); },
                              [this] { ++dismissed; }});
  }
  // Picks the main store regardless of the demo setting; demo() is its counterpart. Tests choose
  // the context themselves and set kDemoMode separately.
  ModelContext& main() { return stores.container(false).mainContext(); }
  ModelContext& demo() { return stores.container(true).mainContext(); }
  static void addHabit(ModelContext& context, const std::string& title) {
    context.insert(std::make_shared<Habit>(HabitFields{.id = Uuid::generate(), .title = title}));
    context.save();
  }

  ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  StoreProvider stores{folder.path()};
  AppRouter router{settings};
  int dismissed = 0;
};

TEST_F(SettingsDataModelTest, ABackupInDemoModeHoldsTheMainStore) {
  addHabit(main(), "моя");
  addHabit(demo(), "демо");
  settings.set(kDemoMode, true);
  auto data = model(demo());
  data.exportBackup();
  ASSERT_TRUE(data.showExporter);
  EXPECT_EQ(data.exportType, SettingsDataModel::FileType::json);
  EXPECT_EQ(data.exportName, "tovi-kopiya-2025-03-12.json");
  // The window shows the demo store, yet the document must hold the main store's habit and not the
  // demo one.
  EXPECT_NE(data.exportDocument.find("моя"), std::string::npos);
  EXPECT_EQ(data.exportDocument.find("демо"), std::string::npos);

  // The same export fields are used again, so from here exportDocument holds the history and no
  // longer the backup.
  data.exportHistory();
  EXPECT_EQ(data.exportType, SettingsDataModel::FileType::csv);
  EXPECT_EQ(data.exportName, "tovi-istoriya-2025-03-12.csv");

  data.saveExport(folder.path() / "out.csv");
  EXPECT_EQ(readText(folder.path() / "out.csv"), data.exportDocument);
  EXPECT_FALSE(data.message);
  // The parent folder does not exist and is not created, so the save fails and leaves a notice;
  // the successful save before it left none.
  data.saveExport(folder.path() / "missing" / "out.csv");
  EXPECT_EQ(data.message, "Не удалось сохранить файл.");
}

TEST_F(SettingsDataModelTest, NoBackupIsOfferedFromAStoreThatFailedToOpen) {
  std::filesystem::create_directories(folder.path() / "Stores");
  // The bad file has to be in place before main() first asks for the container, or the store would
  // open as a new one.
  writeText(folder.path() / "Stores" / "main.store", "no database");
  auto data = model(main());
  data.exportBackup();
  EXPECT_FALSE(data.showExporter);
  EXPECT_TRUE(data.exportDocument.empty());
  EXPECT_EQ(data.message, "Не удалось подготовить резервную копию.");
}

TEST_F(SettingsDataModelTest, ARestoreInDemoModeEndsDemoModeAndOkClosesTheSheet) {
  addHabit(main(), "до");
  // A separate store in memory with the same models is the source of the copy, so its habit cannot
  // already be in the main store.
  auto other = ModelContext::inMemory(StoreProvider::allModels());
  addHabit(*other, "из копии");
  writeText(folder.path() / "copy.json", makeBackupData(*other, clock.now()));

  settings.set(kDemoMode, true);
  auto data = model(demo());
  // Reads the file and asks for confirmation; the stored data changes in restorePending().
  data.importBackup(folder.path() / "copy.json");
  ASSERT_TRUE(data.confirmRestore);
  EXPECT_EQ(data.restoreMessage(), "Текущие данные будут заменены. В копии: 1 привычка, 0 отметок и 0 целей.");
  data.restorePending();
  EXPECT_EQ(data.message, "Данные восстановлены.");
  // The pending switch must be present and hold false. An empty optional would not equal false, so
  // this also proves that a switch was requested.
  EXPECT_EQ(router.pendingDemoMode(), false);
  EXPECT_EQ(main().fetchAll<Habit>().at(0)->title(), "из копии");
  ASSERT_TRUE(data.safetyCopy) << "the copy of the replaced data is offered";
  EXPECT_EQ(data.rows().back().title, "Вернуть данные до восстановления");

  data.closeNotice();
  // Closing the notice closes the sheet here because a switch of demo mode is waiting; the
  // deletion test below covers the opposite case.
  EXPECT_EQ(dismissed, 1);

  // Going back brings the data as it was.
  data.offerRestore(*data.safetyCopy);
  // The safety copy goes through the same confirm and replace steps as a chosen file, and it holds
  // the data from just before the first restore.
  data.restorePending();
  EXPECT_EQ(main().fetchAll<Habit>().at(0)->title(), "до");
}

// A copy may hold names or units longer than the editors allow (written
// before there was a limit, or by hand): the confirmation says they will be
// shortened and which, the first three by their beginnings and how many
// more, and the restore stores them cut.
TEST_F(SettingsDataModelTest, NamesLongerThanTheEditorsAllowAreNamedAndCutOnRestore) {
  // Repeats a letter given as text, since a Cyrillic letter takes two bytes in UTF-8. The length
  // is therefore in letters: 201 letters are 402 bytes.
  const auto name = [](const char* letter, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += letter;
    return text;
  };
  // A long name is shown as 39 letters and an ellipsis, 40 characters together. A unit is cut to
  // 40 letters, which fits and is shown without an ellipsis. The lengths 201 and 41 lie one above
  // the limits of 200 and 40. With five long names three are listed and 5 - 3 = 2 are counted as
  // more.
  const struct {
    const char* name;
    std::vector<std::string> titles;
    std::string message;
    std::string unit;  // of the first habit, a counted one
  } kCases[] = {
      {"one",
       {name("Ш", 5'000), "Чай"},
       "Текущие данные будут заменены. В копии: 2 привычки, 0 отметок и 0 целей. Названия длиннее 200 знаков "
       "будут сокращены до этой длины. Сократятся: «" + name("Ш", 39) + "…».",
       ""},
      {"two of three",
       {name("А", 201), "Чай", name("Б", 250)},
       "Текущие данные будут заменены. В копии: 3 привычки, 0 отметок и 0 целей. Названия длиннее 200 знаков "
       "будут сокращены до этой длины. Сократятся: «" + name("А", 39) + "…» и «" + name("Б", 39) + "…».",
       ""},
      {"five",
       {name("А", 300), name("Б", 300), name("В", 300), name("Г", 300), name("Д", 300)},
       "Текущие данные будут заменены. В копии: 5 привычек, 0 отметок и 0 целей. Названия длиннее 200 знаков "
       "будут сокращены до этой длины. Сократятся: «" + name("А", 39) + "…», «" + name("Б", 39) + "…», «" +
           name("В", 39) + "…» и ещё 2.",
       ""},
      {"a unit",
       {"Вода"},
       "Текущие данные будут заменены. В копии: 1 привычка, 0 отметок и 0 целей. Единицы измерения длиннее 40 "
       "знаков будут сокращены до этой длины. Сократятся: «" + name("Ш", 40) + "».",
       name("Ш", 5'000)},
      {"a name and a unit",
       {name("А", 201)},
       "Текущие данные будут заменены. В копии: 1 привычка, 0 отметок и 0 целей. Названия длиннее 200 знаков "
       "будут сокращены до этой длины. Единицы измерения длиннее 40 знаков будут сокращены до этой длины. "
       "Сократятся: «" + name("А", 39) + "…» и «" + name("Ш", 40) + "».",
       name("Ш", 41)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto other = ModelContext::inMemory(StoreProvider::allModels());
    // The checks after the restore pair habits with titles by index, so the order given here has
    // to survive the backup and the restore.
    for (std::size_t i = 0; i < c.titles.size(); ++i) {
      other->insert(std::make_shared<Habit>(
          HabitFields{.id = Uuid::generate(), .title = c.titles[i], .sortOrder = static_cast<std::int64_t>(i)}));
    }
    // The measure makes the first habit a counted one, the kind that carries a unit.
    if (!c.unit.empty()) {
      const auto first = other->fetchAll<Habit>().front();
      first->setMeasureRaw("atLeast");
      first->setUnit(c.unit);
    }
    other->save();
    writeText(folder.path() / "copy.json", makeBackupData(*other, clock.now()));

    auto data = model(main());
    data.importBackup(folder.path() / "copy.json");
    ASSERT_TRUE(data.confirmRestore);
    EXPECT_EQ(data.restoreMessage(), c.message);
    data.restorePending();
    const auto habits = main().fetchAll<Habit>();
    // The main store is shared by the cases, so an equal count also shows that the habits of the
    // case before were replaced and not added to. It must hold before the loop indexes the titles.
    ASSERT_EQ(habits.size(), c.titles.size());
    for (std::size_t i = 0; i < habits.size(); ++i) {
      EXPECT_EQ(habits[i]->title(), cutToLength(c.titles[i], kMaxTitleLength));
    }
    EXPECT_EQ(habits.front()->unit(), cutToLength(c.unit, kMaxUnitLength));
  }
}

TEST_F(SettingsDataModelTest, DeleteAllRemovesTheSafetyCopiesOnlyOutsideDemoMode) {
  const struct {
    const char* name;
    bool demoMode;
    bool copiesLeft;
  } kCases[] = {{"normal mode", false, false}, {"demo mode", true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Both cases use the same store and folder. The first one empties them, so the habit and the
    // safety copy are written anew for each.
    addHabit(main(), "h");
    writeSafetyCopy(main(), folder.path() / "Backups", clock.now());
    settings.set(kDemoMode, c.demoMode);
    auto data = model(c.demoMode ? demo() : main());
    // The copy was written behind the model's back; after start() the model has found it in the
    // folder.
    data.start();
    ASSERT_TRUE(data.safetyCopy);
    // Deletion asks twice: the first answer leads through continueDelete() to the final question,
    // and the data goes in deleteEverything().
    data.confirmDelete = true;
    data.continueDelete();
    EXPECT_TRUE(data.confirmDeleteFinal);
    data.deleteEverything();
    EXPECT_EQ(data.message, "Данные удалены.");
    EXPECT_EQ(data.safetyCopy.has_value(), c.copiesLeft);
    // Looks at the folder itself, because the model could forget its copy while the file stays on
    // disk.
    EXPECT_EQ(listSafetyCopies(folder.path() / "Backups").empty(), !c.copiesLeft);
    // In demo mode the main store must keep its habit although the notice says the data is
    // deleted.
    EXPECT_EQ(main().count<Habit>() == 0, !c.demoMode);
    data.closeNotice();
    EXPECT_EQ(dismissed, 0) << "no pending switch, so the sheet stays";
  }
}

TEST_F(SettingsDataModelTest, FileErrorsMapToTheirNotices) {
  writeText(folder.path() / "other.json", R"({"app": "Другое", "version": 1})");
  // Apart from its version number this file is a complete, empty backup, so the notice can come
  // only from the version.
  writeText(folder.path() / "newer.json",
            R"({"app": "Квелто", "version": 7, "exportedAt": "2025-01-01T10:00:00Z", "habits": [], "completions": [], "notes": [], "goals": []})");
  const struct {
    const char* name;
    std::optional<std::filesystem::path> file;
    const char* notice;
  } kCases[] = {
      {"no file chosen", std::nullopt, "Файл не выбран."},
      {"another program's file", folder.path() / "other.json", "Это не резервная копия Квелто или файл повреждён."},
      {"a folder", folder.path(), "Это не резервная копия Квелто или файл повреждён."},
      {"a newer version", folder.path() / "newer.json",
       "Копия создана более новой версией Квелто. Обновите приложение на этом компьютере."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new model for each case, so a notice from the case before cannot satisfy the check.
    auto data = model(main());
    data.importBackup(c.file);
    EXPECT_EQ(data.message, c.notice);
    EXPECT_FALSE(data.confirmRestore);
  }
}

// A file that begins as a backup may break off only at its end (all blanks,
// a string that never closes, an object never closed) or hold junk after
// it: it is refused from one pass in small pieces, never read whole, while
// a good backup, with or without a byte order mark, still reads.
TEST_F(SettingsDataModelTest, AFileThatCanBeNoBackupIsRefusedWithoutReadingItWhole) {
  // 48 MiB, far above the 8 MiB of growth allowed below, so holding the whole file in memory would
  // show clearly.
  constexpr std::size_t kBytes = std::size_t{48} << 20;
  addHabit(main(), "Бег");
  const std::string backup = makeBackupData(main(), Instant(790'000'000));
  // Pads the beginning with one repeated character up to the full size; the beginning counts
  // towards the 48 MiB.
  const auto filled = [](std::string start, char fill) {
    start.resize(kBytes, fill);
    return start;
  };
  const struct {
    const char* name;
    std::string bytes;
    bool reads;
  } kCases[] = {
      {"white space only", filled("", ' '), false},
      {"a string that never closes", filled(R"({"a":")", 'a'), false},
      {"an object that never closes", filled("{", '\n'), false},
      {"junk after the backup", backup + " x", false},
      {"a second object after it", backup + "{}", false},
      {"a good backup", backup, true},
      {"a good backup after a byte order mark and blanks", "\xEF\xBB\xBF \n" + backup, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = folder.path() / "copy.json";
    writeText(file, c.bytes);
    // Resetting or reading the peak may not work on a system. The memory check is then skipped,
    // while the check of the result still runs.
    const bool measured = resetPeakMemory();
    // Taken after the case's own large string exists and was written out, so that string does not
    // count as growth caused by the reading.
    const std::optional<long long> before = peakMemoryKb();
    const SettingsDataModel::BackupReading reading = SettingsDataModel::readBackup(file);
    const std::optional<long long> peak = peakMemoryKb();
    EXPECT_EQ(std::holds_alternative<BackupFile>(reading), c.reads);
    if (!c.reads) {
      // The reading holds either a backup or an optional error. The type is asserted first because
      // std::get throws when the other one is held.
      ASSERT_TRUE(std::holds_alternative<std::optional<BackupError>>(reading));
      EXPECT_EQ(std::get<std::optional<BackupError>>(reading), BackupError::unreadable);
      if (measured && before && peak) {
        EXPECT_LT(*peak - *before, 8 * 1024) << "kB read beyond a few pieces";
      }
    }
  }
}

// Russian has different noun forms after 1, 2 and 5. The entries are left at their defaults, as
// the text depends on how many there are.
TEST_F(SettingsDataModelTest, CountsHaveTheirPluralForms) {
  const struct {
    std::size_t count;
    const char* text;
  } kCases[] = {{1, "1 привычка, 1 отметка и 1 цель"},
                {2, "2 привычки, 2 отметки и 2 цели"},
                {5, "5 привычек, 5 отметок и 5 целей"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.count);
    BackupFile file;
    file.habits.resize(c.count);
    file.completions.resize(c.count);
    file.goals.resize(c.count);
    EXPECT_EQ(SettingsDataModel::restoreCountsText(file), c.text);
  }
}

}  // namespace
}  // namespace quelto::test
