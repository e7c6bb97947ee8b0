/*
 * Decodes goal photos through a per-goal cache and paints them cropped to a rounded box. A decoded
 * image goes to the view's `setImage`, which also decides whether the view is visible.
 */
#include "ui/goals/goal_photo.h"

#include <unordered_map>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"

namespace quelto {

namespace {

struct CachedPhoto {
  Bytes data;
  QImage image;
};

}  // namespace

QImage goalPhoto(const Uuid& goal, const std::optional<Bytes>& data) {
  // Lives as long as the process and has no lock, so calls must come from one thread.
  static std::unordered_map<Uuid, CachedPhoto> cache;
  if (!data || data->empty()) {
    cache.erase(goal);
    return {};
  }
  const auto found = cache.find(goal);
  // The whole bytes are compared, so a replaced photo is decoded again. Returning the image is
  // cheap, as `QImage` shares its pixels.
  if (found != cache.end() && found->second.data == *data) return found->second.image;
  QByteArray bytes(reinterpret_cast<const char*>(data->data()), static_cast<qsizetype>(data->size()));
  // The buffer reads from `bytes` without owning it, so `bytes` must outlive the reader.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // Applies the orientation stored in the picture's metadata.
  reader.setAutoTransform(true);
  QImage image = reader.read();  // null when unreadable or over the allocation limit
  // A null result is stored too, so unreadable bytes are not decoded again on every call.
  cache[goal] = CachedPhoto{*data, image};
  return image;
}

GoalPhotoView::GoalPhotoView(int height, double cornerRadius, double borderOpacity, QWidget* parent)
    : QWidget(parent), cornerRadius_(cornerRadius), borderOpacity_(borderOpacity) {
  setFixedHeight(height);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setSpokenName(*this, QString());
  hide();
}

void GoalPhotoView::setImage(const QImage& image) {
  image_ = image;
  setVisible(!image_.isNull());
  update();
}

void GoalPhotoView::paintEvent(QPaintEvent* /*event*/) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF box = rect();
  QPainterPath clip;
  clip.addRoundedRect(box, cornerRadius_, cornerRadius_);
  painter.setClipPath(clip);
  // Scales by the larger ratio and centres the result: a 400x300 image in a 200x100 box becomes
  // 200x150 at y = -25, losing 25 at the top and bottom.
  const QSizeF scaled = QSizeF(image_.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
  const QRectF target((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2, scaled.width(),
                      scaled.height());
  painter.drawImage(target, image_);
  if (borderOpacity_ > 0) {
    painter.setClipping(false);
    painter.setPen(QPen(withOpacity(Color::negative(), borderOpacity_), 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1-wide stroke inside the widget.
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius_, cornerRadius_);
  }
}

}  // namespace quelto
