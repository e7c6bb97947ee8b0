// Links that reach the program from the desktop and the command front end.
#include "fuzz_input.h"
#include "platform/deep_link.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view url = quelto::fuzz::text(data, size);
  (void)quelto::DeepLink::screen(url);
  (void)quelto::DeepLink::goalEntry(url);
  return 0;
}
