#pragma once

#include "exchange/widget_publisher.h"
#include "ui/root/root_hooks.h"

namespace quelto {

// The window's widget hooks answered by the widget exchange.
class ExchangeRootWidgets final : public RootWidgets {
 public:
  explicit ExchangeRootWidgets(WidgetPublisher& publisher) : publisher_(publisher) {}

  std::int64_t applyQueue(ModelContext& context, const std::optional<std::filesystem::path>& sharedFolder) override {
    return publisher_.applyQueue(context, sharedFolder);
  }

 private:
  WidgetPublisher& publisher_;
};

}  // namespace quelto
