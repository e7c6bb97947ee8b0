// The system's locale variables and the stored language lists: parts cut at
// zero bytes are LC_ALL, LC_MESSAGES, LANG, LANGUAGE, the first entry of
// "AppleLanguages" and "appLanguage" (an empty part leaves it unset).
#include <stdlib.h>

#include <memory>

#include "domain/interface_language.h"
#include "domain/language_environment.h"
#include "domain/localization.h"
#include "domain/string_settings_store.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quelto;
  const std::vector<std::string> values = fuzz::parts(data, size, 6);
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
  for (std::size_t i = 0; i < 4; ++i) {
    if (values[i].empty()) {
      unsetenv(names[i]);
    } else {
      setenv(names[i], values[i].c_str(), 1);
    }
  }
  auto standard = std::make_shared<InMemoryStringSettingsStore>();
  if (!values[4].empty()) standard->setStringList("AppleLanguages", {values[4]});
  if (!values[5].empty()) standard->setString("appLanguage", values[5]);
  installLanguageEnvironment({standard, nullptr, nullptr});

  (void)appLocale();
  (void)interfaceLanguage();
  (void)preferredSupportedLanguage();
  (void)matchSupportedLanguage(values[4]);
  (void)languageMatchesLocale(values[5], values[2]);
  (void)applySystemHourCycle(composeLocale(values[5], values[1]));
  return 0;
}
