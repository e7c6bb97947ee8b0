/*
 * Builds a page of four cards once and afterwards only refills it. Input arrives through setInputs
 * or a month change, both of which end in refresh; that first moves habit_ onto the record the
 * store holds now, then has each card compute its model from the habit and engine_ and write it
 * into existing widgets. The cards share habit_, today_, engine_ and month_, so these must be set
 * before refresh runs. Actions go the other way: a clicked obligation is toggled through the
 * operations layer, and the new state shows when the host hands in fresh inputs.
 */
#include "ui/habits/habit_history_view.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/list_text.h"
#include "domain/localization.h"
#include "domain/period_kind.h"
#include "operations/held_record.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/delta_badge.h"
#include "ui/components/fonts.h"
#include "ui/components/habit_badge.h"
#include "ui/components/ink_label.h"
#include "ui/components/keyed_rows.h"
#include "ui/components/navigation_stack.h"
#include "ui/components/readable_content_width.h"
#include "ui/components/stat_line.h"
#include "ui/components/status_checkbox.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/undo_bar.h"
#include "ui/components/word_breaking_label.h"
#include "ui/habits/habit_month_grid.h"
#include "ui/habits/habit_month_grid_model.h"
#include "ui/habits/habit_share_sheet.h"
#include "ui/habits/habit_year_grid.h"
#include "ui/habits/month_switcher.h"
#include "ui/today/habit_amount_sheet.h"

namespace quelto {
namespace {

constexpr int kReadableWidth = 760;

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A week's or the month's obligation: its state glyph, title and detail;
// one element for accessibility.
class ObligationButton : public QAbstractButton {
 public:
  // The children let mouse events through, so a click anywhere on the row reaches the button
  // itself. The pending state and empty texts are placeholders until setRow fills them.
  ObligationButton() {
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(12);
    box_ = new StatusCheckbox(DayCellState::pending, 26);
    box_->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(box_);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new InkLabel;
    title_->setFont(textFont(TextStyle::body));
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(title_);
    detail_ = new WordBreakingLabel(QString(), secondaryTextColor);
    detail_->setFont(textFont(TextStyle::footnote));
    detail_->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(detail_);
    layout->addLayout(texts, 1);
  }

  // Serves both a new row and the update of one already shown, so it has to set everything that
  // can differ between two rows, the enabled state and the spoken name included.
  void setRow(const ObligationRow& row) {
    box_->setState(dayCellState(row.obligation.status));
    title_->setText(qs(row.title));
    detail_->setText(qs(row.detail));
    setEnabled(row.enabled);
    setSpokenName(*this, qs(row.title + listSeparator() + row.detail));
  }

 protected:
  // QAbstractButton leaves painting to its subclass. The child widgets draw the content, so this
  // adds just a tinted rounded background while the row has keyboard focus.
  void paintEvent(QPaintEvent*) override {
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(Color::accent(), 0.12));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
  }
  QSize sizeHint() const override { return layout()->sizeHint(); }

 private:
  StatusCheckbox* box_ = nullptr;
  InkLabel* title_ = nullptr;
  InkLabel* detail_ = nullptr;
};

// Such a line may hold the person's own texts (a category, a unit): a word
// of any length breaks rather than widening the page.
InkLabel* secondaryText(TextStyle style) {
  auto* label = new WordBreakingLabel(QString(), secondaryTextColor);
  label->setFont(textFont(style));
  return label;
}

}  // namespace

// The page stays without content after construction: refresh does nothing until setInputs has
// delivered an engine. The callbacks are stored before buildPage runs, because it reads them to
// decide on the back button and the undo bar.
HabitHistoryView::HabitHistoryView(std::shared_ptr<Habit> habit, ModelContext& context, DataServices& services,
                                   UndoCenter& undo, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), habit_(std::move(habit)), context_(context), services_(services), undo_(undo),
      callbacks_(std::move(callbacks)) {
  setWindowTitle(qs(localized("История")));
  buildPage();
}

HabitHistoryView::~HabitHistoryView() = default;

// Runs once, from the constructor. Widgets that change later are kept in members; the rest belong
// to the layouts and cards they are added to. The texts and colours given here to member widgets
// are placeholders that the show methods replace.
void HabitHistoryView::buildPage() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // The toolbar: back, the title, "Поделиться" and "Изменить".
  auto* toolbar = new QWidget(this);
  auto* bar = new QHBoxLayout(toolbar);
  bar->setContentsMargins(12, 8, 12, 8);
  if (callbacks_.onBack) {
    auto* back = new QToolButton(toolbar);
    back->setObjectName(QStringLiteral("historyBack"));
    back->setIcon(symbolIcon("chevron.backward", Color::accent));
    back->setAutoRaise(true);
    setSpokenName(*back, qs(localized("Назад")));
    setNameTip(*back, back->accessibleName());
    connect(back, &QToolButton::clicked, this, [this] { callbacks_.onBack(); });
    markBackButton(*back);
    bar->addWidget(back);
  }
  auto* navTitle = new InkLabel(qs(localized("История")));
  navTitle->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  bar->addWidget(navTitle);
  bar->addStretch(1);
  auto* share = new QToolButton(toolbar);
  share->setObjectName(QStringLiteral("historyShare"));
  share->setAutoRaise(true);
  share->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  share->setIcon(symbolIcon("square.and.arrow.up", Color::accent));
  share->setText(qs(localized("Поделиться")));
  connect(share, &QToolButton::clicked, this, [this] { openShare(); });
  bar->addWidget(share);
  auto* edit = new QToolButton(toolbar);
  edit->setObjectName(QStringLiteral("historyEdit"));
  edit->setAutoRaise(true);
  edit->setText(qs(localized("Изменить")));
  connect(edit, &QToolButton::clicked, this, [this] {
    // followStore runs first so that the editor receives the record the store holds now, not one
    // that a restore has replaced. With the habit gone the click does nothing.
    if (callbacks_.onEdit && followStore()) callbacks_.onEdit(habit_);
  });
  bar->addWidget(edit);
  layout->addWidget(toolbar);

  auto* column = new QWidget;
  auto* cards = new QVBoxLayout(column);
  cards->setContentsMargins(16, 8, 16, 24);
  cards->setSpacing(20);

  // 1. The header card.
  auto* headerCard = new CardSection;
  auto* headerBox = new QWidget;
  auto* headerColumn = new QVBoxLayout(headerBox);
  headerColumn->setContentsMargins(0, 4, 0, 4);
  headerColumn->setSpacing(10);
  auto* titleRow = new QHBoxLayout;
  titleRow->setSpacing(12);
  badge_ = new HabitBadge("", HabitColor::gold, 44);
  titleRow->addWidget(badge_);
  auto* titles = new QVBoxLayout;
  titles->setSpacing(2);
  title_ = new WordBreakingLabel;
  title_->setFont(textFont(TextStyle::title3, QFont::DemiBold));
  title_->setWordWrap(true);
  titles->addWidget(title_);
  subtitle_ = secondaryText(TextStyle::subheadline);
  titles->addWidget(subtitle_);
  titleRow->addLayout(titles, 1);
  headerColumn->addLayout(titleRow);
  // The habit's notes, as typed: a word of any length breaks.
  details_ = new WordBreakingLabel;
  details_->setFont(textFont(TextStyle::subheadline));
  headerColumn->addWidget(details_);
  headerLines_ = new KeyedRows;
  headerLines_->boxLayout()->setSpacing(10);
  headerColumn->addWidget(headerLines_);
  headerCard->addRow(headerBox);
  cards->addWidget(headerCard);

  // 2. "Показатели".
  auto* indicatorsCard = new CardSection;
  indicatorsCard->setHeader(new BlockTitle(qs(localized("Показатели"))));
  auto* indicatorsBox = new QWidget;
  auto* indicatorsColumn = new QVBoxLayout(indicatorsBox);
  indicatorsColumn->setContentsMargins(0, 4, 0, 4);
  indicatorsColumn->setSpacing(10);
  // The switcher doesn't change the page itself: its callback stores the day, and the refresh that
  // follows sets the switcher's month from the computed indicators.
  switcher_ = new MonthSwitcher([this](LocalDate day) { setMonth(day); });
  indicatorsColumn->addWidget(switcher_);
  note_ = secondaryText(TextStyle::subheadline);
  indicatorsColumn->addWidget(note_);
  currentLine_ = new StatLine({}, {});
  indicatorsColumn->addWidget(currentLine_);
  previousLine_ = new StatLine({}, {});
  indicatorsColumn->addWidget(previousLine_);
  changeRow_ = new QWidget;
  auto* change = new QHBoxLayout(changeRow_);
  change->setContentsMargins(0, 0, 0, 0);
  auto* changeTitle = secondaryText(TextStyle::subheadline);
  // This title is a fixed word, not the person's text, so it stays on one line while the stretch
  // after it pushes the badge to the far edge.
  changeTitle->setWordWrap(false);
  changeTitle->setText(qs(localized("Изменение")));
  change->addWidget(changeTitle);
  change->addStretch(1);
  delta_ = new DeltaBadge;
  change->addWidget(delta_);
  indicatorsColumn->addWidget(changeRow_);
  indicatorsCard->addRow(indicatorsBox);
  cards->addWidget(indicatorsCard);

  // 3. "Отметки".
  auto* marksCard = new CardSection;
  marksCard->setHeader(new BlockTitle(qs(localized("Отметки"))));
  auto* marksBox = new QWidget;
  auto* marksColumn = new QVBoxLayout(marksBox);
  marksColumn->setContentsMargins(0, 4, 0, 4);
  marksColumn->setSpacing(10);
  // The grid marks days with the context, services and undo it is given, but entering an amount
  // comes back here, because the page owns the sheet.
  grid_ = new HabitMonthGrid(context_, services_, undo_, [this](LocalDate day) { enterAmount(day); });
  marksColumn->addWidget(grid_);
  obligationRows_ = new KeyedRows;
  obligationRows_->boxLayout()->setSpacing(6);
  marksColumn->addWidget(obligationRows_);
  marksCard->addRow(marksBox);
  hint_ = secondaryText(TextStyle::footnote);
  hint_->setContentsMargins(16, 0, 16, 0);
  marksCard->setFooter(hint_);
  cards->addWidget(marksCard);

  // 4. "Год".
  auto* yearCard = new CardSection;
  yearCard->setHeader(new BlockTitle(qs(localized("Год"))));
  year_ = new HabitYearGrid;
  yearCard->addRow(year_);
  cards->addWidget(yearCard);
  cards->addStretch(1);

  auto* scroll = new QScrollArea(this);
  // The content takes the width of the viewport and there is no sideways scrolling, so anything
  // wider would be cut off. That is why labels holding the person's own texts break long words.
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(new ReadableContentWidth(column, kReadableWidth));
  layout->addWidget(scroll, 1);

  if (!callbacks_.hostShowsUndo) {
    undoBar_ = new UndoBar(undo_, context_, this);
    layout->addWidget(undoBar_);
  }
}

// The page keeps an engine of its own, so switching months between two saves can redraw without
// asking the host. Both inputs are stored before refresh, which reads them together.
void HabitHistoryView::setInputs(LocalDate today, StatsEngine engine) {
  today_ = today;
  engine_ = std::move(engine);
  refresh();
}

// Any day will do, since shownMonth reduces it to the first of its month. Once a month has been
// chosen it stays, even when a later setInputs brings a new today.
void HabitHistoryView::setMonth(LocalDate day) {
  month_ = day;
  refresh();
}

// The lookup runs just for a record that is deleted or detached, using the identifier the old
// record still carries. habit_ is replaced only when a record was found, so it keeps pointing at
// the old one otherwise.
bool HabitHistoryView::followStore() {
  if (habit_->isDeleted() || habit_->isDetached()) {
    // A restore replaces every record with a new one of the same identifier:
    // the page goes on with the habit's new record while there is one.
    if (auto stored = currentRecord<Habit>(habit_->id(), context_)) habit_ = std::move(stored);
  }
  // Tested again because the lookup may have put a usable record into habit_; if it found none,
  // the old record still fails here.
  return !habit_->isDeleted() && !habit_->isDetached();
}

bool HabitHistoryView::followStoreToChange() {
  if (followStore()) return true;
  failChangeOfGoneRecord(context_, services_);
  return false;
}

// Until a month is chosen the page follows today_. For example, with month_ unset and today the
// 17th of March, the result is the 1st of March; after setMonth with the 5th of January it is the
// 1st of January.
LocalDate HabitHistoryView::shownMonth() const {
  const LocalDate day = month_.value_or(today_);
  return LocalDate::firstOfMonth(day.year(), day.month());
}

// Draws everything again from the stored inputs. followStore has to come before the show methods,
// since each of them reads habit_.
void HabitHistoryView::refresh() {
  if (!engine_) return;
  if (!followStore()) {
    // The habit is gone: leave the page once the current event is done.
    if (callbacks_.onBack) QTimer::singleShot(0, this, [this] { callbacks_.onBack(); });
    // The cards keep what they last showed. Without a back action the page simply stays as it is.
    return;
  }
  showHeader();
  showIndicators();
  showMarks();
  // 53 weeks of seven days make 371 tiles, a little more than a year.
  year_->showYear(historyYear(*habit_, *engine_, 53), habitColorOrGold(habit_->colorName()));
}

void HabitHistoryView::showHeader() {
  HistoryHeader header = historyHeader(*habit_, context_.fetchAll<Goal>(), *engine_, today_);
  // Skips the work when nothing in the header changed. header_ starts with an empty title, so
  // equality alone could not tell an undrawn header from a drawn one; an empty title is therefore
  // drawn each time.
  if (header == header_ && !header_.title.empty()) return;
  header_ = std::move(header);
  badge_->setIcon(header_.icon);
  const HabitColor color = header_.color;
  // The badge takes a function that yields the colour. It captures a copy, so it doesn't depend on
  // header_, which the next redraw replaces.
  badge_->setColor([color] { return habitColor(color); });
  title_->setText(qs(displayedName(header_.title)));
  subtitle_->setText(qs(header_.subtitle));
  details_->setText(qs(header_.details));
  details_->setVisible(!header_.details.empty());
  std::vector<KeyedRows::Row> rows;
  for (const HistoryLine& line : header_.lines) {
    // The line's title is its key, so an update has just the value to write; a line with a
    // different title counts as a different row.
    rows.push_back(keyedRow<HistoryLine>(
        line.title, line, [](const HistoryLine& l) { return new StatLine(qs(l.title), qs(l.value)); },
        [](QWidget* widget, const HistoryLine& l) {
          static_cast<StatLine*>(widget)->setValue(qs(l.value));
          return true;
        }));
  }
  headerLines_->reconcile(std::move(rows));
}

// The card has two forms: a note alone, or two lines with the change between them. Which one shows
// is decided anew on each refresh, because another month or a new mark can switch it.
void HabitHistoryView::showIndicators() {
  indicators_ = historyIndicators(*habit_, shownMonth(), *engine_);
  switcher_->setMonth(indicators_.month);
  note_->setVisible(indicators_.note.has_value());
  if (indicators_.note) note_->setText(qs(*indicators_.note));
  // Both lines are read by index below, so exactly two are required. Otherwise the comparison
  // widgets are hidden and keep their old texts unseen.
  const bool compared = !indicators_.note && indicators_.lines.size() == 2;
  currentLine_->setVisible(compared);
  previousLine_->setVisible(compared);
  changeRow_->setVisible(compared);
  if (!compared) return;
  currentLine_->setTitle(qs(indicators_.lines[0].title));
  currentLine_->setValue(qs(indicators_.lines[0].value));
  previousLine_->setTitle(qs(indicators_.lines[1].title));
  previousLine_->setValue(qs(indicators_.lines[1].value));
  delta_->setPoints(indicators_.delta);
}

void HabitHistoryView::showMarks() {
  const LocalDate month = shownMonth();
  // The qualification is needed: inside the class the plain name finds the member function, which
  // takes no habit and reports what the grid shows now.
  const bool grid = quelto::showsMonthGrid(*habit_);
  grid_->setVisible(grid);
  if (grid) grid_->showMonth(HabitMonthGridModel(habit_, monthRange(month), *engine_, today_));
  // Stored in the member before the rows are built, because the click handlers and clickObligation
  // look up their row there.
  obligations_ = obligationRows(*habit_, month, *engine_, today_);
  std::vector<KeyedRows::Row> rows;
  for (const ObligationRow& row : obligations_) {
    // A row is identified by its period.
    const std::string key =
        std::string(rawValue(row.obligation.unit)) + std::to_string(row.obligation.range.start().dayKey());
    // The handler captures the key, not the position, since a button may live through several
    // redraws while its row moves. If a row was third when its button was made and is second now,
    // the search finds index 1. If its period is no longer listed, the click does nothing.
    const auto make = [this, key](const ObligationRow& r) {
      auto* button = new ObligationButton;
      button->setRow(r);
      connect(button, &QAbstractButton::clicked, this, [this, key] {
        for (std::size_t i = 0; i < obligations_.size(); ++i) {
          const Obligation& o = obligations_[i].obligation;
          if (std::string(rawValue(o.unit)) + std::to_string(o.range.start().dayKey()) == key) {
            clickObligation(i);
            return;
          }
        }
      });
      return static_cast<QWidget*>(button);
    };
    // Refills the button in place. Its click connection stays valid because a widget is reused
    // under the same key, and the handler knows nothing else about the row.
    rows.push_back(keyedRow<ObligationRow>(key, row, make, [](QWidget* widget, const ObligationRow& r) {
      static_cast<ObligationButton*>(widget)->setRow(r);
      return true;
    }));
  }
  obligationRows_->reconcile(std::move(rows));
  obligationRows_->setVisible(!obligations_.empty());
  hint_->setText(qs(markHint(*habit_)));
}

// isHidden tells whether the grid itself was hidden. isVisible would also be false while the page
// or a parent isn't on screen yet.
bool HabitHistoryView::showsMonthGrid() const { return !grid_->isHidden(); }

QString HabitHistoryView::markHintText() const { return hint_->text(); }

QWidget* HabitHistoryView::obligationWidget(std::size_t index) const {
  const std::vector<QWidget*> widgets = obligationRows_->widgets();
  return index < widgets.size() ? widgets[index] : nullptr;
}

// Real clicks and calls from outside both end here. A disabled button sends no click, but a direct
// call bypasses the button, so the enabled flag is checked again along with the index.
void HabitHistoryView::clickObligation(std::size_t index) {
  if (index >= obligations_.size() || !obligations_[index].enabled) return;
  // Copied: the save redraws the page, which replaces the rows.
  const ObligationRow row = obligations_[index];
  if (!followStoreToChange()) return;
  toggleObligation(*habit_, row, today_, context_, services_, undo_);
}

// At most one amount sheet is open: the previous one is closed first, and the guarded pointer
// turns null once it is deleted. open() returns at once, so the caller gets the sheet while it is
// still showing, or null when the habit is gone.
HabitAmountSheet* HabitHistoryView::enterAmount(LocalDate day) {
  if (amountSheet_) amountSheet_->close();
  if (!followStore()) return nullptr;
  auto* sheet = new HabitAmountSheet(habit_, day, today_, context_, services_, undo_, this);
  sheet->setAttribute(Qt::WA_DeleteOnClose);
  sheet->open();
  amountSheet_ = sheet;
  return sheet;
}

// The sheet is built from the stored engine, so before the first setInputs there is nothing to
// share and the result is null. A second call replaces the sheet that is open.
HabitShareSheet* HabitHistoryView::openShare() {
  if (!engine_) return nullptr;
  if (shareSheet_) shareSheet_->close();
  auto* sheet = new HabitShareSheet(habit_, *engine_, this);
  sheet->setAttribute(Qt::WA_DeleteOnClose);
  sheet->open();
  shareSheet_ = sheet;
  return sheet;
}

}  // namespace quelto
