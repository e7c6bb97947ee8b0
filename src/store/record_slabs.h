#pragma once

#include <cstddef>
#include <memory>

namespace quelto {

// Storage for the many records a table reads when a store opens, and for
// the marks a restore inserts. Each record would otherwise be one heap block
// (a header and rounding on top of the record and its shared-pointer
// counts, and an allocator call each); here they are laid end to end in
// large slabs, taken in order while the records are made. A slab goes back
// to the system once the load (or restore) that filled it is over and every
// record in it is gone; a record freed before that keeps its bytes until
// then (records are freed rarely and a store's marks mostly together).
namespace record_slabs {

// Gives each record made with `Allocator` on this thread, while it lives,
// its storage from slabs of its own; at most one at a time per thread.
class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

void* allocate(std::size_t bytes, std::size_t alignment);
void release(void* storage);

// For std::allocate_shared: a stateless allocator, so the record's
// shared-pointer block carries nothing more. Only for records made inside a
// Scope: outside one, allocating throws std::logic_error.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor): rebinding
  T* allocate(std::size_t count) { return static_cast<T*>(record_slabs::allocate(sizeof(T) * count, alignof(T))); }
  void deallocate(T* storage, std::size_t) noexcept { record_slabs::release(storage); }
  template <class U>
  friend bool operator==(const Allocator&, const Allocator<U>&) noexcept {
    return true;
  }
};

}  // namespace record_slabs
}  // namespace quelto
