/*
 * Gives tests temporary folders, plain file access and a way to cut a write short in a forked
 * child.
 */
#include "support/files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quelto::test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quelto-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs a writable buffer.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // Keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeText(const std::filesystem::path& file, const std::string& text) {
  // The temporary stream closes, and so flushes, at the end of this statement.
  std::ofstream(file, std::ios::binary) << text;
}

bool cutShortInAnotherProcess(std::size_t maxBytes, const std::function<void()>& write) {
  const pid_t writer = ::fork();
  if (writer < 0) return false;
  if (writer == 0) {
    // A test that ignores the signal (to see the write fail instead) is no
    // concern of the child's.
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit size{maxBytes, maxBytes};
    // SIGXFSZ dumps core by default.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_FSIZE, &size);
    ::setrlimit(RLIMIT_CORE, &noCore);
    write();
    ::_exit(0);
  }
  int status = 0;
  // A child that finishes within the limit exits normally, giving false.
  return ::waitpid(writer, &status, 0) == writer && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

}  // namespace quelto::test
