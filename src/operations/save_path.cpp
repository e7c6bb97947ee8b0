/*
 * Commits a context or rolls it back, and announces the outcome. A good save posts its notice at
 * once or, inside a batch, sets a flag that the outermost endSaveBatch turns into one notice.
 * Failure notices do not wait for the batch to close.
 */
#include "operations/save_path.h"

#include <cassert>
#include <exception>
#include <string>
#include <utility>

#include "platform/notification_center.h"
#include "store/model_context.h"

namespace quelto {

SavePath::SavePath(NotificationCenter& notifications) : notifications_(notifications) {}

bool SavePath::saveOrRollback(ModelContext& context) { return saveOrRollback(context, nullptr); }

bool SavePath::saveOrRollback(ModelContext& context, const std::function<bool()>& mayCommit) {
  try {
    if (!context.save(mayCommit)) {
      context.rollback();
      return false;
    }
  } catch (const std::exception& error) {
    // The error is neither shown nor logged: the notice says enough, and a
    // reply that can say why (a full disk) reads it from lastFailure.
    failUnsavedChange(context, error.what());
    return false;
  }
  if (saveBatchDepth_ > 0) {
    saveBatchPending_ = true;
    return true;
  }
  notifications_.post(std::string(kProgressDataSaved));
  return true;
}

void SavePath::failUnsavedChange(ModelContext& context, std::string why) {
  // The message, rollback and count are all settled before the post, so an observer finds them up
  // to date.
  lastFailure_ = std::move(why);
  context.rollback();
  ++saveFailureCount_;
  notifications_.post(std::string(kProgressSaveFailed));
}

void SavePath::countRefusedChange() { ++saveFailureCount_; }

void SavePath::beginSaveBatch() { ++saveBatchDepth_; }

void SavePath::endSaveBatch() {
  assert(saveBatchDepth_ > 0);
  // With NDEBUG the assert vanishes; this test then keeps an unmatched call from taking the depth
  // below zero.
  if (saveBatchDepth_ > 0) --saveBatchDepth_;
  if (saveBatchDepth_ == 0 && saveBatchPending_) {
    // Cleared before the post, so a batch that an observer opens and closes meanwhile does not
    // repeat this notice.
    saveBatchPending_ = false;
    notifications_.post(std::string(kProgressDataSaved));
  }
}

}  // namespace quelto
