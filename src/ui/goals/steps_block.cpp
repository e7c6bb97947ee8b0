/*
 * Shows a goal's steps as a card of rows with a quick-add field, and passes what the person does
 * on to the model. Data comes down through StepsBlock::refresh(), which asks the model for texts
 * and row contents and gives each row its own with setContent(). Actions go up by step id, so the
 * widgets never write to a record themselves. The text being typed lives both in the field and in
 * the page's newStep, and the code here keeps the two equal. The constructors leave header, footer
 * and rows empty, so refresh() has to run once before the block is shown, and again after a
 * change.
 */
#include "ui/goals/steps_block.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/card_background.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/menu_button.h"
#include "ui/components/rounded_fill.h"
#include "ui/components/status_checkbox.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/components/title_field.h"
#include "ui/components/word_breaking_label.h"
#include "ui/goals/card_box.h"
#include "ui/goals/goal_detail_model.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Builds the widgets without any step data; setContent() fills them. The handlers use id_ and not
// a record, so a click acts on whatever step has that id at that moment, and the model ignores an
// id it no longer finds.
StepRow::StepRow(StepsBlockModel& model, const Uuid& id, QWidget* parent) : QWidget(parent), model_(model), id_(id) {
  // A click on the row lets Delete ask about its step; Tab goes straight to
  // its check button, which names the step.
  setFocusPolicy(Qt::ClickFocus);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 2, 0, 2);
  row->setSpacing(12);
  check_ = new QPushButton;
  check_->setFlat(true);
  check_->setFixedSize(44, 44);
  check_->setCursor(Qt::PointingHandCursor);
  check_->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
  auto* checkLayout = new QHBoxLayout(check_);
  checkLayout->setContentsMargins(0, 0, 0, 0);
  box_ = new StatusCheckbox(DayCellState::pending, 26);
  // The box is just the picture inside the button. Without this it would take the clicks in its
  // middle, and they would not reach check_.
  box_->setAttribute(Qt::WA_TransparentForMouseEvents);
  checkLayout->addWidget(box_, 0, Qt::AlignCenter);
  onClick(check_, [this] { model_.toggleStep(id_); });
  row->addWidget(check_);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  title_ = new WordBreakingLabel;
  title_->setWordWrap(true);
  texts->addWidget(title_);
  auto* badges = new QHBoxLayout;
  badges->setSpacing(8);
  // The flag and its word share one widget, so that setContent() can show or hide both with a
  // single call.
  badge_ = new QWidget;
  auto* badge = new QHBoxLayout(badge_);
  badge->setContentsMargins(0, 0, 0, 0);
  badge->setSpacing(3);
  badge->addWidget(new SymbolLabel("flag.fill", Color::highlight, textPixelSize(TextStyle::caption)));
  auto* required = new InkLabel(qs(localized("обязательный")), Color::highlight);
  required->setFont(textFont(TextStyle::caption));
  badge->addWidget(required);
  badges->addWidget(badge_);
  day_ = new InkLabel;
  day_->setFont(textFont(TextStyle::caption));
  badges->addWidget(day_);
  badges->addStretch(1);
  texts->addLayout(badges);
  row->addLayout(texts, 1);

  // Its symbol follows the step (see setContent).
  menuButton_ = new MenuButton("calendar", qs(localized("Запланировать шаг на день")));
  menuButton_->setFixedSize(44, 44);
  QMenu* menu = menuButton_->menu();
  // The items follow the step: they are made when the menu opens.
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    // clear() drops the items of the previous opening, which would otherwise pile up above the new
    // ones.
    menu->clear();
    for (const StepMenuItem& item : content_.menu) {
      QAction* action = menu->addAction(symbolIcon(item.symbol, item.destructive ? Color::negative : primaryTextColor),
                                        qs(item.title));
      // The action is copied into the handler: `item` refers into content_, which setContent() may
      // replace while the menu is still open.
      connect(action, &QAction::triggered, this, [this, kind = item.action] { model_.runMenu(id_, kind); });
    }
  });
  row->addWidget(menuButton_);
}

// Sets each property for both states, because rows are reused: a step that is opened again has to
// lose its strike-out, and one without a day has to lose the old date. The copy kept in content_
// at the end feeds the day menu and the question asked on Delete.
void StepRow::setContent(const StepRowContent& content) {
  box_->setState(content.done ? DayCellState::done : DayCellState::pending);
  const QString state = qs(localized(content.done ? "Выполнен" : "Не выполнен"));
  setSpokenName(*check_, qs(content.title));
  setSpokenDescription(*check_, state);
  // A click gives the row itself the focus: it is read as its step.
  setSpokenName(*this, qs(content.title));
  setSpokenDescription(*this, state);
  // Every step has this button: its description says whose it is.
  setSpokenDescription(*menuButton_, qs(content.title));
  QFont font = textFont(TextStyle::body);
  font.setStrikeOut(content.done);
  title_->setFont(font);
  title_->setInk(content.done ? InkProvider(secondaryTextColor) : InkProvider(primaryTextColor));
  title_->setText(qs(displayedName(content.title)));
  badge_->setVisible(content.requiredBadge);
  day_->setVisible(content.plannedDay.has_value());
  day_->setText(qs(content.plannedDay.value_or("")));
  // The date of an open step planned for yesterday is highlighted. Once the step is ticked the
  // model no longer calls it overdue, and the next call brings back the secondary colour.
  day_->setInk(content.overdue ? InkProvider(Color::highlight) : InkProvider(secondaryTextColor));
  menuButton_->setIcon(symbolIcon(content.menuSymbol, Color::accent));
  content_ = content;
}

// exec() waits for a choice and returns null when the menu is dismissed, which does not equal
// `remove`, so closing the menu deletes nothing.
void StepRow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* remove = menu.addAction(symbolIcon("trash", Color::negative), qs(localized("Удалить")));
  if (menu.exec(event->globalPos()) == remove) model_.deleteStep(id_);
}

// Keys arrive here when the row has the focus, and also when a focused child ignores them, so
// Delete works from the check button too. Keys not handled here go to the base class, which lets
// them travel on to the parent.
void StepRow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete) {
    // A key is pressed by accident more easily than a menu item is chosen,
    // and a deleted step has no undo: it asks first.
    askDestructive(this, qs(localized("Удалить безвозвратно?")), qs(content_.title), qs(localized("Удалить")),
                   [this] { model_.deleteStep(id_); });
    return;
  }
  if (event->key() == Qt::Key_Space) {
    model_.toggleStep(id_);
    return;
  }
  QWidget::keyPressEvent(event);
}

StepsBlock::StepsBlock(StepsBlockModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  header_ = new BlockTitle({});
  alignWithCardText(header_);
  column->addWidget(header_);
  auto* card = new CardBox;
  auto* cardLayout = new QVBoxLayout(card);
  cardLayout->setContentsMargins(CardBox::contentMargins(6, 8));
  cardLayout->setSpacing(2);
  rows_ = new QVBoxLayout;
  rows_->setSpacing(0);
  cardLayout->addLayout(rows_);
  auto* addRow = new QHBoxLayout;
  field_ = new QLineEdit;
  limitToTitleLength(field_);
  // textEdited reports typing but not setText(), so the texts set by refresh() and by the submit
  // handler do not come back through here.
  connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.page().newStep = text.toStdString();
    add_->setEnabled(StepsBlockModel::canAdd(model_.page().newStep));
  });
  // Shared by Return and the button. Return works even while the button is disabled, but addStep()
  // leaves early on a title that trims to nothing. After a step is added newStep is empty, so
  // copying it back clears the field; after an early exit it puts back the same text.
  const auto submit = [this] {
    model_.page().newStep = field_->text().toStdString();
    model_.addStep();
    // The page redrew while the step was saved, before the text was let go.
    field_->setText(qs(model_.page().newStep));
    add_->setEnabled(StepsBlockModel::canAdd(model_.page().newStep));
  };
  connect(field_, &QLineEdit::returnPressed, this, submit);
  addRow->addWidget(field_, 1);
  add_ = new QPushButton(qs(localized("Добавить")));
  add_->setFlat(true);
  add_->setCursor(Qt::PointingHandCursor);
  add_->setEnabled(false);
  onClick(add_, submit);
  addRow->addWidget(add_);
  cardLayout->addLayout(addRow);
  markAchieved_ = new QPushButton(symbolIcon("checkmark.seal", Color::positive), qs(localized("Отметить цель достигнутой")));
  markAchieved_->setFlat(true);
  markAchieved_->setCursor(Qt::PointingHandCursor);
  markAchieved_->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; }"));
  onClick(markAchieved_, [this] { model_.page().markAchieved(); });
  cardLayout->addWidget(markAchieved_);
  column->addWidget(card);
  footer_ = new InkLabel({}, secondaryTextColor);
  footer_->setFont(textFont(TextStyle::footnote));
  footer_->setWordWrap(true);
  alignWithCardText(footer_);
  column->addWidget(footer_);
}

// Null for a step that has no row, for instance before the first refresh(). The pointer must not
// be kept past a refresh, which may discard the row.
StepRow* StepsBlock::row(const Uuid& id) const {
  const auto found = rowByStep_.find(id);
  return found == rowByStep_.end() ? nullptr : found->second;
}

// Matches the rows on screen with the model's list by step id and reuses them. With rows A, B, C
// and a new list C, A, the first pass moves C to the front, giving C, A, B; A already stands at 1
// and is left alone; B is not claimed and is removed at the end.
void StepsBlock::refresh() {
  header_->setText(qs(model_.header()));
  footer_->setText(qs(model_.footer()));
  field_->setPlaceholderText(qs(model_.placeholder()));
  // The block's title is the field's only label: a new step joins the block.
  setSpokenName(*field_, spokenText(header_->text()));
  // The field is never recreated; its text follows the page's only when it differs.
  if (field_->text().toStdString() != model_.page().newStep) field_->setText(qs(model_.page().newStep));
  // setText() does not trigger the typing handler, so the button's state is worked out again here.
  add_->setEnabled(StepsBlockModel::canAdd(model_.page().newStep));
  markAchieved_->setVisible(model_.showsMarkAchieved());

  std::map<Uuid, StepRow*> kept;
  const auto rows = model_.rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    StepRow* row = nullptr;
    if (const auto found = rowByStep_.find(rows[i].id); found != rowByStep_.end()) {
      row = found->second;
      // A claimed row leaves the old map, so whatever remains there after the loop belongs to
      // steps that are gone.
      rowByStep_.erase(found);
    } else {
      row = new StepRow(model_, rows[i].id);
    }
    row->setContent(rows[i]);
    // indexOf() gives -1 for a row just created, so it takes the same path as a moved one;
    // inserting it also gives it the card as its parent.
    if (rows_->indexOf(row) != static_cast<int>(i)) {
      rows_->removeWidget(row);
      rows_->insertWidget(static_cast<int>(i), row);
    }
    kept[rows[i].id] = row;
  }
  for (auto& [id, row] : rowByStep_) {
    rows_->removeWidget(row);
    // The refresh may have been started from this row's own key or menu handler, so the row is
    // deleted later, once control is back in the event loop.
    row->deleteLater();
  }
  rowByStep_ = std::move(kept);
}

}  // namespace quelto
