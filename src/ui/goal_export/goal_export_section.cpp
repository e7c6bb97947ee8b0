/*
 * Shows the export card and its modal sheet, and keeps the sheet's widgets in step with
 * GoalExportSheetModel, which holds the entered values and takes the decisions. Signal handlers
 * write edits into the model; after a change of target, title or the time switch, refresh()
 * carries the model's state back to the picker, the time row and the add button. add() builds an
 * exporter from the context, lets the model run it and closes the sheet only on success. The card
 * builds a new sheet for each opening, so entered values end with the sheet.
 */
#include "ui/goal_export/goal_export_section.h"

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTime>
#include <QTimeEdit>
#include <QUrl>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "platform/clock.h"
#include "store/goal.h"
#include "ui/components/app_locale_date.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/segmented_picker.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/title_field.h"

namespace quelto {

namespace {

QString text(const std::string& source) { return QString::fromStdString(source); }
// A literal picks this overload and is looked up for translation; a std::string takes the one
// above and is only converted, so text the model has localized is not looked up twice.
QString text(const char* source) { return QString::fromStdString(localized(source)); }

QDate toQDate(LocalDate day) {
  return QDate(static_cast<int>(day.year()), static_cast<int>(day.month()), static_cast<int>(day.day()));
}

}  // namespace

bool DesktopCalendarOpener::open(const std::filesystem::path& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

// The goal is read only while model_ is built, and the sheet keeps no reference to it. The opener
// and clock in the context are plain pointers the sheet does not own, so they must outlive it.
GoalExportSheet::GoalExportSheet(const Goal& goal, LocalDate today, EventExport::Target target,
                                 GoalExportContext context, QWidget* parent)
    : QDialog(parent), model_(goal, today, target), context_(std::move(context)) {
  setObjectName(QStringLiteral("goalExportSheet"));
  setWindowTitle(text(GoalExportSheetModel::sheetTitle()));
  setMinimumSize(460, 480);
  auto* layout = new QVBoxLayout(this);

  layout->addWidget(new BlockTitle(text(GoalExportSheetModel::targetHeader())));
  QStringList titles;
  // Segments follow the order of kAllTargets, so a picked index is also the index into that array;
  // refresh() relies on the same order.
  for (const EventExport::Target each : EventExport::kAllTargets) titles << text(EventExport::title(each));
  targets_ = new SegmentedPicker(titles, text(GoalExportSheetModel::targetHeader()), this);
  targets_->setObjectName(QStringLiteral("goalExportTarget"));
  connect(targets_, &SegmentedPicker::picked, this, [this](int index) {
    model_.target = EventExport::kAllTargets[static_cast<std::size_t>(index)];
    refresh();
  });
  layout->addWidget(targets_);

  auto* form = new QFormLayout;
  title_ = new QLineEdit(text(model_.title), this);
  title_->setObjectName(QStringLiteral("goalExportTitle"));
  limitToTitleLength(title_);
  // textEdited reports typing but not setText, so code that sets the field must also set
  // model_.title.
  connect(title_, &QLineEdit::textEdited, this, [this](const QString& value) {
    model_.title = value.toStdString();
    refresh();
  });
  form->addRow(text("Название"), title_);
  date_ = new QDateEdit(toQDate(model_.moment.day), this);
  date_->setCalendarPopup(true);
  date_->setDateRange(firstStorableDay(), lastStorableDay());
  useAppLocale(*date_);
  connect(date_, &QDateEdit::dateChanged, this, [this](QDate value) {
    model_.moment.day = LocalDate(value.year(), value.month(), value.day());
  });
  form->addRow(text("Дата"), date_);
  hasTime_ = new QCheckBox(text("Указать время"), this);
  hasTime_->setChecked(model_.hasTime);
  connect(hasTime_, &QCheckBox::toggled, this, [this](bool on) {
    model_.hasTime = on;
    refresh();
  });
  form->addRow(hasTime_);
  // 540 minutes give 540 / 60 = 9 and 540 % 60 = 0, so 09:00; the handler below turns 09:05 back
  // into 545.
  time_ = new QTimeEdit(QTime(static_cast<int>(model_.moment.minutes / 60), static_cast<int>(model_.moment.minutes % 60)),
                        this);
  useAppLocale(*time_);
  connect(time_, &QTimeEdit::timeChanged, this,
          [this](QTime value) { model_.moment.minutes = value.hour() * 60 + value.minute(); });
  auto* timeLabel = new QLabel(text("Время"), this);
  timeLabel_ = timeLabel;
  form->addRow(timeLabel, time_);
  nameByLabel(*time_, *timeLabel);
  repeats_ = new QComboBox(this);
  for (const EventExport::Repeat each : EventExport::kAllRepeats) repeats_->addItem(text(EventExport::title(each)));
  // Connected after the items are added: the first item put into an empty box becomes current and
  // emits this signal, which would otherwise write to the model. The index is -1 when no item is
  // current.
  connect(repeats_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) model_.repeats = EventExport::kAllRepeats[static_cast<std::size_t>(index)];
  });
  form->addRow(text("Повтор"), repeats_);
  layout->addLayout(form);

  auto* footer = new QLabel(text(GoalExportSheetModel::footer()), this);
  footer->setWordWrap(true);
  layout->addWidget(footer);
  layout->addStretch();

  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  addButton_ = buttons->addPrimary(text("Добавить"), [this] { add(); });
  addButton_->setObjectName(QStringLiteral("goalExportAdd"));
  layout->addWidget(buttons);
  // Comes last because refresh() uses the picker, the time row and the add button, which must all
  // exist by then.
  refresh();
}

void GoalExportSheet::refresh() {
  for (std::size_t i = 0; i < std::size(EventExport::kAllTargets); ++i) {
    if (EventExport::kAllTargets[i] == model_.target) targets_->setSelected(static_cast<int>(i));
  }
  // Hidden, the time keeps its value for when it is turned on again.
  time_->setVisible(model_.hasTime);
  timeLabel_->setVisible(model_.hasTime);
  addButton_->setEnabled(model_.canAdd());
}

void GoalExportSheet::add() {
  if (context_.opener == nullptr || context_.clock == nullptr) return;
  EventExport exporter(context_.exportFolder, *context_.opener);
  const std::string zone = context_.timeZoneId ? context_.timeZoneId() : std::string();
  const std::optional<GoalExportSheetModel::Alert> alert = model_.add(exporter, zone, context_.clock->now());
  // The model has cleared its working flag by now, so the button is enabled again unless the title
  // is blank.
  refresh();
  if (!alert) return;
  const std::unique_ptr<QMessageBox> box(
      notice(this, text(alert->text), alert->closesSheet ? NoticeKind::information : NoticeKind::error));
  box->exec();
  // After a failure the sheet stays open, so the person can correct the values and try again.
  if (alert->closesSheet) accept();
}

GoalExportSection::GoalExportSection(std::function<std::shared_ptr<Goal>()> goal, GoalExportContext context,
                                     QWidget* parent)
    : CardSection(parent), goal_(std::move(goal)), context_(std::move(context)) {
  setObjectName(QStringLiteral("goalExportSection"));
  const GoalExportSectionTexts texts = goalExportSectionTexts();
  setHeader(new BlockTitle(text(texts.header)));
  for (const auto& choice : texts.choices) {
    auto* button = new QPushButton(symbolIcon(choice.symbol, Color::accent), text(choice.title), this);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px 0; }"));
    // The target is captured by value: choice refers into texts, which is gone once the
    // constructor returns.
    onClick(button, [this, target = choice.target] { openSheet(target); });
    addRow(button);
  }
  auto* footer = new QLabel(text(texts.footer), this);
  footer->setWordWrap(true);
  setFooter(footer);
}

void GoalExportSection::openSheet(EventExport::Target target) {
  const LocalDate today = context_.today ? context_.today() : LocalDate();
  // Held for the whole of exec(), so the record stays alive while the sheet is open even if its
  // owner replaces it meanwhile. goal_ must yield a record here.
  const std::shared_ptr<Goal> goal = goal_();
  GoalExportSheet sheet(*goal, today, target, context_, this);
  sheet.exec();
}

}  // namespace quelto
