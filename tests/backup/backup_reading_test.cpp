/*
 * Checks a JSON backup format from both ends, and the writing of export files to disk. Small
 * builders put JSON text together, tables of named cases feed it to `loadBackup`, which answers
 * with a `BackupFile` or a `BackupError`, or to `decodeBackupFile`, which throws a `DecodingError`
 * with a text. Other tests encode a backup, check its layout and read it back, and two measure the
 * peak of memory while broken text is refused. The export tests write into temporary folders and
 * then look at contents, permissions and symbolic links.
 */
#include "backup/backup_loader.h"

#include <filesystem>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "backup/backup_fixture.h"
#include "backup/backup_maker.h"
#include "domain/decoding_error.h"
#include "support/files.h"
#include "support/peak_memory.h"

namespace quelto::test {
namespace {

// The letters are upper case on purpose: one case lowers them to get the same id in another
// spelling, and a later test expects `toString()` to give back exactly this text. `kHabitB`
// differs in its last digit too, so it stays a different id when case is ignored.
const std::string kHabitA = "8C4F0D2E-1A2B-4C3D-9E8F-000000000001";
const std::string kHabitB = "8c4f0d2e-1a2b-4c3d-9e8f-000000000002";

// The version goes in as a raw JSON token, so a caller can pass `5.0`, `null` or a quoted `"6"` as
// well as a plain number.
std::string withVersion(const std::string& version) {
  return R"({"app": "Квелто", "version": )" + version +
         R"(, "exportedAt": "2025-01-01T10:00:00Z", "habits": [], "completions": [], "notes": [], "goals": []})";
}

// The name is pasted in unescaped, so it must hold no quote or backslash. The default version 6
// loads under the right name, which leaves the name as the only reason for a refusal.
std::string withApp(const std::string& app, int version = 6) {
  return R"({"app": ")" + app + R"(", "version": )" + std::to_string(version) +
         R"(, "exportedAt": "2025-01-01T10:00:00Z", "habits": [], "completions": [], "notes": [], "goals": []})";
}

// The text has to begin with `{` directly followed by the first key: the bad Base64 case inserts
// an `image` key at position 1.
std::string goalJson(const std::string& id) {
  return R"({"id": ")" + id +
         R"(", "title": "g", "details": "", "sphere": "health", "customSphere": "", "priority": 1, "reward": "",
            "status": "inProgress", "notes": "", "sortOrder": 0, "createdAt": "2024-01-01T00:00:00Z", "steps": []})";
}

// Leaves out `isDone`, which the test of absent keys relies on to see an empty optional.
std::string completionJson(const std::string& id, const std::string& habit, const std::string& day) {
  return R"({"id": ")" + id + R"(", "habitID": ")" + habit + R"(", "date": ")" + day +
         R"(", "createdAt": "2024-01-02T08:00:00Z"})";
}

// A backup of one habit whose JSON has `from` replaced by `to`.
std::string habitWith(const std::string& from, const std::string& to) {
  // `from` must occur in the fixture's text exactly as spelled, spaces included. If it doesn't,
  // `find` gives `npos` and `replace` throws `std::out_of_range`, so a changed fixture cannot
  // quietly turn a case into an unmodified habit.
  std::string habit = habitJson(kHabitA);
  // Only the first occurrence changes; later ones keep their value.
  habit.replace(habit.find(from), from.size(), to);
  return minimalBackup(habit);
}

// The spelling of the day matters as well as its value: the ten characters of `+2024-1-05` are
// expected to load, while `2024-1-5` with eight and `2024-01-05T` with eleven are refused.
std::string habitWithStart(const std::string& start) { return habitWith("2024-01-01", start); }

// Takes `ordered_json` because that type keeps keys in the order of the text. Plain
// `nlohmann::json` sorts them while parsing, and the check would then pass for any input.
void expectSortedKeys(const nlohmann::ordered_json& j) {
  if (j.is_object()) {
    std::string previous;
    for (const auto& [key, value] : j.items()) {
      // Strictly less, comparing bytes, so upper case sorts before lower case. `previous` starts
      // empty, which lets any first key pass except an empty one.
      EXPECT_LT(previous, key);
      previous = key;
      expectSortedKeys(value);
    }
  } else if (j.is_array()) {
    // The order of array elements is free; only the objects inside them are checked.
    for (const auto& element : j) expectSortedKeys(element);
  }
}

// The order of checks shows in the results: a wrong name with version 7 is `unreadable`, while the
// right name with version 7 is `newerVersion`. A version of 2^63 doesn't fit a signed 64-bit
// integer and is `unreadable` too, although it is larger than 6. Repeated ids are refused for
// habits and goals but accepted for completions.
TEST(BackupReadingTest, LoadBackupAcceptsOnlyWhatTheFormatAllows) {
  const struct {
    const char* name;
    std::string bytes;
    std::optional<BackupError> error;  // none: loads
  } kCases[] = {
      {"empty file", "", BackupError::unreadable},
      {"empty object", "{}", BackupError::unreadable},
      {"array", "[]", BackupError::unreadable},
      {"required keys only", minimalBackup(), std::nullopt},
      {"another name", withApp("Tovi"), BackupError::unreadable},
      {"lower case name", withApp("квелто"), BackupError::unreadable},
      {"trailing space", withApp("Квелто "), BackupError::unreadable},
      {"another name, newer version", withApp("квелто", 7), BackupError::unreadable},
      {"version 1", withVersion("1"), std::nullopt},
      {"version 5.0", withVersion("5.0"), std::nullopt},
      {"version 0", withVersion("0"), BackupError::unreadable},
      {"version -1", withVersion("-1"), BackupError::unreadable},
      {"version 7", withVersion("7"), BackupError::newerVersion},
      {"version 100", withVersion("100"), BackupError::newerVersion},
      {"version 5.5", withVersion("5.5"), BackupError::unreadable},
      {"version text", withVersion("\"6\""), BackupError::unreadable},
      {"version 2^63", withVersion("9223372036854775808"), BackupError::unreadable},
      {"version 2^63 as float", withVersion("9.223372036854775808e18"), BackupError::unreadable},
      {"version null", withVersion("null"), BackupError::unreadable},
      {"duplicate habit ids (any case)", minimalBackup(habitJson(kHabitA) + "," + habitJson([] {
                                                         // Ids are compared by value, not by text: lowering
                                                         // the hex letters gives different bytes for the same
                                                         // id, and the pair must still count as a duplicate.
                                                         std::string lower = kHabitA;
                                                         for (auto& c : lower) c = static_cast<char>(std::tolower(c));
                                                         return lower;
                                                       }())),
       BackupError::unreadable},
      {"two habits", minimalBackup(habitJson(kHabitA) + "," + habitJson(kHabitB)), std::nullopt},
      {"duplicate goal ids", minimalBackup("", "", goalJson(kHabitA) + "," + goalJson(kHabitA)),
       BackupError::unreadable},
      {"duplicate completion ids",
       minimalBackup(habitJson(kHabitA), completionJson(kHabitB, kHabitA, "2024-01-02") + "," +
                                             completionJson(kHabitB, kHabitA, "2024-01-03")),
       std::nullopt},
      {"unknown keys everywhere", minimalBackup(habitJson(kHabitA, R"(, "color": {"x": [1]})"), "", "",
                                                R"(, "future": true)"),
       std::nullopt},
      {"optional key null", minimalBackup(habitJson(kHabitA, R"(, "step": null, "measure": null)")), std::nullopt},
      {"required key null", minimalBackup(habitJson(kHabitA, R"(, "sortOrder": null)")), BackupError::unreadable},
      {"optional key of another form", minimalBackup(habitJson(kHabitA, R"(, "step": "5")")),
       BackupError::unreadable},
      {"Boolean as a number", minimalBackup(habitJson(kHabitA, R"(, "timed": 1)")), BackupError::unreadable},
      {"moment as a number",
       R"({"app": "Квелто", "version": 6, "exportedAt": 757000000, "habits": [], "completions": [], "notes": [], "goals": []})",
       BackupError::unreadable},
      {"moment with an offset",
       R"({"app": "Квелто", "version": 6, "exportedAt": "2025-01-01T10:00:00+01:00", "habits": [], "completions": [], "notes": [], "goals": []})",
       BackupError::unreadable},
      {"moment at 24:00",
       R"({"app": "Квелто", "version": 6, "exportedAt": "2025-01-01T24:00:00Z", "habits": [], "completions": [], "notes": [], "goals": []})",
       BackupError::unreadable},
      {"day 2024-02-29", habitWithStart("2024-02-29"), std::nullopt},
      {"day +2024-1-05", habitWithStart("+2024-1-05"), std::nullopt},
      {"day 2023-02-29", habitWithStart("2023-02-29"), BackupError::unreadable},
      {"day 1899-12-31", habitWithStart("1899-12-31"), BackupError::unreadable},
      {"day 2024-13-01", habitWithStart("2024-13-01"), BackupError::unreadable},
      {"day 2024-1-5", habitWithStart("2024-1-5"),
       BackupError::unreadable},
      {"day 2024-01-05T", habitWithStart("2024-01-05T"),
       BackupError::unreadable},
      {"pause ending on its start",
       habitWith(R"("pauses": [])", R"("pauses": [{"start": "2024-02-01", "end": "2024-02-01"}])"),
       std::nullopt},
      {"pause ending before its start",
       habitWith(R"("pauses": [])", R"("pauses": [{"start": "2024-02-02", "end": "2024-02-01"}])"),
       BackupError::unreadable},
      {"cadence yearly",
       habitWith(R"("rules": [])", R"("rules": [{"cadence": "yearly", "weekdays": [], "effectiveFrom": "2024-01-01"}])"),
       BackupError::unreadable},
      {"rule target 3.0",
       habitWith(R"("rules": [])", R"("rules": [{"cadence": "weekly", "weekdays": [], "effectiveFrom": "2024-01-01", "weeklyTarget": 3.0}])"),
       std::nullopt},
      {"bad Base64", minimalBackup("", "", goalJson(kHabitA).insert(1, R"("image": "abc", )")),
       BackupError::unreadable},
      {"bad UUID", minimalBackup(habitJson("not-a-uuid")), BackupError::unreadable},
      {"bad UTF-8", "{\"app\": \"\xff\"}", BackupError::unreadable},
  };
  for (const auto& c : kCases) {
    // Adds the case's name to a failure message, since the assertions below are the same lines for
    // each row.
    SCOPED_TRACE(c.name);
    const auto result = loadBackup(c.bytes);
    if (c.error) {
      // Has to be an `ASSERT`: `std::get` on the next line throws if the variant holds a
      // `BackupFile`. A failure here ends the test, so later rows don't run.
      ASSERT_TRUE(std::holds_alternative<BackupError>(result));
      EXPECT_EQ(std::get<BackupError>(result), *c.error);
    } else {
      EXPECT_TRUE(std::holds_alternative<BackupFile>(result));
    }
  }
}

// A whole number is read from its decimal text, exactly: a fraction or an
// exponent may write it, a value beyond 64 bits is refused, never rounded.
TEST(BackupReadingTest, WholeNumbersAreReadExactlyFromTheirText) {
  // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; a detour through
  // floating point would give ...992. `6.0000000000000001` would round to 6 and `1.0e-400` to 0,
  // yet both have a fraction and are refused. `92233720368547758070e-1` has too many digits for 64
  // bits until the exponent is applied, and a zero stays zero under a huge exponent. `00` is not a
  // JSON number at all.
  const struct {
    const char* text;
    std::optional<std::int64_t> value;  // none: refused
  } kCases[] = {
      {"9007199254740993", 9007199254740993},
      {"9007199254740993.0", 9007199254740993},
      {"900719925474099.3e1", 9007199254740993},
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775807.0", INT64_MAX},
      {"92233720368547758070e-1", INT64_MAX},
      {"9223372036854775808", std::nullopt},
      {"9223372036854775808.0", std::nullopt},
      {"-9223372036854775808", INT64_MIN},
      {"-9.223372036854775808e18", INT64_MIN},
      {"-9223372036854775809", std::nullopt},
      {"-9223372036854775808.5", std::nullopt},
      {"6.0000000000000001", std::nullopt},
      {"1.0e-400", std::nullopt},
      {"1e19", std::nullopt},
      {"1e400", std::nullopt},
      {"1.25e2", 125},
      {"1250e-1", 125},
      {"0.0000e99999999999999999999", 0},
      {"-0.0", 0},
      {"00", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // The number goes in unquoted, so the decoder sees the very characters of the row, and
    // `sortOrder` carries the result back out.
    const std::string bytes = habitWith(R"("sortOrder": 0)", std::string(R"("sortOrder": )") + c.text);
    try {
      const BackupFile file = decodeBackupFile(bytes);
      // Must come before `*c.value`, which is undefined for an empty optional. The message shows
      // what a number that should have been refused was read as.
      ASSERT_TRUE(c.value.has_value()) << "read as " << file.habits.at(0).sortOrder;
      EXPECT_EQ(file.habits.at(0).sortOrder, *c.value);
    } catch (const DecodingError&) {
      // A throw is right only for rows without a value. Another type of exception is not caught
      // here and fails the test.
      EXPECT_FALSE(c.value.has_value());
    }
  }
}

TEST(BackupReadingTest, CanonicallyEquivalentNamesMatch) {
  // No letter of "Квелто" decomposes, so the comparison is shown on "Й",
  // written whole and as "И" with a combining breve: both are the same
  // (wrong) name.
  const std::string decomposed = "\xD0\x98\xCC\x86";  // И + combining breve
  // The two spellings take two and four bytes of UTF-8, so comparing the bytes alone would tell
  // them apart.
  const std::string composed = "\xD0\x99";            // Й
  EXPECT_EQ(loadBackup(withApp(decomposed)), loadBackup(withApp(composed)));
}

// Goes through `decodeBackupFile` because `loadBackup` reports only a `BackupError`, which has no
// room for a message.
TEST(BackupReadingTest, DayErrorsCarryTheirTexts) {
  const struct {
    const char* name;
    std::string bytes;
    std::string message;
  } kCases[] = {
      {"bad day", habitWithStart("2023-02-29"), "Неверная дата: 2023-02-29"},
      {"reversed pause",
       habitWith(R"("pauses": [])", R"("pauses": [{"start": "2024-02-02", "end": "2024-02-01"}])"),
       "Invalid date range"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    try {
      decodeBackupFile(c.bytes);
      // Reached only when nothing was thrown; without it, a decoder that accepts the bad text
      // would pass unnoticed.
      ADD_FAILURE() << "decoded";
    } catch (const DecodingError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(BackupReadingTest, OptionalListsMayBeMissingAndAbsentKeysReadAsNone) {
  const auto result = loadBackup(minimalBackup(habitJson(kHabitA), completionJson(kHabitB, kHabitA, "2024-01-02")));
  ASSERT_TRUE(std::holds_alternative<BackupFile>(result));
  const auto& file = std::get<BackupFile>(result);
  EXPECT_TRUE(file.trophies.empty());
  EXPECT_FALSE(file.completions[0].isDone.has_value());
  EXPECT_FALSE(file.habits[0].measure.has_value());
  // The id comes back in upper case, as `kHabitA` is written.
  EXPECT_EQ(file.habits[0].id.toString(), kHabitA);
}

// The fraction is cut towards the past, not towards zero: -0.5 becomes -1, one second before the
// epoch, where truncation would give 1970-01-01T00:00:00Z.
TEST(BackupReadingTest, MomentsAreWholeSecondsInUtc) {
  const struct {
    const char* name;
    double unixSeconds;
    const char* text;
  } kCases[] = {
      {"epoch", 0, "1970-01-01T00:00:00Z"},
      {"fraction dropped", 1704103200.75, "2024-01-01T10:00:00Z"},
      {"before 1970", -0.5, "1969-12-31T23:59:59Z"},
      {"leap day", 1709208000, "2024-02-29T12:00:00Z"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string text = backupMomentText(Instant::fromUnixSeconds(c.unixSeconds));
    EXPECT_EQ(text, c.text);
    // Reading the text back cannot restore the fraction, so the expected value is the floor:
    // 1704103200.75 returns as 1704103200.
    EXPECT_EQ(backupMomentFromText(text)->unixSeconds(), std::floor(c.unixSeconds));
  }
}

TEST(BackupReadingTest, AFullBackupHasSortedKeysAtEveryLevel) {
  auto store = ModelContext::inMemory(StoreProvider::allModels());
  fillFullStore(*store);
  const std::string text = makeBackupData(*store, Instant(0));
  // The fixture fills every optional key somewhere, so each writer's order shows.
  expectSortedKeys(nlohmann::ordered_json::parse(text));
  // The layout of a sorted, pretty-printed dump, "/" escaped.
  std::string unescaped = text;
  // After the backslash is erased, `at` points to the slash itself, and the search goes on from
  // there. `a\/b` is found at 1 and becomes `a/b`.
  for (auto at = unescaped.find("\\/"); at != std::string::npos; at = unescaped.find("\\/", at)) unescaped.erase(at, 1);
  // `nlohmann::json` sorts keys by itself and `dump(2)` indents by two spaces, so equality covers
  // order, spacing and line breaks in one comparison. Slashes had to be unescaped first because
  // `dump` writes them plain.
  EXPECT_EQ(unescaped, nlohmann::json::parse(text).dump(2));
}

TEST(BackupReadingTest, TheWriterSortsKeysEscapesSlashesAndOmitsNulls) {
  BackupFile file;
  file.app = "Квелто";
  file.version = 6;
  BackupFile::GoalRecord goal;
  goal.title = "a/b";
  // The byte 0xFF never occurs in valid UTF-8, so the writer has to replace it; the tab, the
  // control character, the quote and the backslash only need escaping.
  goal.details = std::string("tab\t, control \x01, a lone byte \xFF, quote \" and \\");
  // 24 one-bits make four groups of six, each 63, which Base64 writes as a slash. That tests the
  // escaping on encoded bytes as well as on text.
  goal.image = Bytes{0xFF, 0xFF, 0xFF};  // "////"
  file.goals.push_back(goal);
  const std::string text = makeBackupEncoder().encode(file);
  EXPECT_NE(text.find(R"("image": "\/\/\/\/")"), std::string::npos);
  EXPECT_NE(text.find(R"("title": "a\/b")"), std::string::npos);
  // None of the strings set above contains these letters, so a match could only be a key written
  // with a null value.
  EXPECT_EQ(text.find("null"), std::string::npos);
  const auto ordered = nlohmann::ordered_json::parse(text);
  expectSortedKeys(ordered);
  // Only `app`, `version` and `goals` were set, so the count also needs the keys of fields left at
  // their defaults.
  EXPECT_EQ(ordered.size(), 12u) << "all twelve top-level keys";
  // The round trip returns the escaped characters unchanged, but the lone 0xFF comes back as EF BF
  // BD, the replacement character U+FFFD.
  const auto back = loadBackup(text);
  ASSERT_TRUE(std::holds_alternative<BackupFile>(back));
  EXPECT_EQ(std::get<BackupFile>(back).goals[0].title, "a/b");
  EXPECT_EQ(std::get<BackupFile>(back).goals[0].details,
            "tab\t, control \x01, a lone byte \xEF\xBF\xBD, quote \" and \\");
}

// A backup or an export saved over a file the person chose lands in that
// file: its permissions stay as they were (a new file is owner-only), and a
// symbolic link chosen as the target keeps pointing at the file that now
// holds the bytes.
// A backup is one JSON object: a start that opens none (random bytes, a
// picture, a document) is refused from its first bytes; a byte order mark
// and white space may come first, and white space alone leaves it to the rest.
TEST(BackupReadingTest, OnlyAStartThatOpensAnObjectMayBeABackup) {
  // `may` is true as long as further bytes could still make an object: `EF BB` may yet become a
  // byte order mark, while `EF BB {` no longer can. JSON's white space is space, tab, line feed
  // and carriage return, so a form feed is refused.
  const struct {
    const char* name;
    // A `std::string` with its own length, since one row starts with a zero byte that would end a
    // C string at once.
    std::string start;
    bool may;
  } kCases[] = {
      {"an object", "{\"app\"", true},
      {"a byte order mark and white space first", "\xEF\xBB\xBF \r\n\t{", true},
      {"white space only, so far", " \n\t ", true},
      {"nothing", "", true},
      {"a cut-off byte order mark", "\xEF\xBB", true},
      {"an array", "[{}]", false},
      {"a byte order mark before an array", "\xEF\xBB\xBF[", false},
      {"a broken byte order mark", "\xEF\xBB{", false},
      {"a zero byte", std::string(1, '\0') + "{", false},
      {"a picture", "\x89PNG\r\n", false},
      {"other white space", "\f{", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(mayStartBackup(c.start), c.may);
  }
}

// A backup cut short near its end (a disk that filled up) is refused
// without a second copy of the text: the reading's peak stays near the
// text's size.
TEST(BackupReadingTest, ABackupCutShortIsRefusedWithoutASecondCopy) {
  // 32 MiB, large enough for a second copy to stand out clearly from the ordinary memory use of a
  // parse.
  constexpr std::size_t kBytes = std::size_t{32} << 20;
  std::string text = R"({"app": "Квелто", "version": 6, "exportedAt": "2025-01-01T10:00:00Z", "x": [)";
  // Each round of the loop adds 6 bytes, so it overshoots by at most 5, and the ending adds 2. The
  // 16 spare bytes therefore keep the text from being moved to a larger buffer.
  text.reserve(kBytes + 16);
  while (text.size() < kBytes) text += "\"ab\", ";
  // Ends inside a string, within an array, within the object, so the fault appears only after the
  // whole text has been read.
  text += "\"a";
  // The order matters: the text is complete before the peak is reset, so its own memory is already
  // part of `before` and the difference shows what the reading added.
  if (!resetPeakMemory()) GTEST_SKIP() << "the peak of memory cannot be reset here";
  const std::optional<long long> before = peakMemoryKb();
  ASSERT_TRUE(before);
  const auto loaded = loadBackup(text);
  const std::optional<long long> peak = peakMemoryKb();
  ASSERT_TRUE(std::holds_alternative<BackupError>(loaded));
  EXPECT_EQ(std::get<BackupError>(loaded), BackupError::unreadable);
  // The limit is 33554432 / 1024 / 4 = 8192 kB; a second copy of the text would add about 32768
  // kB.
  EXPECT_LT(*peak - *before, static_cast<long long>(kBytes / 1024 / 4)) << "kB beyond the text itself";
}

// A text that stops being JSON only at its very end (all blanks, a string
// that never closes) is refused without the JSON library copying what it
// read into its message: the reading's peak stays near nothing beyond the
// text.
TEST(BackupReadingTest, ATextThatBreaksOffOnlyAtItsEndIsRefusedWithoutCopies) {
  constexpr std::size_t kBytes = std::size_t{48} << 20;
  const struct {
    const char* name;
    std::string start;
    char fill;
  } kCases[] = {
      {"white space only", "", ' '},
      {"a string that never closes", R"({"a":")", 'a'},
      {"an object that never closes", "{", '\n'},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string text = c.start;
    // `resize` keeps the start and fills the rest, so each row is exactly 48 MiB long whatever its
    // start.
    text.resize(kBytes, c.fill);
    if (!resetPeakMemory()) GTEST_SKIP() << "the peak of memory cannot be reset here";
    const std::optional<long long> before = peakMemoryKb();
    ASSERT_TRUE(before);
    const auto loaded = loadBackup(text);
    const std::optional<long long> peak = peakMemoryKb();
    ASSERT_TRUE(std::holds_alternative<BackupError>(loaded));
    EXPECT_EQ(std::get<BackupError>(loaded), BackupError::unreadable);
    // Allows 6144 kB, while one copy of the text would take 49152 kB.
    EXPECT_LT(*peak - *before, static_cast<long long>(kBytes / 1024 / 8)) << "kB beyond the text itself";
  }
}

TEST(ExportFileTest, SavingOverAChosenFileKeepsItsModeAndItsLink) {
  namespace fs = std::filesystem;
  // In octal these three modes are 0644, 0600 and 0640. They differ from each other so that a kept
  // mode can be told from the owner-only one of a new file.
  constexpr auto kShared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::others_read;
  constexpr auto kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
  constexpr auto kGroup = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  const struct {
    const char* name;
    // Prepares the folder; returns the path handed to the writer.
    std::function<fs::path(const fs::path& folder)> prepare;
    // Relative to the case's folder, and for links it is not the path given to the writer.
    const char* landsIn;  // the file that must hold the bytes afterwards
    fs::perms mode;
    const char* link;  // a link that must still be one afterwards, or nullptr
  } kCases[] = {
      {"a new file", [](const fs::path& f) { return f / "backup.json"; }, "backup.json", kOwnerOnly, nullptr},
      {"a shared file",
       [](const fs::path& f) {
         writeText(f / "backup.json", "old");
         // Set explicitly after the file is made, because the mode of a new file depends on the
         // process's umask.
         fs::permissions(f / "backup.json", kShared);
         return f / "backup.json";
       },
       "backup.json", kShared, nullptr},
      {"a link to a file in another folder",
       [](const fs::path& f) {
         fs::create_directory(f / "real");
         writeText(f / "real" / "backup.json", "old");
         fs::permissions(f / "real" / "backup.json", kGroup);
         fs::create_symlink(f / "real" / "backup.json", f / "link.json");
         return f / "link.json";
       },
       "real/backup.json", kGroup, "link.json"},
      {"a relative link to a relative link",
       [](const fs::path& f) {
         writeText(f / "backup.json", "old");
         fs::permissions(f / "backup.json", kShared);
         // A relative target is resolved from the folder of the link, not from the working
         // directory. The writer has to follow two steps here: `link.json` to `middle.json` to
         // `backup.json`.
         fs::create_symlink("backup.json", f / "middle.json");
         fs::create_symlink("middle.json", f / "link.json");
         return f / "link.json";
       },
       "backup.json", kShared, "link.json"},
      {"a link to a file not yet there",
       [](const fs::path& f) {
         // The link dangles until the write, which must create `later.json` at its end and not put
         // a file in the link's place.
         fs::create_symlink("later.json", f / "link.json");
         return f / "link.json";
       },
       "later.json", kOwnerOnly, "link.json"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each row, as several rows use the same file names.
    TempFolder folder;
    const fs::path target = c.prepare(folder.path());
    ASSERT_TRUE(ExportFile{"{\"app\": \"Квелто\"}"}.write(target).ok());
    const fs::path file = folder.path() / c.landsIn;
    EXPECT_EQ(readText(file), "{\"app\": \"Квелто\"}");
    // `symlink_status` doesn't follow links, so this shows that the bytes landed in a real file at
    // this very path.
    EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
    // `status` also returns set-id and sticky bits; the mask keeps only the nine read, write and
    // execute bits for the comparison.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, c.mode);
    if (c.link != nullptr) {
      EXPECT_TRUE(fs::is_symlink(folder.path() / c.link));
    }
  }

  // Links that lead in a circle end at no file: nothing is written.
  TempFolder folder;
  // A link can be made before its target exists, which is what allows the circle.
  fs::create_symlink("b.json", folder.path() / "a.json");
  fs::create_symlink("a.json", folder.path() / "b.json");
  EXPECT_FALSE(ExportFile{"x"}.write(folder.path() / "a.json").ok());
  // `is_symlink` looks at the link itself, so it can answer where following the circle would fail.
  EXPECT_TRUE(fs::is_symlink(folder.path() / "a.json"));
}

// Where the folder refuses a new file beside the chosen one, the bytes still
// reach the file by rewriting it in place.
TEST(ExportFileTest, AFileInAFolderThatTakesNoNewFilesIsRewrittenInPlace) {
  namespace fs = std::filesystem;
  // Root bypasses permission bits, so the locked folder below would not stop it from making a new
  // file.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  TempFolder folder;
  const fs::path locked = folder.path() / "locked";
  fs::create_directory(locked);
  // Longer than the new text so that a rewrite without truncation would show: it would leave `new
  // contents, longer than the new`.
  writeText(locked / "backup.json", "old contents, longer than the new");
  fs::permissions(locked / "backup.json", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Without write permission the folder takes no new, renamed or removed entries, but with execute
  // permission an existing file in it can still be opened and written.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  // The results are kept and checked only after the permissions are restored, so that no failed
  // assertion can leave the folder locked with its file not removable.
  const bool written = ExportFile{"new"}.write(locked / "backup.json").ok();
  const bool madeAnother = ExportFile{"new"}.write(locked / "other.json").ok();
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_TRUE(written);
  EXPECT_FALSE(madeAnother) << "the folder takes no new file";
  EXPECT_EQ(readText(locked / "backup.json"), "new");
  // Rewriting in place keeps the file's own mode, 0640, where a newly made file would be
  // owner-only.
  EXPECT_EQ(fs::status(locked / "backup.json").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace quelto::test
