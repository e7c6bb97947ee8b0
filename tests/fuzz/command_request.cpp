// Reads any bytes as a command line from the socket: a request is accepted
// only in its strict form, and what is accepted encodes and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "commands/command_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const auto request = quelto::decodeCommandRequest(line);
  if (request) {
    if (size > quelto::kMaxCommandMessageBytes || !quelto::isStoreCommandWord(request->word)) std::abort();
    if (quelto::decodeCommandRequest(quelto::encodeCommandRequest(*request)) != request) std::abort();
  }
  if (const auto response = quelto::decodeCommandResponse(line)) {
    if (quelto::decodeCommandResponse(quelto::encodeCommandResponse(*response)) != response) std::abort();
  }
  return 0;
}
