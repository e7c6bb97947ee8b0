#pragma once

#include <cstdint>

#include <QObject>
#include <QPointer>

#include "platform/subscription.h"

class QMessageBox;
class QWidget;

namespace quelto {

class NotificationCenter;

// Shows the alert "Изменения не сохранены" when a save fails
// ("progressSaveFailed"), on the content it is attached to. Of all notices
// on screen only the one that appeared last shows it, so an open editor
// sheet takes the alert from the window beneath it; one failed save gives
// one alert, and failures while it is up add none.
//
// Attach one to the window content and to every sheet that writes data:
//   new SaveErrorNotice(sheet, services.notifications());
// The notice is a child of `content` and ends with it; `notifications` must
// outlive it. Main thread only.
class SaveErrorNotice : public QObject {
  Q_OBJECT

 public:
  SaveErrorNotice(QWidget* content, NotificationCenter& notifications);
  ~SaveErrorNotice() override;

  // Whether the alert is shown.
  bool failed() const { return failed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void handleSaveFailure();
  void registerNotice();
  void unregisterNotice();

  QWidget* content_;
  std::uint64_t id_;
  bool failed_ = false;
  QPointer<QMessageBox> alert_;
  Subscription failures_;
};

}  // namespace quelto
