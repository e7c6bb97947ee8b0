/*
 * Gives each distinct text a number and finds the text again from it. The constructor searches and
 * extends the table under a mutex, while valueOf reaches the text through two atomic loads without
 * locking.
 */
#include "store/interned_text.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

namespace quelto {

const std::string InternedText::kEmpty;

namespace {

// Together with std::equal_to<>, lets find take a string_view without building a string.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
};

// The values by number, in blocks that never move once made, so that a
// reader on any thread needs no lock: a number is only handed out after its
// value is in place.
constexpr std::uint32_t kBlockBits = 12;
constexpr std::uint32_t kBlockSize = 1U << kBlockBits;
constexpr std::uint32_t kBlocks = 1U << 12;

struct Block {
  std::atomic<const std::string*> values[kBlockSize] = {};
};

struct Values {
  std::mutex mutex;
  std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> numbers;
  std::atomic<Block*> blocks[kBlocks] = {};
  // Starts at 1 because 0 stands for the empty text.
  std::uint32_t next = 1;
};

Values& values() {
  static auto* all = new Values();
  return *all;
}

}  // namespace

InternedText::InternedText(std::string_view text) {
  if (text.empty()) return;
  Values& all = values();
  const std::lock_guard lock(all.mutex);
  if (const auto found = all.numbers.find(text); found != all.numbers.end()) {
    id_ = found->second;
    return;
  }
  const std::uint32_t id = all.next;
  // 4096 blocks of 4096 slots end the numbers at 16,777,215; the check comes before anything is
  // changed.
  if ((id >> kBlockBits) >= kBlocks) throw std::bad_alloc();
  std::atomic<Block*>& block = all.blocks[id >> kBlockBits];
  if (block.load(std::memory_order_relaxed) == nullptr) block.store(new Block{}, std::memory_order_release);
  const auto inserted = all.numbers.emplace(std::string(text), id).first;
  // A map key keeps its address when the map rehashes, so the pointer stays good. Number 5000 goes
  // to block 1, slot 904.
  block.load(std::memory_order_relaxed)->values[id & (kBlockSize - 1)].store(&inserted->first, std::memory_order_release);
  ++all.next;
  id_ = id;
}

const std::string& InternedText::valueOf(std::uint32_t id) {
  // The number must come from the constructor; zero or an unused number has no text to
  // dereference.
  const Block* block = values().blocks[id >> kBlockBits].load(std::memory_order_acquire);
  return *block->values[id & (kBlockSize - 1)].load(std::memory_order_acquire);
}

}  // namespace quelto
