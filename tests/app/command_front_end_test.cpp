// The command front end as a person runs it, with no instance of the
// application running: its own lines in the interface language, its exit
// statuses, and a mark that reaches the main store.
#include <sys/stat.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/app_test_support.h"
#include "domain/uuid.h"
#include "exchange/widget_payload.h"
#include "exchange/widget_queue.h"
#include "mascot/mascot_test_support.h"
#include "mascot/tovi_look_center.h"
#include "platform/clock.h"
#include "platform/file_locations.h"
#include "platform/file_settings.h"
#include "store/completion.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/files.h"

namespace quelto {
namespace {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

class CommandFrontEndTest : public ::testing::Test {
 protected:
  // Runs the front end with standard input closed, for at most a minute
  // (status 124 when it had to be stopped); no running application holds
  // its data folder. `words` are plain words that need no quoting.
  Outcome run(const std::string& words) const {
    const auto out = scratch.path() / "out";
    const auto err = scratch.path() / "err";
    const std::string line = "QUELTO_HOME='" + home.path().string() + "' TMPDIR='" + scratch.path().string() +
                             "' LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE=ru timeout 60 '" QUELTO_CMD_PROGRAM "' " +
                             words + " </dev/null >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::readText(out), test::readText(err)};
  }

  // A daily habit named "Пробежка" in the main store.
  Uuid addHabit() const { return test::addDailyHabit(home.path()); }

  test::TempFolder home;
  test::TempFolder scratch;
};

TEST_F(CommandFrontEndTest, OwnLinesAndStatuses) {
  const struct {
    const char* name;
    const char* words;
    int status;
    const char* out;
    const char* err;
  } kCases[] = {
      {"unknown word", "frobnicate", 2, "", "неизвестная команда: frobnicate (см. quelto cmd help)\n"},
      {"no habit and no terminal", "mark", 1, "", "отменено: Какую привычку отметить?\n"},
      {"help", "help", 0, "  help          этот список\n", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Outcome result = run(c.words);
    EXPECT_EQ(result.status, c.status);
    EXPECT_NE(result.out.find(c.out), std::string::npos) << result.out;
    EXPECT_EQ(result.err, c.err);
  }
}

// With no instance running, the line works on the main store directly.
TEST_F(CommandFrontEndTest, AMarkReachesTheMainStore) {
  const Uuid id = addHabit();
  const Outcome result = run("mark пробежку");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "Отмечено: «Пробежка».\n");
  StoreProvider stores(home.path());
  const auto marks = stores.container(false).mainContext().fetchAll<Completion>();
  ASSERT_EQ(marks.size(), 1U);
  EXPECT_EQ(marks.front()->habitID(), id);
  EXPECT_TRUE(marks.front()->isDone());
}

// A store that does not open is empty in memory: a command says so instead
// of answering from it.
TEST_F(CommandFrontEndTest, AStoreThatDoesNotOpenIsNamed) {
  std::filesystem::create_directories(home.path() / "Stores");
  test::writeText(home.path() / "Stores" / "main.store", std::string(4096, 'x'));
  const Outcome result = run("day");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "команда отклонена: Данные не открылись. Файл данных повреждён или не является файлом данных.\n");
}

// What stands in place of a file the program reads from outside is read only
// when it is a regular file: a pipe or a device there neither hangs nor
// floods the command.
TEST_F(CommandFrontEndTest, APipeOrADeviceInPlaceOfAnOutsideFile) {
  const FileLocations locations(home.path());
  const std::filesystem::path queue = locations.sharedContainer() / kWidgetQueueFileName;
  const struct {
    const char* name;
    std::filesystem::path file;
    bool pipe;
  } kCases[] = {
      {"settings", locations.settingsFile(), true},
      {"shared settings", locations.sharedSettingsFile(), true},
      {"widget queue", queue, true},
      {"widget queue as a link to an endless device", queue, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories(c.file.parent_path());
    if (c.pipe) {
      ASSERT_EQ(::mkfifo(c.file.c_str(), 0600), 0);
    } else {
      std::filesystem::create_symlink("/dev/zero", c.file);
    }
    const Outcome result = run("day");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Активных привычек пока нет"), std::string::npos) << result.out;
    std::filesystem::remove_all(home.path());
  }
}

// The widget file a command rewrites carries the mascot's part as the
// application writes it: the action the mark was, and the look periods the
// application stored.
TEST_F(CommandFrontEndTest, TheWidgetPayloadKeepsTheMascotsPart) {
  (void)addHabit();
  const FileLocations locations(home.path());
  const Instant started = SystemClock().now();
  {
    FileSettings settings(locations.settingsFile());
    test::SequenceRandomSource random({1, 2, 3});
    ToviLookCenter looks(settings, random);
    looks.refresh(started);
    ASSERT_FALSE(looks.periods().empty());
  }
  const Outcome result = run("mark пробежку");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto payload =
      nlohmann::json::parse(test::readText(locations.sharedContainer() / kWidgetPayloadFileName));
  ASSERT_TRUE(payload.contains("toviLastAction")) << payload.dump();
  EXPECT_GE(payload["toviLastAction"].get<double>(), std::floor(started.seconds));
  ASSERT_TRUE(payload.contains("toviLooks"));
  EXPECT_FALSE(payload["toviLooks"]["segments"].empty()) << "the stored periods, as the application writes them";
}

}  // namespace
}  // namespace quelto
