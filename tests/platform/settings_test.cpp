/*
 * Checks typed settings in memory and in a JSON file, which must behave alike. A SettingKey joins
 * a name, a type and a default: find() tells whether the stored value fits the type, get() falls
 * back to the default, and set() returns a result that says whether the value was taken and
 * written. Observers hear of changed values, and a separate signal reports failed writes. The file
 * tests work in temporary folders and open a second FileSettings on the same path to see what
 * really reached the disk.
 */
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/file_settings.h"
#include "platform/in_memory_settings.h"
#include "support/files.h"

namespace quelto {
namespace {

namespace fs = std::filesystem;

// One key of each type under the same name, with defaults that no case stores.
const SettingKey<bool> kBool{"value", true};
const SettingKey<std::int64_t> kInteger{"value", -7};
const SettingKey<double> kDouble{"value", -7.5};
const SettingKey<std::string> kText{"value", "default"};
const SettingKey<SettingBytes> kBytes{"value", {9, 9}};
const SettingKey<std::vector<std::string>> kTexts{"value", {"default"}};
const SettingKey<std::vector<std::int64_t>> kIntegers{"value", {-7}};

// Which typed reads of "value" find a value, in the order bool, integer,
// double, text, bytes, texts, integers: "x" found, "-" not.
std::string typedReads(const Settings& settings) {
  // Tests whether find() returned anything, not what it returned, so a stored false counts as
  // found.
  std::string reads;
  reads += settings.find(kBool) ? "x" : "-";
  reads += settings.find(kInteger) ? "x" : "-";
  reads += settings.find(kDouble) ? "x" : "-";
  reads += settings.find(kText) ? "x" : "-";
  reads += settings.find(kBytes) ? "x" : "-";
  reads += settings.find(kTexts) ? "x" : "-";
  reads += settings.find(kIntegers) ? "x" : "-";
  return reads;
}

// Every typed read of "value" as text, defaults included, to compare two
// settings objects.
std::string everyRead(const Settings& settings) {
  // contains() is part of the text because the defaults alone cannot tell an absent key from a
  // value that none of the types can read.
  return nlohmann::json{settings.get(kBool),  settings.get(kInteger), settings.get(kDouble),
                        settings.get(kText),  settings.get(kBytes),   settings.get(kTexts),
                        settings.get(kIntegers), settings.contains("value")}
      .dump();
}

using Store = std::function<void(Settings&)>;

TEST(SettingsTest, AValueReadsOnlyAsItsOwnTypeInMemoryInTheFileAndAfterReloading) {
  // An integer also reads as a double, but a double never as an integer, even when whole: 2.0 has
  // to stay a double through the file. A list without elements carries no type, so both list keys
  // find it. Text such as AAEC must not turn into bytes, which the wrapping base64 object in the
  // file makes possible.
  const struct {
    const char* name;
    Store store;
    std::string reads;
  } kCases[] = {
      {"bool", [](Settings& s) { s.set(kBool, false); }, "x------"},
      {"integer (a double key reads it too)", [](Settings& s) { s.set(kInteger, 3); }, "-xx----"},
      {"largest integer", [](Settings& s) { s.set(kInteger, std::numeric_limits<std::int64_t>::max()); }, "-xx----"},
      {"smallest integer", [](Settings& s) { s.set(kInteger, std::numeric_limits<std::int64_t>::min()); }, "-xx----"},
      {"whole double", [](Settings& s) { s.set(kDouble, 2.0); }, "--x----"},
      {"fractional double", [](Settings& s) { s.set(kDouble, 0.1); }, "--x----"},
      {"text", [](Settings& s) { s.set(kText, "Квелто"); }, "---x---"},
      {"text that looks like base64", [](Settings& s) { s.set(kText, "AAEC"); }, "---x---"},
      {"empty text", [](Settings& s) { s.set(kText, ""); }, "---x---"},
      {"bytes", [](Settings& s) { s.set(kBytes, {0, 1, 255}); }, "----x--"},
      {"empty bytes", [](Settings& s) { s.set(kBytes, {}); }, "----x--"},
      {"texts", [](Settings& s) { s.set(kTexts, {"today", ""}); }, "-----x-"},
      {"integers", [](Settings& s) { s.set(kIntegers, {1, -2}); }, "------x"},
      {"an empty list is either list", [](Settings& s) { s.set(kTexts, {}); }, "-----xx"},
      {"removed", [](Settings& s) { s.set(kBool, true), s.remove("value"); }, "-------"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const fs::path file = folder.path() / "settings.json";
    InMemorySettings memory;
    FileSettings written(file);
    c.store(memory);
    c.store(written);
    // Opened after the store, since it has to find the finished file on disk.
    const FileSettings reloaded(file);

    EXPECT_EQ(typedReads(memory), c.reads);
    // Comparing with the memory version covers the values as well as the types, for example that
    // 0.1 and the largest integer come back from the file unchanged.
    EXPECT_EQ(everyRead(written), everyRead(memory));
    EXPECT_EQ(everyRead(reloaded), everyRead(memory));
    EXPECT_TRUE(reloaded.loadError().empty());
  }
}

TEST(SettingsTest, ValuesOfUnexpectedShapeInTheFileReadAsDefaults) {
  // 18446744073709551615 is above the largest signed 64-bit integer, so only the double key reads
  // it. In [1.0] the element is a double for all that it is whole, so the list is not one of
  // integers. A base64 object counts as bytes only when it decodes and has no other member.
  const struct {
    const char* name;
    const char* file;
    std::string reads;
  } kCases[] = {
      {"integer beyond 64 bits", R"({"value": 18446744073709551615})", "--x----"},
      {"null", R"({"value": null})", "-------"},
      {"mixed list", R"({"value": [1, "a"]})", "-------"},
      {"list with a fraction", R"({"value": [1.0]})", "-------"},
      {"bytes that are not base64", R"({"value": {"base64": "A"}})", "-------"},
      {"bytes with another member", R"({"value": {"base64": "AA==", "x": 1}})", "-------"},
      {"nested object", R"({"value": {"a": {}}})", "-------"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    test::writeText(folder.path() / "settings.json", c.file);
    const FileSettings settings(folder.path() / "settings.json");
    // A value of an odd shape is no damage to the file: loading succeeds and the key stays
    // present, but typed reads do not find it.
    EXPECT_TRUE(settings.loadError().empty());
    EXPECT_TRUE(settings.contains("value"));
    EXPECT_EQ(typedReads(settings), c.reads);
    EXPECT_EQ(settings.get(kText), "default");
  }
}

TEST(SettingsTest, TheFileHoldsPlainJsonWithBytesAsBase64) {
  test::TempFolder folder;
  // The folder nested does not exist yet; the first write has to create it.
  const fs::path file = folder.path() / "nested" / "settings.json";
  FileSettings settings(file);
  EXPECT_FALSE(fs::exists(file));  // nothing is written before a change
  // The two bytes 0x5B and 0x5D split into the six-bit groups 22, 53 and 52, which base64 writes
  // as W, 1 and 0, and one = fills up the group of four.
  ASSERT_TRUE(settings.set(SettingKey<SettingBytes>{"habitTimers"}, {'[', ']'}).ok());
  ASSERT_TRUE(settings.set(SettingKey<std::string>{"appearance"}, "light").ok());
  ASSERT_TRUE(settings.set(SettingKey<std::int64_t>{"firstWeekday"}, 1).ok());

  // Parsed before comparing, so the order of the members in the file does not matter.
  EXPECT_EQ(nlohmann::json::parse(test::readText(file)),
            nlohmann::json::parse(R"({"habitTimers": {"base64": "W10="}, "appearance": "light", "firstWeekday": 1})"));
  const std::string text = test::readText(file);
  EXPECT_EQ(text.find('\n'), text.size() - 1);  // compact: one line
  // The file may be read and written by its owner alone, and the folder made for it entered by its
  // owner alone.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(SettingsTest, ObserversHearEachChangeOnceAndNothingForTheSameValue) {
  // Steps run in order on one settings object; after each, the number of
  // change signals for "value" and of writes.
  const SettingKey<bool> kOther{"other", false};
  // The steps build on each other, so their order is part of the test. Equality is judged on the
  // stored value: 2 and 2.0 differ, and storing the default where nothing was stored is a change.
  // The list and bytes steps set the same value twice and must signal and save once. Another key
  // costs a write but no signal for this one.
  const struct {
    const char* name;
    Store step;
    int signals;
    int writes;
  } kSteps[] = {
      {"set while absent", [](Settings& s) { s.set(kInteger, 1); }, 1, 1},
      {"set the same value", [](Settings& s) { s.set(kInteger, 1); }, 0, 0},
      {"set another value", [](Settings& s) { s.set(kInteger, 2); }, 1, 1},
      {"set another key", [&](Settings& s) { s.set(kOther, true); }, 0, 1},
      {"same number as a double is another stored value", [](Settings& s) { s.set(kDouble, 2.0); }, 1, 1},
      {"and back to the integer", [](Settings& s) { s.set(kInteger, 2); }, 1, 1},
      {"remove", [](Settings& s) { s.remove("value"); }, 1, 1},
      {"remove while absent", [](Settings& s) { s.remove("value"); }, 0, 0},
      {"set the default while absent", [](Settings& s) { s.set(kInteger, kInteger.defaultValue); }, 1, 1},
      {"same list", [](Settings& s) { s.set(kTexts, {"a"}), s.set(kTexts, {"a"}); }, 1, 1},
      {"same bytes", [](Settings& s) { s.set(kBytes, {1}), s.set(kBytes, {1}); }, 1, 1},
      {"refused: not finite", [](Settings& s) { s.set(kDouble, std::nan("")); }, 0, 0},
      {"refused: not UTF-8", [](Settings& s) { s.set(kTexts, {"ok", "\xff"}); }, 0, 0},
  };
  InMemorySettings settings;
  int signals = 0;
  std::vector<std::int64_t> seen;
  // The token must stay alive through the loop, as the observer ends with it.
  Subscription watch = settings.observe("value", [&] {
    ++signals;
    // Reads with the integer key whatever was stored, so a double, a list, bytes or a removed
    // value is recorded as the default -7.
    seen.push_back(settings.get(kInteger));
  });
  for (const auto& c : kSteps) {
    SCOPED_TRACE(c.name);
    // Each step is judged by the difference it makes, since both counters run on through the whole
    // table.
    const int signalsBefore = signals;
    const int writesBefore = settings.saveCount();
    c.step(settings);
    EXPECT_EQ(signals - signalsBefore, c.signals);
    EXPECT_EQ(settings.saveCount() - writesBefore, c.writes);
  }
  // The observer reads the new value already stored.
  EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, -7, 2, -7, -7, -7, -7}));
}

TEST(SettingsTest, RefusedValuesChangeNothing) {
  // NaN and infinity have no form in JSON. The byte 0xC3 opens a two-byte UTF-8 sequence that
  // never continues, so the text is invalid.
  const struct {
    const char* name;
    std::function<WriteResult(Settings&)> store;
  } kCases[] = {
      {"NaN", [](Settings& s) { return s.set(kDouble, std::numeric_limits<double>::quiet_NaN()); }},
      {"infinity", [](Settings& s) { return s.set(kDouble, -std::numeric_limits<double>::infinity()); }},
      {"text not UTF-8", [](Settings& s) { return s.set(kText, "\xc3"); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    FileSettings settings(folder.path() / "settings.json");
    // Something has to be stored first, so that a refused value that erased or replaced it would
    // be noticed.
    settings.set(kText, "kept");
    const WriteResult result = c.store(settings);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error().empty());
    EXPECT_EQ(settings.get(kText), "kept");
    // A new object reads the file itself, which shows that the refusal left the disk as it was and
    // not just the memory.
    EXPECT_EQ(FileSettings(folder.path() / "settings.json").get(kText), "kept");
  }
}

TEST(SettingsTest, ADamagedFileReadsAsEmptyAndIsKeptAsideAtTheFirstWrite) {
  // The contents are damaged in different ways, and each must make the whole file count as empty:
  // the member demoMode is not rescued even where it stands complete before the trailing text or
  // the deep nesting.
  const struct {
    const char* name;
    std::string contents;
  } kCases[] = {
      {"empty", ""},
      {"cut short", R"({"demoMode": tr)"},
      {"not an object", R"(["demoMode"])"},
      {"trailing text", R"({"demoMode": true} x)"},
      {"not UTF-8", "{\"appearance\": \"\xff\"}"},
      {"nested far deeper than settings go",
       R"({"demoMode": true, "other": )" + std::string(100000, '[') + std::string(100000, ']') + "}"},
  };
  const SettingKey<bool> kDemoMode{"demoMode", false};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const fs::path file = folder.path() / "settings.json";
    test::writeText(file, c.contents);

    FileSettings settings(file);
    EXPECT_FALSE(settings.loadError().empty());
    EXPECT_FALSE(settings.contains("demoMode"));
    EXPECT_FALSE(settings.get(kDemoMode));
    EXPECT_EQ(test::readText(file), c.contents);  // reading leaves it alone

    // The first write is what would destroy the old contents, so they must be in
    // settings.json.damaged by the time it has succeeded.
    ASSERT_TRUE(settings.set(kDemoMode, true).ok());
    EXPECT_EQ(test::readText(folder.path() / "settings.json.damaged"), c.contents);
    EXPECT_TRUE(FileSettings(file).get(kDemoMode));
    // By now the file holds good settings. Setting aside again at this write would replace the
    // only copy of the damaged contents.
    ASSERT_TRUE(settings.set(kDemoMode, false).ok());
    EXPECT_EQ(test::readText(folder.path() / "settings.json.damaged"), c.contents);  // kept once, not replaced
  }
}

TEST(SettingsTest, AFailedFileWriteKeepsTheValueForThisRun) {
  test::TempFolder folder;
  // A plain file sits where the parent folder belongs, so neither the folder nor the settings file
  // can be created.
  test::writeText(folder.path() / "blocked", "a file where the folder should be");
  FileSettings settings(folder.path() / "blocked" / "settings.json");
  int signals = 0;
  Subscription watch = settings.observe("value", [&] { ++signals; });

  // The error tells the caller that the value is not on disk, yet memory and observers already
  // have it. This differs from a refused value, which is not taken at all.
  const WriteResult result = settings.set(kText, "new");

  EXPECT_FALSE(result.ok());
  EXPECT_EQ(settings.get(kText), "new");
  EXPECT_EQ(signals, 1);
}

// A setting rewritten on every tick while the disk refuses it reports the
// failure once; another setting failing, or the same one after a write got
// through, reports again.
TEST(SettingsTest, AFailingWriteIsReportedOncePerSettingUntilAWriteSucceeds) {
  test::TempFolder folder;
  const fs::path blocker = folder.path() / "blocked";
  FileSettings settings(blocker / "settings.json");
  const SettingKey<std::int64_t> kTick{"tick", 0};
  const SettingKey<std::int64_t> kOther{"other", 0};
  int failures = 0;
  Subscription watch = settings.observeWriteFailure([&] { ++failures; });

  // Reports are remembered per setting: tick reports once and stays silent through its second
  // write and its removal, while other reports on its own. The write that gets through clears this
  // memory, so the next failure of tick raises the count from 2 to 3.
  const struct {
    const char* name;
    bool diskRefuses;
    std::function<void()> change;
    int failuresAfter;
  } kSteps[] = {
      {"the first refused write", true, [&] { settings.set(kTick, 1); }, 1},
      {"the same setting on the next tick", true, [&] { settings.set(kTick, 2); }, 1},
      {"the same setting removed", true, [&] { settings.remove("tick"); }, 1},
      {"another setting", true, [&] { settings.set(kOther, 1); }, 2},
      {"a write that gets through", false, [&] { settings.set(kOther, 2); }, 2},
      {"the first setting refused again", true, [&] { settings.set(kTick, 3); }, 3},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.name);
    std::error_code ignored;
    // Clears what the step before left, either the blocking file or the folder that the successful
    // write created. The error code keeps a failed removal from throwing.
    fs::remove_all(blocker, ignored);
    if (step.diskRefuses) test::writeText(blocker, "a file where the folder should be");
    step.change();
    EXPECT_EQ(failures, step.failuresAfter);
  }
}

TEST(SettingsTest, StandardAndSharedSettingsAreSeparateFiles) {
  test::TempFolder folder;
  const SettingKey<std::string> kAppLanguage{"appLanguage", ""};
  FileSettings standard(folder.path() / "settings.json");
  FileSettings shared(folder.path() / "group.com.quelto.app" / "settings.json");
  // Both objects use the same key, so a mix-up of the two files would make one language overwrite
  // the other.
  standard.set(kAppLanguage, "en");
  shared.set(kAppLanguage, "de");

  EXPECT_EQ(FileSettings(folder.path() / "settings.json").get(kAppLanguage), "en");
  EXPECT_EQ(FileSettings(folder.path() / "group.com.quelto.app" / "settings.json").get(kAppLanguage), "de");
}

}  // namespace
}  // namespace quelto
