#pragma once

#include <functional>

namespace quelto {

// A token for a handler registered with a notification centre or a setting's
// change signal. Destroying the token (or calling reset()) unsubscribes the
// handler; it is never called afterwards. A token may outlive what it was
// subscribed to; it then does nothing. Move-only.
//
//   Subscription saved = center.subscribe("progressDataSaved", [&](const Notification&) { ... });
//   saved.reset();  // no more calls
class Subscription {
 public:
  Subscription() = default;
  // `cancel` is called once, when the token is reset or destroyed.
  explicit Subscription(std::function<void()> cancel);
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription();

  // Unsubscribes now; a reset token is inactive.
  void reset();
  bool active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

}  // namespace quelto
