// Every test program starts in the same language and formats, whatever the
// machine that runs it speaks, so that no expectation holds only on one
// machine; a test that needs another language sets it itself.
#include <cstdlib>
#include <initializer_list>

namespace {

const bool kLocaleFixed = [] {
  setenv("LANG", "C.UTF-8", 1);
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_CTYPE",
                           "LC_MONETARY"}) {
    unsetenv(name);
  }
  return true;
}();

}  // namespace
