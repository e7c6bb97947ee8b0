// The program a person starts, as a process of its own: from exec to the
// first painted frame of Today, and how much memory it holds once settled,
// for an empty store and for stores of years of use, side by side.
//
// Offscreen unless QT_QPA_PLATFORM says otherwise: under xvfb-run, set
// QT_QPA_PLATFORM=xcb to paint to a real X server.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QLockFile>
#include <QString>

#include "bench/habit_history.h"
#include "platform/clock.h"
#include "platform/file_locations.h"
#include "platform/file_settings.h"
#include "platform/time_setting_keys.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "ui/components/app_tab.h"
#include "ui/root/root_model.h"

extern char** environ;

namespace quelto {
namespace {

using SteadyClock = std::chrono::steady_clock;

// What the program writes on stderr once its first frame is painted, when
// asked to with QUELTO_REPORT_FIRST_FRAME.
constexpr std::string_view kFirstFrameLine = "quelto: first frame painted";
// How long a start may take before the run counts as failed.
constexpr auto kStartLimit = std::chrono::seconds(60);
// How long the program runs before its resident memory is read.
constexpr auto kSettleTime = std::chrono::seconds(10);
// How long a start before the timed ones runs, so that the store's first
// scan is done (its trophies are saved once) and the file is in the cache.
constexpr auto kWarmUpTime = std::chrono::seconds(5);

// The data folders, removed when the benchmark ends.
struct Folders {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("quelto-program-start-bench-" + std::to_string(::getpid()));
  std::map<std::pair<std::int64_t, std::int64_t>, std::filesystem::path> made;
  // Each folder's reminder agent lock, held here: the agent each start
  // launches finds its folder taken and ends at once.
  std::vector<std::unique_ptr<QLockFile>> agentLocks;
  ~Folders() {
    agentLocks.clear();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
};

Folders& folders() {
  static Folders kFolders;
  return kFolders;
}

// A new data folder's main store, opened; its settings open the window on
// Today in UTC with the language already chosen.
std::unique_ptr<ModelContext> newMainStore(const FileLocations& locations) {
  std::filesystem::create_directories(locations.stores());
  {
    FileSettings settings(locations.settingsFile());
    (void)settings.set(RootModel::kLanguageChosen, true);
    (void)settings.set(kTimeZoneIdKey, std::string("UTC"));
    (void)settings.set(kTabOrder, std::string("today"));
  }
  return ModelContext::open(StoreProvider::storeFiles(locations.stores(), "main", false));
}

// Holds the folder's reminder-agent lock for the whole run, so a started
// program finds its agent running and starts none.
void holdAgentLock(Folders& all, const FileLocations& locations) {
  auto lock = std::make_unique<QLockFile>(QString::fromStdString((locations.root() / "quelto-notify.lock").string()));
  (void)lock->tryLock(0);
  all.agentLocks.push_back(std::move(lock));
}

// A data folder whose main store holds `habits` habits of the shared
// history with `years` years of marks up to the real today (the program
// reads the system's clock), in day order, and, with any habits, 50 goals
// with a log a week; its settings open the window on Today in UTC.
std::filesystem::path dataFolder(std::int64_t habits, std::int64_t years) {
  Folders& all = folders();
  if (auto found = all.made.find({habits, years}); found != all.made.end()) return found->second;
  const FileLocations locations(all.root / (std::to_string(habits) + "x" + std::to_string(years)));
  auto context = newMainStore(locations);
  const LocalDate today = LocalDate::fromDate(SystemClock().now(), "UTC");
  const bench::History history = bench::makeHistory(static_cast<int>(habits), static_cast<int>(years), today);
  for (std::size_t h = 0; h < history.plans.size(); ++h) {
    const HabitPlan& plan = history.plans[h];
    const auto habit = bench::storedHabit(plan, "Привычка " + std::to_string(h), static_cast<std::int64_t>(h),
                                          plan.startDate().date("UTC"));
    context->insert(habit);
  }
  context->save();
  // Saved a month at a time, as the days come.
  std::int64_t month = -1;
  for (const CompletionMark& mark : history.marks) {
    if (mark.date.dayNumber() / 30 != month && context->hasChanges()) context->save();
    month = mark.date.dayNumber() / 30;
    context->insert(std::make_shared<Completion>(CompletionFields{
        Uuid::generate(), mark.habitID, mark.date.dayKey(), mark.isDone, mark.date.date("UTC"), mark.amount, ""}));
  }
  if (habits > 0) {
    const std::int64_t first = today.dayNumber() - 365 * years;
    for (int g = 0; g < 50; ++g) {
      auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель " + std::to_string(g),
                                         LocalDate::fromDayNumber(first).date("UTC"));
      context->insert(goal);
      for (std::int64_t n = first; n <= today.dayNumber(); n += 7) {
        const LocalDate day = LocalDate::fromDayNumber(n);
        context->insert(std::make_shared<GoalLog>(Uuid::generate(), goal->id(), day, 1000 + n % 500, "",
                                                  day.date("UTC")));
      }
    }
  }
  context->save();
  context.reset();
  holdAgentLock(all, locations);
  all.made.emplace(std::make_pair(habits, years), locations.root());
  return locations.root();
}

// A data folder whose main store holds one daily habit named by one
// unbroken word of `letters` letters, a month of its marks and nothing else;
// its settings open the window on Today in UTC.
std::filesystem::path namedDataFolder(std::int64_t letters) {
  Folders& all = folders();
  const FileLocations locations(all.root / ("name" + std::to_string(letters)));
  if (std::filesystem::exists(locations.root())) return locations.root();
  auto context = newMainStore(locations);
  const LocalDate today = LocalDate::fromDate(SystemClock().now(), "UTC");
  const bench::History history = bench::makeHistory(1, 1, today);
  std::string name;
  for (std::int64_t i = 0; i < letters; ++i) name += "Ш";
  const HabitPlan& plan = history.plans.front();
  const auto habit = bench::storedHabit(plan, name, 0, plan.startDate().date("UTC"));
  context->insert(habit);
  for (const CompletionMark& mark : history.marks) {
    if (mark.date.dayNumber() < today.dayNumber() - 30) continue;
    context->insert(std::make_shared<Completion>(CompletionFields{
        Uuid::generate(), mark.habitID, mark.date.dayKey(), mark.isDone, mark.date.date("UTC"), mark.amount, ""}));
  }
  context->save();
  context.reset();
  holdAgentLock(all, locations);
  return locations.root();
}

std::filesystem::path programFile() { return QUELTO_PROGRAM_FILE; }

// A started program on a data folder, its stderr read here; ended (and
// waited for) when this goes.
class StartedProgram {
 public:
  explicit StartedProgram(const std::filesystem::path& folder) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string_view text(*entry);
      if (text.starts_with("QUELTO_HOME=") || text.starts_with("QUELTO_REPORT_FIRST_FRAME=")) continue;
      variables.emplace_back(text);
    }
    variables.push_back("QUELTO_HOME=" + folder.string());
    variables.emplace_back("QUELTO_REPORT_FIRST_FRAME=1");
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) variables.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> environment;
    for (auto& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string program = programFile().string();
    std::vector<char*> arguments{program.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    started_ = SteadyClock::now();
    const int failed = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    error_ = pipe[0];
    if (failed != 0) {
      ::close(error_);
      throw std::runtime_error("cannot start " + program + ": " + std::strerror(failed));
    }
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  ~StartedProgram() {
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ::close(error_);
  }

  // Seconds from the exec to the first painted frame; none when the
  // program ended or said nothing of it in time.
  std::optional<double> waitForFirstFrame() {
    const auto limit = started_ + kStartLimit;
    while (SteadyClock::now() < limit) {
      if (!readFor(limit - SteadyClock::now())) return std::nullopt;
      if (painted_) return std::chrono::duration<double>(*painted_ - started_).count();
    }
    return std::nullopt;
  }

  // Keeps reading what the program says (so that it never waits on a full
  // pipe) for `span`.
  void runFor(SteadyClock::duration span) {
    const auto until = SteadyClock::now() + span;
    while (SteadyClock::now() < until) {
      if (!readFor(until - SteadyClock::now())) {
        std::this_thread::sleep_until(until);
        return;
      }
    }
  }

  double residentMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
  }

  // What the program said on stderr, for a failed run's message.
  const std::string& said() const { return said_; }

 private:
  // Reads what arrives within `span`; false once stderr is closed.
  bool readFor(SteadyClock::duration span) {
    pollfd watched{error_, POLLIN, 0};
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    if (::poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(ms, 0))) <= 0) return true;
    char buffer[4096];
    const ssize_t count = ::read(error_, buffer, sizeof buffer);
    if (count <= 0) return false;
    const auto at = SteadyClock::now();
    said_.append(buffer, static_cast<std::size_t>(count));
    if (!painted_ && said_.find(kFirstFrameLine) != std::string::npos) painted_ = at;
    return true;
  }

  pid_t pid_ = 0;
  int error_ = -1;
  SteadyClock::time_point started_;
  std::optional<SteadyClock::time_point> painted_;
  std::string said_;
};

// The empty store's mean start, for the others' ratio.
std::optional<double> emptyStartSeconds;

// Exec to the first painted frame of Today, each start a new process on the
// same data (after a start that made the store's first scan). Counted
// apart: the resident memory of one more start after it has run kSettleTime,
// and the start time over the empty store's, when that ran first.
void measureProgramStart(benchmark::State& state) {
  const std::int64_t habits = state.range(0);
  const std::int64_t years = state.range(1);
  const auto folder = dataFolder(habits, years);
  const auto fail = [&state](const StartedProgram& program) {
    state.SkipWithError(("no first frame reported; the program said: " + program.said()).c_str());
  };
  {
    StartedProgram warmUp(folder);
    if (!warmUp.waitForFirstFrame()) return fail(warmUp);
    warmUp.runFor(kWarmUpTime);
  }
  {
    StartedProgram settled(folder);
    if (!settled.waitForFirstFrame()) return fail(settled);
    settled.runFor(kSettleTime);
    state.counters["VmRSS_10s_MB"] = settled.residentMegabytes();
  }
  double total = 0;
  for (auto _ : state) {
    StartedProgram program(folder);
    const auto seconds = program.waitForFirstFrame();
    if (!seconds) return fail(program);
    state.SetIterationTime(*seconds);
    total += *seconds;
  }
  const double mean = total / static_cast<double>(state.iterations());
  if (habits == 0) emptyStartSeconds = mean;
  if (emptyStartSeconds) state.counters["x_empty"] = mean / *emptyStartSeconds;
}
void BM_ProgramStartToPaintedToday(benchmark::State& state) {
  try {
    measureProgramStart(state);
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
}
// The shortest name's start, for the others' ratio.
std::optional<double> shortNameStartSeconds;

// Exec to the first painted frame of Today with one habit whose name is one
// unbroken word of range(0) letters; the mean over the shortest name's
// ("x_short") shows whether anything grows faster than the name.
void BM_ProgramStartWithALongName(benchmark::State& state) {
  try {
    const auto folder = namedDataFolder(state.range(0));
    {
      StartedProgram warmUp(folder);
      if (!warmUp.waitForFirstFrame()) return state.SkipWithError(warmUp.said().c_str());
      warmUp.runFor(kWarmUpTime);
    }
    double total = 0;
    for (auto _ : state) {
      StartedProgram program(folder);
      const auto seconds = program.waitForFirstFrame();
      if (!seconds) return state.SkipWithError(program.said().c_str());
      state.SetIterationTime(*seconds);
      total += *seconds;
    }
    const double mean = total / static_cast<double>(state.iterations());
    if (!shortNameStartSeconds) shortNameStartSeconds = mean;
    state.counters["x_short"] = mean / *shortNameStartSeconds;
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
}
// The shortest name first: the others are measured against it.
BENCHMARK(BM_ProgramStartWithALongName)
    ->Arg(8)
    ->Arg(5'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// The empty store first: the others are measured against it.
BENCHMARK(BM_ProgramStartToPaintedToday)
    ->Args({0, 0})
    ->Args({30, 3})
    ->Args({200, 10})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
}  // namespace quelto
