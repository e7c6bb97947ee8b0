/*
 * Builds the card at the top of a day from a ready model and later updates it in place. The
 * constructor lays out the ring, the text column and the mascot's parts, and records which
 * optional parts it made in the label and badge pointers and in `mascotParts_`. `setModel`
 * compares a new model with that record: if the set of parts differs it refuses, otherwise it
 * writes what changed since the model kept in `model_`. After a refusal the caller has to build a
 * new card.
 */
#include "ui/today/day_summary_card.h"

#include <utility>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "mascot/tovi_center.h"
#include "platform/reduced_motion.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/progress_ring.h"
#include "ui/mascot/tovi_nod_badge.h"
#include "ui/mascot/tovi_focus_line_view.h"
#include "ui/today/sleep_rating_row.h"

namespace quelto {

DaySummaryCard::DaySummaryCard(const DaySummaryCardModel& model, std::function<void()> onSleepAnswered,
                               std::function<FocusStatus()> focusStatus, QWidget* parent)
    : QWidget(parent), model_(model) {
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 4, 0, 4);
  stack->setSpacing(12);
  auto* layout = new QHBoxLayout;
  layout->setContentsMargins(0, 0, 0, 0);
  stack->addLayout(layout);
  layout->setSpacing(18);

  auto* ring = new ProgressRing(86, 10, [] { return Color::positive(); }, this);
  // The first value goes in without animation; only a later change through `setModel` may animate.
  ring->setValue(model.ringValue, false);
  auto* percent = new InkLabel(QString::fromStdString(model.ringLabel));
  percent->setFont(textFont(TextStyle::title3, QFont::DemiBold));
  percent->setAlignment(Qt::AlignCenter);
  ring->setLabel(percent);
  ring->setFixedSize(86, 86);
  layout->addWidget(ring, 0, Qt::AlignVCenter);
  ring_ = ring;
  percent_ = percent;

  auto* column = new QVBoxLayout;
  column->setSpacing(6);
  auto* caption = new InkLabel(QString::fromStdString(model.caption), secondaryTextColor);
  caption->setFont(textFont(TextStyle::caption));
  caption->setWordWrap(true);
  column->addWidget(caption);
  caption_ = caption;
  auto* headline = new InkLabel(QString::fromStdString(model.headline));
  headline->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  headline->setWordWrap(true);
  column->addWidget(headline);
  headline_ = headline;
  // A missing line gets no label and its slot stays null, which `setModel` later reads as "this
  // card has no such line".
  for (auto [line, slot] : {std::pair{&model.weekLine, &weekLine_}, std::pair{&model.monthLine, &monthLine_}}) {
    if (!*line) continue;
    auto* label = new InkLabel(QString::fromStdString(**line), secondaryTextColor);
    label->setFont(textFont(TextStyle::footnote));
    column->addWidget(label);
    *slot = label;
  }
  column->addStretch(1);
  layout->addLayout(column, 1);

  ToviCenter* tovi = ToviCenter::shared();
  if (model.showsMascot && tovi) {
    // The badge hides itself while the mascot is off.
    auto* badge = new ToviNodBadge(this);
    badge->setDone(model.dayComplete);
    layout->addWidget(badge, 0, Qt::AlignTop);
    badge_ = badge;
  }
  // Unlike the badge, these rows are made only if the mascot is on at this moment, so turning it
  // on or off later needs a new card. They go into the outer stack, below the ring and across the
  // whole width.
  if (model.showsMascot && tovi && tovi->enabled()) {
    mascotParts_ = true;
    auto* sleep = new SleepRatingRow(*tovi, std::move(onSleepAnswered));
    sleep->setObjectName(QStringLiteral("sleep-question"));
    stack->addWidget(sleep);
    if (focusStatus) stack->addWidget(new ToviFocusLineView(*tovi, std::move(focusStatus), this));
  }

  QString spoken = spokenText(model.caption + ". " + model.headline);
  setSpokenName(*this, spoken);
}

bool DaySummaryCard::setModel(const DaySummaryCardModel& model) {
  ToviCenter* tovi = ToviCenter::shared();
  const bool mascotParts = model.showsMascot && tovi && tovi->enabled();
  // All checks come before the first write, so a refused call leaves the labels and `model_` as
  // they were.
  if (model.weekLine.has_value() != (weekLine_ != nullptr) || model.monthLine.has_value() != (monthLine_ != nullptr) ||
      (model.showsMascot && tovi) != (badge_ != nullptr) || mascotParts != mascotParts_) {
    return false;
  }
  const DaySummaryCardModel old = std::exchange(model_, model);
  // Texts are set only when they change: a new text lays the column out again.
  const auto setText = [](InkLabel* label, const std::string& now, const std::string& before) {
    if (now != before) label->setText(QString::fromStdString(now));
  };
  if (model.ringValue != old.ringValue) ring_->setValue(model.ringValue, !ReducedMotion::shared().reduced());
  setText(percent_, model.ringLabel, old.ringLabel);
  setText(caption_, model.caption, old.caption);
  setText(headline_, model.headline, old.headline);
  // Both dereferences rely on the check above: a label exists exactly when the old and the new
  // model have the line.
  if (weekLine_ != nullptr) setText(weekLine_, *model.weekLine, *old.weekLine);
  if (monthLine_ != nullptr) setText(monthLine_, *model.monthLine, *old.monthLine);
  if (badge_ != nullptr && model.dayComplete != old.dayComplete) badge_->setDone(model.dayComplete);
  // The spoken name is built from these two texts alone, so a change of the ring or the task lines
  // leaves it as it is.
  if (model.caption != old.caption || model.headline != old.headline) {
    setSpokenName(*this, spokenText(model.caption + ". " + model.headline));
  }
  return true;
}

}  // namespace quelto
