#include "app/cmd/command_language.h"

#include <memory>

#include "domain/interface_language.h"
#include "domain/language_environment.h"
#include "platform/settings_string_store.h"

namespace quelto {

CommandLanguage::CommandLanguage(const FileLocations& locations)
    : settings_(locations.settingsFile()), groupSettings_(locations.sharedSettingsFile()) {
  installLanguageEnvironment(LanguageEnvironment{std::make_shared<SettingsStringStore>(settings_),
                                                 std::make_shared<SettingsStringStore>(groupSettings_), nullptr});
  // Only read: a running application may own these files, and adopting a
  // changed system choice is its start-up's work.
  reloadLanguageBundle();
}

CommandLanguage::~CommandLanguage() { installLanguageEnvironment({}); }

}  // namespace quelto
