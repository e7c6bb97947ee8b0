#pragma once

#include "commands/command_samples.h"
#include "exchange/widget_publisher.h"
#include "ui/root/root_hooks.h"

namespace quelto {

// The window's widget hooks answered by the widget exchange.
class ExchangeRootWidgets final : public RootWidgets {
 public:
  // `shortcuts` (none: nothing to refresh) outlives this object.
  explicit ExchangeRootWidgets(WidgetPublisher& publisher, ShortcutParameterRefresher* shortcuts = nullptr)
      : publisher_(publisher), shortcuts_(shortcuts) {}

  std::int64_t applyQueue(ModelContext& context, const std::optional<std::filesystem::path>& sharedFolder) override {
    return publisher_.applyQueue(context, sharedFolder);
  }

  void refreshShortcutParameters() override {
    if (shortcuts_ != nullptr) shortcuts_->refreshShortcutParameters();
  }

 private:
  WidgetPublisher& publisher_;
  ShortcutParameterRefresher* shortcuts_;
};

}  // namespace quelto
