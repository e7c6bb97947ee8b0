/*
 * Joins the mascot's event center to its looks, sound and scheduler, publishes the center and the
 * looks as shared instances while it lives, and forwards scans to the center.
 */
#include "app/app_mascot.h"

#include "domain/calendar_settings.h"
#include "domain/period_calendar.h"
#include "store/store_provider.h"

namespace quelto {

AppMascot::AppMascot(Settings& settings, const Clock& clock, Scheduler& scheduler)
    : center_(settings, clock), looks_(settings, random_) {
  center_.connectReactions(scheduler, looks_, sound_, random_);
  looks_.keepRenewed(clock, scheduler);
  ToviCenter::installShared(&center_);
  ToviLookCenter::installShared(&looks_);
}

AppMascot::~AppMascot() {
  // Cleared only if still ours, so destroying this object leaves a mascot installed later in
  // place.
  if (ToviCenter::shared() == &center_) ToviCenter::installShared(nullptr);
  if (ToviLookCenter::shared() == &looks_) ToviLookCenter::installShared(nullptr);
}

void AppMascot::refreshLooks(Instant now) { looks_.refresh(now); }

void AppMascot::collectEvents(ModelContext& context, const StatsEngine& engine) {
  // Without stores_ the context counts as not demo.
  const bool demo = stores_ && stores_->storeKind(context) == StoreProvider::StoreKind::demo;
  center_.collectEvents(context, engine, demo);
}

void AppMascot::checkComeback(ModelContext& context, LocalDate today, bool demo) {
  center_.checkComeback(context, today, demo);
}

}  // namespace quelto
