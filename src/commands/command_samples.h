#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/local_date.h"
#include "platform/debouncer.h"

namespace quelto {

class ModelContext;
class Scheduler;

// The program's name as commands show it.
std::string appDisplayName();

// `text` as one word for the shell: bare when it holds only letters,
// digits and "_-.,/+:@" (non-ASCII letters included), else in single
// quotes with each "'" written as '\''.
std::string shellQuoted(std::string_view text);

// The four command lines the settings show, built from the person's own
// habits: marking the first active habit ("Чтение" when there is none or in
// demo mode), the day's status, logging an amount, and starting the first
// timed habit's timer (opening Today when there is none or in demo mode).
std::vector<std::string> commandSampleLines(const ModelContext& context, LocalDate today, bool demoMode);

// The settings section's note below the sample lines; in demo mode it adds
// that commands work on the person's own records.
std::string commandSectionFooter(bool demoMode);

// `text` between the quotation marks of the interface language's locale
// («…» for Russian; “…” when the locale has none). In a language written
// right to left the line reads right to left around the text, which keeps
// its own order.
std::string quotedPhrase(std::string_view text);

// The identifiers (upper case) and titles of the first 40 active habits,
// one "ID|title" line each, joined by line feeds.
std::string shortcutSignature(const ModelContext& context);

// Tells the desktop that the habits a command can name may have changed:
// 0.6 s after the last request it compares the signature with the last one
// handed over and calls `update` only when it differs (always the first
// time). On Linux nothing keeps such a list, so the application's hook does
// nothing. Main thread only.
class ShortcutParameterRefresher {
 public:
  static constexpr double kDelay = 0.6;

  ShortcutParameterRefresher(Scheduler& scheduler, std::function<std::string()> signature,
                             std::function<void()> update);

  void refreshShortcutParameters() { debouncer_.request(); }

 private:
  void run();

  std::function<std::string()> signature_;
  std::function<void()> update_;
  std::optional<std::string> last_;
  Debouncer debouncer_;
};

}  // namespace quelto
