#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace quelto {

// The records of one table grouped by an index key, each group in the order
// of its records' sequence numbers. Built for hundreds of thousands of
// records: one open-addressing table of slots and one array of entries, no
// allocation per key or per record. The key is not stored: `keyOf(record)`
// gives it, so a record must leave the index before its key changes.
//
// `Item` is a pointer to a record; `KeyOf` maps it to its `Key`.
template <class Key, class Hash, class Item, class KeyOf>
class RecordIndex {
 public:
  void clear() {
    slots_.clear();
    entries_.clear();
    freeEntries_.clear();
    used_ = 0;
    tombstones_ = 0;
  }

  // Room for `records` records (spares growing while a table loads).
  void reserve(std::size_t records) {
    entries_.reserve(records);
    if (slotsFor(records) > slots_.size()) rehash(slotsFor(records));
  }

  // Asks for the slot where `key` begins to be brought into the cache ahead
  // of its `add`: in an index of hundreds of thousands of records, an add
  // otherwise waits for memory. Only advice.
  void prefetch(const Key& key) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[hashOf(key) & (slots_.size() - 1)], 1);
  }

  // Adds `item` under `key`, placed among the key's records by `sequence`.
  void add(const Key& key, Item item, std::uint32_t sequence) {
    if ((used_ + tombstones_ + 1) * 5 > slots_.size() * 4) rehash(slotsFor(used_ + 1));
    const std::uint32_t entry = newEntry(item, sequence);
    const std::uint32_t hash = hashOf(key);
    const std::size_t mask = slots_.size() - 1;
    std::size_t tombstone = kNoSlot;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.head == kEmpty) {
        Slot& target = tombstone != kNoSlot ? slots_[tombstone] : slot;
        if (tombstone != kNoSlot) {
          --tombstones_;
        }
        target = Slot{hash, entry};
        ++used_;
        return;
      }
      if (slot.head == kTombstone) {
        if (tombstone == kNoSlot) tombstone = i;
        continue;
      }
      if (slot.hash != hash || !(KeyOf()(entries_[slot.head].item) == key)) continue;
      // A key has one record or a few (the slot keeps no tail: the slots of
      // a store's marks would take a third more).
      std::uint32_t* link = &slot.head;
      while (*link != kEnd && entries_[*link].sequence < sequence) link = &entries_[*link].next;
      entries_[entry].next = *link;
      *link = entry;
      return;
    }
  }

  // Takes `item` out from under `key`; returns its sequence, 0 when it was
  // not there.
  std::uint32_t remove(const Key& key, Item item) {
    const std::size_t found = findSlot(key);
    if (found == kNoSlot) return 0;
    Slot& slot = slots_[found];
    for (std::uint32_t* link = &slot.head; *link != kEnd; link = &entries_[*link].next) {
      const std::uint32_t entry = *link;
      if (entries_[entry].item != item) continue;
      const std::uint32_t sequence = entries_[entry].sequence;
      *link = entries_[entry].next;
      freeEntries_.push_back(entry);
      if (slot.head == kEnd) {
        slot.head = kTombstone;
        --used_;
        ++tombstones_;
      }
      return sequence;
    }
    return 0;
  }

  // Calls `visit(item)` for each record under `key`, in sequence order.
  template <class Visit>
  void forEach(const Key& key, Visit&& visit) const {
    const std::size_t found = findSlot(key);
    if (found == kNoSlot) return;
    for (std::uint32_t entry = slots_[found].head; entry != kEnd; entry = entries_[entry].next) {
      visit(entries_[entry].item);
    }
  }

  // Calls `visit(first, next)` for each key with more than one record,
  // where `first` is its first record and `next(entry)` walks the rest; in
  // no particular order of keys.
  template <class Visit>
  void forEachGroup(Visit&& visit) const {
    for (const Slot& slot : slots_) {
      if (slot.head == kEmpty || slot.head == kTombstone) continue;
      if (entries_[slot.head].next == kEnd) continue;
      std::vector<Item> items;
      for (std::uint32_t entry = slot.head; entry != kEnd; entry = entries_[entry].next) {
        items.push_back(entries_[entry].item);
      }
      visit(items);
    }
  }

 private:
  static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();
  static constexpr std::uint32_t kTombstone = kEmpty - 1;
  static constexpr std::uint32_t kEnd = kEmpty;
  static constexpr std::size_t kNoSlot = std::numeric_limits<std::size_t>::max();

  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t head = kEmpty;  // first entry of the key, or kEmpty / kTombstone
  };
  struct Entry {
    Item item;
    std::uint32_t sequence;
    std::uint32_t next;
  };

  static std::uint32_t hashOf(const Key& key) {
    // Spreads keys whose hash is weak in its low bits (a day key plus a multiple).
    const std::uint64_t h = static_cast<std::uint64_t>(Hash()(key)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::uint32_t>(h >> 32);
  }

  // A power of two with the records at no more than three quarters of it
  // (slots are 8 bytes: a fuller table costs a few probes, not memory).
  static std::size_t slotsFor(std::size_t records) {
    return std::bit_ceil(std::max<std::size_t>(16, records + records / 3 + 1));
  }

  std::size_t findSlot(const Key& key) const {
    if (slots_.empty()) return kNoSlot;
    const std::uint32_t hash = hashOf(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.head == kEmpty) return kNoSlot;
      if (slot.head == kTombstone || slot.hash != hash) continue;
      if (KeyOf()(entries_[slot.head].item) == key) return i;
    }
  }

  std::uint32_t newEntry(Item item, std::uint32_t sequence) {
    if (!freeEntries_.empty()) {
      const std::uint32_t entry = freeEntries_.back();
      freeEntries_.pop_back();
      entries_[entry] = Entry{item, sequence, kEnd};
      return entry;
    }
    entries_.push_back(Entry{item, sequence, kEnd});
    return static_cast<std::uint32_t>(entries_.size() - 1);
  }

  void rehash(std::size_t size) {
    std::vector<Slot> old(size);
    old.swap(slots_);
    tombstones_ = 0;
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.head == kEmpty || slot.head == kTombstone) continue;
      std::size_t i = slot.hash & mask;
      while (slots_[i].head != kEmpty) i = (i + 1) & mask;
      slots_[i] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> freeEntries_;
  std::size_t used_ = 0;        // slots holding a key
  std::size_t tombstones_ = 0;  // slots whose key left
};

}  // namespace quelto
