#include "app/canberra_reaction_sound.h"

#include <canberra.h>

namespace quelto {

CanberraReactionSound::~CanberraReactionSound() {
  if (context_) ca_context_destroy(context_);
}

void CanberraReactionSound::play() {
  if (failed_) return;
  if (!context_) {
    // One attempt per run: a missing sound server stays missing, and every
    // reaction would otherwise pay for a new connection attempt.
    if (ca_context_create(&context_) != CA_SUCCESS) {
      context_ = nullptr;
      failed_ = true;
      return;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Квелто", CA_PROP_APPLICATION_ID,
                            "com.quelto.app", nullptr);
    // Creating the context does not reach the sound server; playing would
    // try again each time, so the connection is made, or given up, here.
    if (ca_context_open(context_) != CA_SUCCESS) {
      ca_context_destroy(context_);
      context_ = nullptr;
      failed_ = true;
      return;
    }
  }
  // Playing is asynchronous; its result only says whether the sound started.
  (void)ca_context_play(context_, 0, CA_PROP_EVENT_ID, "complete", CA_PROP_CANBERRA_CACHE_CONTROL, "volatile",
                        nullptr);
}

}  // namespace quelto
