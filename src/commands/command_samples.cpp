/*
 * Builds the texts that present commands to the person and detects when the list of habits they
 * can name has changed. Habit titles go from the store through shellQuoted into the sample lines,
 * so that a pasted line keeps a title as one argument. The refresher compares whatever its
 * signature function returns with the last string it handed over, which makes a string such as
 * shortcutSignature's enough to notice a change.
 */
#include "commands/command_samples.h"

#include <algorithm>
#include <memory>

#include <unicode/locid.h>
#include <unicode/ulocdata.h>
#include <unicode/unistr.h>

#include "commands/command_store.h"
#include "commands/habit_entity.h"
#include "domain/interface_language.h"
#include "domain/language_direction.h"
#include "domain/localization.h"
#include "store/habit.h"

namespace quelto {

namespace {

// Every byte of a multi-byte UTF-8 character is 0x80 or above, so "Чтение" passes byte by byte.
// The parameter is unsigned because plain char may be signed, and the first test would then never
// hold.
bool isBareShellCharacter(unsigned char c) {
  return c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("_-.,/+:@").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string delimiter(ULocaleDataDelimiterType type, const char* fallback) {
  UErrorCode status = U_ZERO_ERROR;
  ULocaleData* data = ulocdata_open(interfaceLanguage().c_str(), &status);
  if (U_FAILURE(status)) return fallback;
  UChar buffer[8] = {};
  const int32_t length = ulocdata_getDelimiter(data, type, buffer, 8, &status);
  // Closed before the result is checked, so the early return below cannot leak it.
  ulocdata_close(data);
  // The default warning is not a failure code in ICU, so it needs its own test. A mark too long
  // for the 8 UTF-16 units of the buffer is a failure and also yields the fallback.
  if (U_FAILURE(status) || length <= 0 || status == U_USING_DEFAULT_WARNING) return fallback;
  std::string text;
  icu::UnicodeString(buffer, length).toUTF8String(text);
  return text;
}

}  // namespace

std::string appDisplayName() { return "Квелто"; }

// An empty text becomes '' so that it still counts as an argument, and a space forces quotes:
// Don't run becomes 'Don'\''t run'.
std::string shellQuoted(std::string_view text) {
  if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return isBareShellCharacter(static_cast<unsigned char>(c));
      })) {
    return std::string(text);
  }
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      // Nothing can be escaped inside single quotes, so this closes them, adds an escaped quote
      // and opens them again.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::vector<std::string> commandSampleLines(const ModelContext& context, LocalDate today, bool demoMode) {
  std::string title = localized("Чтение");
  std::optional<std::string> timed;
  // In demo mode the store is not read at all, and both values keep their defaults.
  if (!demoMode) {
    if (const auto active = activeIntentHabits(context); !active.empty()) title = active.front()->title();
    if (const auto habits = timedIntentHabits(context, today); !habits.empty()) timed = habits.front()->title();
  }
  return {"quelto cmd mark " + shellQuoted(title), "quelto cmd day", "quelto cmd log",
          timed ? "quelto cmd timer-start " + shellQuoted(*timed) : "quelto cmd open-today"};
}

std::string commandSectionFooter(bool demoMode) {
  std::string footer = localized(
      "Эти строки выполняют команды из терминала. Назначьте любую из них сочетанию клавиш в настройках рабочего "
      "стола, чтобы отмечать привычки, не открывая окно.");
  if (demoMode) {
    footer += ' ';
    footer += localized("Сейчас включён демо-режим: команды работают с вашими записями, а не с демо-данными.");
  }
  return footer;
}

std::string quotedPhrase(std::string_view text) {
  const std::string start = delimiter(ULOCDATA_QUOTATION_START, "“");
  const std::string end = delimiter(ULOCDATA_QUOTATION_END, "”");
  if (!isRightToLeftLanguage(interfaceLanguage())) return start + std::string(text) + end;
  // The line is read right to left, opening mark on the right, while the
  // command inside keeps its own left-to-right order (U+2066 … U+2069); the
  // leading right-to-left mark sets the line's direction, as the command
  // alone would make it left to right.
  return "\u200F" + start + "\u2066" + std::string(text) + "\u2069" + end;
}

std::string shortcutSignature(const ModelContext& context) {
  std::string signature;
  const auto habits = activeIntentHabits(context);
  for (std::size_t i = 0; i < habits.size() && i < kSuggestedEntities; ++i) {
    std::string id = habits[i]->id().toString();
    // Only ASCII letters are changed, so the result does not depend on the process locale.
    std::transform(id.begin(), id.end(), id.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    // The separator goes before each entry but the first: no trailing line feed, and an empty
    // string when there are no habits.
    if (i > 0) signature += '\n';
    signature += id + "|" + habits[i]->title();
  }
  return signature;
}

// The debouncer's callback holds `this`, so the object must stay at its address. `debouncer_` is
// declared last and is therefore destroyed before the functions and the value that run() uses.
ShortcutParameterRefresher::ShortcutParameterRefresher(Scheduler& scheduler, std::function<std::string()> signature,
                                                       std::function<void()> update)
    : signature_(std::move(signature)), update_(std::move(update)), debouncer_(scheduler, kDelay, [this] { run(); }) {}

void ShortcutParameterRefresher::run() {
  std::string signature = signature_();
  // An unset `last_` differs even from an empty signature, so the first run always updates. A
  // title renamed and restored before the delay ends causes no call.
  if (last_ == signature) return;
  last_ = std::move(signature);
  update_();
}

}  // namespace quelto
