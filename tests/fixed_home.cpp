// Every test program keeps its files in a scratch folder of its own, removed
// when it ends: a screen that finds its folders from the environment
// (Settings' safety copies, a goal's calendar export) never writes into the
// person's real data folder, Qt's file dialogs keep their last folder in the
// scratch folder's "config" rather than ~/.config, and no run leaves
// anything for the next one. A test that needs another folder sets
// QUELTO_HOME or XDG_CONFIG_HOME itself.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct ScratchHome {
  std::string path;

  ScratchHome() {
    std::string name = (std::filesystem::temp_directory_path() / "quelto-test-home-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) return;
    path = name;
    setenv("QUELTO_HOME", path.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (path + "/config").c_str(), 1);
  }
  ~ScratchHome() {
    if (path.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;
};

const ScratchHome kScratchHome;

}  // namespace
