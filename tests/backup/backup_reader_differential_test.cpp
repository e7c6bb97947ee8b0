// The one-pass backup reader against the tree reader it replaced: on every
// document both must give the same records, or fail with the same message.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backup/backup_file.h"
#include "backup/backup_fixture.h"
#include "domain/decoding_error.h"
#include "support/files.h"
#include "support/tree_backup_reader.h"

namespace quelto::test {
namespace {

// Shared by records of different types: image gives the same id to a goal and to its step, and
// that document must still be read.
const std::string kId = "8C4F0D2E-1A2B-4C3D-9E8F-000000000001";

// Holds one of two results: the records with an empty error, or no records and the message of the
// failure.
struct Outcome {
  std::optional<BackupFile> file;
  std::string error;
};

// Runs one reader and turns a DecodingError into a value, so two readers can be compared. Another
// kind of exception is not caught here and fails the test, so a reader that lets an error of its
// JSON library through does not count as having refused the document.
template <class Decode>
Outcome outcome(Decode decode, const std::string& bytes) {
  try {
    return {decode(bytes), ""};
  } catch (const DecodingError& e) {
    return {std::nullopt, e.what()};
  }
}

// Both readers on `bytes`; whether the new one read it.
bool expectSameOutcome(const std::string& bytes) {
  const Outcome tree = outcome(&decodeBackupFileByTree, bytes);
  const Outcome pass = outcome(&decodeBackupFile, bytes);
  // Compared also when both readers succeed, where both messages are empty. When a document has
  // several faults, this also checks that both readers report the same one.
  EXPECT_EQ(pass.error, tree.error);
  // Needed beside the messages: a failure with an empty message would otherwise look like a
  // success.
  EXPECT_EQ(pass.file.has_value(), tree.file.has_value());
  if (pass.file && tree.file) {
    EXPECT_TRUE(*pass.file == *tree.file) << "the records differ";
  }
  // The table test compares this with its expected verdict. The seed test ignores it, since its
  // damaged seeds come without one.
  return pass.file.has_value();
}

// Puts extra at the end of a valid habit, so a key in it repeats a required key or adds a new one.
// As the last value of a repeated key counts, an extra of , "title": 5 has a good title before it
// and still fails.
std::string habit(const std::string& extra) { return minimalBackup(habitJson(kId, extra)); }
// Does the same at the top level, behind goals. The closing brace follows extra directly, so a
// case that ends in a comma tests a trailing one.
std::string top(const std::string& extra) { return minimalBackup("", "", "", extra); }
std::string title(const std::string& text) { return habit(R"(, "title": ")" + text + "\""); }
// Written without quotes, so a case can give a token that is no number, or end the value and add
// more members. The cases need the exact digits: as doubles, 9223372036854775807.0 and
// 9223372036854775808.0 are both 2^63, yet the first must be read and the second refused. In the
// same way 6.0000000000000001 rounds to 6 as a double and is still no integer.
std::string sortOrder(const std::string& number) { return habit(R"(, "sortOrder": )" + number); }
// A decimal field takes some numbers that an integer field refuses: 1e-400 is too small for a
// double and is read here, but not as a sortOrder. The upper end is the largest double, so
// 1.7976931348623157e308 is read and 1.8e308 is not.
std::string latitude(const std::string& number) { return habit(R"(, "placeLatitude": )" + number); }
// The days that are read have ten characters once their escapes are decoded, so +2024-1-05 passes
// while 2024-1-5 and 2024-01-05T do not. Length alone is not enough: 2023-02-29 and 1899-12-31
// have ten too and are refused.
std::string startDate(const std::string& day) { return habit(R"(, "startDate": ")" + day + "\""); }
// Replaces the moment that minimalBackup has already written. The readable form is whole seconds
// of UTC with a capital Z; a fraction, an offset, 24:00 or second 60 makes the document fail.
std::string exportedAt(const std::string& moment) {
  return top(R"(, "exportedAt": ")" + moment + "\"");
}
// The Base64 text stands inside a JSON string and is unescaped first, so four escaped slashes
// become ////, which is three bytes of 0xFF.
std::string image(const std::string& base64) {
  return minimalBackup("", "", R"({"id": ")" + kId + R"(", "title": "g", "details": "", "sphere": "", "customSphere": "",
      "priority": 1, "reward": "", "status": "", "notes": "", "sortOrder": 0, "createdAt": "2024-01-01T00:00:00Z",
      "steps": [{"id": ")" + kId + R"(", "title": "s", "isDone": true, "sortOrder": 0}], "image": ")" + base64 + "\"}");
}
// The members are the completion's whole content, unlike with habit, so a key that a case leaves
// out is really missing.
std::string completion(const std::string& members) { return minimalBackup(habitJson(kId), "{" + members + "}"); }
// nested(3) gives [[[]]]. With a depth of 100000, a reader that called itself once per level would
// need as many stack frames. A depth of 0 gives no text, which is not a JSON value.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Each row is checked twice: against the tree reader and against the verdict in the table. A
// reader cannot simply fail at the first bad value, because a later value of the same key replaces
// it: "version": "6" followed by "version": 6 is read. Text that is not JSON still fails the
// document, even after a value that was already bad.
TEST(BackupReaderDifferentialTest, TrickyDocumentsReadAlikeByBothReaders) {
  // One whole mark at the start is skipped. Two of them, the first two bytes of one, or a mark
  // with nothing behind it make the document fail.
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    const char* name;
    // A std::string and not a C string, since some cases hold a zero byte and the bytes behind it
    // must reach the readers too.
    std::string bytes;
    // Shows when both readers are wrong alike, which a comparison of the two cannot. A new case
    // needs its verdict worked out by hand.
    bool reads;
  } kCases[] = {
      // Not JSON, or JSON of another shape.
      {"empty", "", false},
      {"white space only", " \n\t\r ", false},
      {"unclosed object", "{", false},
      {"empty object", "{}", false},
      {"array", "[]", false},
      {"null", "null", false},
      {"number", "5", false},
      {"two objects", "{} {}", false},
      {"a backup and junk", minimalBackup() + "x", false},
      {"a backup and white space", minimalBackup() + " \n\t\r", true},
      {"a byte order mark first", bom + minimalBackup(), true},
      {"half a byte order mark", bom.substr(0, 2) + minimalBackup(), false},
      {"a byte order mark only", bom, false},
      {"two byte order marks", bom + bom + minimalBackup(), false},
      {"a comment", "/**/" + minimalBackup(), false},
      {"trailing comma in an object", top(R"(, "x": 1,)"), false},
      {"trailing comma in an array", habit(R"(, "reminderTimes": [1,])"), false},
      {"missing colon", top(R"(, "x" 1)"), false},
      {"a key that is no string", top(R"(, x: 1)"), false},
      // A zero byte is no JSON, also after the document.
      {"a zero byte and junk after a backup", minimalBackup() + std::string(1, '\0') + "junk", false},
      {"a zero byte after a backup", minimalBackup() + std::string(1, '\0'), false},
      {"white space and a zero byte after a backup", minimalBackup() + " \n" + std::string(1, '\0'), false},
      {"a zero byte inside a backup", top(std::string(", \"x\": 1") + '\0' + "}"), false},
      {"a zero byte inside a string", title(std::string("a") + '\0'), false},
      // Numbers as integers.
      {"integer 5.0", sortOrder("5.0"), true},
      {"integer 5e0", sortOrder("5e0"), true},
      {"integer 50E-1", sortOrder("50E-1"), true},
      {"integer 0.5e1", sortOrder("0.5e1"), true},
      {"integer 1e+2", sortOrder("1e+2"), true},
      {"integer -0", sortOrder("-0"), true},
      {"integer -0.0", sortOrder("-0.0"), true},
      {"integer 5.5", sortOrder("5.5"), false},
      {"integer \"6\"", sortOrder("\"6\""), false},
      {"integer true", sortOrder("true"), false},
      {"integer 06", sortOrder("06"), false},
      {"integer 6.", sortOrder("6."), false},
      {"integer .6", sortOrder(".6"), false},
      {"integer +6", sortOrder("+6"), false},
      {"integer -", sortOrder("-"), false},
      {"integer 1e", sortOrder("1e"), false},
      {"integer NaN", sortOrder("NaN"), false},
      {"integer 0x10", sortOrder("0x10"), false},
      {"integer 2^63-1", sortOrder("9223372036854775807"), true},
      {"integer 2^63", sortOrder("9223372036854775808"), false},
      {"integer 2^64-1", sortOrder("18446744073709551615"), false},
      {"integer 2^64", sortOrder("18446744073709551616"), false},
      {"integer -2^63", sortOrder("-9223372036854775808"), true},
      {"integer -2^63-1", sortOrder("-9223372036854775809"), false},
      {"integer -2^63-2049", sortOrder("-9223372036854777857"), false},
      {"integer -2^63 as a float", sortOrder("-9.223372036854775808e18"), true},
      {"integer 1e19", sortOrder("1e19"), false},
      {"integer 1e400", sortOrder("1e400"), false},
      {"integer 1e-400", sortOrder("1e-400"), false},
      {"integer 2^53+1 with a fraction", sortOrder("9007199254740993.0"), true},
      {"integer 2^63-1 with a fraction", sortOrder("9223372036854775807.0"), true},
      {"integer 2^63 with a fraction", sortOrder("9223372036854775808.0"), false},
      {"integer just above 6", sortOrder("6.0000000000000001"), false},
      {"integer with a long exponent", sortOrder("5e0000000000000000000000000000"), true},
      {"integer zero with a huge exponent", sortOrder("0e99999999999999999999"), true},
      {"integer with a huge negative exponent", sortOrder("5e-99999999999999999999"), false},
      {"integer with digits after zeros", sortOrder("1.000e3"), true},
      {"integer 400 digits", sortOrder("1" + std::string(400, '0')), false},
      {"integer 30 digits", sortOrder("1" + std::string(30, '0')), false},
      // Numbers as decimals.
      {"decimal -0", latitude("-0"), true},
      {"decimal -0.0", latitude("-0.0"), true},
      {"decimal 0.1", latitude("0.1"), true},
      {"decimal 1e-400", latitude("1e-400"), true},
      {"decimal 4.9e-324", latitude("4.9e-324"), true},
      {"decimal 1.7976931348623157e308", latitude("1.7976931348623157e308"), true},
      {"decimal 1.8e308", latitude("1.8e308"), false},
      {"decimal 400 digits", latitude("1" + std::string(400, '0')), false},
      {"decimal 30 digits", latitude("123456789012345678901234567890"), true},
      {"decimal 2^64", latitude("18446744073709551616"), true},
      {"decimal text", latitude("\"1\""), false},
      // JSON sets no range on numbers: a key the format does not define may hold any.
      {"huge number under an unknown key", top(R"(, "x": 1e999)"), true},
      {"huge integer under an unknown key", top(R"(, "x": -1)" + std::string(400, '0')), true},
      {"huge numbers deep under an unknown key", habit(R"(, "x": [{"y": [1e999, -1e-999, 2E+400]}])"), true},
      {"huge number under a known key, then a good one", sortOrder("1e999, \"sortOrder\": 1"), true},
      {"huge number and then text that is not JSON", top(R"(, "x": 1e999, ])"), false},
      {"huge number right before a syntax error", top(R"(, "x": [1e999 2])"), false},
      {"huge number where a key belongs", top(R"(, 1e999: 1)"), false},
      // Strings, their escapes and their bytes.
      {"escapes", title(R"(\"\\\/\b\f\n\r\t)"), true},
      {"escaped zero", title(R"(a\u0000b)"), true},
      {"escaped letters, both cases", title(R"(\u00e9\u00C9\u0416)"), true},
      {"surrogate pair", title(R"(\ud83d\ude00)"), true},
      {"surrogate pair upper case", title(R"(\uD83D\uDE00)"), true},
      {"high surrogate alone", title(R"(\ud83d)"), false},
      {"high surrogate and a letter", title(R"(\ud83d\u0041)"), false},
      {"high surrogate and text", title(R"(\ud83dx)"), false},
      {"two high surrogates", title(R"(\ud83d\ud83d)"), false},
      {"low surrogate alone", title(R"(\ude00)"), false},
      {"short escape", title(R"(\u12)"), false},
      {"escape with a non-hex digit", title(R"(\u12g4)"), false},
      {"unknown escape", title(R"(\x41)"), false},
      {"escaped apostrophe", title(R"(\')"), false},
      {"raw control byte", title("a\x01"), false},
      {"raw tab", title("a\tb"), false},
      {"raw DEL", title("a\x7F"), true},
      {"four-byte character", title("\xF0\x9F\x98\x80"), true},
      {"Cyrillic and escapes mixed", title("Бег \\n \xD0\x91"), true},
      {"overlong two bytes", title("\xC0\x80"), false},
      {"overlong three bytes", title("\xE0\x80\x80"), false},
      {"encoded surrogate", title("\xED\xA0\x80"), false},
      {"beyond U+10FFFF", title("\xF4\x90\x80\x80"), false},
      {"lone continuation byte", title("\x80"), false},
      {"byte FF", title("\xFF"), false},
      {"cut sequence", title("\xE2\x82"), false},
      {"cut sequence after an escape", title("\\n\xE2\x82"), false},
      {"bad UTF-8 in an unknown key's name", top(", \"\xFF\": 1"), false},
      {"escaped key", habit(R"(, "\u0074itle": "from the escaped key")"), true},
      {"unclosed string", R"({"app": "Квелто)", false},
      // Literals.
      {"Boolean tru", habit(R"(, "timed": tru)"), false},
      {"Boolean True", habit(R"(, "timed": True)"), false},
      {"Boolean falsey", habit(R"(, "timed": falsey)"), false},
      {"Boolean 1", habit(R"(, "timed": 1)"), false},
      {"Boolean \"true\"", habit(R"(, "timed": "true")"), false},
      {"null nul", habit(R"(, "timed": nul)"), false},
      // Keys given twice count with their last value.
      {"bad then good version", top(R"(, "version": "6", "version": 6)"), true},
      {"good then bad version", top(R"(, "version": 6, "version": "6")"), false},
      {"good then null version", top(R"(, "version": null)"), false},
      {"null then good version", R"({"version": null, )" + minimalBackup().substr(1), true},
      {"optional value then null", habit(R"(, "step": 5, "step": null)"), true},
      {"optional null then value", habit(R"(, "step": null, "step": 5)"), true},
      {"bad optional then good", habit(R"(, "measure": 5, "measure": "count")"), true},
      {"habits twice", top(R"(, "habits": [)" + habitJson(kId) + "]"), true},
      {"habits twice, the first bad", R"({"habits": [5], )" + minimalBackup(habitJson(kId)).substr(1), true},
      {"habits twice, the last bad", top(R"(, "habits": [5])"), false},
      {"bad list then one that is not JSON", top(R"(, "habits": [5], "habits": [5,])"), false},
      {"optional list then null", top(R"(, "trophies": [], "trophies": null)"), true},
      {"rules twice", habit(R"(, "rules": [{"cadence": "daily", "weekdays": [], "effectiveFrom": "2024-01-01"}])"), true},
      // Unknown keys and nesting.
      {"unknown keys at every level",
       habit(R"(, "x": {"y": [1, 2.5, "z", true, null, {}]}, "rules": [{"cadence": "daily", "weekdays": [1], "effectiveFrom": "2024-01-01", "q": []}])"),
       true},
      {"deep nesting under an unknown key", top(R"(, "x": )" + nested(100000)), true},
      {"deep objects under an unknown key",
       top(R"(, "x": )" + [] {
         std::string text;
         // Two rounds would give {"a": {"a": 1}}. The number of closing braces below must equal
         // the number of rounds, or the case would test unbalanced text instead of depth.
         for (int i = 0; i < 5000; ++i) text += R"({"a": )";
         return text + "1" + std::string(5000, '}');
       }()),
       true},
      {"unbalanced nesting", top(R"(, "x": )" + std::string(1000, '[') + std::string(999, ']')), false},
      {"mismatched brackets", top(R"(, "x": [})"), false},
      // Which fault is reported: the first in each record's reading order.
      {"bad id and bad title", habit(R"(, "id": "x", "title": 5)"), false},
      {"bad title and bad id", habit(R"(, "title": 5, "id": "x")"), false},
      {"bad later key, missing earlier one",
       R"({"version": "6", "exportedAt": "2025-01-01T10:00:00Z", "habits": [], "completions": [], "notes": [], "goals": []})",
       false},
      {"bad completion fields", completion(R"("amount": 1.5, "isDone": 1, "date": "x")"), false},
      {"a fault, then text that is not JSON", habit(R"(, "title": 5, "x": [)"), false},
      {"a fault in a second habit", minimalBackup(habitJson(kId) + "," + habitJson(kId, R"(, "step": "1")")), false},
      {"faults in two lists", top(R"(, "notes": [1], "goals": [2])"), false},
      {"required key null", habit(R"(, "sortOrder": null)"), false},
      {"record of another form", minimalBackup("[]"), false},
      {"list of another form", top(R"(, "completions": {})"), false},
      {"integer list with null", habit(R"(, "reminderTimes": [1, null])"), false},
      {"optional list missing and null", top(R"(, "goalLogs": null)"), true},
      {"goal log missing a key",
       top(R"(, "goalLogs": [{"id": ")" + kId + R"(", "goalID": ")" + kId + R"(", "date": "2024-01-01", "value": 1, "note": ""}])"),
       false},
      // Days.
      {"day 2024-02-29", startDate("2024-02-29"), true},
      {"day +2024-1-05", startDate("+2024-1-05"), true},
      {"day 2024-+1-05", startDate("2024-+1-05"), true},
      {"day 2023-02-29", startDate("2023-02-29"), false},
      {"day 1899-12-31", startDate("1899-12-31"), false},
      {"day 2024-13-01", startDate("2024-13-01"), false},
      {"day 2024-00-10", startDate("2024-00-10"), false},
      {"day 2024-1-5", startDate("2024-1-5"), false},
      {"day 2024-01-05T", startDate("2024-01-05T"), false},
      {"day 2024-01-0a", startDate("2024-01-0a"), false},
      {"day escaped", startDate(R"(2024\u002d01-05)"), true},
      {"day as a number", habit(R"(, "startDate": 20240105)"), false},
      {"pause on one day", habit(R"(, "pauses": [{"start": "2024-02-01", "end": "2024-02-01"}])"), true},
      {"pause reversed", habit(R"(, "pauses": [{"start": "2024-02-02", "end": "2024-02-01"}])"), false},
      {"pause reversed and a bad end", habit(R"(, "pauses": [{"start": "2024-02-02", "end": "x"}])"), false},
      {"pause without its end", habit(R"(, "pauses": [{"start": "2024-02-02"}])"), false},
      {"pause as a list", habit(R"(, "pauses": [["2024-02-02"]])"), false},
      {"cadence yearly", habit(R"(, "rules": [{"cadence": "yearly", "weekdays": [], "effectiveFrom": "2024-01-01"}])"), false},
      {"cadence as a number", habit(R"(, "rules": [{"cadence": 1, "weekdays": "x"}])"), false},
      // Moments.
      {"moment", exportedAt("2024-02-29T23:59:59Z"), true},
      {"moment lower-case z", exportedAt("2024-02-29T23:59:59z"), false},
      {"moment with an offset", exportedAt("2024-02-29T23:59:59+00:00"), false},
      {"moment with a fraction", exportedAt("2024-02-29T23:59:59.5Z"), false},
      {"moment at 24:00", exportedAt("2024-02-29T24:00:00Z"), false},
      {"moment with a leap second", exportedAt("2024-02-29T23:59:60Z"), false},
      {"moment as a number", top(R"(, "exportedAt": 0)"), false},
      // Base64 and identifiers.
      {"Base64", image("QUJD"), true},
      {"Base64 empty", image(""), true},
      {"Base64 padded", image("QQ=="), true},
      {"Base64 escaped slashes", image(R"(\/\/\/\/)"), true},
      {"Base64 short padding", image("QQ="), false},
      {"Base64 with a space", image("QU JD"), false},
      {"Base64 URL alphabet", image("-_-_"), false},
      {"UUID lower case", habit(R"(, "id": "8c4f0d2e-1a2b-4c3d-9e8f-00000000000a")"), true},
      {"UUID in braces", habit(R"(, "id": "{8c4f0d2e-1a2b-4c3d-9e8f-00000000000a}")"), false},
      {"UUID without dashes", habit(R"(, "id": "8c4f0d2e1a2b4c3d9e8f00000000000a")"), false},
      {"UUID as a number", habit(R"(, "id": 5)"), false},
      {"UUID with a G", habit(R"(, "id": "8c4f0d2e-1a2b-4c3d-9e8f-00000000000G")"), false},
      {"UUID with a dash out of place", habit(R"(, "id": "8c4f0d2e1-a2b-4c3d-9e8f-00000000000a")"), false},
      {"UUID with a sign", habit(R"(, "id": "+c4f0d2e-1a2b-4c3d-9e8f-00000000000a")"), false},
      {"UUID one short", habit(R"(, "id": "8c4f0d2e-1a2b-4c3d-9e8f-00000000000")"), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(expectSameOutcome(c.bytes), c.reads);
  }
}

// The seeds of the fuzz target, whole, cut short anywhere, and with single
// bytes replaced by ones that often change what a JSON text means.
TEST(BackupReaderDifferentialTest, TheFuzzSeedsAndTheirDamagedFormsReadAlike) {
  // The path starts from a macro of the build, not from the working directory. A missing folder
  // makes the iterator throw, which fails the test.
  const std::filesystem::path folder = std::filesystem::path(QUELTO_SOURCE_DIR) / "tests/fuzz/corpus/load_backup";
  std::size_t seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string seed = readText(entry.path());
    SCOPED_TRACE(entry.path().filename().string());
    ++seeds;
    // The whole seed is read here, since the loop of cuts stops one byte short of it. Agreement of
    // the readers is what counts, so the returned verdict is dropped.
    expectSameOutcome(seed);
    // The steps grow with the length, which keeps the number of reads low for large seeds: lengths
    // 0 to 64 are tried one by one, then 66, 68 and so on to 128, then 131. A length of 0 is the
    // empty document.
    for (std::size_t length = 0; length < seed.size(); length += 1 + length / 64) {
      SCOPED_TRACE("cut at " + std::to_string(length));
      expectSameOutcome(seed.substr(0, length));
    }
    // The steps grow more slowly than for the cuts: positions 0 to 128 are tried one by one, then
    // 130, 132 and so on. Each visited position costs eight pairs of reads, one for each
    // replacement.
    for (std::size_t at = 0; at < seed.size(); at += 1 + at / 128) {
      // A quote or backslash shifts where strings end, commas and brackets change the structure, 0
      // can make a number with a leading zero, n can look like the start of null, and 0xFF is not
      // valid in UTF-8. Where the seed already has that byte, the text stays the same and is read
      // again.
      for (const char replacement : {'"', '\\', ',', '}', ']', '0', 'n', '\xFF'}) {
        // A fresh copy for each replacement, so at most one byte differs from the seed and damage
        // does not add up.
        std::string damaged = seed;
        damaged[at] = replacement;
        SCOPED_TRACE("byte " + std::to_string(at) + " replaced by " + std::string(1, replacement));
        expectSameOutcome(damaged);
      }
    }
  }
  // With an empty folder the loops would do nothing and the test would pass, so it asks for at
  // least three seeds. More seeds are picked up without a change here.
  EXPECT_GE(seeds, 3u);
}

}  // namespace
}  // namespace quelto::test
