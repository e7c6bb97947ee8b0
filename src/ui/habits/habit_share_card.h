#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include "mascot/tovi_icon_model.h"
#include "ui/habits/habit_share_data.h"

class QPaintDevice;

namespace quelto {

// The colours of the share picture: the same in the light and the dark
// appearance, so a shared picture always looks alike.
struct HabitShareCard {
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 450;
  static constexpr int kScale = 3;
  // The header's mascot badge: happy, glowing, detailed, in the default look.
  static constexpr ToviIconFace kBadgeFace{ToviEmotion::happy, true, true, ToviLook{}};

  HabitShareData data;
  QColor background{20, 34, 56};
  QColor panel{29, 47, 74};
  QColor text{255, 248, 239};
  QColor muted{159, 176, 200};
  QColor failed{192, 86, 106};

  static HabitShareCard make(HabitShareData data) { return HabitShareCard{std::move(data)}; }

  // The 360 × 450-point card painted at scale 3 (1080 × 1350 pixels),
  // mirrored for a right-to-left interface language; `footer` is the
  // product's web address.
  QImage render(const QString& footer, bool rightToLeft) const;
};

// `text` broken into at most `maxLines` (1 or more) lines of `width` in
// `font` as measured on `device`; a text that needs more keeps its first
// lines and ends the last with an ellipsis. Never empty.
QStringList linesWithEllipsis(const QString& text, const QFont& font, QPaintDevice* device, double width,
                              int maxLines);

}  // namespace quelto
