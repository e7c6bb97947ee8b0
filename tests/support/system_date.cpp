/*
 * Asks the system's date command what it makes of moments and local times, as an independent check
 * on time zone code. Each request becomes one shell pipeline: printf feeds all the lines to a
 * single date process, and its output is split back into one result per line. Any failure ends as
 * an empty result, since a partial list could not be matched to its input.
 */
#include "support/system_date.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>

namespace quelto::test {
namespace {

// The texts come from the tests themselves; single quotes keep the shell
// from reading them.
std::string quoted(const std::string& text) {
  std::string result = "'";
  // A single quote cannot stand inside single quotes, so the text is closed, an escaped quote
  // added and the text opened again: it's becomes 'it'\''s'.
  for (const char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

std::string output(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string text;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
  // The shell reports the status of the pipeline's last command, which is date, so one refused
  // line discards the output of all.
  if (pclose(pipe) != 0) return {};
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

ScopedTzVariable::ScopedTzVariable(const std::optional<std::string>& value) {
  // The value is copied, because the pointer from getenv may not survive the setenv below.
  if (const char* previous = std::getenv("TZ")) previous_ = previous;
  if (value) {
    setenv("TZ", value->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
}

ScopedTzVariable::~ScopedTzVariable() {
  if (previous_) {
    setenv("TZ", previous_->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
}

std::string systemDateText(const std::string& tz, std::int64_t unixSeconds, const std::string& format) {
  const std::vector<std::string> texts = systemDateTexts(tz, {unixSeconds}, format);
  return texts.size() == 1 ? texts.front() : std::string();
}

std::vector<std::string> systemDateTexts(const std::string& tz, const std::vector<std::int64_t>& moments,
                                         const std::string& format) {
  std::string lines;
  // The backslash and n stay two characters here; the shell's printf turns them into a line break.
  // The @ marks seconds since the epoch for date.
  for (const std::int64_t moment : moments) lines += "@" + std::to_string(moment) + "\\n";
  const std::string text = output("printf " + quoted(lines) + " | env LC_ALL=C TZ=" + quoted(tz) + " date -f - " +
                                  quoted("+" + format) + " 2>/dev/null");
  std::vector<std::string> texts;
  std::size_t start = 0;
  // The last line break is already gone, so the final line ends at the text's size, and start then
  // passes it: "a\nb" gives starts 0, 2 and 4.
  while (!text.empty() && start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    texts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (texts.size() != moments.size()) return {};
  return texts;
}

std::vector<std::int64_t> systemLocalTimeMoments(const std::string& tz, const std::vector<std::string>& localTimes) {
  std::string lines;
  for (const std::string& local : localTimes) lines += local + "\\n";
  const std::string text =
      output("printf " + quoted(lines) + " | env LC_ALL=C TZ=" + quoted(tz) + " date -f - +%s 2>/dev/null");
  std::vector<std::int64_t> moments;
  std::size_t start = 0;
  while (!text.empty() && start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    moments.push_back(std::stoll(text.substr(start, end - start)));
    start = end + 1;
  }
  if (moments.size() != localTimes.size()) return {};
  return moments;
}

}  // namespace quelto::test
