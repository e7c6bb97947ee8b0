#pragma once

#include <QWidget>

#include "platform/subscription.h"
#include "ui/components/palette.h"

class QLabel;

namespace quelto {

class AppearanceStore;

// The accent row of the appearance card: "Цвет акцента" with the chosen
// tone's title, and one round swatch per tone in declaration order; the
// chosen one wears a ring. Pressing a swatch sets the store's tone, which
// writes "accentTone" and re-tints the window at once.
class AccentTonePicker : public QWidget {
  Q_OBJECT

 public:
  explicit AccentTonePicker(AppearanceStore& store, QWidget* parent = nullptr);

 private:
  void showSelection();

  AppearanceStore& store_;
  QLabel* value_ = nullptr;
  Subscription watch_;
};

}  // namespace quelto
