/*
 * Builds the row's widgets once in the constructor and fills them through setModel, which later
 * calls use to update the same widgets in place. Clicks go through callbacks held in members, and
 * the last model is kept so that setModel can tell which parts changed.
 */
#include "ui/today/habit_check_row.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/habit_badge.h"
#include "ui/components/habit_color.h"
#include "ui/components/ink_label.h"
#include "ui/components/word_breaking_label.h"
#include "ui/today/row_parts.h"

namespace quelto {

HabitCheckRow::HabitCheckRow(const HabitRowModel& model, std::function<void()> onOpen, std::function<void()> action,
                             QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 2, 0, 2);
  layout->setSpacing(10);

  mark_ = new MarkButton(model.state, 32, std::nullopt, this);
  mark_->setObjectName(QStringLiteral("mark"));
  // The member is looked up at click time, so setModel can swap the action without connecting
  // again; an empty action makes the click do nothing.
  onClick(mark_, [this] {
    if (action_) action_();
  });
  layout->addWidget(mark_);

  auto* open = new OpenArea(this);
  open_ = open;
  open->setObjectName(QStringLiteral("open"));
  setSpokenDescription(*open, QString::fromStdString(localized("Открыть историю привычки")));
  auto* openRow = new QHBoxLayout;
  openRow->setSpacing(10);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  title_ = new WordBreakingLabel;
  title_->setFont(textFont(TextStyle::body, QFont::Medium));
  title_->setWordWrap(true);
  texts->addWidget(title_);
  // The category is the person's own text: a word of any length breaks.
  subtitle_ = new WordBreakingLabel({}, secondaryTextColor);
  subtitle_->setFont(textFont(TextStyle::footnote));
  texts->addWidget(subtitle_);
  openRow->addLayout(texts, 1);
  openRow->addSpacing(8);
  badge_ = new HabitBadge(model.iconName, habitColorOrGold(model.colorName), 30);
  openRow->addWidget(badge_, 0, Qt::AlignVCenter);
  // The labels, the badge and the inner layouts have no parent until this call, which brings them
  // into the open area.
  open->contentLayout()->addLayout(openRow);
  onClick(open, [this] {
    if (onOpen_) onOpen_();
  });
  layout->addWidget(open, 1);
  setModel(model, std::move(onOpen), std::move(action));
}

QWidget* HabitCheckRow::trailingControl() const { return badge_; }

void HabitCheckRow::setModel(const HabitRowModel& model, std::function<void()> onOpen, std::function<void()> action) {
  onOpen_ = std::move(onOpen);
  action_ = std::move(action);
  mark_->setState(model.state, std::nullopt);
  mark_->setEnabled(model.markEnabled);
  setSpokenName(*mark_, spokenText(model.markLabel));
  setSpokenDescription(*mark_, spokenText(model.markHint));
  mark_->setToolTip(QString::fromStdString(model.markHint));
  // Texts are set only when they change: a new text lays the list out again.
  if (model.title != model_.title || title_->text().isEmpty()) {
    title_->setText(QString::fromStdString(displayedName(model.title)));
    setSpokenName(*open_, spokenText(model.title));
  }
  // The emptiness test also covers the first call: an empty status line equal to the default
  // model's would otherwise leave the blank label unhidden.
  if (model.statusLine != model_.statusLine || subtitle_->text().isEmpty()) {
    subtitle_->setText(QString::fromStdString(model.statusLine));
    subtitle_->setVisible(!model.statusLine.empty());
  }
  // Comparing alone is enough for the badge, because the constructor already gave it its first
  // icon and colour.
  if (model.iconName != model_.iconName) badge_->setIcon(model.iconName);
  if (model.colorName != model_.colorName) {
    // The colour is captured by value, so the function does not depend on model staying alive.
    badge_->setColor([color = habitColorOrGold(model.colorName)] { return habitColor(color); });
  }
  // Stored last, since the comparisons above need the previous model.
  model_ = model;
}

}  // namespace quelto
