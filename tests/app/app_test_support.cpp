#include "app/app_test_support.h"

#include <cstdlib>

#include <memory>

#include <QApplication>

#include "domain/schedule_rule.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/store_provider.h"

namespace quelto::test {

void ensureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "app_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

Uuid addDailyHabit(const std::filesystem::path& root) {
  const Uuid id = Uuid::generate();
  StoreProvider stores(root);
  ScheduleRule rule;
  rule.cadence = Cadence::daily;
  rule.effectiveFrom = LocalDate(2020, 1, 1);
  ModelContext& main = stores.container(false).mainContext();
  main.insert(std::make_shared<Habit>(id, "Пробежка", LocalDate(2020, 1, 1), rule, 0, Instant(0)));
  main.save();
  return id;
}

ScopedVariable::ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
  if (const char* old = std::getenv(name)) previous_ = old;
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

ScopedVariable::~ScopedVariable() {
  if (previous_) {
    setenv(name_, previous_->c_str(), 1);
  } else {
    unsetenv(name_);
  }
}

}  // namespace quelto::test
