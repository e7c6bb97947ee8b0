#include "ui/components/memo_box_layout.h"

namespace quelto {

const MemoBoxLayout::Heights& MemoBoxLayout::heights(int width) const {
  for (const Heights& kept : kept_) {
    if (kept.width == width) return kept;
  }
  Heights& slot = kept_[next_];
  next_ = (next_ + 1) % kept_.size();
  slot = Heights{};
  // The box layout's own answers; its minimum height is the one worked out
  // together with the height for the same width, read right after it.
  const int height = QBoxLayout::heightForWidth(width);
  slot.width = width;
  slot.height = height;
  slot.minimum = QBoxLayout::minimumHeightForWidth(width);
  return slot;
}

int MemoBoxLayout::heightForWidth(int width) const {
  if (!hasHeightForWidth()) return -1;
  return heights(width).height;
}

int MemoBoxLayout::minimumHeightForWidth(int width) const {
  if (!hasHeightForWidth()) return -1;
  return heights(width).minimum;
}

void MemoBoxLayout::invalidate() {
  kept_.fill(Heights{});
  QBoxLayout::invalidate();
}

}  // namespace quelto
