// `cmake --install` of this build into a staging folder (DESTDIR), and the
// installed programs as a person then uses them from the path.
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "support/files.h"

namespace quelto {
namespace {

bool isExecutable(const std::filesystem::path& file) {
  struct stat facts {};
  return ::stat(file.c_str(), &facts) == 0 && S_ISREG(facts.st_mode) && (facts.st_mode & S_IXUSR) != 0;
}

int exitStatus(const std::string& line) {
  const int status = std::system(line.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InstallTest, ProgramsTablesAndTheDesktopEntryGoWhereTheyAreFound) {
  const test::TempFolder stage;
  const test::TempFolder home;
  ASSERT_EQ(exitStatus("DESTDIR='" + stage.path().string() + "' '" QUELTO_CMAKE_COMMAND "' --install '" QUELTO_BUILD_DIR
                       "' --prefix /usr/local >/dev/null"),
            0);
  const std::filesystem::path prefix = stage.path() / "usr" / "local";
  // The application names the agent beside itself in the agent's autostart entry.
  for (const char* program : {"quelto", "quelto-cmd", "quelto-notify"}) {
    EXPECT_TRUE(isExecutable(prefix / "bin" / program)) << program;
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "share" / "quelto" / "ru.lproj" / "Localizable.json"));
  EXPECT_FALSE(std::filesystem::exists(prefix / "bin" / "ru.lproj")) << "no tables among the programs";
  const std::string entry = test::readText(prefix / "share" / "applications" / "quelto.desktop");
  EXPECT_NE(entry.find("\nExec=quelto %u\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=quelto\n"), std::string::npos) << entry;
  EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "share" / "icons" / "hicolor" / "scalable" / "apps" /
                                               "quelto.svg"));

  // `quelto cmd …` as the settings show it, from the path, in Russian: the
  // installed programs find their tables in the shared data folder.
  const auto out = home.path() / "out";
  ASSERT_EQ(exitStatus("env -u QUELTO_LPROJ_DIR PATH='" + (prefix / "bin").string() + ":/usr/bin:/bin' QUELTO_HOME='" +
                       home.path().string() + "' XDG_RUNTIME_DIR='" + home.path().string() +
                       "' LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE=ru quelto cmd help </dev/null >'" + out.string() +
                       "' 2>&1"),
            0);
  EXPECT_NE(test::readText(out).find("  help          Этот список\n"), std::string::npos) << test::readText(out);
}

}  // namespace
}  // namespace quelto
