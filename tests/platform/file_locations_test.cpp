/*
 * Checks how the data root is chosen from the environment and which folders and settings files lie
 * below it. Variables reach resolve() and isDefaultRoot() through a lookup function, so the table
 * can pass a map in place of the process environment. The second test skips that choice and fixes
 * the paths built from a given root.
 */
#include "platform/file_locations.h"

#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace quelto {
namespace {

// The root set aside with QUELTO_HOME is not the person's own data folder,
// unless it names that very folder.
TEST(FileLocationsTest, TheRootComesFromQueltoHomeThenXdgDataHomeThenHome) {
  using Env = std::map<std::string, std::string, std::less<>>;
  const struct {
    const char* name;
    Env environment;
    std::optional<std::string> root;
    bool defaultRoot;
  } kCases[] = {
      {"QUELTO_HOME wins", {{"QUELTO_HOME", "/q"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/q", false},
      {"XDG_DATA_HOME next", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/quelto", true},
      {"HOME last", {{"HOME", "/h"}}, "/h/.local/share/quelto", true},
      {"empty values count as unset", {{"QUELTO_HOME", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
       "/h/.local/share/quelto", true},
      {"a relative XDG_DATA_HOME is ignored", {{"XDG_DATA_HOME", "data"}, {"HOME", "/h"}}, "/h/.local/share/quelto",
       true},
      {"QUELTO_HOME naming the default folder", {{"QUELTO_HOME", "/h/.local/share/quelto/"}, {"HOME", "/h"}},
       "/h/.local/share/quelto/", true},
      {"QUELTO_HOME without a default folder", {{"QUELTO_HOME", "/q"}}, "/q", false},
      {"nothing known", {}, std::nullopt, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A name missing from the map gives nullopt, while one set to nothing gives an empty string,
    // so treating both as unset is up to resolve(). The map compares with std::less<>, which lets
    // find() take the string_view as it is.
    const FileLocations::Environment environment = [&](std::string_view name) -> std::optional<std::string> {
      const auto found = c.environment.find(name);
      if (found == c.environment.end()) return std::nullopt;
      return found->second;
    };
    const auto locations = FileLocations::resolve(environment);
    // Has to end the test on a mismatch, because the lines below dereference c.root once locations
    // is set.
    ASSERT_EQ(locations.has_value(), c.root.has_value());
    if (locations) {
      // Paths compare element by element and a trailing slash adds an empty last element. So
      // /h/.local/share/quelto/ must keep its slash here, though isDefaultRoot() still matches it
      // with the folder derived from HOME.
      EXPECT_EQ(locations->root(), std::filesystem::path(*c.root));
      EXPECT_EQ(locations->isDefaultRoot(environment), c.defaultRoot);
    }
  }
}

TEST(FileLocationsTest, FoldersAndSettingsFilesLieUnderTheRoot) {
  const FileLocations locations("/data/quelto");
  EXPECT_EQ(locations.stores(), "/data/quelto/Stores");
  EXPECT_EQ(locations.backups(), "/data/quelto/Backups");
  EXPECT_EQ(locations.sharedContainer(), "/data/quelto/group.com.quelto.app");
  EXPECT_EQ(locations.settingsFile(), "/data/quelto/settings.json");
  EXPECT_EQ(locations.sharedSettingsFile(), "/data/quelto/group.com.quelto.app/settings.json");
}

}  // namespace
}  // namespace quelto
