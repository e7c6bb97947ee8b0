/*
 * Shows a goal's history and updates it in place: refresh asks the model for its content and
 * brings the header, summary lines and record rows into line with it, reusing the widgets that
 * still apply. A map finds a row by its record id, while the layout holds the order on screen.
 * Rows send opening and deletion to the model by id, whether they come from the mouse, the
 * keyboard or an accessibility action. The constructor builds only an empty frame, so texts and
 * rows appear with the first refresh.
 */
#include "ui/goals/history_block.h"

#include <set>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "domain/list_text.h"
#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/word_breaking_label.h"
#include "ui/components/rounded_fill.h"
#include "ui/components/stat_line.h"
#include "ui/components/symbol_icon.h"
#include "ui/goals/card_box.h"
#include "ui/goals/chip.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

class LogRowElement : public QAccessibleWidget {
 public:
  explicit LogRowElement(LogRow* row) : QAccessibleWidget(row, QAccessible::Button) {}

  // Worked out on each call, because the row gets its content after construction and may later
  // change; the Button given to the base constructor is not enough.
  QAccessible::Role role() const override { return opens() ? QAccessible::Button : QAccessible::StaticText; }
  QString text(QAccessible::Text kind) const override { return spokenText(QAccessibleWidget::text(kind)); }
  QStringList actionNames() const override {
    if (!opens()) return QAccessibleWidget::actionNames();
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    // A row that does not open leaves even the press action to the base class.
    if (opens() && name == pressAction()) {
      row()->open();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  // The cast holds because the factory below creates this element for a LogRow only.
  LogRow* row() const { return static_cast<LogRow*>(widget()); }
  bool opens() const { return !row()->content().fromHealth && widget()->isEnabled(); }
};

QAccessibleInterface* logRowElement(const QString& /*className*/, QObject* object) {
  // Qt offers objects of other classes to this factory too; null tells it to try elsewhere.
  auto* row = qobject_cast<LogRow*>(object);
  return row != nullptr ? new LogRowElement(row) : nullptr;
}

}  // namespace

LogRow::LogRow(HistoryBlockModel& model, const Uuid& id, QWidget* parent) : QWidget(parent), model_(model), id_(id) {
  // The static initializer runs once per process, so the factory is installed with the first row
  // and not again for each later one.
  static const bool installed = [] {
    QAccessible::installFactory(logRowElement);
    return true;
  }();
  (void)installed;
  setFocusPolicy(Qt::StrongFocus);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 6, 0, 6);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  day_ = new InkLabel;
  day_->setFont(textFont(TextStyle::body));
  texts->addWidget(day_);
  // A note as the person typed it: a word of any length breaks.
  detail_ = new WordBreakingLabel;
  texts->addWidget(detail_);
  row->addLayout(texts, 1);
  value_ = new InkLabel;
  value_->setFont(textFont(TextStyle::body, QFont::DemiBold));
  row->addWidget(value_);
}

void LogRow::setContent(const LogRowContent& content) {
  // A record that did not change keeps its row as it is.
  if (content == content_) return;
  day_->setText(qs(content.dayText));
  if (content.fromHealth) {
    detail_->setText(qs(localized("из «Здоровья»")));
    detail_->setFont(textFont(TextStyle::caption));
    detail_->setInk(Color::negative);
  } else {
    detail_->setText(qs(content.note.value_or("")));
    detail_->setFont(textFont(TextStyle::footnote));
    detail_->setInk(secondaryTextColor);
  }
  // With neither a note nor the health mark the label is hidden, so it takes no space under the
  // day.
  detail_->setVisible(content.fromHealth || content.note.has_value());
  value_->setText(qs(content.valueText));
  if (content.valueInk) {
    // The ink is copied into the lambda, which therefore does not depend on the content passed in.
    const GoalInk ink = *content.valueInk;
    value_->setInk([ink] { return goalInkColor(ink); });
  } else {
    value_->setInk(primaryTextColor);
  }
  setCursor(content.fromHealth ? Qt::ArrowCursor : Qt::PointingHandCursor);
  setSpokenName(*this, qs(content.dayText + listSeparator() + content.valueText));
  setSpokenDescription(*this, qs(localized(content.fromHealth ? "Значение из «Здоровья», здесь не изменяется"
                                                           : "Исправить запись")));
  // Stored last, since the comparison at the top needs the old content. The accessible role, the
  // context menu and shownRecords read it from here.
  content_ = content;
}

// Health records are not filtered here: a click on one reaches the model, which ignores it.
void LogRow::open() { model_.openLog(id_); }

void LogRow::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing outside the row cancels the click, as with a button.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) open();
  QWidget::mouseReleaseEvent(event);
}

void LogRow::contextMenuEvent(QContextMenuEvent* event) {
  if (content_.fromHealth) return;
  QMenu menu(this);
  QAction* remove = menu.addAction(symbolIcon("trash", Color::negative), qs(localized("Удалить")));
  // Closing the menu without a choice returns null, which never equals the action, so nothing is
  // deleted.
  if (menu.exec(event->globalPos()) == remove) model_.deleteLog(id_);
}

void LogRow::keyPressEvent(QKeyEvent* event) {
  // Sent for health records as well; deleteLog refuses them.
  if (event->key() == Qt::Key_Delete) {
    model_.deleteLog(id_);
    return;
  }
  // Pressed as a button is: Space, and Return as everywhere outside dialogs.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
    open();
    return;
  }
  QWidget::keyPressEvent(event);
}

HistoryBlock::HistoryBlock(HistoryBlockModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  header_ = new BlockTitle({});
  alignWithCardText(header_);
  column->addWidget(header_);
  auto* card = new CardBox;
  auto* cardLayout = new QVBoxLayout(card);
  cardLayout->setContentsMargins(CardBox::contentMargins(8, 8));
  cardLayout->setSpacing(4);
  // Lines and rows each get a layout of their own, so an index in it matches the index in the
  // content that refresh walks through.
  lines_ = new QVBoxLayout;
  lines_->setSpacing(4);
  cardLayout->addLayout(lines_);
  empty_ = new InkLabel({}, secondaryTextColor);
  empty_->setWordWrap(true);
  cardLayout->addWidget(empty_);
  rows_ = new QVBoxLayout;
  rows_->setSpacing(0);
  cardLayout->addLayout(rows_);
  column->addWidget(card);
  footer_ = new InkLabel({}, secondaryTextColor);
  footer_->setFont(textFont(TextStyle::footnote));
  footer_->setWordWrap(true);
  alignWithCardText(footer_);
  column->addWidget(footer_);
}

LogRow* HistoryBlock::row(const Uuid& id) const {
  const auto found = rowByLog_.find(id);
  return found == rowByLog_.end() ? nullptr : found->second;
}

// Read from the layout because the map is sorted by id, not by place on screen.
std::vector<Uuid> HistoryBlock::shownRecords() const {
  std::vector<Uuid> records;
  for (int i = 0; i < rows_->count(); ++i) {
    if (auto* shown = qobject_cast<LogRow*>(rows_->itemAt(i)->widget())) records.push_back(shown->content().id);
  }
  return records;
}

void HistoryBlock::refresh() {
  const HistoryContent content = model_.content();
  setVisible(content.shown);
  // A hidden block keeps its old widgets untouched until a refresh shows it again.
  if (!content.shown) return;
  header_->setText(qs(content.header));
  // Lines are kept while their titles stay.
  while (lines_->count() > static_cast<int>(content.lines.size())) {
    // takeAt gives up the item but does not delete its widget, so both are deleted here.
    QLayoutItem* item = lines_->takeAt(lines_->count() - 1);
    delete item->widget();
    delete item;
  }
  for (std::size_t i = 0; i < content.lines.size(); ++i) {
    auto* line = i < static_cast<std::size_t>(lines_->count())
                     ? qobject_cast<StatLine*>(lines_->itemAt(static_cast<int>(i))->widget())
                     : nullptr;
    // The title is kept as a property on the line for this comparison. The same title at the same
    // position needs only a new value; another title means a new line.
    if (line != nullptr && line->property("lineTitle").toString() == qs(content.lines[i].first)) {
      line->setValue(qs(content.lines[i].second));
      continue;
    }
    auto* made = new StatLine(qs(content.lines[i].first), qs(content.lines[i].second));
    made->setProperty("lineTitle", qs(content.lines[i].first));
    if (line != nullptr) {
      // replaceWidget returns the old layout item, which the caller owns, and leaves the old
      // widget alive, hence two deletes.
      delete lines_->replaceWidget(line, made);
      delete line;
    } else {
      lines_->addWidget(made);
    }
  }
  empty_->setVisible(content.emptyText.has_value());
  empty_->setText(qs(content.emptyText.value_or("")));

  // Rows of records that went leave first, so the rows that stay are
  // already in order and need no moves.
  std::set<Uuid> present;
  for (const LogRowContent& rowContent : content.rows) present.insert(rowContent.id);
  for (auto it = rowByLog_.begin(); it != rowByLog_.end();) {
    if (present.contains(it->first)) {
      ++it;
      continue;
    }
    rows_->removeWidget(it->second);
    // Deferred in case the row's own key or menu handler led here and is still running.
    it->second->deleteLater();
    it = rowByLog_.erase(it);
  }
  std::map<Uuid, LogRow*> kept;
  for (std::size_t i = 0; i < content.rows.size(); ++i) {
    const LogRowContent& rowContent = content.rows[i];
    LogRow* row = nullptr;
    if (const auto found = rowByLog_.find(rowContent.id); found != rowByLog_.end()) {
      row = found->second;
      // What remains in the old map is not yet placed; the new map takes over after the loop.
      rowByLog_.erase(found);
    } else {
      row = new LogRow(model_, rowContent.id);
    }
    row->setContent(rowContent);
    // Rows before this one are already in place, so only the item at this
    // position needs a look (not a search through every row).
    QLayoutItem* placed = rows_->itemAt(static_cast<int>(i));
    // If A, B becomes N, A, B, position 0 holds A, so N is inserted there. A and B have then
    // shifted to 1 and 2 and match without a move.
    if (placed == nullptr || placed->widget() != row) {
      // A moved row comes from a later position, so taking it out does not shift this index. For a
      // new row the removal does nothing.
      rows_->removeWidget(row);
      rows_->insertWidget(static_cast<int>(i), row);
    }
    kept[rowContent.id] = row;
  }
  rowByLog_ = std::move(kept);
  footer_->setVisible(content.footer.has_value());
  footer_->setText(qs(content.footer.value_or("")));
}

}  // namespace quelto
