/*
 * Gives the application tests a process-wide QApplication, a saved habit, temporary environment
 * changes and child processes with captured output. A ChildProcess copies the environment as it
 * stands at construction, so a ScopedVariable alive at that moment reaches the child unless the
 * given map overrides it.
 */
#include "app/app_test_support.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include <QApplication>

#include "domain/schedule_rule.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/files.h"
#include "ui/components/appearance_store.h"

extern char** environ;

namespace quelto::test {

void ensureApplication() {
  if (QApplication::instance()) return;
  // QApplication refers to argc and argv for its whole life, so they are static rather than locals
  // that end with this call.
  static int argc = 1;
  static char name[] = "app_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  // The shared appearance store lives as long as the process: made here over
  // its own settings, it never keeps those of an application object that a
  // test makes and destroys (QueltoApp installs its own only into a store
  // not made yet).
  (void)AppearanceStore::shared();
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

// Only the pointer to the name is kept, so the name must outlive this object.
ScopedVariable::ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
  // Copied before setenv, which may invalidate what getenv returned; a variable that was unset
  // leaves previous_ empty, unlike one set to "".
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

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const Environment& environment, const std::filesystem::path& outputFolder) {
  static std::atomic<int> started{0};
  // Numbers run across the whole process, so children sharing a folder write 1.out and 1.err, then
  // 2.out and 2.err.
  const std::string name = std::to_string(++started);
  out_ = outputFolder / (name + ".out");
  err_ = outputFolder / (name + ".err");
  // Everything the child needs is made before the fork: after it, only
  // calls that are safe in a copy of a threaded process.
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable(*entry);
    // An inherited PATH=/bin is dropped when the map names PATH; the next loop adds its new value,
    // or nothing for none.
    if (!environment.contains(variable.substr(0, variable.find('=')))) variables.push_back(variable);
  }
  for (const auto& [key, value] : environment) {
    if (value) variables.push_back(key + "=" + *value);
  }
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  // Pointers are taken only once the list is complete, as a later push_back could move the
  // strings.
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  const std::string outPath = out_.string();
  const std::string errPath = err_.string();

  pid_ = ::fork();
  if (pid_ == 0) {
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Status 126 marks failed redirection, 127 a failed execve; _exit skips the exit handlers
    // copied from the parent.
    if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
}

ChildProcess::~ChildProcess() {
  // A stored status means the child is already reaped and its pid may be reused. After a failed
  // fork pid_ is -1, which kill would take as every process it may signal.
  if (pid_ <= 0 || status_) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

std::optional<int> ChildProcess::wait(int ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  // The child is polled before the deadline is checked, so wait(0) still looks once; after the end
  // is recorded, later calls return it at once.
  while (!status_ && pid_ > 0) {
    int status = 0;
    const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
    if (ended == pid_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    if (std::chrono::steady_clock::now() >= until) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status_;
}

std::string ChildProcess::out() const { return readText(out_); }

std::string ChildProcess::err() const { return readText(err_); }

}  // namespace quelto::test
