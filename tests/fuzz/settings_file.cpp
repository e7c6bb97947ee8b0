// The settings files: the program's own and the group's, which other
// programs write too. Read every kind of value and encode the document again.
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "fuzz_input.h"
#include <nlohmann/json.hpp>

#include "platform/file_settings.h"
#include "platform/json_text.h"
#include "platform/settings_string_store.h"

namespace {

const std::filesystem::path& folder() {
  static const std::filesystem::path path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "quelto-fuzz-settings-XXXXXX").string();
    return std::filesystem::path(mkdtemp(pattern.data()));
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quelto;
  const std::filesystem::path file = folder() / "settings.json";
  std::filesystem::remove(folder() / "settings.json.damaged");
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
  FileSettings settings(file);
  for (const char* name : {"a", "appearance", "habitTimers", "AppleLanguages", "appLanguage", "firstWeekday"}) {
    (void)settings.find(SettingKey<bool>{name});
    (void)settings.find(SettingKey<std::int64_t>{name});
    (void)settings.find(SettingKey<double>{name});
    (void)settings.find(SettingKey<std::string>{name});
    (void)settings.find(SettingKey<SettingBytes>{name});
    (void)settings.find(SettingKey<std::vector<std::string>>{name});
    (void)settings.find(SettingKey<std::vector<std::int64_t>>{name});
  }
  SettingsStringStore strings(settings);
  (void)strings.string("appLanguage");
  (void)strings.stringList("AppleLanguages");
  // What a write would produce, without the write's flush to disk.
  if (const nlohmann::json json = parseJsonText(fuzz::text(data, size)); !json.is_discarded()) (void)json.dump();
  return 0;
}
