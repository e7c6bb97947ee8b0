/*
 * Derives the data paths from one root by appending fixed names. resolve() finds that root through
 * a lookup function passed in, so the same rules run on the process's environment or on a
 * substitute, and isDefaultRoot() reruns them with one variable hidden. The password database is
 * asked only when the process has no usable HOME.
 */
#include "platform/file_locations.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace quelto {
namespace {

constexpr const char* kSettingsFileName = "settings.json";

std::optional<std::string> nonEmpty(const FileLocations::Environment& environment, std::string_view name) {
  auto value = environment(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

std::optional<std::string> homeFromPasswordDatabase() {
  // sysconf() gives -1 when the system states no limit; the buffer is then 16384 bytes.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r() also returns 0 when the user has no entry, leaving `found` null, so both are
  // checked. The strings of `entry` lie in `buffer`, hence the copy returned below.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) {
    return std::nullopt;
  }
  return std::string(found->pw_dir);
}

}  // namespace

FileLocations::FileLocations(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<FileLocations> FileLocations::resolve(const Environment& environment) {
  // A relative value is fixed against the current folder here, so a later change of folder does
  // not move the root.
  if (auto home = nonEmpty(environment, "QUELTO_HOME")) return FileLocations(std::filesystem::absolute(*home));
  if (auto data = nonEmpty(environment, "XDG_DATA_HOME"); data && std::filesystem::path(*data).is_absolute()) {
    return FileLocations(std::filesystem::path(*data) / "quelto");
  }
  if (auto home = nonEmpty(environment, "HOME")) {
    return FileLocations(std::filesystem::absolute(*home) / ".local" / "share" / "quelto");
  }
  return std::nullopt;
}

bool FileLocations::isDefaultRoot(const Environment& environment) const {
  // Hides QUELTO_HOME from the lookup. A QUELTO_HOME that names the standard folder itself still
  // counts as the default root.
  const auto standard = resolve([&](std::string_view name) -> std::optional<std::string> {
    if (name == "QUELTO_HOME") return std::nullopt;
    return environment(name);
  });
  // Compared as folders: "/a/b" and "/a/b/" are one.
  const auto folder = [](const std::filesystem::path& path) { return (path / "").lexically_normal(); };
  return standard && folder(standard->root()) == folder(root_);
}

std::optional<std::string> FileLocations::processEnvironment(std::string_view name) {
  const std::string key(name);
  if (const char* value = std::getenv(key.c_str()); value && *value) return std::string(value);
  if (key == "HOME") return homeFromPasswordDatabase();
  return std::nullopt;
}

std::filesystem::path FileLocations::stores() const { return root_ / "Stores"; }

std::filesystem::path FileLocations::backups() const { return root_ / "Backups"; }

std::filesystem::path FileLocations::sharedContainer() const { return root_ / "group.com.quelto.app"; }

std::filesystem::path FileLocations::calendarFiles() const { return root_ / "Calendar"; }

std::filesystem::path FileLocations::settingsFile() const { return root_ / kSettingsFileName; }

std::filesystem::path FileLocations::sharedSettingsFile() const { return sharedContainer() / kSettingsFileName; }

std::vector<std::filesystem::path> FileLocations::folders() const {
  std::error_code error;
  // canonical() fails on a path that does not exist; the error code keeps that from throwing.
  std::filesystem::path root = std::filesystem::canonical(root_, error);
  if (error) root = root_;
  const FileLocations real(root);
  return {root, real.stores(), real.backups(), real.sharedContainer(), real.calendarFiles()};
}

}  // namespace quelto
