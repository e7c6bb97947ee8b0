/*
 * Holds the two appearance choices in memory, loaded from the settings at construction and written
 * through by the setters. The shared store is built lazily: installShared only records which
 * settings to use, and the first call of shared() fixes that choice.
 */
#include "ui/components/appearance_store.h"

#include "platform/in_memory_settings.h"

namespace quelto {

namespace {

constexpr std::string_view kChanged = "changed";

// Members are destroyed in reverse order, so the store goes before the fallback settings it refers
// to.
struct SharedSlot {
  Settings* settings = nullptr;
  std::unique_ptr<InMemorySettings> fallbackSettings;
  std::unique_ptr<AppearanceStore> store;
};

SharedSlot& sharedSlot() {
  static SharedSlot slot;
  return slot;
}

}  // namespace

AppearanceStore::AppearanceStore(Settings& settings)
    : settings_(settings),
      darkBackground_(darkBackgroundFromRawValue(settings.get(kDarkBackgroundKey)).value_or(DarkBackground::navy)),
      accentTone_(accentToneFromRawValue(settings.get(kAccentToneKey)).value_or(AccentTone::tovi)) {}

bool AppearanceStore::installShared(Settings& settings) {
  SharedSlot& slot = sharedSlot();
  // Only a built store blocks installation; until then a later call replaces the recorded
  // settings.
  if (slot.store) return false;
  slot.settings = &settings;
  return true;
}

AppearanceStore& AppearanceStore::shared() {
  SharedSlot& slot = sharedSlot();
  if (!slot.store) {
    if (!slot.settings) {
      slot.fallbackSettings = std::make_unique<InMemorySettings>();
      slot.settings = slot.fallbackSettings.get();
    }
    slot.store = std::make_unique<AppearanceStore>(*slot.settings);
  }
  return *slot.store;
}

void AppearanceStore::setDarkBackground(DarkBackground background) {
  // Compared before the assignment, which would make both sides equal. Observers are called last,
  // when the field and the setting have been written.
  const bool changed = background != darkBackground_;
  darkBackground_ = background;
  settings_.set(kDarkBackgroundKey, std::string(rawValue(background)));
  if (changed) changed_.emit(kChanged);
}

void AppearanceStore::setAccentTone(AccentTone tone) {
  const bool changed = tone != accentTone_;
  accentTone_ = tone;
  settings_.set(kAccentToneKey, std::string(rawValue(tone)));
  if (changed) changed_.emit(kChanged);
}

Subscription AppearanceStore::observe(std::function<void()> onChange) {
  return changed_.connect(std::string(kChanged), std::move(onChange));
}

}  // namespace quelto
