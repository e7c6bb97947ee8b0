#include "ui/components/segmented_picker.h"

#include <algorithm>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "ui/components/accessible_names.h"
#include "ui/components/app_style.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/rounded_fill.h"

namespace quelto {

namespace {

constexpr double kTrackRadius = 8;
constexpr double kSegmentRadius = 6;
constexpr int kInset = 2;

// One segment. A push button so that it takes focus and clicks like any
// other, but never a dialog's default, and painted from the look each time.
class SegmentButton : public QPushButton {
 public:
  SegmentButton(const QString& title, QWidget* parent) : QPushButton(title, parent) {
    setCheckable(true);
    setAutoDefault(false);
    setDefault(false);
    setCursor(Qt::PointingHandCursor);
    setFont(textFont(TextStyle::subheadline));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }

  QSize sizeHint() const override {
    const QFontMetrics metrics(textFont(TextStyle::subheadline, QFont::DemiBold));
    return {metrics.horizontalAdvance(text()) + 28, std::max(28, metrics.height() + 12)};
  }
  QSize minimumSizeHint() const override { return {sizeHint().width() / 2, sizeHint().height()}; }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    const bool chosen = isChecked();
    if (chosen) {
      fillRoundedRect(painter, box, kSegmentRadius, Color::accent());
    } else if (underMouse() && isEnabled()) {
      fillRoundedRect(painter, box, kSegmentRadius, withOpacity(Color::cardStroke(), 0.6));
    }
    if (hasFocus()) {
      painter.setPen(QPen(chosen ? Color::onAccent() : Color::accent(), 1.5));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), kSegmentRadius - 1, kSegmentRadius - 1);
    }
    QColor ink = chosen ? Color::onAccent() : primaryTextColor();
    if (!isEnabled()) ink = withOpacity(ink, 0.4);
    painter.setPen(ink);
    painter.setFont(textFont(TextStyle::subheadline, chosen ? QFont::DemiBold : QFont::Normal));
    painter.drawText(box.adjusted(6, 0, -6, 0), Qt::AlignCenter,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, width() - 12));
  }
  void enterEvent(QEnterEvent* event) override {
    QPushButton::enterEvent(event);
    update();
  }
  void leaveEvent(QEvent* event) override {
    QPushButton::leaveEvent(event);
    update();
  }
};

}  // namespace

SegmentedPicker::SegmentedPicker(const QStringList& titles, const QString& name, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)) {
  if (!name.isEmpty()) setSpokenName(*this, name);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(kInset, kInset, kInset, kInset);
  row->setSpacing(kInset);
  group_->setExclusive(true);
  for (const QString& title : titles) {
    auto* segment = new SegmentButton(title, this);
    if (!name.isEmpty()) setSpokenDescription(*segment, name);
    const int index = static_cast<int>(segments_.size());
    group_->addButton(segment, index);
    row->addWidget(segment, 1);
    segment->installEventFilter(this);
    segments_.push_back(segment);
  }
  connect(group_, &QButtonGroup::idClicked, this, [this](int index) {
    setSelected(index);
    Q_EMIT picked(index);
  });
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  placeTabStop();
}

void SegmentedPicker::setSelected(int index) {
  if (index < 0 || index >= count()) {
    // An exclusive group keeps one button checked; let go of it to show none.
    group_->setExclusive(false);
    for (QAbstractButton* segment : segments_) segment->setChecked(false);
    group_->setExclusive(true);
    selected_ = -1;
    placeTabStop();
    return;
  }
  selected_ = index;
  segments_[static_cast<std::size_t>(index)]->setChecked(true);
  placeTabStop();
}

void SegmentedPicker::placeTabStop() {
  const int stop = selected_ >= 0 ? selected_ : 0;
  for (int i = 0; i < count(); ++i) {
    QAbstractButton* segment = segments_[static_cast<std::size_t>(i)];
    // The focused segment keeps its place in the Tab path until the focus
    // leaves it, so Tab goes on from where it is.
    segment->setFocusPolicy(i == stop || segment->hasFocus() ? Qt::TabFocus : Qt::NoFocus);
  }
}

bool SegmentedPicker::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // Once the focus has left a segment, only the chosen one is a stop.
    QTimer::singleShot(0, this, [this] { placeTabStop(); });
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* press = static_cast<QKeyEvent*>(event);
  if ((press->modifiers() & ~Qt::KeypadModifier) != 0) return false;
  const auto at = std::find(segments_.begin(), segments_.end(), watched);
  if (at == segments_.end()) return false;
  const int index = static_cast<int>(at - segments_.begin());
  const bool mirrored = layoutDirection() == Qt::RightToLeft;
  int step = 0;
  switch (press->key()) {
    case Qt::Key_Left: step = mirrored ? 1 : -1; break;
    case Qt::Key_Right: step = mirrored ? -1 : 1; break;
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Down: step = 1; break;
    default: return false;
  }
  // At either end the key does nothing: it does not leave the row as a
  // button's arrow keys would.
  for (int next = index + step; next >= 0 && next < count(); next += step) {
    if (!segments_[static_cast<std::size_t>(next)]->isEnabled()) continue;
    pickByKey(next);
    break;
  }
  event->accept();
  return true;
}

void SegmentedPicker::pickByKey(int index) {
  const QPointer<SegmentedPicker> self(this);
  QAbstractButton* segment = segments_[static_cast<std::size_t>(index)];
  // Before the choice is announced, so the focus is never left on the
  // segment it turned off, and what the choice changes sees it there.
  segment->setFocusPolicy(Qt::TabFocus);
  segment->setFocus(Qt::OtherFocusReason);
  setSelected(index);
  Q_EMIT picked(index);
  if (self) placeTabStop();
}

QAbstractButton* SegmentedPicker::segment(int index) const {
  return index >= 0 && index < count() ? segments_[static_cast<std::size_t>(index)] : nullptr;
}

void SegmentedPicker::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  fillRoundedRect(painter, track, kTrackRadius, Color::subtleFill());
  // The track is the switch's edge: it takes the edge every other control
  // has, so the switch stands out from the card as a field or button does.
  painter.setPen(QPen(isEnabled() ? controlEdge() : withOpacity(controlEdge(), 0.4), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(track, kTrackRadius, kTrackRadius);
}

}  // namespace quelto
