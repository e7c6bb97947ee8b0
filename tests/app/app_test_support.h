#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "domain/uuid.h"

namespace quelto::test {

// Creates the process's QApplication on first call. Safe to call from every
// test.
void ensureApplication();

// Adds a daily habit named "Пробежка", started 2020-01-01, to the main
// store in the data folder `root` and saves it. Returns its identifier.
Uuid addDailyHabit(const std::filesystem::path& root);

// Sets an environment variable (or unsets it) and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// A program run as a process of its own, with the test's environment
// changed by `environment` (a value of none unsets the variable), standard
// input on /dev/null and its output kept in files of `outputFolder`. Killed
// and reaped when the object goes, if it still runs.
class ChildProcess {
 public:
  using Environment = std::map<std::string, std::optional<std::string>>;

  ChildProcess(const std::string& program, const std::vector<std::string>& arguments, const Environment& environment,
               const std::filesystem::path& outputFolder);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Waits at most `ms` for the program to end: its exit status, -1 when a
  // signal ended it, none while it still runs.
  std::optional<int> wait(int ms);
  std::string out() const;
  std::string err() const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::filesystem::path out_;
  std::filesystem::path err_;
};

}  // namespace quelto::test
