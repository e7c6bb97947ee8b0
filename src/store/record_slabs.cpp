#include "store/record_slabs.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace quelto::record_slabs {
namespace {

// Large enough that a store's marks take a few hundred slabs and the heap's
// bookkeeping around each (a page or two) is lost in it; a table of a few
// rows touches only the pages it fills.
constexpr std::size_t kSlabBytes = std::size_t{1} << 20;

// The head of each slab. The load that fills a slab holds one reference
// until it moves on; each record in it holds one.
struct Header {
  std::atomic<std::size_t> references{1};
};

constexpr std::size_t kFirstOffset = (sizeof(Header) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);

struct ThreadState {
  int scopes = 0;
  char* slab = nullptr;  // the slab being filled
  std::size_t used = 0;
};

thread_local ThreadState state;

// A fresh slab at an address that is a multiple of its size, so that a
// record's storage finds its slab's head by masking. The slabs come from the
// ordinary heap, which keeps freed memory for the next use as it does for
// any block.
char* newSlab() {
  void* memory = std::aligned_alloc(kSlabBytes, kSlabBytes);
  if (memory == nullptr) throw std::bad_alloc();
  char* slab = static_cast<char*>(memory);
  new (slab) Header();
  return slab;
}

void dropReference(char* slab) {
  auto* header = reinterpret_cast<Header*>(slab);
  if (header->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    header->~Header();
    std::free(slab);
  }
}

void closeSlab() {
  if (state.slab == nullptr) return;
  dropReference(state.slab);
  state.slab = nullptr;
  state.used = 0;
}

}  // namespace

Scope::Scope() { ++state.scopes; }

Scope::~Scope() {
  if (--state.scopes == 0) closeSlab();
}

void* allocate(std::size_t bytes, std::size_t alignment) {
  if (state.scopes == 0) throw std::logic_error("record slabs are used outside a scope");
  if (alignment > alignof(std::max_align_t) || bytes > kSlabBytes - kFirstOffset) throw std::bad_alloc();
  std::size_t offset = (state.used + alignment - 1) & ~(alignment - 1);
  if (state.slab == nullptr || offset + bytes > kSlabBytes) {
    closeSlab();
    state.slab = newSlab();
    offset = kFirstOffset;
  }
  state.used = offset + bytes;
  reinterpret_cast<Header*>(state.slab)->references.fetch_add(1, std::memory_order_relaxed);
  return state.slab + offset;
}

void release(void* storage) {
  const auto address = reinterpret_cast<std::uintptr_t>(storage);
  dropReference(reinterpret_cast<char*>(address & ~(kSlabBytes - 1)));
}

}  // namespace quelto::record_slabs
