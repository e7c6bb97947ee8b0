#pragma once

#include <QWidget>

#include "operations/data_services.h"
#include "platform/settings.h"
#include "platform/subscription.h"

class QPushButton;

namespace quelto {

// The demo-mode banner: "Демо-режим: пример данных. Ваши записи не
// затронуты." with a button "Начать свои записи" that leaves demo mode, in
// the highlight colour on a faint box of it. Shown only while "demoMode" is
// true (read live) and `cleanShots` is false.
class DemoNotice : public QWidget {
  Q_OBJECT

 public:
  // `settings` must outlive the notice.
  DemoNotice(Settings& settings, bool cleanShots = false, QWidget* parent = nullptr);

  QPushButton* leaveButton() const { return button_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  Settings& settings_;
  bool cleanShots_;
  QPushButton* button_;
  Subscription demoWatch_;
};

}  // namespace quelto
