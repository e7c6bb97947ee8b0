/*
 * Turns the stored settings and the mascot's present state into plain models for the settings
 * widgets, and carries the look choices back to the look centre. The section model keeps no state:
 * it is computed from the settings and a moment on every call. The look half holds one draft look.
 * A picker changes part of that draft, then the whole draft is pinned and a publish follows. The
 * sleep key is a text built from the same settings, so a caller can spot a change of the sleep
 * window's inputs by comparing two texts.
 */
#include "ui/mascot/tovi_settings_model.h"

#include <string_view>

#include <QLocale>
#include <QString>

#include "domain/localization.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "mascot/tovi_look_schedule.h"
#include "mascot/tovi_settings.h"
#include "platform/settings.h"
#include "reminders/reminder_preferences.h"

namespace quelto {
namespace {

const char* boolText(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string sleepSettingsKey(const Settings& settings) {
  const SettingBytes learned = settings.get(kToviSleepLearnedKey);
  std::size_t hash = 0;
  // With nothing learned the hash stays 0, which gives the "0|0" for length and hash in the key.
  if (!learned.empty()) {
    const std::string_view bytes(reinterpret_cast<const char*>(learned.data()), learned.size());
    hash = std::hash<std::string_view>()(bytes);
  }
  // The mode goes in as stored, not as interpreted: an unknown text and "auto" both sleep as
  // automatic but give different keys.
  std::string key = settings.get(kToviSleepModeKey);
  for (const std::string& part :
       {std::to_string(settings.get(kToviSleepStartKey)), std::to_string(settings.get(kToviSleepEndKey)),
        std::string(boolText(settings.get(kToviSleepFromHealthKey))), std::to_string(learned.size()),
        std::to_string(hash), std::string(boolText(settings.get(kQuietEnabled))),
        std::to_string(settings.get(kQuietStart)), std::to_string(settings.get(kQuietEnd))}) {
    // The separator keeps neighbouring numbers apart. Without it a start of 13 with an end of 80
    // would read the same as 138 with 0.
    key += '|';
    key += part;
  }
  return key;
}

ToviSettingsSectionModel toviSettingsSectionModel(const Settings& settings, Instant now) {
  ToviSettingsSectionModel model;
  model.enabled = settings.get(kToviEnabledKey);
  const bool celebrations = settings.get(kCelebrationsKey);
  const std::string levelRaw = settings.get(kToviReactionLevelKey);
  // Only the exact text "important" restricts; anything else reads as all.
  model.level = reactionLevelFromRaw(levelRaw).value_or(ToviReactionLevel::all);
  // Either switch alone disables the picker, but the stored level is still read and shown.
  model.levelEnabled = model.enabled && celebrations;
  // The setting stores whether to animate while the box says "without animations", so a stored
  // true shows as unchecked.
  model.stillOn = !settings.get(kToviAnimationKey);
  model.stillEnabled = model.enabled;
  model.soundOn = settings.get(kToviSoundKey);
  // The footer grows by direct appending, so each added sentence brings its own leading space.
  model.cardFooter = footnote(model.level);
  model.cardFooter += localized(
      " «Без анимаций» делает реакции статичными, не меняя то, какие из них показываются; настройка рабочего "
      "стола, уменьшающая анимацию, соблюдается всегда.");
  model.cardFooter +=
      localized(" Трофеи и история сохраняются при любом выборе. В остальное время в приложении — значок, в виджете — "
                "во весь рост.");
  if (!celebrations) {
    model.cardFooter +=
        localized(" Поздравления выключены в разделе «Напоминания», поэтому крупных реакций сейчас нет.");
  }

  const std::string modeRaw = settings.get(kToviSleepModeKey);
  // Absent or any other text sleeps as "auto".
  model.sleepMode = sleepModeFromRaw(modeRaw).value_or(ToviSleepMode::automatic);
  // This compares the stored text itself, so an unknown text, which falls back to automatic, keeps
  // the times hidden.
  model.showsTimes = modeRaw == "manual";
  // The times are read in every mode, so switching to manual shows the stored values at once.
  model.sleepStart = settings.get(kToviSleepStartKey);
  model.sleepEnd = settings.get(kToviSleepEndKey);
  model.nightFooter = sleepWindowDescription(readSleepSettings(settings, now));
  // An unknown text is not "off" and gets this sentence too, in line with the automatic fallback
  // above.
  if (modeRaw != "off") {
    model.nightFooter +=
        localized(" В это время Тови спит в приложении и виджете; реакции на ваши отметки остаются, но без звука.");
  }
  model.key = sleepSettingsKey(settings);
  return model;
}

namespace {

// A headwear's name inside the caption, after the outfit's: lower case in
// Russian. Each language writes its own form, since lower-casing the
// title would break a language that capitalises nouns.
std::string hatInCaption(ToviHat hat) {
  switch (hat) {
    case ToviHat::none: return {};
    case ToviHat::cap: return localized("бейсболка");
    case ToviHat::panama: return localized("панама");
    case ToviHat::travelerHat: return localized("шляпа путешественника");
    case ToviHat::helmet: return localized("спортивный шлем");
    case ToviHat::nightcap: return localized("ночной колпак");
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new headwear is left out.
  return {};
}

}  // namespace

std::string lookCaption(const ToviLook& look) {
  // Returning early avoids a caption that ends in a comma and an empty name.
  if (look.hat == ToviHat::none) return title(look.outfit);
  return localizedFormat("%@, %@", {title(look.outfit), hatInCaption(look.hat)});
}

ToviLook previewLook(const ToviLookSchedule& schedule, ToviSleepState state, Instant at) {
  // The preview keeps blue for every waking state (the pin uses lilac while tired).
  const ToviBackdrop preferred = state == ToviSleepState::asleep ? ToviBackdrop::navy : ToviBackdrop::blue;
  return dressedLook(schedule, at, false, preferred);
}

ToviEmotion previewEmotion(ToviSleepState state) {
  switch (state) {
    case ToviSleepState::asleep: return ToviEmotion::sleepy;
    case ToviSleepState::tired: return ToviEmotion::tired;
    case ToviSleepState::justWoke: return ToviEmotion::waking;
    case ToviSleepState::awake: return ToviEmotion::happy;
  }
  return ToviEmotion::happy;
}

ToviLookSettings::ToviLookSettings(ToviCenter& center, ToviLookCenter& looks, std::function<void()> publish)
    : center_(center), looks_(looks), publish_(std::move(publish)) {
  reloadDraft();
}

// Choices pin the whole draft, not just the changed part. If the pinned look was changed
// elsewhere, a draft that was not reloaded would put its old parts back at the next choice.
void ToviLookSettings::reloadDraft() { draft_ = ToviLookCenter::loadToviLookPinned(center_.settings()); }

ToviLookSectionModel ToviLookSettings::model(Instant at) const {
  const Settings& settings = center_.settings();
  ToviLookSectionModel model;
  model.automatic = ToviLookCenter::loadToviLookAuto(settings);
  model.switchEnabled = settings.get(kToviEnabledKey);
  model.previewLabel = localized(model.automatic ? "Сейчас на Тови" : "Закреплённый образ");
  const ToviSleepState state = center_.sleepState(at);
  // The picture and caption come from the schedule, not from the draft. The draft only feeds the
  // pickers.
  const ToviLook look = previewLook(looks_.schedule(), state, at);
  model.caption = lookCaption(look);
  model.picture.scene = ToviScene::idle;
  model.picture.emotion = previewEmotion(state);
  model.picture.look = look;
  model.picture.showsBackdrop = true;
  model.picture.size = QSize(78, 86);
  model.footer = localized(
      model.automatic
          ? "Один комплект на период бодрствования — после сна. Обновление экрана, виджета и перезапуск его не меняют. "
            "Спортивный костюм — для целей с отметкой «Спортивная цель» и при ручном выборе. В виджете со скрытыми "
            "личными данными образ стандартный."
          : "Всегда один и тот же образ, в том числе во сне. Сон и усталость по-прежнему меняют лицо и позу. Шлем "
            "доступен только при ручном выборе.");
  model.draft = draft_;
  return model;
}

void ToviLookSettings::setAutomatic(bool on) {
  if (on) {
    // Turning automatic on leaves the draft alone. The return matters, since falling through would
    // pin the current look straight after.
    looks_.setAuto(true);
    if (publish_) publish_();
    return;
  }
  pinCurrent();
}

void ToviLookSettings::pinCurrent() {
  // The moment is taken once, so the sleep state and the pinned look cannot fall on two sides of a
  // change.
  const Instant now = center_.now();
  looks_.pinCurrentLook(center_.sleepState(now), now);
  // The look just pinned was not built from the draft, so the draft must be reloaded after the pin
  // for the pickers to match it.
  reloadDraft();
  if (publish_) publish_();
}

void ToviLookSettings::chooseOutfit(ToviOutfit outfit) {
  draft_.outfit = outfit;
  // The old headwear is checked against the new outfit's list. A helmet, for example, is replaced
  // by none when that list lacks it.
  const auto& hats = allowedHats(outfit);
  if (std::find(hats.begin(), hats.end(), draft_.hat) == hats.end()) draft_.hat = ToviHat::none;
  pinDraft();
}

void ToviLookSettings::chooseHat(ToviHat hat) {
  draft_.hat = hat;
  pinDraft();
}

void ToviLookSettings::chooseBackdrop(ToviBackdrop backdrop) {
  draft_.backdrop = backdrop;
  draft_.tone = ToviTone{};
  pinDraft();
}

void ToviLookSettings::pinDraft() {
  // Storing comes first, so a publish that reads the stored look finds the new one. The publish
  // function may be empty.
  looks_.pinLook(draft_);
  if (publish_) publish_();
}

}  // namespace quelto
