#pragma once

#include <filesystem>
#include <optional>
#include <string>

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

}  // namespace quelto::test
