/*
 * Shows either the completion card or the maintenance card of a goal, or hides itself. Both cards
 * are built once in the constructor; refresh() then asks the model for its content, picks the card
 * and fills in the texts. Button presses go straight to the model and do not refresh the block
 * themselves. The constructor leaves the content unset, so refresh() has to run before the block
 * is shown and again after a change.
 */
#include "ui/goals/maintenance_block.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/block_title.h"
#include "ui/components/button_ink.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/rounded_fill.h"
#include "ui/components/stat_line.h"
#include "ui/components/symbol_icon.h"
#include "ui/goals/card_box.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Takes the untranslated title and localizes it here. The button is made without a parent and gets
// one when its layout is installed in a widget, so a caller must add it to a layout.
QPushButton* actionButton(const char* title, const char* symbol, InkProvider ink, std::function<void()> action) {
  auto* button = new QPushButton(symbolIcon(symbol, ink), qs(localized(title)));
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; }"));
  onClick(button, std::move(action));
  return button;
}

}  // namespace

// The model is held by reference and must outlive the block. The widget pointers have no default
// values, so each must be set here before refresh() uses it.
MaintenanceBlock::MaintenanceBlock(MaintenanceBlockModel& model, std::function<std::string()> timeZone, QWidget* parent)
    : QWidget(parent), model_(model), timeZone_(std::move(timeZone)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);

  completion_ = new CardBox;
  auto* done = new QVBoxLayout(completion_);
  done->setContentsMargins(CardBox::contentMargins(10, 10));
  done->setSpacing(8);
  completionTitle_ = new InkLabel;
  completionTitle_->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  done->addWidget(completionTitle_);
  auto* text = new InkLabel(qs(localized("Можно завершить цель или перейти к поддержанию: задать правило, частоту "
                                          "проверок и напоминания. История сохранится.")),
                            secondaryTextColor);
  text->setFont(textFont(TextStyle::subheadline));
  text->setWordWrap(true);
  done->addWidget(text);
  // Kept in a member because refresh() hides it when finishing is not offered; the button below it
  // stays for as long as the card shows.
  finish_ = actionButton("Завершить цель", "checkmark.seal", Color::accent, [this] { model_.finishGoal(); });
  done->addWidget(finish_);
  done->addWidget(
      actionButton("Перейти к поддержанию", "arrow.triangle.2.circlepath", Color::accent, [this] { model_.editMaintenance(); }));
  column->addWidget(completion_);

  maintenance_ = new QWidget;
  auto* kept = new QVBoxLayout(maintenance_);
  kept->setContentsMargins(0, 0, 0, 0);
  kept->setSpacing(6);
  auto* heading = new BlockTitle(qs(localized("Поддержание результата")));
  alignWithCardText(heading);
  kept->addWidget(heading);
  auto* card = new CardBox;
  auto* cardLayout = new QVBoxLayout(card);
  cardLayout->setContentsMargins(CardBox::contentMargins(10, 10));
  cardLayout->setSpacing(6);
  // A layout of its own, so refresh() can empty the lines without touching the buttons under them.
  lines_ = new QVBoxLayout;
  lines_->setSpacing(4);
  cardLayout->addLayout(lines_);
  rule_ = new InkLabel;
  rule_->setFont(textFont(TextStyle::subheadline));
  rule_->setWordWrap(true);
  lines_->addWidget(rule_);
  cardLayout->addWidget(
      actionButton("Отметить проверку", "checkmark.circle", Color::accent, [this] { model_.markMaintenanceCheck(); }));
  cardLayout->addWidget(
      actionButton("Изменить поддержание", "slider.horizontal.3", Color::accent, [this] { model_.editMaintenance(); }));
  auto* stop = new QPushButton(qs(localized("Остановить поддержание")));
  stop->setFlat(true);
  stop->setCursor(Qt::PointingHandCursor);
  stop->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; }"));
  markDestructive(stop);
  onClick(stop, [this] { model_.stopMaintenance(); });
  cardLayout->addWidget(stop);
  kept->addWidget(card);
  column->addWidget(maintenance_);
}

void MaintenanceBlock::refresh() {
  // Calling an empty std::function would throw, so the model gets an empty string when no time
  // zone source was given.
  content_ = model_.content(timeZone_ ? timeZone_() : std::string());
  setVisible(content_.card != MaintenanceContent::Card::none);
  completion_->setVisible(content_.card == MaintenanceContent::Card::completion);
  maintenance_->setVisible(content_.card == MaintenanceContent::Card::maintenance);
  completionTitle_->setText(qs(content_.completionTitle));
  finish_->setVisible(content_.offersFinish);
  // The lines hold nothing that takes focus: they are made anew around the
  // rule, which keeps its label.
  while (QLayoutItem* item = lines_->takeAt(0)) {
    // Taking an item out of a layout does not delete its widget, which would stay on the card, so
    // the old lines are deleted here. The rule label is spared because it is added again below.
    if (item->widget() != rule_) delete item->widget();
    // takeAt hands over the item itself, so it is deleted even when it held the rule label.
    delete item;
  }
  for (std::size_t i = 0; i < content_.lines.size(); ++i) {
    if (i == content_.ruleAfter) lines_->addWidget(rule_);
    lines_->addWidget(new StatLine(qs(content_.lines[i].first), qs(content_.lines[i].second)));
  }
  // Covers a position at or past the end, and an empty list, which the loop never reaches. The
  // rule is thus added exactly once per refresh.
  if (content_.ruleAfter >= content_.lines.size()) lines_->addWidget(rule_);
  // Without a rule the label is hidden but stays in the layout, ready for the next refresh.
  rule_->setVisible(content_.rule.has_value());
  rule_->setText(qs(content_.rule.value_or("")));
}

}  // namespace quelto
