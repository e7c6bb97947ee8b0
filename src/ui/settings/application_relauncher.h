#pragma once

#include <functional>

namespace quelto {

// Starting the program again, so that it comes up in the interface language
// now stored (the desktop's own menus take a new language only at start).
class ApplicationRelauncher {
 public:
  // Starts a new instance; true when it started.
  using Launcher = std::function<bool()>;
  // Asks the running application to quit.
  using Quitter = std::function<void()>;

  // The argument a relaunched instance is started with: it waits for the
  // instance that started it to end instead of handing itself over to it.
  static constexpr char kRelaunchedArgument[] = "--relaunched";

  // This program's own file, detached, with `kRelaunchedArgument` as its only
  // argument.
  static bool launchDetached();
  // Queues the application's quit, so the caller's handler returns first.
  static void quitSoon();

  explicit ApplicationRelauncher(Launcher launch = launchDetached, Quitter quit = quitSoon);

  // Starts a new instance and then quits this one. When the new instance
  // could not be started, this one stays open and false is returned, so the
  // caller can say so.
  bool relaunchApplication() const;

 private:
  Launcher launch_;
  Quitter quit_;
};

}  // namespace quelto
