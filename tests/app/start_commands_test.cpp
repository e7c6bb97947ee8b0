#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quelto {
namespace {

// The build commands `make <goal>` would run, read from make's dry run.
std::vector<std::string> buildCommands(const std::string& goal) {
  const std::string command =
      "make -n -s -C '" + std::string(QUELTO_SOURCE_DIR) + "' BUILD=/nonexistent/build " + goal + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::vector<std::string> lines;
  if (!pipe) return lines;
  char buffer[4096];
  while (std::fgets(buffer, sizeof(buffer), pipe.get()) != nullptr) {
    const std::string line(buffer);
    if (line.find("cmake --build") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

// Starting the application compiles only its own programs; the tests and
// benchmarks are built by `make test`.
TEST(StartCommandsTest, RunBuildsOnlyTheApplicationsPrograms) {
  const std::vector<std::string> run = buildCommands("run");
  ASSERT_EQ(run.size(), 1u);
  EXPECT_NE(run[0].find("--target quelto quelto-cmd quelto-notify"), std::string::npos) << run[0];
  const std::vector<std::string> test = buildCommands("test");
  ASSERT_EQ(test.size(), 1u);
  EXPECT_EQ(test[0].find("--target"), std::string::npos) << test[0];
}

}  // namespace
}  // namespace quelto
