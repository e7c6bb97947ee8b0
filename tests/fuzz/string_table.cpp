// Interface-language tables (shipped files, but read from a folder anyone
// can point the program at).
#include "domain/string_table.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto table = quelto::StringTable::fromJson(quelto::fuzz::text(data, size));
  if (table) {
    quelto::StringTable merged;
    merged.merge(*table);
    (void)merged.find("Сегодня");
  }
  return 0;
}
