/*
 * Shows one plan action as a row of labels, a control and quick value buttons, and turns clicks
 * into model writes or calls to the page's hooks. setModel() is the single path for new data: the
 * constructor ends with it, and it refreshes the labels, replaces the control only when its style
 * differs and the quick buttons only when their values differ. Handlers read model_ at the time of
 * the click, so they act on the latest model. After a write the row does not refresh itself; it
 * waits for its owner to pass a new model.
 */
#include "ui/goals/plan/plan_tracker_row.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/day_cell_state.h"
#include "domain/localization.h"
#include "store/goal_tracker.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/status_checkbox.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/word_breaking_label.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The left part of the row: a click anywhere on it opens the history.
class HistoryLink : public QWidget {
 public:
  explicit HistoryLink(std::function<void()> onClick) : onClick_(std::move(onClick)) {
    setCursor(Qt::PointingHandCursor);
    setSpokenDescription(*this, QString::fromStdString(localized("Открыть историю действия")));
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // The release point must still be inside, so a press that is dragged off the link and let go
    // elsewhere opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onClick_();
  }

 private:
  std::function<void()> onClick_;
};

}  // namespace

PlanTrackerRow::PlanTrackerRow(PlanTrackerRowModel model, Hooks hooks, QWidget* parent)
    : QWidget(parent), model_(std::move(model)), hooks_(std::move(hooks)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 2, 0, 2);
  column->setSpacing(8);
  firstLine_ = new QHBoxLayout;
  firstLine_->setSpacing(10);
  auto* link = new HistoryLink([this] { openHistory(); });
  auto* texts = new QVBoxLayout(link);
  texts->setContentsMargins(0, 0, 0, 0);
  texts->setSpacing(3);
  title_ = new WordBreakingLabel;
  title_->setFont(textFont(TextStyle::subheadline, QFont::Medium));
  title_->setWordWrap(true);
  texts->addWidget(title_);
  // The ink is looked up through this, not captured as a colour, so the label follows whichever
  // model the row holds at that moment.
  status_ = new InkLabel({}, [this] {
    switch (model_.statusInk()) {
      case PlanTrackerRowModel::StatusInk::green: return Color::positive();
      case PlanTrackerRowModel::StatusInk::primary: return primaryTextColor();
      case PlanTrackerRowModel::StatusInk::secondary: break;
    }
    return secondaryTextColor();
  });
  status_->setFont(textFont(TextStyle::caption));
  status_->setWordWrap(true);
  texts->addWidget(status_);
  caption_ = new InkLabel({}, secondaryTextColor);
  caption_->setFont(textFont(TextStyle::caption2));
  caption_->setWordWrap(true);
  texts->addWidget(caption_);
  firstLine_->addWidget(link, 1);
  column->addLayout(firstLine_);
  quickLine_ = new QHBoxLayout;
  quickLine_->setSpacing(8);
  quickLine_->addStretch(1);
  column->addLayout(quickLine_);
  // The argument is a copy of model_, so assigning it back is harmless. As control_ is still null,
  // this first call also creates the control.
  setModel(model_);
}

void PlanTrackerRow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(symbolIcon("square.and.pencil", primaryTextColor), qs(localized("Записать значение")), [this] {
    // The hook may be left empty, and calling an empty std::function would throw.
    if (hooks_.enterValue) hooks_.enterValue(model_.tracker());
  });
  menu.exec(event->globalPos());
}

void PlanTrackerRow::openHistory() {
  if (hooks_.openHistory) hooks_.openHistory(model_.tracker());
}

void PlanTrackerRow::setModel(PlanTrackerRowModel model) {
  // Comes first because the rebuild functions below take their style, values and names from
  // model_.
  model_ = std::move(model);
  title_->setText(qs(displayedName(model_.title())));
  status_->setText(qs(model_.statusText()));
  // The ink can change while the text stays the same, so a repaint is asked for explicitly.
  status_->update();
  caption_->setText(qs(model_.caption()));
  // With an unchanged style the same widget stays in place, so keyboard focus on it is not lost at
  // each save.
  if (control_ == nullptr || controlStyle_ != model_.style()) rebuildControl();
  // Set only for the check style; for a counter or a number it is null.
  if (checkbox_ != nullptr) {
    checkbox_->setState(model_.markedToday() ? DayCellState::done : DayCellState::pending);
  }
  setSpokenName(*control_, qs(model_.controlAccessibleName()));
  rebuildQuickValues();
}

QPushButton* PlanTrackerRow::quickButton(const QuickValueButton& value) {
  auto* button = new QPushButton;
  button->setFont(textFont(TextStyle::caption, QFont::DemiBold));
  // The label holds the action's unit, the person's own: one of any length
  // is cut short, whole in the tooltip and the name, so the buttons never
  // widen the row.
  const QString whole = qs(value.label);
  // The width limit is 16 average characters of the button's own font, so the font has to be set
  // before this line.
  button->setText(button->fontMetrics().elidedText(whole, Qt::ElideRight, 16 * button->fontMetrics().averageCharWidth()));
  if (button->text() != whole) button->setToolTip(whole);
  button->setMinimumSize(44, 36);
  button->setCursor(Qt::PointingHandCursor);
  followLook(button, [button] {
    const QColor fill = withOpacity(Color::accent(), 0.18);
    button->setStyleSheet(QStringLiteral("QPushButton { background: rgba(%1,%2,%3,%4); border: none; border-radius: 18px;"
                                         " padding: 0 8px; }")
                              .arg(fill.red())
                              .arg(fill.green())
                              .arg(fill.blue())
                              .arg(fill.alphaF()));
  });
  setSpokenName(*button, qs(model_.quickValueAccessibleName(value)));
  // The value is captured by copy, since the list the button was made from is gone by the time of
  // a click. Nothing is written unless the context, the services and the undo centre are all
  // given.
  connect(button, &QPushButton::clicked, this, [this, value] {
    if (hooks_.context && hooks_.services && hooks_.undo) {
      model_.addValue(value.value, value.label, *hooks_.context, *hooks_.services, *hooks_.undo);
    }
  });
  return button;
}

void PlanTrackerRow::rebuildControl() {
  if (control_ != nullptr) {
    firstLine_->removeWidget(control_);
    // Deletion is put off to the event loop: a click on this very control may lead to a save and a
    // new model, and the button must survive until its click handler has returned.
    control_->deleteLater();
  }
  // The check box is a child of the old button and goes with it, so the pointer is cleared before
  // setModel() tests it.
  checkbox_ = nullptr;
  controlStyle_ = model_.style();
  switch (controlStyle_) {
    case TrackerStyle::check: {
      auto* button = new QToolButton;
      button->setAutoRaise(true);
      button->setFixedSize(44, 44);
      auto* layout = new QHBoxLayout(button);
      layout->setContentsMargins(8, 8, 8, 8);
      checkbox_ = new StatusCheckbox(DayCellState::pending, 28);
      // The check box only displays the state. Mouse events pass through it to the button, whose
      // click does the toggling.
      checkbox_->setAttribute(Qt::WA_TransparentForMouseEvents);
      layout->addWidget(checkbox_);
      connect(button, &QToolButton::clicked, this, [this] {
        if (hooks_.context && hooks_.services && hooks_.undo) {
          model_.toggleToday(*hooks_.context, *hooks_.services, *hooks_.undo);
        }
      });
      control_ = button;
      break;
    }
    // The counter's control is an ordinary quick button with a fixed value, so it shares the
    // elision, the spoken name and the write through addValue().
    case TrackerStyle::counter: control_ = quickButton(PlanTrackerRowModel::counterButton()); break;
    case TrackerStyle::number: {
      auto* button = new QToolButton;
      button->setAutoRaise(true);
      button->setFixedSize(40, 40);
      button->setIcon(symbolIcon("square.and.pencil", Color::accent));
      connect(button, &QToolButton::clicked, this, [this] {
        if (hooks_.enterValue) hooks_.enterValue(model_.tracker());
      });
      control_ = button;
      break;
    }
  }
  firstLine_->addWidget(control_, 0, Qt::AlignVCenter);
}

void PlanTrackerRow::rebuildQuickValues() {
  const auto values = model_.quickValueButtons();
  // Compares labels and values in order, so a save that changes neither keeps the existing buttons
  // and their focus.
  if (values == shownQuick_) return;
  for (QPushButton* button : quickButtons_) {
    // Leaves the layout at once although deletion is deferred; otherwise the old buttons would
    // still take up positions when the new ones are inserted.
    quickLine_->removeWidget(button);
    button->deleteLater();
  }
  quickButtons_.clear();
  for (std::size_t i = 0; i < values.size(); ++i) {
    QPushButton* button = quickButton(values[i]);
    // Inserting at i, counted from the start, keeps the constructor's stretch after the last
    // button, so the buttons stay packed at the leading side.
    quickLine_->insertWidget(static_cast<int>(i), button);
    quickButtons_.push_back(button);
  }
  shownQuick_ = values;
}

}  // namespace quelto
