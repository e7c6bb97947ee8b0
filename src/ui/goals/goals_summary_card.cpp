/*
 * Shows overall progress on the goals as a ring with texts, and below it one row per sphere with
 * its own bar, counts and mascot toggle. setGoals() computes the summary, refreshRows() matches
 * row widgets to its groups, and relayoutRows() gives all rows a common form for the card's width.
 * tovi_ holds which mascots are shown and which sphere's popup is open, and syncPopup() brings the
 * real popup in line with it. Rows must be up to date before the popup is synced, because it is
 * placed under a row's toggle.
 */
#include "ui/goals/goals_summary_card.h"

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "mascot/tovi_settings.h"
#include "platform/settings.h"
#include "ui/components/accessible_names.h"
#include "ui/components/app_router.h"
#include "ui/components/block_title.h"
#include "ui/components/card_background.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/readable_ink.h"
#include "ui/components/word_breaking_label.h"
#include "ui/components/progress_ring.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/goals/linear_bar.h"
#include "ui/mascot/tovi_icon.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Three of five achieved goals read "3 / 5" with the untranslated format. The values are widened
// to 64 bits to match its %lld fields.
QString countText(const SphereGroup& group) {
  return qs(localizedFormat("%lld / %lld", {std::int64_t{group.achieved}, std::int64_t{group.total}}));
}

}  // namespace

// One sphere row: symbol, title, bar, counts and the mascot toggle; in the
// stacked form the bar goes below, indented.
class SphereRow : public QWidget {
 public:
  // Builds both bars at once, one in the line and one below it; setForm() shows one of them, so
  // changing the form creates no widgets.
  SphereRow(std::function<void()> onToggle, QWidget* parent = nullptr) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* line = new QHBoxLayout;
    line_ = line;
    line->setSpacing(10);
    symbol_ = new SymbolLabel("sparkles", Color::highlight, 16);
    symbol_->setFixedWidth(22);
    line->addWidget(symbol_);
    title_ = new WordBreakingLabel;
    title_->setFont(textFont(TextStyle::subheadline));
    line->addWidget(title_);
    line->addStretch(0);
    inlineBar_ = new LinearBar(Color::positive);
    line->addWidget(inlineBar_);
    count_ = new InkLabel({}, secondaryTextColor);
    count_->setFont(textFont(TextStyle::caption));
    count_->setMinimumWidth(40);
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(count_);
    toggle_ = new QToolButton;
    toggle_->setAutoRaise(true);
    toggle_->setFixedSize(44, 36);
    toggle_->setCursor(Qt::PointingHandCursor);
    QObject::connect(toggle_, &QToolButton::clicked, this, [onToggle = std::move(onToggle)] { onToggle(); });
    auto* centre = new QHBoxLayout(toggle_);
    centre->setContentsMargins(0, 0, 0, 0);
    mascot_ = new ToviIcon(toggle_);
    mascot_->setIconSize(24);
    mascot_->setFixedSize(26, 26);
    // The icon lies on top of the button, so clicks have to pass through it to reach the toggle.
    mascot_->setAttribute(Qt::WA_TransparentForMouseEvents);
    mascot_->setVisible(false);
    centre->addWidget(mascot_, 0, Qt::AlignCenter);
    line->addWidget(toggle_);
    column->addLayout(line);
    belowBar_ = new LinearBar(Color::positive);
    belowBar_->setContentsMargins(32, 0, 0, 0);
    auto* below = new QHBoxLayout;
    // The indent is the symbol's width of 22 plus the line's spacing of 10, which brings the bar
    // under the title.
    below->setContentsMargins(32, 0, 0, 0);
    below->addWidget(belowBar_);
    column->addLayout(below);
  }

  // Call this before setToggle(), which reads the stored group for the mascot's mood and the
  // spoken description.
  void setGroup(const SphereGroup& group) {
    group_ = group;
    symbol_->setSymbol(group.symbol);
    title_->setText(qs(group.title));
    count_->setText(countText(group));
    // Three of four gives 0.75. An empty group divides by 1 and gives 0 instead of dividing by
    // zero.
    const double share = static_cast<double>(group.achieved) / std::max(group.total, 1);
    inlineBar_->setValue(share);
    belowBar_->setValue(share);
  }
  // With a bar width the row is one line, and the same title width in all rows makes the bars
  // start at one edge. Without a bar width the row is stacked and `titleWidth` is not used.
  void setForm(std::optional<int> barWidth, int titleWidth) {
    inlineBar_->setVisible(barWidth.has_value());
    belowBar_->setVisible(!barWidth.has_value());
    if (barWidth) {
      inlineBar_->setFixedWidth(*barWidth);
      title_->setFixedWidth(titleWidth);
      title_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
      line_->setStretchFactor(title_, 0);
    } else {
      // Stacked, the bar goes below and the title takes the whole line up
      // to the count, breaking a name longer than that.
      title_->setMinimumWidth(0);
      // Together with the minimum above, this undoes setFixedWidth() from the inline form, which
      // pins both limits.
      title_->setMaximumWidth(QWIDGETSIZE_MAX);
      QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
      // Lets the layout ask how tall the title gets at a given width, so a broken name has room
      // for its extra lines.
      policy.setHeightForWidth(true);
      title_->setSizePolicy(policy);
      line_->setStretchFactor(title_, 1);
    }
  }
  // `enabled` is the setting for the whole card and hides the button altogether; `shown` is this
  // row's own state and picks between mascot and sparkle.
  void setToggle(bool enabled, bool shown) {
    toggle_->setVisible(enabled);
    // Shown: the mascot's own glyph; hidden: the accent's faint sparkle.
    mascot_->setVisible(shown);
    if (shown) {
      // Four of four looks proud, one of four happy and none of four neutral. The check on the
      // total keeps an empty group neutral, although 0 equals 0.
      mascot_->setEmotion(group_.total > 0 && group_.achieved == group_.total ? ToviEmotion::proud
                          : group_.achieved > 0                                ? ToviEmotion::happy
                                                                               : ToviEmotion::neutral);
    }
    // Faint, yet a control's symbol: it keeps 3:1 on the card.
    toggle_->setIcon(shown ? QIcon() : symbolIcon("sparkle", [] {
      return readableInk(withOpacity(Color::accent(), 0.45), Color::cardFill(), 3.0);
    }));
    setSpokenName(*toggle_, qs(localized(shown ? "Скрыть Тови" : "Показать Тови")));
    setSpokenDescription(*toggle_, qs(group_.title));
  }
  QToolButton* toggle() const { return toggle_; }
  // Measures the text on a single line and not the widget, so the result does not depend on the
  // form the row has at the moment.
  int titleWidth() const { return title_->fontMetrics().horizontalAdvance(title_->text()); }
  int countWidth() const { return count_->fontMetrics().horizontalAdvance(count_->text()); }

 private:
  SphereGroup group_;
  QHBoxLayout* line_;
  SymbolLabel* symbol_;
  WordBreakingLabel* title_;
  LinearBar* inlineBar_;
  LinearBar* belowBar_;
  InkLabel* count_;
  QToolButton* toggle_;
  ToviIcon* mascot_;
};

// Builds the fixed parts only. Rows appear with the first setGoals(), and until then the ring and
// the texts have no values.
GoalsSummaryCard::GoalsSummaryCard(Settings& settings, AppRouter& router,
                                   std::function<void(const std::string&)> onOpenCategory, QWidget* parent)
    : QWidget(parent), settings_(settings), router_(router), onOpenCategory_(std::move(onOpenCategory)) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(14);

  auto* header = new QHBoxLayout;
  header_ = header;
  header->setSpacing(18);
  ring_ = new ProgressRing(80, 10, Color::highlight);
  ring_->setFixedSize(80, 80);
  ringLabel_ = new InkLabel;
  ringLabel_->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  ringLabel_->setAlignment(Qt::AlignCenter);
  ring_->setLabel(ringLabel_);
  header->addWidget(ring_);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(4);
  texts->addWidget(new BlockTitle(qs(localized("Достигнуто"))));
  sentence_ = new InkLabel;
  sentence_->setFont(textFont(TextStyle::title3, QFont::DemiBold));
  sentence_->setWordWrap(true);
  texts->addWidget(sentence_);
  footnote_ = new InkLabel({}, secondaryTextColor);
  footnote_->setFont(textFont(TextStyle::footnote));
  footnote_->setWordWrap(true);
  texts->addWidget(footnote_);
  header->addLayout(texts, 1);
  column->addLayout(header);

  rowsBox_ = new QWidget;
  // The rows choose their form by the width they get (relayoutRows); their
  // form must not hold the card wider than its column, or a narrower column
  // would scroll sideways instead of taking a narrower form.
  rowsBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  rowsLayout_ = new QVBoxLayout(rowsBox_);
  rowsLayout_->setContentsMargins(0, 0, 0, 0);
  rowsLayout_->setSpacing(2);
  column->addWidget(rowsBox_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  background_ = new CardBackground(content);
  layout->addWidget(background_);

  // Switching the mascot on or off changes the space the rows have, so they are laid out again at
  // once. A call before the first goals finds no groups and just hides the rows' box.
  toviWatch_ = settings_.observe(std::string(kToviEnabledKey.name), [this] { refreshRows(); });
}

// The popup reports its destruction to tovi_, so it is deleted here, while that member still
// exists.
GoalsSummaryCard::~GoalsSummaryCard() { delete popup_.data(); }

// Takes in a new set of goals. The ring, the texts, the rows and the popup all follow from the
// summary computed here.
void GoalsSummaryCard::setGoals(const std::vector<std::shared_ptr<Goal>>& goals) {
  GoalsSummary next = goalsSummary(goals);
  std::vector<std::string> before;
  for (const auto& group : summary_.groups) before.push_back(group.title);
  std::vector<std::string> after;
  for (const auto& group : next.groups) after.push_back(group.title);
  summary_ = std::move(next);
  // tovi_ hears of it only when the titles or their order differ. A goal that is merely achieved
  // changes counts, not titles, and leaves the mascots as they are.
  if (before != after) tovi_.groupsChanged(summary_.groups);

  ring_->setValue(summary_.fraction);
  ringLabel_->setText(qs(summary_.ringLabel));
  sentence_->setText(qs(summary_.sentence));
  footnote_->setVisible(summary_.footnote.has_value());
  footnote_->setText(qs(summary_.footnote.value_or("")));
  refreshRows();
  // Comes after the rows, since a popup can only be anchored to a row that exists, and its sphere
  // may have just disappeared.
  syncPopup();
}

void GoalsSummaryCard::refreshRows() {
  // Rows are kept by title, so a toggle with focus survives a refresh.
  std::map<std::string, SphereRow*> kept;
  for (const auto& group : summary_.groups) {
    auto found = rows_.find(group.title);
    SphereRow* row = nullptr;
    if (found != rows_.end()) {
      row = found->second;
      rows_.erase(found);
    } else {
      // The row keeps its title rather than its position, so the toggle still acts on the right
      // sphere after the groups are reordered.
      row = new SphereRow([this, title = group.title] { toggleTovi(title); });
    }
    row->setGroup(group);
    kept[group.title] = row;
  }
  // What is left in rows_ has no group any more. Deleting a widget also removes it from its
  // layout, so the positions compared below count only the rows that stay.
  for (auto& [title, row] : rows_) delete row;
  rows_ = std::move(kept);
  for (std::size_t i = 0; i < summary_.groups.size(); ++i) {
    SphereRow* row = rows_[summary_.groups[i].title];
    // A new row has index -1 and is inserted; an old one moves only if its position differs, which
    // leaves rows already in place alone.
    if (rowsLayout_->indexOf(row) != static_cast<int>(i)) {
      rowsLayout_->removeWidget(row);
      rowsLayout_->insertWidget(static_cast<int>(i), row);
    }
  }
  rowsBox_->setVisible(!summary_.groups.empty());
  // Runs last because it measures the texts set above, and new rows have neither form nor toggle
  // until then.
  relayoutRows();
}

// Works in two passes: the first finds the widest title and the widest count, the second gives all
// rows the same result. One long title therefore affects the whole grid and may turn every row to
// the stacked form.
void GoalsSummaryCard::relayoutRows() {
  const bool toviEnabled = settings_.get(kToviEnabledKey);
  SphereRowWidths widths;
  for (const auto& [title, row] : rows_) {
    widths.title = std::max<double>(widths.title, row->titleWidth());
    widths.count = std::max<double>(widths.count, row->countWidth());
  }
  // The rows span the card inside its padding (the model adds the reach of
  // the toggles); the rows' box itself may not have been laid out at the
  // new width yet when the card is resized.
  barWidth_ = sphereGridBarWidth(width() - 2 * CardBackground::kPadding, widths, toviEnabled);
  // Stacked rows take two lines each, so they stand further apart to keep each bar with its own
  // title.
  rowsLayout_->setSpacing(barWidth_ ? 2 : 10);
  // The toggle column reaches 12 points into the card's trailing padding:
  // the card keeps the rest of that padding and the header takes the 12
  // points back. (A negative margin would be taken as none.)
  const int reach = toviEnabled ? 12 : 0;
  background_->layout()->setContentsMargins(CardBackground::kPadding, CardBackground::kPadding,
                                            CardBackground::kPadding - reach, CardBackground::kPadding);
  header_->setContentsMargins(0, 0, reach, 0);
  for (const auto& [title, row] : rows_) {
    // All rows get the widest title's width plus 1: if that width is 120, each title is 121 wide.
    // In the stacked form the value is ignored.
    row->setForm(barWidth_, static_cast<int>(widths.title) + 1);
    row->setToggle(toviEnabled, tovi_.isShown(title));
  }
}

// A new width can switch the rows between the inline and the stacked form; the row widgets stay
// the same.
void GoalsSummaryCard::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayoutRows();
}

// Both the row's button and the popup's own callback end here. The state changes first, then the
// glyphs and the popup are brought in line with it.
void GoalsSummaryCard::toggleTovi(const std::string& title) {
  tovi_.toggle(title);
  relayoutRows();
  syncPopup();
}

// Closes a popup that belongs to another sphere or to none, keeps one that matches and opens one
// that is missing. Calling it again without a change in tovi_ therefore does nothing.
void GoalsSummaryCard::syncPopup() {
  const auto& open = tovi_.cardCategory();
  if (popup_ && (!open || popup_->property("sphere").toString() != qs(*open))) {
    QFrame* closing = popup_.data();
    // The pointer is cleared and the connection cut before closing. Otherwise this deliberate
    // close would reach cardDismissed() as if the person had clicked beside the popup.
    popup_.clear();
    closing->disconnect(this);
    closing->close();
  }
  if (!open || popup_) return;
  const auto row = rows_.find(*open);
  // Without a row there is no toggle to place the popup under, so none is opened.
  if (row == rows_.end()) return;
  QFrame* popup = nullptr;
  if (makeToviCard_) {
    // The callbacks run long after this call, when the open category in tovi_ may have changed, so
    // they hold their own copy of the title.
    const std::string title = *open;
    popup = makeToviCard_(
        title,
        [this, title] {
          // The popup closes before the category opens, so it does not stay above the filtered
          // list.
          if (popup_) popup_->close();
          if (onOpenCategory_) onOpenCategory_(title);
        },
        [this, title] { toggleTovi(title); }, this);
  }
  // Used when no factory is set or the factory returns null: a plain frame with the sphere's
  // title. As a Qt::Popup window it closes on a click outside it.
  if (popup == nullptr) {
    popup = new QFrame(this, Qt::Popup);
    popup->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popup);
    auto* heading = new InkLabel(qs(*open));
    heading->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    layout->addWidget(heading);
  }
  // Applies to the factory's popup as well, so that closing it leads to the destroyed() signal
  // handled below.
  popup->setAttribute(Qt::WA_DeleteOnClose);
  // Records the sphere this popup was opened for; the check at the top compares it with the open
  // category on the next call.
  popup->setProperty("sphere", qs(*open));
  popup->adjustSize();
  QToolButton* toggle = row->second->toggle();
  // The point is the toggle's lower left corner in screen coordinates, so the popup hangs directly
  // below the button.
  popup->move(toggle->mapToGlobal(QPoint(0, toggle->height())));
  // Closed from outside (a click beside it): the mascot stays on its row.
  connect(popup, &QObject::destroyed, this, [this, title = *open] { tovi_.cardDismissed(title); });
  popup_ = popup;
  popup->show();
}

}  // namespace quelto
