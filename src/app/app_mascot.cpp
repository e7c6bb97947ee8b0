#include "app/app_mascot.h"

namespace quelto {

AppMascot::AppMascot(Settings& settings, const Clock& clock, Scheduler& scheduler)
    : center_(settings, clock), looks_(settings, random_) {
  center_.connectReactions(scheduler, looks_, sound_, random_);
  ToviCenter::installShared(&center_);
}

AppMascot::~AppMascot() {
  if (ToviCenter::shared() == &center_) ToviCenter::installShared(nullptr);
}

void AppMascot::refreshLooks(Instant now) { looks_.refresh(now); }

}  // namespace quelto
