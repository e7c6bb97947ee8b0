#include "platform/subscription.h"

#include <utility>

namespace quelto {

Subscription::Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}

Subscription::Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    reset();
    cancel_ = std::exchange(other.cancel_, nullptr);
  }
  return *this;
}

Subscription::~Subscription() { reset(); }

void Subscription::reset() {
  // Cleared before the call, so that a cancel that ends up resetting this
  // token again does nothing.
  if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
}

}  // namespace quelto
