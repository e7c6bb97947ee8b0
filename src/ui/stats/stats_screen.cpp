/*
 * Builds the statistics page once and then only refills it: the constructor creates the widgets
 * and one frame per block, and each redraw copies texts, flags and contents from the model into
 * them. Button handlers for the period and target change the model and call refresh() themselves,
 * while changes kept in settings (block order, hint) come back through two observers. setInputs()
 * asks redraw_ instead, which can wait until the page is visible. refresh() loads the habits
 * first, then sets the controls and leaves the frames to updateBlocks(), which compares the new
 * order with laidOut_ to decide what to fade.
 */
#include "ui/stats/stats_screen.h"

#include <algorithm>

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/list_text.h"
#include "domain/localization.h"
#include "platform/settings.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "ui/components/accessible_names.h"
#include "ui/components/card_background.h"
#include "ui/components/colors.h"
#include "ui/components/demo_notice.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/page_header.h"
#include "ui/components/refresh_when_shown.h"
#include "ui/components/rounded_fill.h"
#include "ui/components/segmented_picker.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/stats/daily_chart_card.h"
#include "ui/stats/daily_chart_model.h"
#include "ui/stats/now_card_model.h"
#include "ui/stats/period_picker.h"
#include "ui/stats/stats_block_frame.h"
#include "ui/stats/stats_cards.h"
#include "ui/stats/stats_order_sheet.h"

namespace quelto {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
// Passes the source text itself to localized() and converts the UTF-8 result for Qt.
QString looked(const char* source) { return QString::fromStdString(localized(source)); }

// An icon-only button without a parent; adding it to a layout gives it one. It has no text, so
// refresh() must supply its spoken name and tooltip.
QToolButton* chevron(std::string_view symbol) {
  auto* button = new QToolButton;
  button->setIcon(symbolIcon(symbol, primaryTextColor));
  button->setIconSize(QSize(22, 22));
  button->setFixedSize(44, 44);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

// The card-like button naming the comparison target.
class StatsScreen::TargetRow : public QPushButton {
 public:
  // The labels sit in a layout inside the button instead of using the button's own text. title_
  // and mode_ start empty and are filled by showTarget().
  TargetRow() {
    setObjectName(QStringLiteral("targetRow"));
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setToolTip(looked("Выбрать период для сравнения"));
    setSpokenDescription(*this, looked("Выбрать период для сравнения"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(CardBackground::kPadding, 12, CardBackground::kPadding, 12);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* caption = new InkLabel(looked("Сравнение с"), secondaryTextColor);
    caption->setFont(textFont(TextStyle::caption));
    title_ = new InkLabel(QString(), primaryTextColor);
    title_->setFont(textFont(TextStyle::subheadline, QFont::Medium));
    names->addWidget(caption);
    names->addWidget(title_);
    row->addLayout(names);
    row->addStretch(1);
    mode_ = new InkLabel(QString(), Color::highlight);
    mode_->setFont(textFont(TextStyle::caption));
    row->addWidget(mode_);
    row->addWidget(new SymbolLabel("chevron.forward", secondaryTextColor, 12));
    // Lets clicks and hovering over the labels reach the button itself. This must run after the
    // last child is added, because findChildren() sees only what exists now.
    for (QWidget* child : findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void showTarget(const QString& title, const QString& mode) {
    title_->setText(title);
    mode_->setText(mode);
    // The button has no text of its own, so caption, title and mode are joined into one name for
    // screen readers.
    setSpokenName(*this, looked("Сравнение с") + QStringLiteral(" ") + title + QString::fromStdString(listSeparator()) +
                      mode);
  }
  // QPushButton computes its size from its own text and icon, which are empty here; without these
  // overrides the row would be too small for its labels.
  QSize sizeHint() const override { return layout()->sizeHint(); }
  QSize minimumSizeHint() const override { return layout()->minimumSize(); }

 protected:
  // Replaces the native button drawing with the card fill; the child labels then paint themselves
  // on top.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    fillRoundedRect(painter, rect(), CardBackground::kCornerRadius, Color::cardFill());
  }

 private:
  InkLabel* title_;
  InkLabel* mode_;
};

// Widgets come first and observers last: refresh() uses the page's widgets without null checks, so
// nothing may call it before buildRootPage() has run. The constructor itself does not call
// refresh().
StatsScreen::StatsScreen(ModelContext& context, AppRouter& router, Settings& settings, QWidget* parent)
    : QWidget(parent), context_(context), router_(router), settings_(settings), model_(settings) {
  setObjectName(QStringLiteral("statsScreen"));
  // One-line hook: the desktop's reduced-motion setting goes here once the
  // platform reports it; until then motion is allowed.
  reduceMotion_ = [] { return false; };
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  navigation_ = new QStackedWidget(this);
  auto* rootPage = new QWidget;
  auto* rootColumn = new QVBoxLayout(rootPage);
  rootColumn->setContentsMargins(0, 0, 0, 0);
  buildToolbar(rootColumn);
  rootColumn->addWidget(buildRootPage(), 1);
  // The root page must be the first page added, because popToRoot() returns to index 0.
  navigation_->addWidget(rootPage);
  column->addWidget(navigation_);
  // Used by setInputs() only; button handlers and the observers call refresh() directly.
  redraw_ = new RefreshWhenShown(this, [this] { refresh(); });

  // Another window, the order sheet and the menu all write these settings.
  orderWatch_ = settings_.observe(kStatsBlockOrder.name, [this] { refresh(); });
  hintWatch_ = settings_.observe(kStatsHintSeen.name, [this] { refresh(); });
}

StatsScreen::~StatsScreen() = default;

// Adds the page header to `column`. The buttons run the same public methods that other code can
// call, so both paths behave alike.
void StatsScreen::buildToolbar(QVBoxLayout* column) {
  auto* bar = new PageHeader(router_, looked("Статистика"));
  auto* order = new QToolButton;
  order->setObjectName(QStringLiteral("editOrder"));
  order->setText(looked("Порядок блоков"));
  order->setIcon(symbolIcon("arrow.up.arrow.down", primaryTextColor));
  order->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  order->setAutoRaise(true);
  connect(order, &QToolButton::clicked, this, [this] { editOrder(); });
  auto* trophies = new QToolButton;
  trophies->setObjectName(QStringLiteral("trophies"));
  trophies->setText(looked("Трофеи"));
  trophies->setIcon(symbolIcon("trophy", primaryTextColor));
  trophies->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  trophies->setAutoRaise(true);
  connect(trophies, &QToolButton::clicked, this, [this] { showTrophies(); });
  bar->addTrailing(order);
  bar->addTrailing(trophies);
  column->addWidget(bar);
}

// Creates everything below the toolbar and stores the pointers that refresh() fills later. Texts
// that depend on the model, such as the period title and the label of the back button, stay empty
// until then.
QWidget* StatsScreen::buildRootPage() {
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(16, 8, 16, 24);
  column->setSpacing(16);
  column->addWidget(new DemoNotice(settings_, false));

  kinds_ = new SegmentedPicker({looked("Неделя"), looked("Месяц")}, looked("Период"));
  week_ = kinds_->segment(0);
  month_ = kinds_->segment(1);
  connect(kinds_, &SegmentedPicker::picked, this, [this](int index) {
    const PeriodKind kind = index == 0 ? PeriodKind::week : PeriodKind::month;
    // Pressing the segment already chosen must change nothing: setKind() resets the offset and the
    // manual target, so a user two weeks back would otherwise jump to the current week.
    if (model_.kind() == kind) return;
    model_.setKind(kind);
    refresh();
  });
  kinds_->setSelected(0);
  column->addWidget(kinds_);

  auto* periodBar = new QHBoxLayout;
  previous_ = chevron("chevron.backward");
  next_ = chevron("chevron.forward");
  connect(previous_, &QAbstractButton::clicked, this, [this] {
    model_.previous();
    refresh();
  });
  connect(next_, &QAbstractButton::clicked, this, [this] {
    model_.next();
    refresh();
  });
  auto* titles = new QVBoxLayout;
  titles->setSpacing(2);
  periodTitle_ = new QLabel;
  periodTitle_->setFont(textFont(TextStyle::headline));
  periodTitle_->setAlignment(Qt::AlignCenter);
  auto* back = new QPushButton;
  back->setFlat(true);
  back->setFont(textFont(TextStyle::footnote));
  back->setObjectName(QStringLiteral("backToCurrent"));
  connect(back, &QPushButton::clicked, this, [this] {
    model_.backToCurrent();
    refresh();
  });
  backToCurrent_ = back;
  titles->addWidget(periodTitle_);
  titles->addWidget(back, 0, Qt::AlignHCenter);
  periodBar->addWidget(previous_);
  periodBar->addStretch(1);
  periodBar->addLayout(titles);
  periodBar->addStretch(1);
  periodBar->addWidget(next_);
  column->addLayout(periodBar);

  targetRow_ = new TargetRow;
  connect(targetRow_, &QPushButton::clicked, this, [this] { chooseTarget(); });
  column->addWidget(targetRow_);

  emptyText_ = new QLabel(looked("Статистика появится, когда вы добавите привычки и начнёте отмечать выполнение."));
  emptyText_->setWordWrap(true);
  emptyText_->setForegroundRole(QPalette::PlaceholderText);
  column->addWidget(emptyText_);
  hint_ = buildHint();
  column->addWidget(hint_);

  blocks_ = new QWidget;
  blockColumn_ = new QVBoxLayout(blocks_);
  blockColumn_->setContentsMargins(0, 0, 0, 0);
  blockColumn_->setSpacing(16);
  // Frames are created in the fixed order of kAllStatsBlocks; updateBlocks() later moves them into
  // the stored order.
  for (StatsBlock block : kAllStatsBlocks) {
    auto* frame = new StatsBlockFrame(
        block, model_, [this] { refresh(); }, [this] { editOrder(); }, blocks_);
    QWidget* content = nullptr;
    // The widget type chosen here for each block is the one updateBlocks() and comparisonBlock()
    // cast to without checking, so a change here must be made there too.
    switch (block) {
      case StatsBlock::now:
        content = new NowCardView;
        break;
      case StatsBlock::comparison: {
        auto* view = new ComparisonBlockView;
        connect(view, &ComparisonBlockView::commonOnlyToggled, this, [this](bool on) {
          model_.setCommonOnly(on);
          refresh();
        });
        content = view;
        break;
      }
      case StatsBlock::daily:
        content = new DailyChartCard;
        break;
      case StatsBlock::habits:
      case StatsBlock::stable:
      case StatsBlock::changes:
        content = new HabitsBreakdownView(block);
        break;
    }
    frame->setContent(content);
    frames_.emplace(block, frame);
    blockColumn_->addWidget(frame);
  }
  column->addWidget(blocks_);
  column->addStretch(1);
  scroll->setWidget(page);
  return scroll;
}

// Builds the card that explains dragging; refresh() decides whether it is visible.
QWidget* StatsScreen::buildHint() {
  QVBoxLayout* unused = nullptr;
  CardBackground* card = makeCard(unused, 0);
  auto* body = card->content();
  // A widget can hold only one layout, so the card's own one has to go before the row can be
  // installed. Deleting a layout leaves the widget itself in place, and nothing below reads
  // `unused`.
  delete body->layout();
  auto* row = new QHBoxLayout(body);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  auto* hand = new SymbolLabel("hand.draw", Color::accent, 22);
  hand->setFixedWidth(28);
  row->addWidget(hand, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(4);
  auto* title = new InkLabel(looked("Блоки можно переставлять"));
  title->setFont(textFont(TextStyle::subheadline, QFont::DemiBold));
  title->setWordWrap(true);
  auto* body2 = new InkLabel(looked("Перетащите блок мышью на другое место или откройте его меню правой кнопкой. Весь "
                                  "порядок — кнопка «Порядок блоков»."),
                             secondaryTextColor);
  body2->setFont(textFont(TextStyle::footnote));
  body2->setWordWrap(true);
  texts->addWidget(title);
  texts->addWidget(body2);
  row->addLayout(texts, 1);
  auto* gotIt = new QPushButton(looked("Понятно"));
  gotIt->setObjectName(QStringLiteral("hintDone"));
  gotIt->setFlat(true);
  gotIt->setFont(textFont(TextStyle::footnote, QFont::DemiBold));
  // No refresh() here: closing the hint writes a setting, and hintWatch_ redraws the screen.
  connect(gotIt, &QPushButton::clicked, this, [this] { model_.closeHint(); });
  row->addWidget(gotIt, 0, Qt::AlignTop);
  return card;
}

// Only stores the inputs and requests a redraw; the engine is moved into the model, not copied a
// second time.
void StatsScreen::setInputs(LocalDate today, StatsEngine engine, PeriodCalendar calendar) {
  model_.setInputs(today, std::move(engine), calendar);
  redraw_->request();
}

// Copies the whole model state into the widgets. Habits are read from the store again on each
// call, so callers need not say what changed.
void StatsScreen::refresh() {
  // Drops a call that arrives while a redraw is running, for example from a signal or observer set
  // off by the updates below; without this it could recurse.
  if (refreshing_) return;
  refreshing_ = true;
  auto habits = context_.fetchAll<Habit>();
  // Stable, so habits with the same sortOrder keep the sequence in which the store returned them.
  std::stable_sort(habits.begin(), habits.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  model_.setHabits(std::move(habits));

  // Set from the model, so the picker also follows a kind that was changed in code and not by a
  // press.
  kinds_->setSelected(model_.kind() == PeriodKind::week ? 0 : 1);
  periodTitle_->setText(q(model_.periodTitle()));
  setSpokenName(*previous_, q(model_.previousButtonLabel()));
  // The tooltip reads the accessible name back, so the spoken name has to be set first.
  setNameTip(*previous_, previous_->accessibleName());
  setSpokenName(*next_, q(model_.nextButtonLabel()));
  setNameTip(*next_, next_->accessibleName());
  next_->setEnabled(model_.nextEnabled());
  // Empty while the selected period contains today; the button is then hidden and keeps its old
  // text unseen.
  const auto back = model_.backToCurrentTitle();
  backToCurrent_->setVisible(back.has_value());
  if (back) backToCurrent_->setText(q(*back));
  targetRow_->showTarget(q(model_.targetTitle()), q(model_.targetModeText()));

  emptyText_->setVisible(!model_.hasHabits());
  hint_->setVisible(model_.hintShown());
  // The opposite of emptyText_, so one of the two is shown. Without habits the frames are not
  // refilled: they keep their old contents, and laidOut_ its old order, behind the hidden
  // container.
  blocks_->setVisible(model_.hasHabits());
  if (model_.hasHabits()) updateBlocks();
  refreshing_ = false;
}

// Fills the shown frames, puts all frames in the stored order and fades those that changed place.
// Values shared by several blocks are computed once up front, so the blocks agree on period,
// labels and comparison.
void StatsScreen::updateBlocks() {
  const std::optional<PeriodComparison> comparison = model_.comparison();
  const Period selected = model_.selectedPeriod();
  const std::string currentLabel = model_.currentLabel();
  const std::string targetLabel = model_.targetLabel();
  const std::vector<PeriodKind> units = model_.groupUnits();
  const std::vector<StatsBlock> order = model_.order();
  for (StatsBlock block : order) {
    StatsBlockFrame* frame = frames_.at(block);
    bool shown = model_.isBlockShown(block, comparison);
    // A block that stays hidden is not refilled; its content may be out of date until the pass
    // that shows it again.
    if (shown) {
      QWidget* content = frame->content();
      switch (block) {
        case StatsBlock::now:
          static_cast<NowCardView*>(content)->showModel(
              NowCardModel::make(model_.engine(), model_.today(), selected));
          break;
        case StatsBlock::comparison:
          static_cast<ComparisonBlockView*>(content)->showComparison(comparison, units, currentLabel, targetLabel,
                                                                      model_.commonOnly(),
                                                                      model_.noComparisonText());
          break;
        case StatsBlock::daily:
          static_cast<DailyChartCard*>(content)->showModel(DailyChartModel::make(
              model_.engine(), model_.today(), selected, model_.comparisonTarget(), currentLabel, targetLabel));
          break;
        case StatsBlock::habits:
        case StatsBlock::stable:
        case StatsBlock::changes:
          // The dereference relies on isBlockShown(), which returns true for these three blocks
          // only when a comparison exists.
          static_cast<HabitsBreakdownView*>(content)->showComparison(*comparison, units, model_.habits(),
                                                                      &model_.engine());
          // The view has the last word: if it is hidden after taking the data, its frame is hidden
          // too, leaving no empty card. isHidden() looks at the view's own state, so a hidden tab
          // or parent does not count.
          shown = !content->isHidden();
          break;
      }
    }
    frame->setVisible(shown);
    // dropTarget() is optional; when it is empty it equals no block and every highlight is
    // cleared.
    frame->setHighlighted(model_.dropTarget() == block);
  }
  // Frames move only when the order changed; none is rebuilt.
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Places before i are already final, so one pass is enough. From A, B, C to C, A, B: C is
    // taken from index 2 and put at 0, after which A and B are already at 1 and 2.
    StatsBlockFrame* frame = frames_.at(order[i]);
    if (blockColumn_->indexOf(frame) != static_cast<int>(i)) {
      blockColumn_->removeWidget(frame);
      blockColumn_->insertWidget(static_cast<int>(i), frame);
    }
  }
  // laidOut_ is empty on the first pass, so opening the screen does not fade anything.
  if (!laidOut_.empty() && laidOut_ != order) animateMoved(laidOut_, order);
  laidOut_ = order;
}

// Fades in each visible frame whose place differs between the two orders. Swapping two neighbours
// fades two frames; moving the last of six to the top shifts all of them, so all six fade.
void StatsScreen::animateMoved(const std::vector<StatsBlock>& before, const std::vector<StatsBlock>& after) {
  if (reduceMotion_ && reduceMotion_()) return;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (i < before.size() && before[i] == after[i]) continue;
    StatsBlockFrame* frame = frames_.at(after[i]);
    // A hidden block has nothing to fade, though it still takes a place in the order.
    if (frame->isHidden()) continue;
    auto* effect = new QGraphicsOpacityEffect(frame);
    // The frame takes ownership of the effect and deletes one it already had.
    frame->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", frame);
    fade->setDuration(260);
    fade->setStartValue(0.35);
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    // Removing the effect also deletes it, so the frame goes back to painting directly once it is
    // opaque.
    connect(fade, &QPropertyAnimation::finished, frame, [frame] { frame->setGraphicsEffect(nullptr); });
    // The animation deletes itself when it stops; the frame is its parent, so it also goes if the
    // frame is destroyed first.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
  }
}

// Opens the picker with the present choice. open() returns at once, so the sheet must live on the
// heap and delete itself on closing; the result arrives later through the callback.
void StatsScreen::chooseTarget() {
  PeriodPickerModel picker{model_.selectedPeriod(), model_.manualTarget(), model_.today(), model_.calendar()};
  auto* sheet = new PeriodPicker(std::move(picker), [this](std::optional<Period> period) {
    model_.pickTarget(std::move(period));
    refresh();
  }, this);
  sheet->setAttribute(Qt::WA_DeleteOnClose);
  sheet->open();
}

// The sheet works on the model directly, and its changes reach the screen through orderWatch_ and
// hintWatch_, so no callback is needed.
void StatsScreen::editOrder() {
  auto* sheet = new StatsOrderSheet(model_, this);
  sheet->setAttribute(Qt::WA_DeleteOnClose);
  sheet->open();
}

// Builds the page on the first call and reuses it afterwards. A maker passed to setTrophiesPage()
// after that first call therefore has no effect.
void StatsScreen::showTrophies() {
  if (trophies_ == nullptr) {
    trophies_ = new QWidget;
    auto* column = new QVBoxLayout(trophies_);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 8, 12, 8);
    auto* back = new QToolButton;
    back->setObjectName(QStringLiteral("trophiesBack"));
    back->setIcon(symbolIcon("chevron.backward", primaryTextColor));
    back->setText(looked("Статистика"));
    back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back->setAutoRaise(true);
    connect(back, &QToolButton::clicked, this, [this] { popToRoot(); });
    bar->addWidget(back);
    bar->addStretch(1);
    auto* title = new QLabel(looked("Трофеи"));
    title->setFont(textFont(TextStyle::headline));
    bar->addWidget(title);
    bar->addStretch(1);
    // Balances the back button on the left, so the two equal stretches keep the title in the
    // middle of the bar.
    bar->addSpacing(back->sizeHint().width());
    column->addLayout(bar);
    column->addWidget(makeTrophies_ ? makeTrophies_() : new QWidget, 1);
    navigation_->addWidget(trophies_);
  }
  navigation_->setCurrentWidget(trophies_);
}

void StatsScreen::popToRoot() { navigation_->setCurrentIndex(0); }

// Reads the frames from the layout, not from the stored order, so the result is what was really
// laid out. It is empty while the whole block area is hidden.
std::vector<StatsBlockFrame*> StatsScreen::shownFrames() const {
  std::vector<StatsBlockFrame*> shown;
  for (int i = 0; i < blockColumn_->count(); ++i) {
    auto* frame = qobject_cast<StatsBlockFrame*>(blockColumn_->itemAt(i)->widget());
    // isHidden() rather than isVisible(), so the answer is the same when the window or tab is not
    // on screen.
    if (frame && !frame->isHidden() && !blocks_->isHidden()) shown.push_back(frame);
  }
  return shown;
}

// at() throws for a block without a frame; buildRootPage() adds one for each entry of
// kAllStatsBlocks.
StatsBlockFrame* StatsScreen::frame(StatsBlock block) const { return frames_.at(block); }
QAbstractButton* StatsScreen::previousButton() const { return previous_; }
QAbstractButton* StatsScreen::nextButton() const { return next_; }
QAbstractButton* StatsScreen::backToCurrentButton() const { return backToCurrent_; }
QAbstractButton* StatsScreen::targetRow() const { return targetRow_; }
QAbstractButton* StatsScreen::weekButton() const { return week_; }
QAbstractButton* StatsScreen::monthButton() const { return month_; }
ComparisonBlockView* StatsScreen::comparisonBlock() const {
  return static_cast<ComparisonBlockView*>(frames_.at(StatsBlock::comparison)->content());
}

}  // namespace quelto
