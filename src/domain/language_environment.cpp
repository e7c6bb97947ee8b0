/*
 * Holds one process-wide set of settings stores and system locale behind a mutex. Installing
 * replaces the whole set at once; reading returns a copy, whose shared pointers keep its objects
 * alive even if another set is installed meanwhile.
 */
#include "domain/language_environment.h"

#include <mutex>

namespace quelto {

namespace {

LanguageEnvironment defaultEnvironment() {
  return {std::make_shared<InMemoryStringSettingsStore>(), std::make_shared<InMemoryStringSettingsStore>(),
          std::make_shared<EnvironmentSystemLocale>()};
}

std::mutex& environmentMutex() {
  static std::mutex mutex;
  return mutex;
}

LanguageEnvironment& installedEnvironment() {
  // Built on first use. The reference outlives this call, so callers must hold environmentMutex()
  // while they use it.
  static LanguageEnvironment environment = defaultEnvironment();
  return environment;
}

}  // namespace

void installLanguageEnvironment(LanguageEnvironment environment) {
  if (!environment.standardSettings) environment.standardSettings = std::make_shared<InMemoryStringSettingsStore>();
  if (!environment.systemLocale) environment.systemLocale = std::make_shared<EnvironmentSystemLocale>();
  std::lock_guard lock(environmentMutex());
  installedEnvironment() = std::move(environment);
}

LanguageEnvironment languageEnvironment() {
  std::lock_guard lock(environmentMutex());
  return installedEnvironment();
}

}  // namespace quelto
