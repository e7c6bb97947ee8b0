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
// ("progressSaveFailed"), and "Настройки не сохранены" when the settings
// could not be written ("settingsSaveFailed"), on the content it is
// attached to. Of all notices on screen only the one that appeared last
// shows it, so an open editor sheet takes the alert from the window beneath
// it; one failure gives one alert, and failures while one is up add none.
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
  // Shows the alert with `title` and `message` (source texts).
  void handleFailure(const char* title, const char* message);
  void registerNotice();
  void unregisterNotice();

  QWidget* content_;
  std::uint64_t id_;
  bool failed_ = false;
  QPointer<QMessageBox> alert_;
  Subscription failures_;
  Subscription settingsFailures_;
};

}  // namespace quelto
