// Reads any bytes as a command line from the socket: a request is accepted
// only in its strict form, what is accepted encodes and reads back the same,
// and a live command host runs it on a store with every kind of habit a
// command acts on or refuses, as the window runs what the socket hands it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "commands/command_request.h"
#include "commands/command_store.h"
#include "domain/schedule_rule.h"
#include "exchange/widget_publisher.h"
#include "operations/data_services.h"
#include "operations/habit_timer_center.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/notification_center.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/store_provider.h"

namespace {

// The command side of a running window, on a store of its own in a fresh
// temporary folder, made once for the whole run.
struct CommandHost {
  CommandHost() {
    ModelContext& context = intentModelContext(stores);
    const LocalDate start(2025, 1, 1);
    std::int64_t order = 0;
    auto add = [&](const char* title, HabitMeasure measure, std::int64_t target = 0) {
      ScheduleRule rule;
      rule.effectiveFrom = start;
      if (measure != HabitMeasure::check) rule.dayTarget = target;
      auto habit = std::make_shared<quelto::Habit>(Uuid::generate(), title, start, rule, order++, clock.now());
      habit->setMeasureRaw(std::string(rawValue(measure)));
      context.insert(habit);
      return habit;
    };
    add("Пробежка", HabitMeasure::check);
    add("Вода", HabitMeasure::atLeast, 8000)->setUnit("стаканов");
    add("Чтение", HabitMeasure::atLeast, 30000)->setTimed(true);
    add("Шаги", HabitMeasure::atLeast, 10000)->setHealthMetricRaw("steps");
    add("Гитара", HabitMeasure::check)->setArchivedFrom(start);
    add("Сладкое", HabitMeasure::atMost);
    add("Сок", HabitMeasure::atLeast, 2000);
    add("Сок", HabitMeasure::atLeast, 3000);
    add("Зал 24", HabitMeasure::atLeast, 1000);
    context.save();
  }

  // A fresh temporary folder, removed with the host (after everything in it
  // is closed: it is the first member made and the last one gone).
  struct Folder {
    Folder() {
      std::string pattern = (std::filesystem::temp_directory_path() / "quelto-fuzz-command-XXXXXX").string();
      if (::mkdtemp(pattern.data()) == nullptr) std::abort();
      path = pattern;
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
  };

  using LocalDate = quelto::LocalDate;
  using HabitMeasure = quelto::HabitMeasure;
  using ModelContext = quelto::ModelContext;
  using ScheduleRule = quelto::ScheduleRule;
  using Uuid = quelto::Uuid;

  Folder folder;
  quelto::InMemorySettings settings;
  quelto::NotificationCenter notifications;
  quelto::ManualClock clock{quelto::Instant::fromUnixSeconds(1741770000)};  // 2025-03-12 09:00 UTC
  quelto::ManualScheduler scheduler{&clock};
  quelto::DataServices services{notifications, settings, clock, scheduler};
  quelto::StoreProvider stores{folder.path};
  quelto::WidgetPublisher publisher{services, stores, [] { return std::optional<std::filesystem::path>(); }};
  quelto::HabitTimerCenter timers{services, &stores};
  quelto::CommandServices command{stores, services, publisher, timers, std::nullopt};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const auto request = quelto::decodeCommandRequest(line);
  if (request) {
    if (size > quelto::kMaxCommandMessageBytes || !quelto::isStoreCommandWord(request->word)) std::abort();
    if (quelto::decodeCommandRequest(quelto::encodeCommandRequest(*request)) != request) std::abort();
    static CommandHost host;
    const quelto::CommandResponse response = quelto::performCommand(host.command, *request);
    // A named habit is found, refused or chosen among: asking for a habit
    // with nothing to choose from is only for a command that named none.
    if (response.kind == quelto::CommandResponse::Kind::prompt && response.field == "habit" &&
        response.choices.empty() && request->habit) {
      std::abort();
    }
    if (quelto::decodeCommandResponse(quelto::encodeCommandResponse(response)) != response) std::abort();
    // The follow-up work a change asks for runs, as it does in the window.
    host.scheduler.advance(5);
  }
  if (const auto response = quelto::decodeCommandResponse(line)) {
    if (quelto::decodeCommandResponse(quelto::encodeCommandResponse(*response)) != response) std::abort();
  }
  return 0;
}
