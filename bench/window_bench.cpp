// The window at the sizes of real use: a store written day by day across
// its habits (one mark per habit and day), opened, shown and ticked the way
// a person does it, offscreen.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QWindow>

#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "mascot/tovi_center.h"
#include "operations/data_services.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/notification_center.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "ui/components/app_tab.h"
#include "ui/root/root_hooks.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"
#include "ui/today/day_content.h"

namespace quelto {
namespace {

// 2024-03-13 12:00 UTC.
const Instant kNow = Instant::fromUnixSeconds(1710331200);

QApplication& application() {
  static int argc = 1;
  static char name[] = "quelto-bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    // Another benchmark of this program may have started it already.
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) return running;
    // Offscreen unless told otherwise (under xvfb-run, "xcb" paints to a real X server).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// A data folder per size, removed when the program ends.
struct Folders {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("quelto-window-bench-" + std::to_string(::getpid()));
  ~Folders() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
};

// The data folder holding a main store of `habits` daily habits with
// `years` years of marks, saved a month at a time in day order.
std::filesystem::path historyFolder(std::int64_t habits, std::int64_t years) {
  static Folders folders;
  static std::map<std::pair<std::int64_t, std::int64_t>, std::filesystem::path> made;
  if (auto found = made.find({habits, years}); found != made.end()) return found->second;
  const std::filesystem::path folder =
      folders.root / (std::to_string(habits) + "x" + std::to_string(years));
  std::filesystem::create_directories(folder / "Stores");
  auto context = ModelContext::open(StoreProvider::storeFiles(folder / "Stores", "main", false));
  const LocalDate today = LocalDate::fromDate(kNow, "UTC");
  const LocalDate first = LocalDate::fromDayNumber(today.dayNumber() - 365 * years);
  std::vector<Uuid> ids;
  for (std::int64_t h = 0; h < habits; ++h) {
    ScheduleRule rule;
    rule.effectiveFrom = first;
    ids.push_back(Uuid::generate());
    context->insert(std::make_shared<Habit>(ids.back(), "Привычка " + std::to_string(h), first, rule, h, Instant()));
  }
  context->save();
  for (std::int64_t n = first.dayNumber(); n < today.dayNumber(); ++n) {
    const LocalDate day = LocalDate::fromDayNumber(n);
    for (const Uuid& id : ids) {
      context->insert(std::make_shared<Completion>(Uuid::generate(), id, day, Instant(static_cast<double>(n))));
    }
    if (n % 30 == 0) context->save();
  }
  context->save();
  made.emplace(std::make_pair(habits, years), folder);
  return folder;
}

// The mascot as the application runs it: its scan follows every save and
// the window's opening. Notes when its first scan ends.
class ScanningMascot : public RootMascot {
 public:
  explicit ScanningMascot(ToviCenter& center) : center_(center) {}
  void collectEvents(ModelContext& context, const StatsEngine& engine) override {
    center_.collectEvents(context, engine, false);
    if (!firstScanEnded) firstScanEnded = std::chrono::steady_clock::now();
  }
  void checkComeback(ModelContext& context, LocalDate today, bool demo) override {
    center_.checkComeback(context, today, demo);
  }

  std::optional<std::chrono::steady_clock::time_point> firstScanEnded;

 private:
  ToviCenter& center_;
};

// Everything a window needs around it, with the mascot installed as the
// application installs it.
struct World {
  NotificationCenter notifications;
  InMemorySettings settings;
  ManualClock clock{kNow};
  ManualScheduler scheduler{&clock};
  DataServices services{notifications, settings, clock, scheduler};
  ToviCenter tovi{settings, clock};
  ScanningMascot mascot{tovi};

  World() {
    (void)settings.set(RootModel::kLanguageChosen, true);
    (void)settings.set(RootModel::kTimeZoneId, std::string("UTC"));
    services.setMascot(tovi);
    ToviCenter::installShared(&tovi);
  }
  ~World() { ToviCenter::installShared(nullptr); }

  RootHooks hooks() {
    RootHooks all;
    all.mascot = &mascot;
    return all;
  }
};

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// Notes when a window's first expose has been handled, which paints the
// first frame and hands it to the screen.
class FirstFrame : public QObject {
 public:
  std::optional<std::chrono::steady_clock::time_point> at;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (at || event->type() != QEvent::Expose || !static_cast<QWindow*>(watched)->isExposed()) return false;
    watched->removeEventFilter(this);
    watched->event(event);
    at = std::chrono::steady_clock::now();
    return true;
  }
};

// From opening the store to the first frame of the Today screen, as the
// event loop paints it, in a window that opens on Today. The work that
// follows until the window has settled (the mascot's first scan done) is
// counted apart as settled_ms. Every start touches fresh memory, as a new
// process does: the pages the one before freed go back to the system first.
void BM_StartToPaintedToday(benchmark::State& state) {
  application();
  const auto folder = historyFolder(state.range(0), state.range(1));
  double settled = 0;
  for (auto _ : state) {
    ::malloc_trim(0);
    const auto started = std::chrono::steady_clock::now();
    auto world = std::make_unique<World>();
    (void)world->settings.set(kTabOrder, std::string("today"));
    auto stores = std::make_unique<StoreProvider>(folder);
    auto view =
        std::make_unique<RootView>(world->services, *stores, stores->container(false).mainContext(), world->hooks());
    view->resize(1100, 760);
    (void)view->winId();  // the native window, to be watched before it shows
    FirstFrame frame;
    view->windowHandle()->installEventFilter(&frame);
    view->show();
    while (!frame.at || !world->mascot.firstScanEnded) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.SetIterationTime(std::chrono::duration<double>(*frame.at - started).count());
    settled += std::chrono::duration<double, std::milli>(std::max(*frame.at, *world->mascot.firstScanEnded) - started)
                   .count();
    // Closing the window and the store is no part of starting.
    view->hide();
    QApplication::processEvents();
    view.reset();
    stores.reset();
    world.reset();
  }
  state.counters["settled_ms"] = benchmark::Counter(settled, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToPaintedToday)
    ->Args({30, 3})
    ->Args({200, 10})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// A tick: the first habit's mark clicked (toggle, save, engine update,
// every Today model re-evaluated and the rows reconciled), laid out and
// repainted by the event loop, then the mascot's scan that follows the
// repaint. The reminder plan and the widget publish wait for a pause in the
// clicks and are not counted.
void BM_TickInWindow(benchmark::State& state) {
  application();
  const auto folder = historyFolder(state.range(0), state.range(1));
  World world;
  StoreProvider stores(folder);
  RootView view(world.services, stores, stores.container(false).mainContext(), world.hooks());
  view.resize(1100, 760);
  view.show();
  view.openLink(QStringLiteral("quelto://today"));
  QApplication::processEvents();
  auto* mark = view.findChild<QAbstractButton*>(QStringLiteral("mark"));
  if (mark == nullptr) {
    state.SkipWithError("no mark button");
    return;
  }
  // The work that follows the first frame (the launch scan, the reminder
  // plan, the widget publish) and a first click and its undo run before
  // timing: a tick is what a person does once the window has settled.
  for (int round = 0; round < 20; ++round) QApplication::processEvents();
  for (int warmUp = 0; warmUp < 2; ++warmUp) {
    mark->click();
    QApplication::processEvents();
    world.scheduler.advance(RootModel::kAfterSaveDelaySeconds);
    QApplication::processEvents();
  }
  double untilRepainted = 0;
  for (auto _ : state) {
    const auto clicked = std::chrono::steady_clock::now();
    mark->click();
    // The relayout and the repaint of what changed, as the event loop runs them.
    QApplication::processEvents();
    untilRepainted += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - clicked).count();
    world.scheduler.advance(RootModel::kAfterSaveDelaySeconds);
  }
  // From the click to the repaint, without the scan that follows it.
  state.counters["repaint_ms"] = benchmark::Counter(untilRepainted, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickInWindow)->Args({30, 3})->Args({200, 10})->Args({1000, 10})->Unit(benchmark::kMillisecond);

// Opening the store, side by side with a bare SQLite read of the same mark
// rows into plain structs. A store is opened once, as the program starts,
// into memory it has never touched; each run hands back what the one before
// it freed, so that neither side writes into pages a former run left warm.
void startCold() { ::malloc_trim(0); }

void BM_OpenStore(benchmark::State& state) {
  const auto folder = historyFolder(state.range(0), state.range(1));
  for (auto _ : state) {
    auto context = ModelContext::open(StoreProvider::storeFiles(folder / "Stores", "main", false));
    benchmark::DoNotOptimize(context->count<Completion>());
    state.PauseTiming();
    context.reset();
    startCold();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenStore)->Args({30, 3})->Args({200, 10})->Unit(benchmark::kMillisecond);

struct PlainMark {
  std::int64_t rowId;
  unsigned char id[16];
  unsigned char habitID[16];
  std::int64_t dateKey;
  bool isDone;
  double createdAt;
  std::int64_t amountMilli;
  std::string sourceRaw;
};

void BM_BareSqliteRead(benchmark::State& state) {
  const auto folder = historyFolder(state.range(0), state.range(1));
  const std::string path = (folder / "Stores" / "main.store").string();
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rowid, id, habitID, dateKey, isDone, createdAt, amountMilli, sourceRaw FROM Completion",
                       -1, &select, nullptr);
    std::vector<PlainMark> marks;
    while (sqlite3_step(select) == SQLITE_ROW) {
      PlainMark& mark = marks.emplace_back();
      mark.rowId = sqlite3_column_int64(select, 0);
      if (sqlite3_column_bytes(select, 1) == 16) std::memcpy(mark.id, sqlite3_column_blob(select, 1), 16);
      if (sqlite3_column_bytes(select, 2) == 16) std::memcpy(mark.habitID, sqlite3_column_blob(select, 2), 16);
      mark.dateKey = sqlite3_column_int64(select, 3);
      mark.isDone = sqlite3_column_int64(select, 4) != 0;
      mark.createdAt = sqlite3_column_double(select, 5);
      mark.amountMilli = sqlite3_column_int64(select, 6);
      if (const auto* text = sqlite3_column_text(select, 7)) mark.sourceRaw = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    benchmark::DoNotOptimize(marks.data());
    state.PauseTiming();
    marks = {};
    startCold();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BareSqliteRead)->Args({30, 3})->Args({200, 10})->Unit(benchmark::kMillisecond);

// Resident memory once the store is open and the engine built. Writing the
// store leaves freed pages behind in this process; they go back to the
// system first, and what the process held before opening is reported too.
void BM_ResidentAfterStart(benchmark::State& state) {
  const auto folder = historyFolder(state.range(0), state.range(1));
  ::malloc_trim(0);
  state.counters["VmRSS_before_MB"] = static_cast<double>(residentKilobytes()) / 1024.0;
  for (auto _ : state) {
    World world;
    StoreProvider stores(folder);
    RootModel root(world.services, stores, stores.container(false).mainContext());
    benchmark::DoNotOptimize(root.makeEngine());
    state.counters["VmRSS_MB"] = static_cast<double>(residentKilobytes()) / 1024.0;
  }
}
BENCHMARK(BM_ResidentAfterStart)->Args({200, 10})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quelto
