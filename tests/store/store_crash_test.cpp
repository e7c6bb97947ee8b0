#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "domain/local_date.h"
#include "store/completion.h"
#include "store/model_context.h"
#include "store/sql_database.h"
#include "store/sql_statement.h"
#include "store/store_provider.h"
#include "support/files.h"

namespace quelto {
namespace {

using test::TempFolder;

std::vector<ModelContext::StoreFile> fileOf(const TempFolder& folder) {
  return {{folder.path() / "crash.store", StoreProvider::allModels()}};
}

// The writer: saves one mark after another, each a row whose amount and
// creation time carry the same number, and reports every number whose save
// returned. Never returns.
[[noreturn]] void writeUntilKilled(const TempFolder& folder, std::int64_t first, int reportFd) {
  auto context = ModelContext::open(fileOf(folder));
  const Uuid habit = Uuid::generate();
  for (std::int64_t value = first;; ++value) {
    auto mark = std::make_shared<Completion>(Uuid::generate(), habit, LocalDate(2025, 1, 1),
                                             Instant(static_cast<double>(value)));
    mark->setAmountMilli(value);
    context->insert(mark);
    context->save();
    if (write(reportFd, &value, sizeof value) != sizeof value) _exit(3);
  }
}

TEST(StoreCrashTest, KillingTheWriterDuringSavesLosesNoConfirmedSave) {
  TempFolder folder;
  ModelContext::open(fileOf(folder));
  std::mt19937 random(15);  // fixed, so a failure can be replayed
  std::set<std::int64_t> confirmed;
  constexpr int kKills = 30;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE(round);
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      close(report[0]);
      writeUntilKilled(folder, std::int64_t{round} * 1000000, report[1]);
    }
    close(report[1]);
    // Once the writer is saving, let it run a little longer, then kill it
    // wherever it happens to be.
    std::int64_t value = 0;
    if (read(report[0], &value, sizeof value) == sizeof value) confirmed.insert(value);
    usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
    while (read(report[0], &value, sizeof value) == sizeof value) confirmed.insert(value);
    close(report[0]);
  }
  ASSERT_FALSE(confirmed.empty());

  {
    SqlDatabase database(folder.path() / "crash.store");
    SqlStatement check = database.prepare("PRAGMA integrity_check");
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.columnText(0), "ok");
  }
  auto context = ModelContext::open(fileOf(folder));
  std::set<std::int64_t> stored;
  for (const auto& mark : context->fetchAll<Completion>()) {
    // No half-written row: both fields of one save agree.
    EXPECT_EQ(mark->createdAt().seconds, static_cast<double>(mark->amountMilli()));
    stored.insert(mark->amountMilli());
  }
  for (std::int64_t value : confirmed) EXPECT_TRUE(stored.contains(value)) << value;
}

}  // namespace
}  // namespace quelto
