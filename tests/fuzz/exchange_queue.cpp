// The queued widget changes and commands that other processes write into the
// group's settings: each entry reads or throws (DecodingError, or the JSON
// library's error for a wrong type).
#include <nlohmann/json.hpp>

#include "domain/decoding_error.h"
#include "exchange/sync_operation.h"
#include "exchange/watch_command.h"
#include "fuzz_input.h"
#include "platform/json_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json json = quelto::parseJsonText(quelto::fuzz::text(data, size));
  if (json.is_discarded()) return 0;
  try {
    const quelto::SyncOperation operation = quelto::syncOperationFromJson(json);
    (void)quelto::syncOperationToJson(operation).dump();
  } catch (const quelto::DecodingError&) {
  } catch (const nlohmann::json::exception&) {  // the JSON library's own type errors, as the readers' callers catch
  }
  try {
    const quelto::WatchCommand command = quelto::watchCommandFromJson(json);
    (void)quelto::watchCommandToJson(command).dump();
  } catch (const quelto::DecodingError&) {
  } catch (const nlohmann::json::exception&) {  // the JSON library's own type errors, as the readers' callers catch
  }
  return 0;
}
