/*
 * Lets a person create a habit or edit, archive and delete one in a sheet. The section builders
 * create the widgets, and from then on data runs in a loop: a widget's signal writes its value
 * into model_, then sync() copies the model back into the widgets and decides what is visible and
 * enabled. The builders have to run before the first sync(), which uses their widgets. Typed
 * changes stay in the model until save() stores them, while archiving, restoring and deleting act
 * at once and close the sheet.
 */
#include "ui/habits/habit_editor_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLocale>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "domain/health_metric.h"
#include "domain/list_text.h"
#include "domain/localization.h"
#include "domain/schedule_texts.h"
#include "operations/data_services.h"
#include "operations/habit_timer_center.h"
#include "store/goal.h"
#include "store/habit.h"
#include "ui/components/accessible_events.h"
#include "ui/components/accessible_names.h"
#include "ui/components/disclosure_button.h"
#include "ui/components/app_locale_date.h"
#include "ui/components/block_title.h"
#include "ui/components/button_ink.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/labelled_row.h"
#include "ui/components/save_error_notice.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/components/title_field.h"
#include "ui/habits/habit_editor_pickers.h"
#include "ui/habits/habit_reminder_section.h"

namespace quelto {
namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }
std::string text(const QString& value) { return value.toStdString(); }

QDate toQDate(LocalDate day) {
  return QDate(static_cast<int>(day.year()), static_cast<int>(day.month()), static_cast<int>(day.day()));
}
LocalDate fromQDate(const QDate& date) { return LocalDate(date.year(), date.month(), date.day()); }

// `text` after its symbol, in the secondary colour.
QWidget* withSymbol(std::string_view symbol, InkLabel* text) {
  // The symbol is aligned to the top so that it stays beside the first line when the text wraps.
  // The new row becomes the parent of `text`.
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(new SymbolLabel(symbol, secondaryTextColor, textPixelSize(TextStyle::footnote) + 1), 0, Qt::AlignTop);
  layout->addWidget(text, 1);
  return row;
}

// While the person types, the model already holds the field's text, so this returns early and
// leaves the cursor where it is. The field is rewritten when the value came from elsewhere, such
// as a chip, and its signals are blocked meanwhile.
void setTextKeepingCursor(QLineEdit* field, const std::string& value) {
  if (field->text() == qt(value)) return;
  const QSignalBlocker blocker(field);
  showWhole(field, qt(value));
}

}  // namespace

// When the caller passes no timer center the dialog makes its own, and timers_ refers to one or
// the other. ownTimers_ therefore has to be declared before timers_, so that it exists when the
// reference is bound, and it must not be reset while the dialog lives.
HabitEditorDialog::HabitEditorDialog(HabitEditorInputs inputs, ModelContext& context, DataServices& services,
                                     HabitTimerCenter* timers, LocalDate today, std::int64_t firstWeekday,
                                     QWidget* parent)
    : QDialog(parent),
      model_(std::move(inputs), context, today),
      services_(services),
      ownTimers_(timers == nullptr ? std::make_unique<HabitTimerCenter>(services) : nullptr),
      timers_(timers != nullptr ? *timers : *ownTimers_) {
  setObjectName(QStringLiteral("habitEditor"));
  // Loading comes before the sections are built, because the builders read the title, the
  // description, the available kinds, the goals and the icon from the model.
  model_.load();
  setWindowTitle(qt(model_.windowTitle()));
  setMinimumSize(560, 680);

  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  saveButton_ = buttons->addPrimary(qt(localized("Сохранить")), [this] { save(); });
  saveButton_->setObjectName(QStringLiteral("saveHabit"));
  QVBoxLayout* outer = layOutSheet(this, buttons, qt(model_.windowTitle())).content;
  outer->setContentsMargins(0, 0, 0, 0);

  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(20, 8, 20, 20);
  column->setSpacing(16);
  column->addWidget(titleSection());
  column->addWidget(kindSection());
  column->addWidget(healthSection());
  column->addWidget(scheduleSection(firstWeekday));
  reminders_ = new HabitReminderSection(model_.reminder, services_.localNotifications(), [this] { sync(); });
  column->addWidget(reminders_);
  column->addWidget(goalSection());
  column->addWidget(appearanceSections());
  // A new habit has nothing to archive or delete. Without this section archive_ is never created,
  // which is why sync() tests it before use.
  if (!model_.isNew()) column->addWidget(archiveSection());
  refusal_ = new InkLabel({}, [] { return Color::negative(); });
  refusal_->setWordWrap(true);
  refusal_->hide();
  column->addWidget(refusal_);
  column->addStretch(1);
  scroll->setWidget(content);
  outer->addWidget(scroll, 1);

  // A failed save leaves this sheet open, so the notice is attached to the sheet itself.
  new SaveErrorNotice(this, services_.notifications());
  // Done before the first sync(), so that the health rows are drawn from the metric that is left
  // after this step.
  if (model_.showsHealthSection()) model_.clearMismatchedHealthMetric();
  sync();
  // Typing goes into the name at once.
  title_->setFocus();
}

// Defined here, where HabitTimerCenter is a complete type, as destroying ownTimers_ requires.
HabitEditorDialog::~HabitEditorDialog() = default;

// open() returns at once, while the sheet is still on screen. The sheet deletes itself after
// closing, so a caller that keeps the returned pointer longer has to guard it, for example with
// QPointer.
HabitEditorDialog* HabitEditorDialog::present(HabitEditorInputs inputs, ModelContext& context, DataServices& services,
                                              HabitTimerCenter* timers, LocalDate today, std::int64_t firstWeekday,
                                              QWidget* parent) {
  auto* editor = new HabitEditorDialog(std::move(inputs), context, services, timers, today, firstWeekday, parent);
  editor->setAttribute(Qt::WA_DeleteOnClose);
  editor->open();
  return editor;
}

QWidget* HabitEditorDialog::titleSection() {
  auto* section = new CardSection;
  title_ = new QLineEdit;
  title_->setObjectName(QStringLiteral("habitTitle"));
  title_->setPlaceholderText(qt(localized("Название, например «Спорт 30 минут»")));
  title_->setFont(textFont(TextStyle::body, QFont::Medium));
  title_->setFrame(false);
  setSpokenName(*title_, qt(localized("Название")));
  connect(title_, &QLineEdit::textEdited, this, [this](const QString& value) {
    model_.title = text(value);
    sync();
  });
  section->addRow(title_);
  details_ = new QPlainTextEdit;
  details_->setPlaceholderText(qt(localized("Описание (необязательно)")));
  setSpokenName(*details_, qt(localized("Описание")));
  // Room for about four lines: with a line spacing of 18 pixels the limit is 18 * 4 + 12 = 84, and
  // longer text scrolls.
  details_->setMaximumHeight(QFontMetrics(details_->font()).lineSpacing() * 4 + 12);
  details_->setFrameShape(QFrame::NoFrame);
  // textChanged fires for setPlainText() as well, so the loading below passes through here and
  // stores the text back. No sync() is needed, as it shows nothing that this handler changes.
  connect(details_, &QPlainTextEdit::textChanged, this, [this] { model_.details = text(details_->toPlainText()); });
  section->addRow(details_);
  titleFooter_ = footnoteLabel();
  section->setFooter(titleFooter_);
  // sync() does not write to the title or the description, so their loaded values are put in once,
  // here.
  title_->setText(qt(model_.title));
  limitToTitleLength(title_);
  details_->setPlainText(qt(model_.details));
  return section;
}

QWidget* HabitEditorDialog::kindSection() {
  auto* section = new CardSection;
  section->setHeader(new BlockTitle(qt(localized("Как отмечать"))));
  kind_ = new QComboBox;
  kind_->setObjectName(QStringLiteral("habitKind"));
  // The kind itself travels as the item's data. The list may hold a part of the kinds, so
  // positions in it cannot be taken for kinds; sync() finds the entry by its data.
  for (const HabitKindChoice kind : model_.availableKinds()) {
    kind_->addItem(qt(title(kind)), static_cast<int>(kind));
  }
  connect(kind_, &QComboBox::activated, this, [this](int index) {
    model_.setKind(static_cast<HabitKindChoice>(kind_->itemData(index).toInt()));
    sync();
  });
  section->addRow(new LabelledRow(qt(localized("Как отмечать")), kind_));

  target_ = numberField();
  target_->setObjectName(QStringLiteral("habitTarget"));
  connect(target_, &QLineEdit::textEdited, this, [this](const QString& value) {
    model_.targetText = text(value);
    sync();
  });
  minutes_ = new InkLabel(qt(localized("мин")), secondaryTextColor);
  // The label starts empty because its text depends on the kind. sync() sets it through normLabel_
  // and shows the minutes for the time kind.
  auto* normRow = new LabelledRow({}, target_, minutes_);
  normRow_ = normRow;
  normLabel_ = normRow->label();
  section->addRow(normRow_);

  // Unit, suggestions and step share one container, so sync() can show or hide them together; they
  // are used for the count and limit kinds.
  unitRows_ = new QWidget;
  auto* unitLayout = new QVBoxLayout(unitRows_);
  unitLayout->setContentsMargins(0, 0, 0, 0);
  unit_ = new QLineEdit;
  unit_->setObjectName(QStringLiteral("habitUnit"));
  unit_->setPlaceholderText(qt(localized("Единица, например «стаканов» (необязательно)")));
  setSpokenName(*unit_, qt(localized("Единица")));
  limitToUnitLength(unit_);
  connect(unit_, &QLineEdit::textEdited, this, [this](const QString& value) {
    model_.unitText = text(value);
    sync();
  });
  unitLayout->addWidget(unit_);
  // A chosen chip changes the model and not the field; the sync() that follows brings the text
  // into unit_.
  units_ = new ChipRows(6, [this](const std::string& unit) {
    model_.unitText = unit;
    sync();
  });
  unitLayout->addWidget(units_);
  step_ = numberField();
  step_->setObjectName(QStringLiteral("habitStep"));
  connect(step_, &QLineEdit::textEdited, this, [this](const QString& value) {
    model_.stepText = text(value);
    sync();
  });
  unitLayout->addWidget(new LabelledRow(qt(localized("Шаг кнопки «+»")), step_));
  section->addRow(unitRows_);
  kindFooter_ = footnoteLabel();
  section->setFooter(kindFooter_);
  return section;
}

// Builds two states of the section side by side: the notice for a habit without a health metric,
// and the metric's row, the button and the footer for a habit with one. sync() picks between them
// by whether model_.healthMetric is empty.
QWidget* HabitEditorDialog::healthSection() {
  health_ = new CardSection;
  health_->setHeader(new BlockTitle(qt(localized("Заполнение"))));
  healthNotice_ = footnoteLabel();
  healthNotice_->setText(qt(joinedSentences({localized("На этом компьютере данных «Здоровья» нет."),
                                             localized("Заполнение количества из «Здоровья» здесь не настраивается.")})));
  healthNoticeRow_ = withSymbol("heart.slash", healthNotice_);
  health_->addRow(healthNoticeRow_);
  healthTitle_ = new InkLabel;
  healthRow_ = new LabelledRow(qt(localized("Из «Здоровья»")), healthTitle_);
  healthSymbol_ = new SymbolLabel("heart.text.square", Color::negative, textPixelSize(TextStyle::body));
  // Puts the symbol in front of the row's label. The cast is not checked at run time, so
  // LabelledRow has to go on using a QHBoxLayout.
  static_cast<QHBoxLayout*>(healthRow_->layout())->insertWidget(0, healthSymbol_);
  setSpokenDescription(*healthRow_, qt(localized("Здесь не обновляется")));
  health_->addRow(healthRow_);
  manual_ = new QPushButton(symbolIcon("hand.tap", [] { return Color::accent(); }),
                            qt(localized("Перейти на ручной ввод")));
  manual_->setFlat(true);
  setSpokenDescription(*manual_, 
      qt(localized("Привычка перестанет заполняться из «Здоровья». Прежние записи останутся.")));
  // Emptying the metric makes sync() switch the section to its notice. The habit's record changes
  // when the sheet is saved, so cancelling keeps the link.
  connect(manual_, &QPushButton::clicked, this, [this] {
    model_.healthMetric.clear();
    sync();
  });
  health_->addRow(manual_);
  healthFooter_ = footnoteLabel();
  healthFooter_->setText(qt(joinedSentences({localized("На этом компьютере данных «Здоровья» нет."),
                                             localized("Количество этой привычки здесь не обновляется.")})));
  health_->setFooter(healthFooter_);
  return health_;
}

QWidget* HabitEditorDialog::scheduleSection(std::int64_t firstWeekday) {
  auto* section = new CardSection;
  section->setHeader(new BlockTitle(qt(localized("Расписание"))));
  // Left without entries here: sync() fills it, since the options come from the model and may
  // change while the sheet is open.
  cadence_ = new QComboBox;
  cadence_->setObjectName(QStringLiteral("habitCadence"));
  connect(cadence_, &QComboBox::activated, this, [this](int index) {
    model_.setCadence(static_cast<Cadence>(cadence_->itemData(index).toInt()));
    sync();
  });
  section->addRow(new LabelledRow(qt(localized("Повторять")), cadence_));
  weekly_ = new QSpinBox;
  weekly_->setRange(1, 7);
  useAppLocale(*weekly_);
  // valueChanged also fires for setValue(), unlike the `activated` signal of the combo boxes.
  // sync() has to block it, or each update would start another one.
  connect(weekly_, &QSpinBox::valueChanged, this, [this](int value) {
    model_.weeklyTarget = value;
    sync();
  });
  auto* weeklyRow = new LabelledRow({}, weekly_);
  weeklyRow_ = weeklyRow;
  weeklyLabel_ = weeklyRow->label();
  section->addRow(weeklyRow_);
  weekdays_ = new WeekdayPicker(firstWeekday, [this](std::int64_t day) {
    // Toggles the day: erase() returns how many entries it removed, and 0 means that the day was
    // not chosen. From {1, 3}, a click on 3 leaves {1}, and a click on 5 gives {1, 3, 5}.
    if (!model_.weekdays.erase(day)) model_.weekdays.insert(day);
    sync();
  });
  section->addRow(weekdays_);
  start_ = dateField();
  start_->setObjectName(QStringLiteral("habitStart"));
  connect(start_, &QDateEdit::dateChanged, this, [this](const QDate& date) {
    model_.startDate = fromQDate(date);
    sync();
  });
  section->addRow(new LabelledRow(qt(localized("Дата начала")), start_));
  effective_ = dateField();
  effective_->setObjectName(QStringLiteral("habitEffective"));
  setSpokenDescription(*effective_, qt(localized("С этой даты действуют и новое расписание, и новая норма.")));
  // Like the start date, this signal fires for dates set by code too, so sync() blocks both fields
  // while it writes them.
  connect(effective_, &QDateEdit::dateChanged, this, [this](const QDate& date) {
    model_.effectiveDate = fromQDate(date);
    sync();
  });
  // Hidden by sync() until the model reports a changed plan, since a date for the new schedule has
  // no meaning before that.
  effectiveRow_ = new LabelledRow(qt(localized("Новое расписание действует с")), effective_);
  section->addRow(effectiveRow_);
  scheduleFooter_ = footnoteLabel();
  section->setFooter(scheduleFooter_);
  return section;
}

QWidget* HabitEditorDialog::goalSection() {
  auto* section = new CardSection;
  goalBox_ = section;
  section->setHeader(new BlockTitle(qt(localized("Цель"))));
  goal_ = new QComboBox;
  goal_->setObjectName(QStringLiteral("habitGoal"));
  // The goals' titles are the person's own and may be of any length: the
  // picker takes the room beside its label and elides a longer title, never
  // widening the sheet to its longest one.
  goal_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  goal_->setMinimumContentsLength(12);
  goal_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The entry without a goal has to stay first: sync() falls back to index 0 when no goal is set
  // or the goal is not in the list.
  goal_->addItem(qt(localized("Без цели")), QString());
  for (const auto& goal : model_.goals()) goal_->addItem(qt(goal->title()), qt(goal->id().toString()));
  connect(goal_, &QComboBox::activated, this, [this](int index) {
    model_.goalID = Uuid::parse(text(goal_->itemData(index).toString()));
    sync();
  });
  section->addRow(new LabelledRow(qt(localized("Связать с целью")), goal_));
  goalFooter_ = footnoteLabel();
  section->setFooter(goalFooter_);
  // One entry is always there, the one without a goal, so a count of 1 means that there are no
  // goals to link to and the section is hidden.
  section->setVisible(goal_->count() > 1);
  return section;
}

QWidget* HabitEditorDialog::appearanceSections() {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  disclosure_ = new DisclosureButton(qt(localized("Дополнительно: оформление и категория")));
  disclosure_->setObjectName(QStringLiteral("appearanceToggle"));
  // appearance_ is created further down, which works because the handler reads it when the button
  // is used and not when it is connected.
  connect(disclosure_, &DisclosureButton::expandedChanged, this, [this](bool open) { appearance_->setVisible(open); });
  column->addWidget(disclosure_, 0, Qt::AlignLeft);

  appearance_ = new QWidget;
  auto* sections = new QVBoxLayout(appearance_);
  sections->setContentsMargins(0, 0, 0, 0);
  sections->setSpacing(16);
  auto* categorySection = new CardSection;
  categorySection->setHeader(new BlockTitle(qt(localized("Категория"))));
  category_ = new QLineEdit;
  category_->setObjectName(QStringLiteral("habitCategory"));
  category_->setPlaceholderText(qt(localized("Без категории")));
  limitToTitleLength(category_);
  setSpokenName(*category_, qt(localized("Категория")));
  connect(category_, &QLineEdit::textEdited, this, [this](const QString& value) {
    model_.category = text(value);
    sync();
  });
  categorySection->addRow(category_);
  categories_ = new ChipRows(4, [this](const std::string& value) {
    model_.category = value;
    sync();
  });
  categorySection->addRow(categories_);
  sections->addWidget(categorySection);
  auto* looks = new CardSection;
  looks->setHeader(new BlockTitle(qt(localized("Цвет и значок"))));
  colors_ = new ColorSwatches([this](HabitColor color) {
    model_.color = color;
    sync();
  });
  looks->addRow(colors_);
  // The icons on offer are worked out once, from the icon the habit had when the sheet opened;
  // picking another one changes the selection and not the offer.
  icons_ = new IconGrid(habitIconOffer(model_.icon), [this](const std::string& icon) {
    model_.icon = icon;
    sync();
  });
  looks->addRow(icons_);
  sections->addWidget(looks);
  appearance_->hide();
  column->addWidget(appearance_);
  return box;
}

QWidget* HabitEditorDialog::archiveSection() {
  auto* section = new CardSection;
  archive_ = new QPushButton;
  archive_->setObjectName(QStringLiteral("archiveHabit"));
  archive_->setFlat(true);
  // The direction is decided at the click, from the model's state. Both branches close the sheet
  // without passing through save(). The button's text and icon are set in sync().
  connect(archive_, &QPushButton::clicked, this, [this] {
    if (model_.isArchived()) {
      model_.restore(services_);
    } else {
      model_.archive(services_, timers_);
    }
    accept();
  });
  section->addRow(archive_);
  auto* remove = new QPushButton(symbolIcon("trash", [] { return Color::negative(); }),
                                 qt(localized("Удалить привычку")));
  remove->setObjectName(QStringLiteral("deleteHabit"));
  remove->setFlat(true);
  markDestructive(remove);
  connect(remove, &QPushButton::clicked, this, [this] { confirmDelete(); });
  section->addRow(remove);
  auto* footer = footnoteLabel();
  footer->setText(
      qt(localized("Архив прекращает будущие повторения и сохраняет статистику. Удаление стирает историю.")));
  section->setFooter(footer);
  return section;
}

// Nothing is deleted here directly: the removal sits in the handler that runs when the person
// confirms, and it then closes the editor too. Dismissing the question leaves both the habit and
// the sheet as they were.
void HabitEditorDialog::confirmDelete() {
  QMessageBox* box = askDestructive(
      this, qt(localized("Удалить привычку и всю её историю?")),
      qt(localized("Это действие нельзя отменить. Чтобы сохранить статистику, перенесите привычку в архив.")),
      qt(localized("Удалить")), [this] {
        model_.remove(services_, timers_);
        accept();
      });
  box->setObjectName(QStringLiteral("deleteConfirmation"));
}

void HabitEditorDialog::save() {
  // The same condition that enables the button, tested again so that a call by another route
  // stores nothing incomplete.
  if (!model_.canSave()) return;
  switch (model_.save(services_)) {
    case HabitSaveResult::saved: {
      // Read after the model has saved, so this relies on habit() staying null for a habit that
      // was just created, with the new record given by saved().
      const bool created = !model_.habit();
      const std::shared_ptr<Habit> saved = model_.saved();
      // The callback is copied before accept(), and the saved record is held above: closing may
      // lead to the dialog's deletion, so nothing after it should depend on members. The callback
      // runs once the sheet is closed, so whatever it opens does not lie beneath it.
      const auto onCreated = onCreated_;
      accept();
      if (created && saved && onCreated) onCreated(saved);
      return;
    }
    case HabitSaveResult::failed: refusal_->hide(); return;  // the notice tells; what was typed stays
    case HabitSaveResult::refusedDay:
      // The sheet stays open with the dates as typed. sync() does not clear this text, so it
      // remains while they are corrected, until a later save succeeds or fails for another reason.
      refusal_->setText(qt(localized("Дата должна быть между 1900 и 9999 годами.")));
      refusal_->show();
      return;
  }
}

// Copies the model into the widgets and can be called at any time after the constructor has built
// them. Widgets whose signals also fire for changes made by code are blocked while they are set;
// otherwise their handlers would call sync() again from inside it. A new field that depends on the
// model needs its update here.
void HabitEditorDialog::sync() {
  titleFooter_->setText(qt(model_.titleFooter().value_or("")));
  titleFooter_->setVisible(model_.titleFooter().has_value());

  const HabitKindChoice kind = model_.kind();
  {
    const QSignalBlocker blocker(kind_);
    kind_->setCurrentIndex(kind_->findData(static_cast<int>(kind)));
  }
  normRow_->setVisible(kind != HabitKindChoice::check);
  normLabel_->setText(qt(normLabel(kind)));
  // Indexed by the numeric value of the kind, so the four entries must follow the order of
  // HabitKindChoice. A fifth kind needs an entry too, or the read would run past the end.
  constexpr const char* kPlaceholders[] = {"", "8", "30", "0"};
  target_->setPlaceholderText(QString::fromLatin1(kPlaceholders[static_cast<int>(kind)]));
  setTextKeepingCursor(target_, model_.targetText);
  minutes_->setVisible(kind == HabitKindChoice::time);
  unitRows_->setVisible(kind == HabitKindChoice::count || kind == HabitKindChoice::limit);
  setTextKeepingCursor(unit_, model_.unitText);
  units_->setChips(habitUnitSuggestions(), model_.unitText);
  setTextKeepingCursor(step_, model_.stepText);
  step_->setPlaceholderText(qt(model_.autoStepText()));
  kindFooter_->setText(qt(model_.kindSectionFooter()));
  // A norm or a step that does not read is refused aloud as it turns so,
  // and the field tells why for as long as it stays; the footer shows it.
  tellRefusal(*target_, qt(model_.targetRefusal().value_or("")));
  tellRefusal(*step_, qt(model_.stepRefusal().value_or("")));

  health_->setVisible(model_.showsHealthSection());
  // The metric can be filled in and still be unknown here. `fed` tests the raw text and not the
  // parsed metric, so such a habit still shows its row, with a general title and symbol, and can
  // be switched to manual entry.
  const std::optional<HealthMetric> metric = HealthMetric::fromRawValue(model_.healthMetric);
  const bool fed = !model_.healthMetric.empty();
  healthNoticeRow_->setVisible(!fed);
  healthRow_->setVisible(fed);
  manual_->setVisible(fed);
  healthFooter_->setVisible(fed);
  healthTitle_->setText(qt(metric ? metric->title() : localized("Показатель из новой версии приложения")));
  healthSymbol_->setSymbol(metric ? metric->symbol() : std::string_view("heart.text.square"));

  {
    const QSignalBlocker blocker(cadence_);
    const std::vector<Cadence> options = model_.cadenceOptions();
    // The entries are filled on the first call, when the combo is empty, and rebuilt when the
    // number of options changes; on other calls the list is left alone and just the selection is
    // set.
    if (cadence_->count() != static_cast<int>(options.size())) {
      cadence_->clear();
      for (const Cadence cadence : options) {
        cadence_->addItem(qt(title(cadence)), static_cast<int>(cadence));
      }
    }
    cadence_->setCurrentIndex(cadence_->findData(static_cast<int>(model_.cadence)));
  }
  weeklyRow_->setVisible(model_.cadence == Cadence::weekly);
  weeklyLabel_->setText(qt(model_.weeklyTargetLabel()));
  {
    const QSignalBlocker blocker(weekly_);
    weekly_->setValue(static_cast<int>(model_.weeklyTarget));
  }
  weekdays_->setVisible(model_.cadence == Cadence::weekdays);
  weekdays_->setSelection(model_.weekdays);
  {
    const QSignalBlocker startBlocker(start_);
    start_->setDate(toQDate(model_.startDate));
    const QSignalBlocker effectiveBlocker(effective_);
    // The minimum is set before the date, or the old limit would hold the date back. With a start
    // of 10 May and an effective date of 5 May the field shows 10 May, while the model keeps 5
    // May. If the start then moves to 3 May, the minimum drops first and the field can show 5 May
    // again.
    effective_->setMinimumDate(toQDate(model_.startDate));
    effective_->setDate(toQDate(std::max(model_.effectiveDate, model_.startDate)));
  }
  effectiveRow_->setVisible(model_.planChanged());
  scheduleFooter_->setText(qt(model_.scheduleFooter()));

  reminders_->sync(model_.cadence, model_.weeklyTarget);

  {
    const QSignalBlocker blocker(goal_);
    // findData() gives -1 for a goal that is not in the list, and max() turns that into the entry
    // without a goal. This changes what is shown; model_.goalID keeps its value.
    const int index = model_.goalID ? goal_->findData(qt(model_.goalID->toString())) : 0;
    goal_->setCurrentIndex(std::max(index, 0));
  }
  const std::optional<std::string> relink = model_.relinkMessage();
  goalFooter_->setText(qt(relink.value_or("")));
  goalFooter_->setVisible(relink.has_value());

  setTextKeepingCursor(category_, model_.category);
  categories_->setChips(model_.categorySuggestions(), model_.category);
  colors_->setSelected(model_.color);
  icons_->setSelected(model_.icon, model_.color);

  if (archive_) {
    const bool archived = model_.isArchived();
    archive_->setText(qt(localized(archived ? "Восстановить из архива" : "Перенести в архив")));
    archive_->setIcon(symbolIcon(archived ? "arrow.uturn.backward" : "archivebox", [] { return Color::accent(); }));
  }
  // The button reflects the model as of the last sync(), so a handler that changes something
  // canSave() depends on has to call sync() afterwards.
  saveButton_->setEnabled(model_.canSave());
}

}  // namespace quelto
