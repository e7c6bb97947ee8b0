/*
 * Builds the page of one goal and keeps it in step with stored data. Widgets are created once;
 * later changes run through refresh(), which reloads the shared GoalDetailModel, rewrites the
 * result card, reorders the block slots and refreshes the blocks. Save notifications, settings
 * changes and the constructor lead there. Dialogs take another path: a button or menu item sets a
 * field in the model's sheets, syncSheets() opens the matching dialog, and that dialog's
 * destruction clears the field. The weekly review is rebuilt separately, at most once per pending
 * request. When the goal no longer exists, the page switches to a notice and reports this once.
 */
#include "ui/goals/goal_detail_view.h"

#include <QComboBox>
#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "platform/settings.h"
#include "operations/data_services.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "ui/components/accessible_names.h"
#include "ui/components/app_router.h"
#include "ui/components/block_title.h"
#include "ui/components/button_ink.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/menu_button.h"
#include "ui/components/picker_option.h"
#include "ui/components/progress_ring.h"
#include "ui/components/readable_content_width.h"
#include "ui/components/scroll_anchor.h"
#include "ui/components/stat_line.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/goals/chip.h"
#include "ui/goals/editor/goal_blocks_sheet.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/goals/editor/health_link_editor.h"
#include "ui/goal_export/goal_export_section.h"
#include "ui/habits/habit_editor_dialog.h"
#include "platform/file_locations.h"
#include "ui/goals/goal_list_order.h"
#include "ui/goals/goal_notes_field.h"
#include "ui/goals/history_block.h"
#include "ui/goals/history_block_model.h"
#include "ui/goals/maintenance_block.h"
#include "ui/goals/maintenance_block_model.h"
#include "ui/goals/pace_block.h"
#include "ui/goals/pace_block_model.h"
#include "ui/goals/plan_block.h"
#include "domain/calendar_settings.h"
#include "ui/root/root_model.h"
#include "ui/goals/plan_block_model.h"
#include "ui/goals/step_day_picker.h"
#include "ui/goals/steps_block.h"
#include "ui/goals/goal_photo.h"
#include "ui/goals/logs/goal_log_sheet.h"
#include "ui/goals/logs/tracker_log_sheet.h"
#include "ui/goals/maintenance/maintenance_editor.h"
#include "ui/goals/plan/tracker_editor_sheet.h"
#include "ui/goals/plan/tracker_history_view.h"
#include "ui/goals/review/weekly_review_section.h"
#include "ui/components/navigation_stack.h"
#include "ui/components/word_breaking_label.h"
#include "platform/reduced_motion.h"
#include <QTimer>

namespace quelto {

namespace {

// fromStdString decodes UTF-8, so any text passed here has to be UTF-8, the Cyrillic literals
// included.
QString qs(const std::string& text) { return QString::fromStdString(text); }

// The page shows the person's own texts (details, notes, a caption): a word
// of any length breaks rather than widening the page.
InkLabel* wrappedLabel(TextStyle style, InkProvider ink = primaryTextColor, QFont::Weight weight = QFont::Normal) {
  auto* label = new WordBreakingLabel({}, std::move(ink));
  label->setFont(textFont(style, weight));
  return label;
}

// The returned row has no parent, so the caller has to place it in a layout, which then takes it
// over. The stretch at the end keeps the widgets packed at the leading edge, and a hidden one,
// such as the pin mark, leaves no gap.
QWidget* rowOf(std::initializer_list<QWidget*> widgets, int spacing) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  layout->addStretch(1);
  return row;
}

// The order of this list is the order of the combo box. The picker's handler builds the list again
// and looks the status up by index, so both calls have to give the same order.
std::vector<PickerOption<GoalStatus>> statusOptions() {
  std::vector<PickerOption<GoalStatus>> options;
  for (GoalStatus status : GoalStatus::allCases()) options.push_back(pickerOptionRow(status, status.title()));
  return options;
}

}  // namespace

// The block models take a reference to *model_, so model_ has to be declared before them in the
// class: members are initialised in declaration order, whatever order is written here.
GoalDetailView::GoalDetailView(std::shared_ptr<Goal> goal, ModelContext& context, DataServices& services,
                               UndoCenter& undo, AppRouter& router, LocalDate today, QWidget* parent)
    : QWidget(parent),
      model_(std::make_unique<GoalDetailModel>(std::move(goal), context, services, router)),
      context_(context),
      undo_(undo),
      stepsModel_(std::make_unique<StepsBlockModel>(*model_, undo)),
      historyModel_(std::make_unique<HistoryBlockModel>(*model_, undo)),
      planModel_(std::make_unique<PlanBlockModel>(*model_)),
      maintenanceModel_(std::make_unique<MaintenanceBlockModel>(*model_)) {
  // The day goes in before buildPage(), because the weekly review is constructed there with inputs
  // read from the model.
  model_->setToday(today);
  buildPage();
  model_->setOnSheetsChange([this] { syncSheets(); });
  const auto reload = [this](const Notification&) { refresh(); };
  // A failed save refreshes the page just as a successful one does, so the widgets show what the
  // model reads back and not what was last typed or clicked.
  savedWatch_ = services.notifications().subscribe(std::string(kProgressDataSaved), reload);
  failedWatch_ = services.notifications().subscribe(std::string(kProgressSaveFailed), reload);
  orderWatch_ = services.settings().observe(std::string(kGoalBlockOrder.name), [this] { refresh(); });
  ownOrdersWatch_ = services.settings().observe(std::string(kGoalBlockOwnOrders.name), [this] { refresh(); });
  pendingWatch_ = router.observe(AppRouter::Field::pendingEntry, [this] { model_->openPendingEntry(); });
  // buildPage() leaves most labels empty; this first refresh fills them and, if the goal exists,
  // files a review request. The direct buildReview() call below uses that request up, so the timer
  // already queued for it finds nothing to do.
  refresh();
  // The first page shows a whole review at once.
  buildReview();
}

// The callback is cleared first: deleting a dialog emits destroyed, whose handler updates the
// sheets, and that must not make syncSheets() open another dialog on a dying page. The dialogs are
// children of this widget, but they are deleted here while model_ still exists; left to the
// QWidget destructor, their handlers would run after the members are gone. Deleting a null pointer
// does nothing, so no check is needed.
GoalDetailView::~GoalDetailView() {
  model_->setOnSheetsChange({});
  delete sheet_.data();
  delete achievedAlert_.data();
}

void GoalDetailView::setToday(LocalDate today) { model_->setToday(today); }


// Of the blocks, the history and the review are the ones brought up to date after a calendar
// change; the review goes through the queue, so several setters in a row cost one rebuild.
void GoalDetailView::setCalendar(PeriodCalendar calendar) {
  model_->setCalendar(calendar);
  history_->refresh();
  requestReview();
}

void GoalDetailView::setEngine(StatsEngine engine) {
  // The copy for engine_ has to be made before the next line moves the argument away.
  // buildReview() reads engine_ each time it gathers inputs.
  engine_ = engine;
  model_->setEngine(std::move(engine));
  plan_->refresh();
  requestReview();
}

// Merges requests made in one turn of the event loop. If setCalendar() and setEngine() are called
// one after the other, the first sets the flag and queues the timer, the second returns at once,
// and buildReview() runs once with both changes in the model. The timer is bound to this, so it is
// dropped if the page is destroyed first.
void GoalDetailView::requestReview() {
  if (reviewPending_) return;
  reviewPending_ = true;
  QTimer::singleShot(0, this, [this] { buildReview(); });
}

// Does work only while a request is pending, so a direct call and a queued one cannot both build.
// The flag is cleared before the check for a missing goal, which leaves later requests able to
// queue again.
void GoalDetailView::buildReview() {
  if (!reviewPending_) return;
  reviewPending_ = false;
  if (model_->isGoalGone()) return;
  review_->setGoal(model_->goal());
  review_->setInputs(WeeklyReviewInputs::fromPage(*model_, engine_));
  // Counts finished builds only: calls that return early above are not included.
  ++reviewBuilds_;
}

// Replaces the earlier action instead of adding to it: without the disconnect, each call would
// leave one more handler on the button. An empty function hides the button and connects nothing.
// Visibility is set first, while onBack still holds its value, since the capture moves it away.
void GoalDetailView::setBackAction(std::function<void()> onBack) {
  backButton_->setVisible(static_cast<bool>(onBack));
  backButton_->disconnect();
  if (onBack) connect(backButton_, &QToolButton::clicked, this, [onBack = std::move(onBack)] { onBack(); });
}

// buildPage() makes one slot for each entry of kAllGoalBlocks; at() throws for a block that is not
// among them.
QWidget* GoalDetailView::blockSlot(GoalBlock block) const { return slots_.at(block); }

bool GoalDetailView::showsGone() const { return pages_->currentWidget() == gonePage_; }

// The router's observer reacts when pendingEntry changes; this covers an entry that is still
// waiting when the page comes on screen.
void GoalDetailView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  model_->openPendingEntry();
}

// Runs once, from the constructor, and after the block models exist, since the blocks are bound to
// them here. Texts, values and visibility that depend on the goal are mostly left to refresh().
void GoalDetailView::buildPage() {
  pages_ = new QStackedLayout(this);

  gonePage_ = new QWidget;
  auto* goneColumn = new QVBoxLayout(gonePage_);
  goneColumn->addStretch(1);
  goneColumn->addWidget(new SymbolLabel("trash", secondaryTextColor, 40), 0, Qt::AlignHCenter);
  auto* goneTitle = new InkLabel(qs(localized("Цель удалена")));
  goneTitle->setFont(textFont(TextStyle::title3, QFont::DemiBold));
  goneColumn->addWidget(goneTitle, 0, Qt::AlignHCenter);
  goneColumn->addStretch(1);
  pages_->addWidget(gonePage_);

  cardPage_ = new QWidget;
  auto* page = new QVBoxLayout(cardPage_);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);

  auto* toolbar = new QHBoxLayout;
  toolbar->setContentsMargins(12, 8, 12, 8);
  backButton_ = new QToolButton;
  backButton_->setIcon(symbolIcon("chevron.backward", Color::accent));
  backButton_->setAutoRaise(true);
  setSpokenName(*backButton_, qs(localized("Назад")));
  // Stays hidden until setBackAction() supplies something to do.
  backButton_->hide();
  markBackButton(*backButton_);
  toolbar->addWidget(backButton_);
  auto* navTitle = new InkLabel(qs(localized("Цель")));
  navTitle->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  toolbar->addWidget(navTitle);
  toolbar->addStretch(1);
  actionsButton_ = new MenuButton("ellipsis.circle", qs(localized("Действия с целью")));
  QMenu* menu = actionsButton_->menu();
  // The menu's items follow the pin state: they are made when it opens.
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    // clear() deletes the actions owned by the menu, and their connections go with them, so
    // opening the menu repeatedly does not pile up items or handlers.
    menu->clear();
    for (const GoalActionItem& item : model_->actionsMenu()) {
      QAction* action = menu->addAction(symbolIcon(item.symbol, primaryTextColor), qs(item.title));
      // The kind is copied into the handler because item refers to an element of a list that is
      // gone by the time the action is triggered.
      connect(action, &QAction::triggered, this, [this, kind = item.action] {
        switch (kind) {
          case GoalActionItem::Action::togglePin: model_->togglePin(); break;
          // Editing only raises a field here; the dialog itself is opened by syncSheets() when the
          // model reports the change. The blocks item works the same way, while pinning acts on
          // the goal directly.
          case GoalActionItem::Action::edit: model_->updateSheets([](auto& s) { s.editing = true; }); break;
          case GoalActionItem::Action::blocks: model_->updateSheets([](auto& s) { s.editingBlocks = true; }); break;
        }
      });
    }
  });
  toolbar->addWidget(actionsButton_);
  page->addLayout(toolbar);

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 8, 16, 24);
  column->setSpacing(16);

  auto* orderCard = new CardSection;
  auto* orderButton = new QPushButton(symbolIcon("arrow.up.arrow.down", Color::accent), qs(localized("Порядок блоков…")));
  orderButton->setFlat(true);
  orderButton->setCursor(Qt::PointingHandCursor);
  orderButton->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; }"));
  onClick(orderButton, [this] { model_->updateSheets([](auto& s) { s.editingBlocks = true; }); });
  orderCard->addRow(orderButton);
  blockOrderNote_ = wrappedLabel(TextStyle::footnote, secondaryTextColor);
  orderCard->setFooter(blockOrderNote_);
  column->addWidget(orderCard);

  auto* result = new CardSection;
  result->setHeader(new BlockTitle(qs(localized("Результат"))));
  result->addRow(buildResultSummary());
  auto* statusRow = new QWidget;
  auto* statusLayout = new QHBoxLayout(statusRow);
  statusLayout->setContentsMargins(0, 0, 0, 0);
  auto* statusTitle = new InkLabel(qs(localized("Статус")));
  statusTitle->setFont(textFont(TextStyle::body));
  statusLayout->addWidget(statusTitle);
  statusLayout->addStretch(1);
  statusPicker_ = new QComboBox;
  setSpokenName(*statusPicker_, qs(localized("Статус")));
  for (const auto& option : statusOptions()) {
    statusPicker_->addItem(symbolIcon(goalStatusSymbol(option.value.rawValue()), primaryTextColor), qs(option.title),
                           static_cast<int>(option.value));
  }
  // activated is emitted when a person picks an entry, not when code sets the index, so
  // updateResult() can move the picker without writing the status back to the goal.
  connect(statusPicker_, &QComboBox::activated, this, [this](int index) {
    const auto options = statusOptions();
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    model_->chooseStatus(options[static_cast<std::size_t>(index)].value);
  });
  statusLayout->addWidget(statusPicker_);
  result->addRow(statusRow);
  pinButton_ = new QPushButton;
  pinButton_->setFlat(true);
  pinButton_->setCursor(Qt::PointingHandCursor);
  pinButton_->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; }"));
  onClick(pinButton_, [this] { model_->togglePin(); });
  result->addRow(pinButton_);
  column->addWidget(result);

  auto* blocks = new QWidget;
  blocksLayout_ = new QVBoxLayout(blocks);
  blocksLayout_->setContentsMargins(0, 0, 0, 0);
  blocksLayout_->setSpacing(16);
  // The lambda outlives this method, so it captures a copied pointer, not a local reference. The
  // setting is read on every call, which lets the export and maintenance blocks see a time zone
  // changed after the page was built.
  Settings* settings = &model_->services().settings();
  const auto timeZoneId = [settings] { return effectiveTimeZoneId(settings->get(RootModel::kTimeZoneId)); };
  // Every block gets a slot, in the order of kAllGoalBlocks. A block with no branch below keeps
  // its slot hidden but still holds a position in the layout.
  for (GoalBlock block : kAllGoalBlocks) {
    auto* slot = new QWidget;
    slot->setObjectName(QStringLiteral("goal-block-") + qs(std::string(rawValue(block))));
    auto* slotLayout = new QVBoxLayout(slot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    // A slot draws nothing until its block is placed in it.
    slot->hide();
    slots_[block] = slot;
    blocksLayout_->addWidget(slot);
    if (block == GoalBlock::reminders) {
      // The export context receives a raw pointer, so the view keeps ownership of the opener in a
      // member.
      calendarOpener_ = std::make_unique<DesktopCalendarOpener>();
      const auto locations = FileLocations::resolve();
      // If the file locations cannot be resolved, calendar files go to the system's temporary
      // directory. The day is passed as a function, so an export made after setToday() uses the
      // new day.
      GoalExportContext exportContext{locations ? locations->calendarFiles() : std::filesystem::temp_directory_path(),
                                      calendarOpener_.get(), &model_->services().clock(),
                                      [this] { return model_->today(); }, timeZoneId};
      // The section asks the model for the goal through a function and so does not hold on to the
      // object that was current when the page was built.
      slotLayout->addWidget(new GoalExportSection([this] { return model_->goal(); }, std::move(exportContext)));
      slot->show();
    } else if (block == GoalBlock::steps) {
      stepsBlock_ = new StepsBlock(*stepsModel_);
      slotLayout->addWidget(stepsBlock_);
      slot->show();
    } else if (block == GoalBlock::maintenance) {
      maintenance_ = new MaintenanceBlock(*maintenanceModel_, timeZoneId);
      slotLayout->addWidget(maintenance_);
      slot->show();
    } else if (block == GoalBlock::pace) {
      pace_ = new PaceBlock(*model_);
      slotLayout->addWidget(pace_);
      slot->show();
    } else if (block == GoalBlock::plan) {
      PlanTrackerRow::Hooks hooks;
      hooks.context = &context_;
      hooks.services = &model_->services();
      hooks.undo = &undo_;
      // A tracker's history is a page, so it goes to the navigation directly; entering a value is
      // a dialog, so the next hook sets a sheets field and leaves the opening to syncSheets().
      hooks.openHistory = [this](const std::shared_ptr<GoalTracker>& tracker) { pushTrackerHistory(tracker); };
      hooks.enterValue = [this](const std::shared_ptr<GoalTracker>& tracker) {
        model_->updateSheets([&tracker](auto& s) { s.trackerForEntry = tracker; });
      };
      plan_ = new PlanBlock(*planModel_, std::move(hooks));
      slotLayout->addWidget(plan_);
      slot->show();
    } else if (block == GoalBlock::history) {
      history_ = new HistoryBlock(*historyModel_);
      slotLayout->addWidget(history_);
      slot->show();
    } else if (block == GoalBlock::review) {
      review_ = new WeeklyReviewSection(model_->goal(), WeeklyReviewInputs::fromPage(*model_, engine_), context_,
                                        model_->services());
      slotLayout->addWidget(review_);
      slot->show();
    } else if (block == GoalBlock::notes) {
      auto* section = new CardSection;
      section->setHeader(new BlockTitle(qs(localized("Заметки"))));
      notes_ = new GoalNotesField(model_->goal(), context_, model_->services());
      section->addRow(notes_);
      slotLayout->addWidget(section);
      slot->show();
    }
    // Hidden slots are recorded too. placedOrder_ therefore matches the layout index for index,
    // which placeBlocks() and the fade rely on.
    placedOrder_.push_back(block);
  }
  column->addWidget(blocks);
  column->addStretch(1);

  scroll_ = new QScrollArea;
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidget(new ReadableContentWidth(content, 760));
  page->addWidget(scroll_, 1);
  pages_->addWidget(cardPage_);
  pages_->setCurrentWidget(cardPage_);
}

// Creates the widgets of the summary and keeps pointers to those that change; the texts and images
// come from updateResult(). The box has no parent until the caller adds it to the card.
QWidget* GoalDetailView::buildResultSummary() {
  auto* box = new QWidget;
  auto* stack = new QVBoxLayout(box);
  stack->setContentsMargins(0, 4, 0, 4);
  stack->setSpacing(12);

  photo_ = new GoalPhotoView(170, 14, 0);
  stack->addWidget(photo_);
  sphereChip_ = new Chip({});
  kindChip_ = new Chip({});
  pinMark_ = new SymbolLabel("pin.fill", Color::positive, textPixelSize(TextStyle::caption));
  setSpokenName(*pinMark_, qs(localized("Закреплена на «Сегодня»")));
  stack->addWidget(rowOf({sphereChip_, kindChip_, pinMark_}, 6));
  // The goal's name may be one word wider than the page: broken inside it.
  title_ = new WordBreakingLabel;
  title_->setFont(textFont(TextStyle::title2, QFont::DemiBold));
  stack->addWidget(title_);
  caption_ = wrappedLabel(TextStyle::subheadline, Color::highlight);
  // font() gives read access only, so the italic style is put on a copy and set back, which keeps
  // the size chosen by wrappedLabel().
  QFont italic = caption_->font();
  italic.setItalic(true);
  caption_->setFont(italic);
  stack->addWidget(caption_);
  details_ = wrappedLabel(TextStyle::subheadline);
  stack->addWidget(details_);

  auto* progress = new QWidget;
  auto* progressRow = new QHBoxLayout(progress);
  progressRow->setContentsMargins(0, 0, 0, 0);
  progressRow->setSpacing(18);
  ring_ = new ProgressRing(72, 8, Color::positive);
  ring_->setFixedSize(72, 72);
  percent_ = new InkLabel;
  percent_->setFont(textFont(TextStyle::subheadline, QFont::DemiBold));
  percent_->setAlignment(Qt::AlignCenter);
  ring_->setLabel(percent_);
  progressRow->addWidget(ring_);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(4);
  headline_ = wrappedLabel(TextStyle::headline, primaryTextColor, QFont::DemiBold);
  texts->addWidget(headline_);
  detail_ = wrappedLabel(TextStyle::subheadline, secondaryTextColor);
  texts->addWidget(detail_);
  progressRow->addLayout(texts, 1);
  stack->addWidget(progress);

  auto* explanation = new QWidget;
  auto* explanationRow = new QHBoxLayout(explanation);
  explanationRow->setContentsMargins(0, 0, 0, 0);
  explanationRow->setSpacing(6);
  explanationRow->addWidget(new SymbolLabel("info.circle", secondaryTextColor, textPixelSize(TextStyle::footnote)), 0,
                            Qt::AlignTop);
  explanation_ = wrappedLabel(TextStyle::footnote, secondaryTextColor);
  explanationRow->addWidget(explanation_, 1);
  stack->addWidget(explanation);

  logButton_ = new QPushButton;
  logButton_->setMinimumHeight(36);
  logButton_->setCursor(Qt::PointingHandCursor);
  setAccentFill(logButton_, QStringLiteral("border-radius: 8px; padding: 6px 12px; font-weight: 600;"));
  onClick(logButton_, [this] { model_->updateSheets([](auto& s) { s.addingLog = true; }); });
  stack->addWidget(logButton_);

  auto* attributes = new QWidget;
  // Starts empty and holds nothing but the StatLine rows that updateResult() adds, so its item
  // count is the number of attribute lines on screen.
  attributes_ = new QVBoxLayout(attributes);
  attributes_->setContentsMargins(0, 0, 0, 0);
  attributes_->setSpacing(4);
  stack->addWidget(attributes);
  return box;
}

// The model is reloaded first, since everything after depends on whether the goal still exists.
// For a missing goal the method returns before any block is touched, and goneReported_ makes sure
// onGone_ is called once even though notifications may keep arriving.
void GoalDetailView::refresh() {
  model_->reload();
  if (model_->isGoalGone()) {
    pages_->setCurrentWidget(gonePage_);
    if (!goneReported_) {
      goneReported_ = true;
      if (onGone_) onGone_();
    }
    return;
  }
  // A card that appears or goes above what the person looks at (the
  // completion card after the last step) leaves the rows in view in place.
  const ScrollAnchor keep(scroll_);
  // The anchor above lives until the method ends, so it spans every change of height below,
  // including the slots shown or hidden in the last lines.
  updateResult();
  placeBlocks();
  stepsBlock_->refresh();
  history_->refresh();
  plan_->refresh();
  maintenance_->refresh();
  pace_->refresh();
  notes_->refresh(model_->goal());
  requestReview();
  // A slot whose block has nothing to show for this goal takes no room.
  slots_.at(GoalBlock::maintenance)->setVisible(maintenance_->content().card != MaintenanceContent::Card::none);
  // The visibility of the slots is decided last, because it is read from blocks and models that
  // have just been refreshed.
  slots_.at(GoalBlock::history)->setVisible(historyModel_->shown());
  // isHidden() tells whether the block itself was hidden, whatever its parents do. isVisible()
  // would be false whenever the slot is hidden, and a slot hidden once could then never come back.
  slots_.at(GoalBlock::pace)->setVisible(!pace_->isHidden());
}

void GoalDetailView::updateResult() {
  const Goal& goal = *model_->goal();
  blockOrderNote_->setText(qs(model_->blockOrderNote()));
  photo_->setImage(goalPhoto(goal.id(), goal.imageData()));
  // Exactly the first two chips are used, without a size check, so headerChips() has to return at
  // least two: the sphere first, then the kind.
  const auto chips = model_->headerChips();
  sphereChip_->setData(chips[0]);
  kindChip_->setData(chips[1]);
  pinMark_->setVisible(model_->pinned());
  title_->setText(qs(displayedName(goal.title())));
  const auto caption = goal.visibleCaption();
  caption_->setVisible(caption.has_value());
  caption_->setText(qs(caption.value_or("")));
  if (caption) setSpokenName(*caption_, qs(localizedFormat("Моя подпись: %@", {*caption})));
  details_->setVisible(!goal.details().empty());
  details_->setText(qs(goal.details()));

  // The summary is taken once, so the ring and the percent text come from the same fraction.
  const GoalProgressSummary summary = model_->summary();
  ring_->setValue(summary.fraction);
  percent_->setText(qs(percentText(summary.fraction)));
  headline_->setText(qs(summary.headline));
  detail_->setVisible(summary.detail.has_value());
  detail_->setText(qs(summary.detail.value_or("")));
  explanation_->setText(qs(model_->resultText()));

  const auto logAction = model_->logAction();
  // With no action to offer, the button is hidden and keeps its old text and icon. Otherwise the
  // pair holds the title first and the symbol second.
  logButton_->setVisible(logAction.has_value());
  if (logAction) {
    logButton_->setText(qs(logAction->first));
    logButton_->setIcon(symbolIcon(logAction->second, Color::onAccent));
  }

  // Attribute lines: kept while their titles stay, so only values change.
  const auto lines = model_->attributeLines();
  // Drops surplus rows from the end: with 5 rows on screen and 3 lines from the model, rows 4 and
  // 3 go, counted from zero. takeAt() hands over the layout item but leaves its widget alive, so
  // both are deleted.
  while (attributes_->count() > static_cast<int>(lines.size())) {
    QLayoutItem* item = attributes_->takeAt(attributes_->count() - 1);
    delete item->widget();
    delete item;
  }
  // Rows are matched by position and title. With rows A, B on screen and lines A, C, D from the
  // model, A gets a new value, B is replaced in place by C, and D is appended because no row
  // exists at index 2.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto* existing = i < static_cast<std::size_t>(attributes_->count())
                         ? qobject_cast<StatLine*>(attributes_->itemAt(static_cast<int>(i))->widget())
                         : nullptr;
    if (existing != nullptr && existing->property("lineTitle").toString() == qs(lines[i].first)) {
      existing->setValue(qs(lines[i].second));
      continue;
    }
    auto* line = new StatLine(qs(lines[i].first), qs(lines[i].second));
    // The title is stored as a property so that the comparison above can read it on the next
    // refresh.
    line->setProperty("lineTitle", qs(lines[i].first));
    if (existing != nullptr) {
      // replaceWidget() returns the old layout item, which the caller now owns; the old widget is
      // not deleted with it and needs the second delete.
      delete attributes_->replaceWidget(existing, line);
      delete existing;
    } else {
      attributes_->addWidget(line);
    }
  }

  // The status value is used directly as the picker's index, so the values of GoalStatus have to
  // run from 0 in the same order as allCases().
  const int statusIndex = static_cast<int>(model_->status());
  if (statusPicker_->currentIndex() != statusIndex) {
    const QSignalBlocker blocker(statusPicker_);
    statusPicker_->setCurrentIndex(statusIndex);
  }
  pinButton_->setText(qs(model_->pinButtonTitle()));
  pinButton_->setIcon(symbolIcon(model_->pinButtonSymbol(), Color::accent));
}

// Brings the slots into the order given by the model. After step i, positions 0 to i are right.
// From A, B, C to C, A, B the first step takes C from index 2 and inserts it at 0; A and B then
// already stand at 1 and 2 and are skipped. Every block in the order must have a slot, or at()
// throws.
void GoalDetailView::placeBlocks() {
  const std::vector<GoalBlock> order = model_->blockOrder();
  if (order == placedOrder_) return;
  // Slots move without being rebuilt, so their contents keep their state.
  for (std::size_t i = 0; i < order.size(); ++i) {
    QWidget* slot = slots_.at(order[i]);
    if (blocksLayout_->indexOf(slot) == static_cast<int>(i)) continue;
    // removeWidget() only takes the slot out of the layout; the slot stays alive with the same
    // parent, ready to be inserted again.
    blocksLayout_->removeWidget(slot);
    blocksLayout_->insertWidget(static_cast<int>(i), slot);
  }
  // Needs both orders, so it runs before placedOrder_ is overwritten.
  animateMovedBlocks(placedOrder_, order);
  placedOrder_ = order;
}

// A reduceMotion_ function, when set, decides in place of the shared setting. If motion is
// reduced, the blocks simply appear at their new places.
void GoalDetailView::animateMovedBlocks(const std::vector<GoalBlock>& before, const std::vector<GoalBlock>& after) {
  if (reduceMotion_ ? reduceMotion_() : ReducedMotion::shared().reduced()) return;
  // Blocks that changed places fade in where they now stand, so the eye
  // follows the new order; the others stay still.
  for (std::size_t i = 0; i < after.size(); ++i) {
    // Compares position by position. Going from A, B, C to A, C, B fades C and B and leaves A
    // still; going to C, A, B fades all three, though only C was moved in the layout.
    if (i < before.size() && before[i] == after[i]) continue;
    QWidget* slot = slots_.at(after[i]);
    if (slot->isHidden()) continue;
    auto* effect = new QGraphicsOpacityEffect(slot);
    slot->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", slot);
    fade->setDuration(420);
    fade->setStartValue(0.3);
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    // Removing the effect at the end also deletes it, as the widget owns it, and the slot is
    // painted directly again.
    connect(fade, &QPropertyAnimation::finished, slot, [slot] { slot->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
  }
}

// Opens the dialog that the sheets fields ask for. sheet_ holds one dialog at a time; the alert
// about finished steps has its own pointer and may stand beside it. A field set while another
// dialog is open stays set: when that dialog is destroyed, its handler updates the sheets, and the
// next call finds sheet_ empty and opens the waiting one. If several fields are set, the transfer
// question comes first, then the order of the chain below decides.
void GoalDetailView::syncSheets() {
  const auto& sheets = model_->sheets();
  // The field stays set for as long as the alert is open, so the pointer check is what stops a
  // second alert on the next change.
  if (sheets.askAchieved && !achievedAlert_) {
    QMessageBox* alert = alertBox(this, QMessageBox::NoIcon, qs(localized("Все этапы пройдены")),
                                  qs(model_->markAchievedMessage()));
    alert->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* mark = alert->addButton(qs(localized("Отметить достигнутой")), QMessageBox::AcceptRole);
    alert->addButton(qs(localized("Пока нет")), QMessageBox::RejectRole);
    connect(mark, &QPushButton::clicked, this, [this] { model_->markAchieved(); });
    // Tied to destruction, so either button or closing the window clears the field. The click
    // handler above has run by then, as the alert is deleted only after it closes.
    connect(alert, &QObject::destroyed, this, [this] { model_->updateSheets([](auto& s) { s.askAchieved = false; }); });
    achievedAlert_ = alert;
    alert->open();
  }
  if (sheets.pendingLink && !sheet_) {
    QMessageBox* question = alertBox(this, QMessageBox::NoIcon, qs(planModel_->transferDialogTitle()),
                                     qs(PlanBlockModel::transferDialogMessage()));
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* move = question->addButton(qs(localized("Перенести связь сюда")), QMessageBox::AcceptRole);
    question->addButton(qs(localized("Отмена")), QMessageBox::RejectRole);
    connect(move, &QPushButton::clicked, this, [this] { planModel_->transferHabitLink(); });
    // This runs after either answer, so cancelTransfer() is also called once a transfer has been
    // made and has to cope with that.
    connect(question, &QObject::destroyed, this, [this] { planModel_->cancelTransfer(); });
    sheet_ = question;
    question->open();
    // The question now occupies sheet_, so nothing further may open in this pass.
    return;
  }
  // One dialog at a time: the remaining requests wait in their fields until this one is destroyed.
  if (sheet_) return;
  // Sheets whose screens are built elsewhere open a dialog naming them
  // until those screens land.
  if (sheets.editing) {
    auto* editor = new GoalEditorDialog(
        std::make_unique<GoalEditorModel>(model_->goal(), std::nullopt, context_, model_->services(), model_->today()),
        this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // Qt clears guarded pointers before it emits destroyed, so sheet_ is already empty when this
    // update leads back into syncSheets().
    connect(editor, &QObject::destroyed, this, [this] { model_->updateSheets([](auto& s) { s.editing = false; }); });
    sheet_ = editor;
    editor->open();
  } else if (sheets.planningStep) {
    auto* picker = new StepDayPicker(sheets.planningStep, model_->today(), model_->calendar().firstWeekday(), context_,
                                     model_->services(), this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QObject::destroyed, this, [this] { model_->updateSheets([](auto& s) { s.planningStep.reset(); }); });
    sheet_ = picker;
    picker->open();
  } else if (sheets.addingLog || sheets.editingLog) {
    // One sheet serves both adding and editing: editingLog is empty when a new entry is added.
    // Both fields are cleared on closing, since either could have opened it.
    presentSheet(new GoalLogSheet(model_->goal(), sheets.editingLog, model_->today(), context_, model_->services(),
                                  undo_, this),
                 [](auto& s) {
                   s.addingLog = false;
                   s.editingLog.reset();
                 });
  } else if (sheets.addingTracker) {
    presentSheet(new TrackerEditorSheet(model_->goal(), nullptr, context_, model_->services(), this),
                 [](auto& s) { s.addingTracker = false; });
  } else if (sheets.trackerForEntry) {
    presentSheet(new TrackerLogSheet(sheets.trackerForEntry, nullptr, model_->today(), context_, model_->services(),
                                     undo_, this),
                 [](auto& s) { s.trackerForEntry.reset(); });
  } else if (sheets.editingMaintenance) {
    presentSheet(new MaintenanceEditor(model_->goal(), model_->today(), context_, model_->services(), this),
                 [](auto& s) { s.editingMaintenance = false; });
  } else if (sheets.creatingHabit) {
    // A new habit starts today, linked to this goal.
    HabitEditorInputs inputs{nullptr, model_->today(), model_->goal()->id(), std::nullopt};
    presentSheet(new HabitEditorDialog(std::move(inputs), context_, model_->services(), nullptr, model_->today(),
                                       model_->calendar().firstWeekday(), this),
                 [](auto& s) { s.creatingHabit = false; });
  } else if (sheets.editingHealth) {
    auto* editor = new HealthLinkEditor(
        std::make_unique<HealthLinkEditorModel>(sheets.editingHealth, model_->goal(), context_, model_->services()),
        this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QObject::destroyed, this, [this] { model_->updateSheets([](auto& s) { s.editingHealth.reset(); }); });
    sheet_ = editor;
    editor->open();
  } else if (sheets.editingBlocks) {
    // Built anew for each opening, so the sheet starts from the title, visible blocks and goal ids
    // of that moment.
    GoalBlocksSheetModel blocks(model_->services().settings(), model_->goal()->id(), model_->goal()->title(),
                                model_->visibleBlocks(), model_->existingGoalIDs(), mainStore_);
    auto* sheet = new GoalBlocksSheet(std::move(blocks), this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QObject::destroyed, this, [this] { model_->updateSheets([](auto& s) { s.editingBlocks = false; }); });
    sheet_ = sheet;
    sheet->open();
  }
}

// Shows the history in the nearest NavigationStack among the parents, or as an extra page of this
// view when there is none. The two cases need different dismissal, so each installs its own
// handler.
void GoalDetailView::pushTrackerHistory(const std::shared_ptr<GoalTracker>& tracker) {
  auto* history = new TrackerHistoryView(tracker, context_, model_->services(), undo_, model_->today(),
                                         model_->calendar());
  // The stack that holds this page (the goals tab's or Today's) takes the
  // history; without one the page shows it in place.
  NavigationStack* stack = nullptr;
  for (QWidget* up = parentWidget(); up != nullptr && stack == nullptr; up = up->parentWidget()) {
    stack = qobject_cast<NavigationStack*>(up);
  }
  if (stack != nullptr) {
    // Guarded pointers, because the stack or the history may be destroyed before the handler is
    // called.
    QPointer<NavigationStack> holder(stack);
    QPointer<TrackerHistoryView> shown(history);
    history->setOnDismiss([holder, shown] {
      // Pops only if the history is still on top, so that a page above it is not removed by
      // mistake. The zero timer lets the history's own handler return before the pop, and being
      // bound to the stack it is dropped if the stack goes first.
      if (holder && shown && holder->top() == shown) QTimer::singleShot(0, holder, [holder] { holder->pop(); });
    });
    stack->push(history);
    return;
  }
  QPointer<TrackerHistoryView> shown(history);
  history->setOnDismiss([this, shown] {
    if (!shown) return;
    // The card is made current before the history leaves the layout, so the page under it is the
    // one shown next. removeWidget() does not delete the widget, and deleteLater() is used because
    // this handler is called from the history itself.
    pages_->setCurrentWidget(cardPage_);
    pages_->removeWidget(shown);
    shown->deleteLater();
  });
  pages_->addWidget(history);
  pages_->setCurrentWidget(history);
}

// Takes a heap-allocated dialog, which deletes itself on closing. The clear function has to reset
// the field that opened the sheet; if the field stayed set, the next syncSheets() would open the
// same sheet again.
void GoalDetailView::presentSheet(QDialog* sheet, std::function<void(GoalDetailModel::Sheets&)> clear) {
  sheet->setAttribute(Qt::WA_DeleteOnClose);
  // Closing the sheet in any way clears the field that opened it.
  connect(sheet, &QObject::destroyed, this, [this, clear = std::move(clear)] { model_->updateSheets(clear); });
  // Set before open(), so that a change of the sheets while the dialog is opening finds it and
  // does not start another.
  sheet_ = sheet;
  sheet->open();
}

}  // namespace quelto
