/*
 * Lays out the trophies page and keeps it in step with the store. The constructor builds the fixed
 * sections once, subscribes to the save notification and ends with a first refresh. Each refresh
 * derives a new TrophiesModel, replaces the mascot icon only if its look changed, and hands keyed
 * rows to the three sections. A save that arrives while the page is hidden only sets stale_, and
 * the next showEvent then does the refresh.
 */
#include "ui/mascot/trophies_view.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/keyed_rows.h"
#include "ui/components/symbol_label.h"
#include "ui/mascot/tovi_picture_slot.h"

namespace quelto {
namespace {

QString qs(const std::string& value) { return QString::fromStdString(value); }

// Wrapping is on by default so that long texts grow downwards; a caller that needs a single line
// switches it off again.
InkLabel* label(const std::string& value, TextStyle style, QFont::Weight weight = QFont::Normal,
                InkProvider ink = primaryTextColor) {
  auto* text = new InkLabel(qs(value), std::move(ink));
  text->setFont(textFont(style, weight));
  text->setWordWrap(true);
  return text;
}

// Builds a whole row from its value alone. It holds no reference to the model, so the widget stays
// valid after model_ is replaced.
QWidget* streakRow(const TrophyStreakRow& row) {
  auto* widget = new QWidget;
  auto* line = new QHBoxLayout(widget);
  line->setContentsMargins(0, 4, 0, 4);
  line->setSpacing(12);
  line->addWidget(new SymbolLabel("flame.fill", row.flameLit ? InkProvider(Color::highlight) : Color::mutedInk, 18));
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addWidget(label(displayedName(row.title), TextStyle::body));
  texts->addWidget(label(row.currentText, TextStyle::caption, QFont::Normal, secondaryTextColor));
  texts->addWidget(label(row.bestText, TextStyle::caption, QFont::Normal, secondaryTextColor));
  line->addLayout(texts, 1);
  // Title and both streak texts are joined into one spoken name for the row, using the title as it
  // is in the model rather than its displayedName form.
  setSpokenName(*widget, qs(row.title + ". " + row.currentText + ". " + row.bestText));
  return widget;
}

QWidget* recordRow(const TrophyRecordRow& row) {
  auto* widget = new QWidget;
  auto* line = new QHBoxLayout(widget);
  line->setContentsMargins(0, 4, 0, 4);
  line->setSpacing(12);
  auto* symbol = new SymbolLabel(row.symbol, row.trophy ? InkProvider(Color::highlight) : Color::mutedInk, 18);
  // Symbols differ in width, so a fixed column makes the titles of all records start at the same
  // place.
  symbol->setFixedWidth(28);
  line->addWidget(symbol);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addWidget(label(row.title, TextStyle::subheadline, QFont::DemiBold));
  // An empty detail gets no label, which would otherwise leave a blank line under the title.
  if (!row.detail.empty()) texts->addWidget(label(row.detail, TextStyle::caption, QFont::Normal, secondaryTextColor));
  line->addLayout(texts, 1);
  line->addSpacing(4);
  auto* day = label(row.day, TextStyle::caption, QFont::Normal, secondaryTextColor);
  // The date stays on one line; the texts beside it have the stretch and give way instead.
  day->setWordWrap(false);
  line->addWidget(day, 0, Qt::AlignVCenter);
  setSpokenName(*widget, qs(row.title + ". " + row.detail + ". " + row.day));
  return widget;
}

}  // namespace

TrophiesView::TrophiesView(ModelContext& context, std::function<StatsEngine()> engine,
                           NotificationCenter* notifications, QWidget* parent)
    : QWidget(parent), context_(context), engine_(std::move(engine)) {
  setObjectName(QStringLiteral("trophiesPage"));
  setSpokenName(*this, qs(localized("Трофеи")));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  // Lets the content follow the width of the viewport, so that the wrapping labels break to fit
  // the page.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setSpacing(16);
  // QScrollArea takes ownership of the content, whose layout has to be set before this call.
  // Sections can still be added to that layout afterwards.
  scroll->setWidget(content);
  outer->addWidget(scroll);

  auto* header = new CardSection;
  auto* headerRow = new QWidget;
  auto* line = new QHBoxLayout(headerRow);
  line->setContentsMargins(0, 4, 0, 4);
  line->setSpacing(16);
  headerIcon_ = new QWidget;
  // The same 72 is passed to makeToviIcon in refresh, and the layout has no margins, so change
  // both together.
  headerIcon_->setFixedSize(72, 72);
  auto* iconLayout = new QVBoxLayout(headerIcon_);
  iconLayout->setContentsMargins(0, 0, 0, 0);
  line->addWidget(headerIcon_);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(4);
  // Starts empty; refresh fills in the count.
  headerTitle_ = label({}, TextStyle::title3, QFont::DemiBold);
  headerTitle_->setObjectName(QStringLiteral("trophiesCount"));
  texts->addWidget(headerTitle_);
  texts->addWidget(label(localized("Серии, вехи целей и накопленные отметки. Трофеи остаются, даже если серия "
                                   "закончилась."),
                         TextStyle::footnote, QFont::Normal, secondaryTextColor));
  line->addLayout(texts, 1);
  header->addRow(headerRow);
  column->addWidget(header);

  streaks_ = new CardSection;
  streaks_->setObjectName(QStringLiteral("trophiesStreaks"));
  streaks_->setHeader(new BlockTitle(qs(localized("Серии"))));
  streaks_->setFooter(label(localized("Дни вне расписания и паузы не прерывают серию. Для привычек «N раз в неделю» "
                                      "считаются недели, в которых план выполнен. Рубежи: 3, 7, 10, 30, 60, 100."),
                            TextStyle::footnote, QFont::Normal, secondaryTextColor));
  column->addWidget(streaks_);

  trophies_ = new CardSection;
  trophies_->setObjectName(QStringLiteral("trophiesList"));
  trophies_->setHeader(new BlockTitle(qs(localized("Трофеи"))));
  firstTrophyNote_ = label(localized("Первый трофей — за первый шаг."), TextStyle::body, QFont::Normal,
                           secondaryTextColor);
  firstTrophyNote_->setObjectName(QStringLiteral("firstTrophyNote"));
  // This note is the reason the trophies section, unlike the other two, is never hidden: it has
  // something to show even without a trophy.
  trophies_->addRow(firstTrophyNote_);
  column->addWidget(trophies_);

  history_ = new CardSection;
  history_->setObjectName(QStringLiteral("trophiesHistory"));
  history_->setHeader(new BlockTitle(qs(localized("История реакций"))));
  column->addWidget(history_);
  // Takes up the spare height, so the sections stay together at the top when the page is short.
  column->addStretch(1);

  // Without a notification center stale_ is never set, and after construction the page changes
  // only when refresh is called directly.
  if (notifications) {
    savedWatch_ = notifications->subscribe(std::string(kProgressDataSaved), [this](const Notification&) {
      // Off screen (another tab, the sheet closed over it) the page waits.
      if (isVisible()) {
        refresh();
      } else {
        stale_ = true;
      }
    });
  }
  // Must come last: refresh uses the section and label pointers, most of which have no initial
  // value until they are assigned above.
  refresh();
}

void TrophiesView::showEvent(QShowEvent* event) {
  // The base class handles the event first. A page that missed no save skips the work and shows
  // the rows it already has.
  QWidget::showEvent(event);
  if (stale_) refresh();
}

// Can be called at any time after construction, visible or not. It clears stale_ at the start, so
// a direct call on a hidden page also settles a pending save.
void TrophiesView::refresh() {
  stale_ = false;
  // Passing reports_ lets the streak reports of unchanged habits carry over from the previous
  // refresh.
  TrophiesModel model = trophiesModel(context_, engine_(), &reports_);
  // Compared before model_ is overwritten. The count check is for the first refresh: a store
  // without trophies gives the same neutral, unlit look as a default model_, and no icon would be
  // made.
  const bool iconChanged = model_.headerEmotion != model.headerEmotion ||
                           model_.headerGlowing != model.headerGlowing || headerIcon_->layout()->count() == 0;
  model_ = std::move(model);
  if (iconChanged) {
    // takeAt gives the layout item to the caller, hence the delete. The widget is a separate
    // object and goes through deleteLater, once control is back in the event loop.
    while (QLayoutItem* item = headerIcon_->layout()->takeAt(0)) {
      if (item->widget()) item->widget()->deleteLater();
      delete item;
    }
    headerIcon_->layout()->addWidget(
        makeToviIcon({model_.headerEmotion, model_.headerGlowing, 72, false, false}, headerIcon_));
  }
  headerTitle_->setText(qs(model_.headerTitle));

  std::vector<KeyedRows::Row> streakRows;
  for (const TrophyStreakRow& row : model_.streaks) {
    // The key is the habit's id rather than its position, so a row keeps its key when the habits
    // are reordered.
    streakRows.push_back(keyedRow<TrophyStreakRow>(row.id.toString(), row, streakRow));
  }
  streaks_->reconcileRows(std::move(streakRows));
  // Hides the whole section, its title and footer included, when no habit has a streak.
  streaks_->setVisible(!model_.streaks.empty());

  firstTrophyNote_->setVisible(model_.showsFirstTrophyNote);
  std::vector<KeyedRows::Row> trophyRows;
  for (const TrophyRecordRow& row : model_.trophies) {
    // Record keys come from the model: the rowid, or "new:" and the position for an unsaved
    // record, whose key can therefore change between refreshes.
    trophyRows.push_back(keyedRow<TrophyRecordRow>(row.id, row, recordRow));
  }
  trophies_->reconcileRows(std::move(trophyRows));

  std::vector<KeyedRows::Row> historyRows;
  for (const TrophyRecordRow& row : model_.history) {
    historyRows.push_back(keyedRow<TrophyRecordRow>(row.id, row, recordRow));
  }
  history_->reconcileRows(std::move(historyRows));
  history_->setVisible(!model_.history.empty());
}

}  // namespace quelto
