/*
 * Shows a goal's plan as a column of row widgets that are reused from one refresh to the next. The
 * constructor builds the fixed parts, while the rows and the footer's text appear only with
 * refresh(), which the owner must call at first and after changes. Trackers get a PlanTrackerRow
 * with the hooks passed in; habits and health links get the PlanRow defined here. User actions
 * don't alter the rows directly: they call the model or set a field in the page's sheets, and the
 * result comes back through refresh().
 */
#include "ui/goals/plan_block.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "store/goal_tracker.h"
#include "store/health_link.h"
#include "ui/components/block_title.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/rounded_fill.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/goals/card_box.h"
#include "ui/goals/editor/health_link_row.h"
#include "ui/goals/linked_habit_row.h"
#include "ui/goals/goal_detail_model.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The row of a linked habit or a health link, with a context menu of its
// actions (plan actions have rows of their own, PlanTrackerRow).
class PlanRow : public QWidget {
 public:
  // Which inner widget exists is settled here for the row's whole life; setContent() later updates
  // that widget but doesn't swap it for the other sort.
  PlanRow(PlanBlockModel& model, PlanRowContent content) : model_(model), content_(std::move(content)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 6, 0, 6);
    if (content_.habit) {
      habitRow_ = new LinkedHabitRow(*content_.habit);
      row->addWidget(habitRow_, 1);
      return;
    }
    if (content_.health) {
      healthRow_ = new HealthLinkRow(*content_.health);
      row->addWidget(healthRow_, 1);
      setCursor(Qt::PointingHandCursor);
    }
  }
  void setContent(const PlanRowContent& content) {
    // The whole content is replaced, not just the inner widget's part, because the click and menu
    // handlers read the kind and id from it.
    content_ = content;
    if (habitRow_ && content.habit) habitRow_->setContent(*content.habit);
    if (healthRow_ && content.health) healthRow_->setContent(*content.health);
  }

 protected:
  // A health link's row opens its editor.
  void mouseReleaseEvent(QMouseEvent* event) override {
    QWidget::mouseReleaseEvent(event);
    // Left button only: the right one belongs to the context menu.
    if (content_.kind == PlanRowContent::Kind::healthLink && event->button() == Qt::LeftButton) editHealthLink();
  }
  // Finds the link by id among the page's current links and hands it to the page's sheets; a link
  // that is gone opens nothing.
  void editHealthLink() {
    GoalDetailModel& page = model_.page();
    for (const auto& link : page.goalHealthLinks()) {
      if (link->id() == content_.id) page.updateSheets([&link](auto& s) { s.editingHealth = link; });
    }
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    QMenu menu(this);
    // Copied so that the actions keep the id the menu was opened for, even if setContent()
    // replaces content_ while exec() is running.
    const Uuid id = content_.id;
    if (content_.kind == PlanRowContent::Kind::habit) {
      menu.addAction(symbolIcon("link.badge.minus", primaryTextColor), qs(localized("Отвязать от цели")),
                     [this, id] { model_.unlinkHabit(id); });
    } else {
      menu.addAction(symbolIcon("slider.horizontal.3", primaryTextColor), qs(localized("Изменить")),
                     [this] { editHealthLink(); });
      menu.addAction(symbolIcon("heart.slash", [] { return Color::negative(); }), qs(localized("Отключить показатель")),
                     [this, id] { model_.disconnectHealthLink(id); });
    }
    menu.exec(event->globalPos());
  }

 private:
  PlanBlockModel& model_;
  PlanRowContent content_;
  LinkedHabitRow* habitRow_ = nullptr;
  HealthLinkRow* healthRow_ = nullptr;
};

}  // namespace

PlanBlock::PlanBlock(PlanBlockModel& model, PlanTrackerRow::Hooks trackerHooks, QWidget* parent)
    : QWidget(parent), model_(model), trackerHooks_(std::move(trackerHooks)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  auto* header = new BlockTitle(qs(PlanBlockModel::header()));
  alignWithCardText(header);
  column->addWidget(header);
  auto* card = new CardBox;
  auto* cardLayout = new QVBoxLayout(card);
  cardLayout->setContentsMargins(CardBox::contentMargins(8, 8));
  cardLayout->setSpacing(6);
  rows_ = new QVBoxLayout;
  rows_->setSpacing(0);
  cardLayout->addLayout(rows_);
  empty_ = new InkLabel(qs(PlanBlockModel::emptyHint()), secondaryTextColor);
  empty_->setFont(textFont(TextStyle::subheadline));
  empty_->setWordWrap(true);
  cardLayout->addWidget(empty_);

  add_ = new QToolButton;
  add_->setText(qs(PlanBlockModel::addActionLabel()));
  add_->setIcon(symbolIcon("plus.circle", Color::accent));
  add_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The button has no action of its own, so a plain click opens the menu.
  add_->setPopupMode(QToolButton::InstantPopup);
  add_->setAutoRaise(true);
  auto* menu = new QMenu(add_);
  // The linkable habits change with the store: the menu is made when it opens.
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    // The menu object lives as long as the button; without this each opening would add the entries
    // again.
    menu->clear();
    // The actions below outlive this handler. Capturing page by reference is still valid, as it
    // refers to the model's page object and not to a local one.
    GoalDetailModel& page = model_.page();
    menu->addAction(symbolIcon("chart.bar", primaryTextColor), qs(localized("Действие: галочка, счётчик или число")),
                    [&page] { page.updateSheets([](auto& s) { s.addingTracker = true; }); });
    const auto linkable = model_.linkableHabits();
    if (!linkable.empty()) {
      QMenu* link = menu->addMenu(qs(localized("Привязать привычку")));
      for (const LinkableHabit& habit : linkable) {
        // The id is copied into the action because habit points into linkable, which is gone by
        // the time the entry is clicked.
        link->addAction(qs(displayedName(habit.title)), [this, id = habit.id] { model_.linkHabit(id); });
      }
    }
    menu->addAction(symbolIcon("plus", primaryTextColor), qs(localized("Создать привычку")),
                    [&page] { page.updateSheets([](auto& s) { s.creatingHabit = true; }); });
  });
  add_->setMenu(menu);
  cardLayout->addWidget(add_, 0, Qt::AlignLeft);

  auto* notice = new QHBoxLayout;
  notice->addWidget(new SymbolLabel("heart.slash", secondaryTextColor, textPixelSize(TextStyle::footnote)), 0,
                    Qt::AlignTop);
  auto* noticeText = new InkLabel(qs(PlanBlockModel::healthNotice()), secondaryTextColor);
  noticeText->setFont(textFont(TextStyle::footnote));
  noticeText->setWordWrap(true);
  notice->addWidget(noticeText, 1);
  cardLayout->addLayout(notice);
  column->addWidget(card);
  footer_ = new InkLabel({}, secondaryTextColor);
  footer_->setFont(textFont(TextStyle::footnote));
  footer_->setWordWrap(true);
  alignWithCardText(footer_);
  column->addWidget(footer_);
}

// The id must be that of a tracker the page lists now, since the search result is used directly.
// Both callers take it from rows(), which reads that list.
PlanTrackerRowModel PlanBlock::trackerRowModel(const Uuid& trackerID) const {
  const GoalDetailModel& page = model_.page();
  const auto& trackers = page.goalTrackers();
  // The rows are made from the same list of the page's trackers.
  const auto found = std::find_if(trackers.begin(), trackers.end(),
                                  [&trackerID](const auto& tracker) { return tracker->id() == trackerID; });
  return PlanTrackerRowModel(*found, page.trackerEntries(**found), page.today(), page.calendar());
}

PlanTrackerRow* PlanBlock::trackerRow(const Uuid& trackerID) const {
  const auto found = rowById_.find(trackerID);
  // The map holds rows of all kinds, so the cast also yields null for the id of a habit or a
  // health link.
  return found == rowById_.end() ? nullptr : dynamic_cast<PlanTrackerRow*>(found->second);
}

// The new widget has no parent yet; it gets one when refresh() inserts it into the layout.
QWidget* PlanBlock::makeRow(const PlanRowContent& row) {
  if (row.kind == PlanRowContent::Kind::tracker) return new PlanTrackerRow(trackerRowModel(row.id), trackerHooks_);
  return new PlanRow(model_, row);
}

void PlanBlock::refresh() {
  footer_->setText(qs(model_.footer()));
  const auto rows = model_.rows();
  empty_->setVisible(rows.empty());
  // Rows are matched by record id. Each one found moves from rowById_ to kept, so after the loop
  // rowById_ holds just the rows whose records have left the plan.
  std::map<Uuid, QWidget*> kept;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    QWidget* row = nullptr;
    if (const auto found = rowById_.find(rows[i].id); found != rowById_.end()) {
      row = found->second;
      if (auto* trackerRow = dynamic_cast<PlanTrackerRow*>(row)) {
        trackerRow->setModel(trackerRowModel(rows[i].id));
      } else {
        // The plain cast rests on makeRow() creating no other types than these two.
        static_cast<PlanRow*>(row)->setContent(rows[i]);
      }
      rowById_.erase(found);
    } else {
      row = makeRow(rows[i]);
    }
    // A new row has index -1 and so is inserted by the same branch that moves an old one; removing
    // a widget the layout doesn't hold has no effect. An old row already in place is left alone.
    if (rows_->indexOf(row) != static_cast<int>(i)) {
      rows_->removeWidget(row);
      rows_->insertWidget(static_cast<int>(i), row);
    }
    kept[rows[i].id] = row;
  }
  for (auto& [id, row] : rowById_) {
    rows_->removeWidget(row);
    // Deletion waits for the event loop, so a row isn't destroyed inside its own menu or mouse
    // handler when that is what led here.
    row->deleteLater();
  }
  rowById_ = std::move(kept);
}

}  // namespace quelto
