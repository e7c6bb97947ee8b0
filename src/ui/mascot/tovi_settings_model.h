#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "domain/instant.h"
#include "mascot/sleep_window.h"
#include "mascot/tovi_figure.h"
#include "mascot/tovi_look.h"
#include "mascot/tovi_reaction_level.h"
#include "ui/mascot/tovi_picture_slot.h"

namespace quelto {

class Settings;
class ToviCenter;
class ToviLookCenter;
struct ToviLookSchedule;

// The text that changes whenever an input of the mascot's sleep window
// changes: mode, start, end, learning from health, the learned bytes' length
// and hash, and the quiet hours, joined with "|". With the defaults and
// nothing learned: "auto|1380|420|false|0|0|false|1320|480". The hash only
// has to be stable while the program runs; the key is never stored.
std::string sleepSettingsKey(const Settings& settings);

// What the mascot settings show, read afresh from the user defaults.
struct ToviSettingsSectionModel {
  bool enabled = true;  // "Тови"; the icon glows while on
  // The reaction picker's choice: the level in effect, all for an unknown
  // stored value.
  ToviReactionLevel level = ToviReactionLevel::all;
  bool levelEnabled = true;  // off with the mascot or the celebrations off
  bool stillOn = false;      // "Без анимаций": "toviAnimation" inverted
  bool stillEnabled = true;  // off with the mascot off
  bool soundOn = false;      // never disabled
  std::string cardFooter;
  // The sleep mode in effect: automatic for an unknown stored value.
  ToviSleepMode sleepMode = ToviSleepMode::automatic;
  bool showsTimes = false;                 // only in manual mode
  std::int64_t sleepStart = 1380;
  std::int64_t sleepEnd = 420;
  std::string nightFooter;
  std::string key;  // sleepSettingsKey

  friend bool operator==(const ToviSettingsSectionModel&, const ToviSettingsSectionModel&) = default;
};

ToviSettingsSectionModel toviSettingsSectionModel(const Settings& settings, Instant now);

// "Путешественник" or "Путешественник, шляпа путешественника": the outfit's
// title and, with a headwear, the headwear's name as it reads inside the
// caption (lower case in Russian; each language's table gives its own form).
// The background is not named.
std::string lookCaption(const ToviLook& look);

// The look the preview shows at a moment: in automatic mode the segment's
// outfit and headwear on the background that contrasts with them, navy
// first while asleep and blue otherwise (the default look without a
// segment); otherwise the pinned look.
ToviLook previewLook(const ToviLookSchedule& schedule, ToviSleepState state, Instant at);
// The preview's face: sleepy, tired, waking or happy.
ToviEmotion previewEmotion(ToviSleepState state);

// What the look section shows.
struct ToviLookSectionModel {
  bool automatic = true;
  bool switchEnabled = true;  // off with the mascot off; so is the pin button
  std::string previewLabel;   // "Сейчас на Тови" or "Закреплённый образ"
  std::string caption;        // lookCaption of the preview's look
  ToviPictureSpec picture;    // idle, still, backdrop shown, 78 × 86
  std::string footer;
  ToviLook draft;  // what the pickers show in pinned mode

  friend bool operator==(const ToviLookSectionModel&, const ToviLookSectionModel&) = default;
};

// The look section's state and actions. Every action stores through the
// look centre and then asks for one widget publish. The centres must
// outlive it.
class ToviLookSettings {
 public:
  ToviLookSettings(ToviCenter& center, ToviLookCenter& looks, std::function<void()> publish);

  // Reloads the draft from the pinned look (each time the section appears).
  void reloadDraft();
  ToviLookSectionModel model(Instant at) const;

  // The switch: on turns automatic looks on; off pins what is worn now.
  void setAutomatic(bool on);
  // "Закрепить этот образ": pins what is worn now.
  void pinCurrent();
  // An outfit keeps the headwear only when that outfit allows it.
  void chooseOutfit(ToviOutfit outfit);
  void chooseHat(ToviHat hat);
  // A background resets the tone to neutral.
  void chooseBackdrop(ToviBackdrop backdrop);

  const ToviLook& draft() const { return draft_; }

 private:
  void pinDraft();

  ToviCenter& center_;
  ToviLookCenter& looks_;
  std::function<void()> publish_;
  ToviLook draft_;
};

}  // namespace quelto
