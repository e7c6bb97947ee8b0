#pragma once

#include <QWidget>

#include "platform/subscription.h"

namespace quelto {

class Settings;

// The closable card on Today that points Russian-speaking users to the news
// channel; absent in other languages, in demo mode and once closed.
class NewsBanner : public QWidget {
  Q_OBJECT

 public:
  explicit NewsBanner(Settings& settings, QWidget* parent = nullptr);

  // Hides the banner for good.
  void dismiss();

 private:
  void refresh();

  Settings& settings_;
  Subscription hiddenWatch_;
  Subscription demoWatch_;
};

}  // namespace quelto
