#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "operations/local_notification_center.h"
#include "platform/settings.h"
#include "platform/subscription.h"

namespace quelto {

class DataServices;

// Whether the mascot congratulates; shared with the mascot settings.
inline const SettingKey<bool> kCelebrations{"celebrations", true};
// The week's first day (1 = Monday … 7 = Sunday); absent: the locale's.
inline const SettingKey<std::int64_t> kSettingsFirstWeekday{"firstWeekday", 0};
// The time zone days are counted in; empty: the system's.
inline const SettingKey<std::string> kSettingsTimeZoneID{"timeZoneID", ""};

// What the calendar and reminders cards of the settings sheet show, and what
// happens when their settings change while the sheet is open: the evening
// summary turned on asks for permission (answered at once on this desktop)
// and is turned off again when refused; every change of the reminder
// settings asks for a delayed reminder refresh. Plain C++. Main thread only.
class SettingsScreenModel {
 public:
  SettingsScreenModel(DataServices& services, LocalNotificationCenter& notifications);

  // The start task: reads the permission state.
  void start();

  // The first weekday of `appLocale`: 1 for ru, 7 for en_US, 6 for a
  // Saturday-first locale.
  static std::int64_t defaultFirstWeekday();
  // The first weekday in effect: the stored one, the default while none is
  // stored, Monday (1) for a stored value outside 1…7.
  std::int64_t firstWeekday() const;
  void setFirstWeekday(std::int64_t weekday);
  // Monday to Sunday, whatever the locale, with capitalised stand-alone names.
  static std::vector<std::pair<std::int64_t, std::string>> weekdayChoices();

  // The stored zone, or "Как в системе (<system zone>)".
  std::string timeZoneText() const;

  NotificationAuthorization notificationStatus() const { return status_; }
  // "Разрешены", "Запрещены" or "Не запрашивались".
  std::string notificationStatusText() const;
  // One, two or three sentences: the base, the evening summary's (while it is
  // on), the quiet hours' (while they are on).
  std::string remindersFootnote() const;

 private:
  void eveningChanged();
  void askPermission();

  DataServices& services_;
  LocalNotificationCenter& notifications_;
  NotificationAuthorization status_ = NotificationAuthorization::notDetermined;
  std::vector<Subscription> watches_;
};

}  // namespace quelto
