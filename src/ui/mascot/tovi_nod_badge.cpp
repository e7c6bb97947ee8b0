/*
 * Turns the day's state and each nod into the glyph's face, pose and spoken name. A nod runs on
 * two tracks: wake_ holds the awake spell, which refreshIcon reads, while nodTimer_ drives stepNod
 * through the movement. They are separate, so a nod can wake the glyph without moving it. A change
 * of the sleep settings ends both.
 */
#include "ui/mascot/tovi_nod_badge.h"

#include <cmath>

#include <QTimer>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_figure.h"
#include "mascot/tovi_settings.h"
#include "platform/settings.h"
#include "ui/components/accessible_names.h"
#include "ui/mascot/tovi_icon.h"
#include "platform/reduced_motion.h"

namespace quelto {
namespace {

// Room around the glyph for the nod's swell and hop.
constexpr int kMargin = 7;

}  // namespace

ToviNodBadge::ToviNodBadge(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("toviNodBadge"));
  reducedMotion_ = ReducedMotion::shared().reduced();
  watches_.push_back(ReducedMotion::shared().observe([this] { setReducedMotion(ReducedMotion::shared().reduced()); }));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  icon_ = new ToviIcon(this);
  icon_->setIconSize(kIconSize);
  // 52 + 2 * 7 makes 66, so the centred glyph has 7 points free on each side.
  const int side = static_cast<int>(kIconSize) + 2 * kMargin;
  icon_->setFixedSize(side, side);
  layout->addWidget(icon_);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

  nodTimer_ = new QTimer(this);
  nodTimer_->setInterval(16);
  connect(nodTimer_, &QTimer::timeout, this, &ToviNodBadge::stepNod);

  if (ToviCenter* center = ToviCenter::shared()) {
    // Without a scheduler wake_ stays null: a nod then still moves the glyph, but isAwake stays
    // false and the face remains the day's.
    if (Scheduler* scheduler = center->scheduler()) {
      wake_ = std::make_unique<ToviNodWake>(*scheduler, [this] { refreshIcon(); });
    }
    watches_.push_back(center->observe("nodToken", [this] { nod(); }));
    Settings& settings = center->settings();
    watches_.push_back(settings.observe(kToviEnabledKey.name, [this] { refreshEnabled(); }));
    for (const std::string& key : {kToviSleepModeKey.name, kToviSleepStartKey.name, kToviSleepEndKey.name}) {
      watches_.push_back(settings.observe(key, [this] { restart(); }));
    }
  }
  refreshEnabled();
  // A badge made during a nod's spell (its card rebuilt by the same save)
  // takes up the rest of it.
  if (ToviCenter* center = ToviCenter::shared(); center && wake_ && center->lastNodAt()) {
    // With the 4-second spell, a nod 1.5 seconds ago leaves 2.5 seconds awake, and the movement
    // goes on from 1.5 if kNodSeconds is longer than that. A negative value, as after a clock set
    // back, is ignored.
    const double since = center->now().seconds - center->lastNodAt()->seconds;
    if (since >= 0 && since < ToviNodWake::kAwakeSeconds) {
      wake_->wake(ToviNodWake::kAwakeSeconds - since);
      if (since < kNodSeconds) playNod(since);
    }
  }
  refreshIcon();
}

ToviNodBadge::~ToviNodBadge() = default;

void ToviNodBadge::setDone(bool done) {
  if (done == done_) return;
  done_ = done;
  refreshIcon();
}

void ToviNodBadge::setReducedMotion(bool reduced) {
  reducedMotion_ = reduced;
  // The pose is reset too, or the glyph would stay frozen part-way through the nod. The awake
  // spell runs on.
  if (reduced && nodTimer_->isActive()) {
    nodTimer_->stop();
    icon_->setPose({});
  }
}

bool ToviNodBadge::isAwake() const { return wake_ && wake_->awake(); }

bool ToviNodBadge::isNodding() const { return nodTimer_->isActive(); }

// wake comes before refreshIcon, which reads isAwake. A second nod during the first starts the
// movement over from 0.
void ToviNodBadge::nod() {
  if (wake_) wake_->wake();
  refreshIcon();
  playNod(0);
}

void ToviNodBadge::playNod(double elapsed) {
  const ToviCenter* center = ToviCenter::shared();
  const bool moves = center && center->settings().get(kToviAnimationKey) && !reducedMotion_;
  if (!moves) return;
  nodOffset_ = elapsed;
  nodClock_.start();
  nodTimer_->start();
  stepNod();
}

// The time comes from the clock, not from counting ticks, so late ticks skip poses and the nod
// keeps its length. The pose is set before the stop, so the last one belongs to a time at or past
// the end.
void ToviNodBadge::stepNod() {
  const double seconds = nodOffset_ + static_cast<double>(nodClock_.elapsed()) / 1000;
  icon_->setPose(nodPoseAt(seconds));
  if (seconds >= kNodSeconds) nodTimer_->stop();
}

void ToviNodBadge::restart() {
  // A changed sleep window starts the badge afresh, and the glyph reads the
  // new sleep state at once.
  if (wake_) wake_->rest();
  nodTimer_->stop();
  icon_->setPose({});
  icon_->reread();
  refreshIcon();
}

void ToviNodBadge::refreshIcon() {
  const ToviCenter* center = ToviCenter::shared();
  const bool awake = isAwake();
  icon_->setEmotion(awake && center ? center->nodEmotion()
                                    : done_ ? ToviEmotion::happy : ToviEmotion::neutral);
  icon_->setGlowing(done_);
  icon_->setReacting(awake);
  icon_->setCalm(done_);
  // Read as the scene the glyph stands for: a nod, the finished day or waiting.
  const ToviScene scene = awake ? ToviScene::nod : done_ ? ToviScene::stampDiary : ToviScene::idle;
  setSpokenName(*this, spokenText(localizedFormat("Тови: %@", {title(scene)})));
}

// Shown only with a parent, since show() on a widget without one would open it as a window of its
// own.
void ToviNodBadge::refreshEnabled() {
  const ToviCenter* center = ToviCenter::shared();
  if (center && !center->enabled()) {
    hide();
  } else if (parentWidget()) {
    show();
  }
}

}  // namespace quelto
