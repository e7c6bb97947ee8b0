#pragma once

#include "platform/file_locations.h"
#include "platform/file_settings.h"

namespace quelto {

// The interface language of the front end's own lines, the replies of a
// command run here and the help, and of the reminder agent's notices: the
// language the application uses, read from its settings, which are never
// written. Installed for the object's
// lifetime; one per process.
class CommandLanguage {
 public:
  explicit CommandLanguage(const FileLocations& locations);
  CommandLanguage(const CommandLanguage&) = delete;
  CommandLanguage& operator=(const CommandLanguage&) = delete;
  ~CommandLanguage();

 private:
  FileSettings settings_;
  FileSettings groupSettings_;
};

}  // namespace quelto
