#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelto {

// Where the program keeps its files. One root holds everything:
//   Stores/                the stores
//   Backups/               the safety copies
//   group.com.quelto.app/  the container shared with the widgets, with its own settings.json
//   Calendar/              the calendar files a goal's export hands to the desktop
//   settings.json          the user's settings
// Only paths are computed here; folders are created on demand with
// ensureFolder() (owner-only).
class FileLocations {
 public:
  // Reads one environment variable; none when it is unset.
  using Environment = std::function<std::optional<std::string>(std::string_view name)>;

  explicit FileLocations(std::filesystem::path root);

  // The root from the environment, first match wins:
  //   QUELTO_HOME                 (the tests set it to a temporary folder)
  //   $XDG_DATA_HOME/quelto       (only when absolute, as the XDG rules ask)
  //   $HOME/.local/share/quelto
  // Empty values count as unset. None when even HOME is unknown.
  static std::optional<FileLocations> resolve(const Environment& environment = processEnvironment);
  // The process's environment; an unset HOME falls back to the home folder
  // of the user in the password database.
  static std::optional<std::string> processEnvironment(std::string_view name);

  // Whether the root is the one found without QUELTO_HOME: the person's
  // own data folder, not one set aside (as the tests do).
  bool isDefaultRoot(const Environment& environment = processEnvironment) const;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path stores() const;
  std::filesystem::path backups() const;
  std::filesystem::path sharedContainer() const;
  std::filesystem::path calendarFiles() const;
  std::filesystem::path settingsFile() const;
  std::filesystem::path sharedSettingsFile() const;
  // The folders above and the root, root first: every folder of the
  // program's own, which it keeps owner-only. The root is the data folder
  // wherever its path leads, so it comes with its links followed (as
  // written when it does not exist yet); the folders inside it are the
  // program's only where they stand, not where a link in their place leads.
  std::vector<std::filesystem::path> folders() const;

 private:
  std::filesystem::path root_;
};

}  // namespace quelto
