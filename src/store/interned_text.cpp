#include "store/interned_text.h"

#include <mutex>
#include <unordered_set>

namespace quelto {

const std::string InternedText::kEmpty;

namespace {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
};

}  // namespace

InternedText::InternedText(std::string_view text) {
  if (text.empty()) return;
  // The set's nodes never move, so a pointer to a value stays good; values
  // are few, and a record may be made off the main thread (a backup).
  static std::mutex mutex;
  static auto* values = new std::unordered_set<std::string, TextHash, std::equal_to<>>();
  const std::lock_guard lock(mutex);
  auto found = values->find(text);
  if (found == values->end()) found = values->emplace(text).first;
  text_ = &*found;
}

}  // namespace quelto
