#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/subscription.h"

// Qt defines `emit` and `slots` as empty macros; keep them away from the
// members of those names so this header can be included after Qt's headers.
#pragma push_macro("emit")
#pragma push_macro("slots")
#undef emit
#undef slots

namespace quelto {

// Handlers grouped by a text key, called synchronously in the order they
// were connected. The mechanism under the notification centre and the
// settings' change signals. Main thread only.
//
// Re-entrancy: emit() calls the handlers that were connected when it began
// and are still connected when their turn comes. A handler may disconnect
// itself or others, connect new handlers (first called by the next emit) or
// emit again.
template <typename... Args>
class KeyedSignal {
 public:
  using Handler = std::function<void(Args...)>;

  KeyedSignal() : state_(std::make_shared<State>()) {}
  KeyedSignal(const KeyedSignal&) = delete;
  KeyedSignal& operator=(const KeyedSignal&) = delete;

  // Connects `handler` to `key` until the returned token goes away.
  [[nodiscard]] Subscription connect(std::string key, Handler handler) {
    auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
    state_->slots[key].push_back(slot);
    return Subscription([weakState = std::weak_ptr<State>(state_), key = std::move(key),
                         weakSlot = std::weak_ptr<Slot>(slot)] {
      const auto slot = weakSlot.lock();
      if (!slot) return;
      slot->connected = false;
      if (const auto state = weakState.lock()) state->disconnect(key, slot.get());
    });
  }

  void emit(std::string_view key, Args... args) const {
    const auto found = state_->slots.find(key);
    if (found == state_->slots.end()) return;
    // A copy: handlers may change the list while it is walked, and a slot
    // disconnected during its own call stays alive until the walk is done.
    const auto snapshot = found->second;
    for (const auto& slot : snapshot) {
      if (slot->connected) slot->handler(args...);
    }
  }

  std::size_t count(std::string_view key) const {
    const auto found = state_->slots.find(key);
    return found == state_->slots.end() ? 0 : found->second.size();
  }

 private:
  struct Slot {
    Handler handler;
    bool connected;
  };
  struct State {
    std::map<std::string, std::vector<std::shared_ptr<Slot>>, std::less<>> slots;

    void disconnect(const std::string& key, const Slot* slot) {
      const auto found = slots.find(key);
      if (found == slots.end()) return;
      auto& list = found->second;
      list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == slot; }),
                 list.end());
      if (list.empty()) slots.erase(found);
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace quelto

#pragma pop_macro("slots")
#pragma pop_macro("emit")
