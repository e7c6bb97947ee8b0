/*
 * Turns stored calendar and reminder settings into the values and sentences the sheet shows, and
 * reacts when reminder settings change. Texts are computed from the settings on each call; only
 * the permission state is cached, in status_, which start() fills and askPermission() refreshes.
 * The constructor's observers lead either straight to a reminder refresh or, for the evening
 * summary, through eveningChanged() first.
 */
#include "ui/settings/settings_screen_model.h"

#include "domain/calendar_settings.h"
#include "domain/date_texts.h"
#include "domain/local_date.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "reminders/reminder_preferences.h"

namespace quelto {

SettingsScreenModel::SettingsScreenModel(DataServices& services, LocalNotificationCenter& notifications)
    : services_(services), notifications_(notifications) {
  Settings& settings = services.settings();
  watches_.push_back(settings.observe(kEveningEnabled.name, [this] { eveningChanged(); }));
  for (const auto* key : {&kEveningMinutes, &kQuietStart, &kQuietEnd}) {
    watches_.push_back(settings.observe(key->name, [this] { services_.requestReminderRefresh(); }));
  }
  watches_.push_back(settings.observe(kQuietEnabled.name, [this] { services_.requestReminderRefresh(); }));
}

void SettingsScreenModel::start() { status_ = notifications_.authorizationStatus(); }

std::int64_t SettingsScreenModel::defaultFirstWeekday() { return localeFirstWeekday(appLocale()); }

std::int64_t SettingsScreenModel::firstWeekday() const {
  // find() tells an absent value from a stored one; get() would give the key's default 0, which
  // ends as Monday even where the locale starts on Sunday (7).
  const auto stored = services_.settings().find(kSettingsFirstWeekday);
  return effectiveFirstWeekday(stored ? *stored : defaultFirstWeekday());
}

void SettingsScreenModel::setFirstWeekday(std::int64_t weekday) {
  services_.settings().set(kSettingsFirstWeekday, weekday);
}

std::vector<std::pair<std::int64_t, std::string>> SettingsScreenModel::weekdayChoices() {
  std::vector<std::pair<std::int64_t, std::string>> choices;
  for (std::int64_t weekday = 1; weekday <= 7; ++weekday) choices.emplace_back(weekday, weekdayFullName(weekday));
  return choices;
}

std::string SettingsScreenModel::timeZoneText() const {
  const std::string stored = services_.settings().get(kSettingsTimeZoneID);
  if (!stored.empty()) return stored;
  return localizedFormat("Как в системе (%@)", {systemTimeZoneId()});
}

std::string SettingsScreenModel::notificationStatusText() const {
  switch (status_) {
    case NotificationAuthorization::authorized:
    case NotificationAuthorization::provisional:
      return localized("Разрешены");
    case NotificationAuthorization::denied:
      return localized("Запрещены");
    // Covers the time before start() has run too, since status_ begins as notDetermined.
    default:
      return localized("Не запрашивались");
  }
}

std::string SettingsScreenModel::remindersFootnote() const {
  std::string text = localized(
      "Напоминание привычки включается в её настройках. Разрешение запрашивается только при включении. Отмеченные "
      "дни напоминаний не получают.");
  // The two additions are independent of each other, and each carries its own leading space, which
  // a translation has to keep.
  if (services_.settings().get(kEveningEnabled)) {
    text += localized(" Вечерний итог приходит, только если в этот день есть план и что-то ещё не отмечено.");
  }
  if (services_.settings().get(kQuietEnabled)) {
    text += localized(
        " В тихие часы напоминания переносятся на их окончание, а если оно наступает только на следующий день — не "
        "приходят.");
  }
  return text;
}

void SettingsScreenModel::eveningChanged() {
  if (services_.settings().get(kEveningEnabled)) {
    askPermission();
  } else {
    services_.requestReminderRefresh();
  }
}

void SettingsScreenModel::askPermission() {
  // The desktop asks no one: the answer is the notification centre's state.
  const NotificationAuthorization answer = notifications_.authorizationStatus();
  const bool granted =
      answer == NotificationAuthorization::authorized || answer == NotificationAuthorization::provisional;
  // This write changes the key eveningChanged() observes; the value is now false, so that path
  // only asks for a refresh and doesn't come back here.
  if (!granted) services_.settings().set(kEveningEnabled, false);
  // Read again so that notificationStatusText() doesn't keep the answer from start().
  status_ = notifications_.authorizationStatus();
  services_.requestReminderRefresh();
}

}  // namespace quelto
