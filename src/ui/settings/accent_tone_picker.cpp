/*
 * Shows one round button per accent tone and the title of the chosen one. The store holds the
 * choice: a click writes the tone there, and showSelection() then reads it back to set the title
 * and the checked swatch. The same method runs on each store notification, so a change made
 * elsewhere appears here too. The swatches are found again by their shared object name, not kept
 * in a list.
 */
#include "ui/settings/accent_tone_picker.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/appearance_store.h"
#include "ui/components/colors.h"

namespace quelto {
namespace {

constexpr int kCircle = 30;
constexpr int kInset = 4;
// 30 + 2 * 4 = 38. Centred in the 44-wide target, the area runs from 3 to 41 and the filled circle
// from 7 to 37.
constexpr int kArea = kCircle + 2 * kInset;
constexpr int kTarget = 44;
constexpr double kRing = 2;

// One tone: a filled circle in the tone's colour of the current scheme and
// a ring inside the area's edge, visible only when chosen, so choosing
// another tone moves nothing. Only the circle answers a click.
class Swatch : public QAbstractButton {
 public:
  Swatch(AccentTone tone, QWidget* parent) : QAbstractButton(parent), tone_(tone) {
    setObjectName(QStringLiteral("accentSwatch"));
    setCheckable(true);
    // Reached with Tab; a click leaves no focus frame on the swatch.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kTarget, kTarget);
    setSpokenName(*this, QString::fromStdString(title(tone)));
  }

  AccentTone tone() const { return tone_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area((width() - kArea) / 2.0, (height() - kArea) / 2.0, kArea, kArea);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dynamicColor(accentColorPair(tone_)));
    painter.drawEllipse(area.adjusted(kInset, kInset, -kInset, -kInset));
    if (isChecked()) {
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(withOpacity(primaryTextColor(), 0.85), kRing));
      // A pen draws centred on its path, so moving the path in by half the ring's width keeps the
      // stroke inside the area. The ring covers 3 to 5, which leaves a gap of 2 before the filled
      // circle at 7.
      painter.drawEllipse(area.adjusted(kRing / 2, kRing / 2, -kRing / 2, -kRing / 2));
    }
    if (hasFocus()) {
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(Color::accent(), 1, Qt::DotLine));
      painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
  }

  // Tests the whole 38-wide area, ring and gap included. With the centre at (22, 22) and a radius
  // of 19, a press at (22, 4) counts, while one at (5, 5), about 24 away, does not.
  bool hitButton(const QPoint& pos) const override {
    QPainterPath circle;
    circle.addEllipse(QRectF((width() - kArea) / 2.0, (height() - kArea) / 2.0, kArea, kArea));
    return circle.contains(pos);
  }

 private:
  AccentTone tone_;
};

}  // namespace

AccentTonePicker::AccentTonePicker(AppearanceStore& store, QWidget* parent) : QWidget(parent), store_(store) {
  setObjectName(QStringLiteral("accentPicker"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 2, 0, 2);
  column->setSpacing(12);
  auto* labelRow = new QHBoxLayout;
  labelRow->addWidget(new QLabel(QString::fromStdString(localized("Цвет акцента")), this));
  labelRow->addStretch();
  value_ = new QLabel(this);
  value_->setObjectName(QStringLiteral("accentValue"));
  labelRow->addWidget(value_);
  column->addLayout(labelRow);
  auto* swatches = new QHBoxLayout;
  swatches->setSpacing(14);
  for (const AccentTone tone : kAccentTones) {
    auto* swatch = new Swatch(tone, this);
    // Pressing the chosen tone again writes it again and changes nothing.
    connect(swatch, &QAbstractButton::clicked, this, [this, tone] {
      store_.setAccentTone(tone);
      // A checkable button toggles before it reports the click, so pressing the chosen swatch has
      // just unchecked it. Reading the store again restores the check even if the store reports no
      // change.
      showSelection();
    });
    swatches->addWidget(swatch);
  }
  swatches->addStretch();
  column->addLayout(swatches);
  watch_ = store_.observe([this] { showSelection(); });
  showSelection();
}

void AccentTonePicker::showSelection() {
  value_->setText(QString::fromStdString(title(store_.accentTone())));
  // Swatch has no Q_OBJECT, so the search goes by base class and name. The cast below relies on
  // that name: no other kind of button inside this widget may carry it.
  for (auto* swatch : findChildren<QAbstractButton*>(QStringLiteral("accentSwatch"))) {
    swatch->setChecked(static_cast<Swatch*>(swatch)->tone() == store_.accentTone());
    // setChecked() does nothing when the state is the same, so the repaint is asked for
    // separately.
    swatch->update();
  }
}

}  // namespace quelto
