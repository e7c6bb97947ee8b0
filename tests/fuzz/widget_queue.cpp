// Reads any bytes as the widgets' queue file: the reader answers with a
// queue or none, and a queue it accepts writes and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "exchange/widget_queue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto queue = quelto::decodeWidgetQueue(std::string_view(reinterpret_cast<const char*>(data), size));
  if (queue) {
    const auto again = quelto::decodeWidgetQueue(quelto::widgetQueueToJson(*queue).dump());
    if (!again || !(*again == *queue)) std::abort();
  }
  return 0;
}
