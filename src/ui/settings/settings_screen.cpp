/*
 * Builds the settings dialog and runs its data actions. The form is a column of cards in a scroll
 * area at the root of a navigation stack; subpages are pushed above it. Setting rows write to the
 * shared Settings, and observers registered in the constructor bring changes back as refreshed
 * texts, hidden rows or a form rebuilt in another language. A data action only changes the state
 * of SettingsDataModel; presentPending then turns that state into save dialogs, notices and
 * confirmations, whose answers go back to the model. Both models must be started before the form
 * is built, because the cards read them.
 */
#include "ui/settings/settings_screen.h"

#include <memory>

#include "ui/settings/commands_settings_section.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "domain/interface_language.h"
#include "domain/localization.h"
#include "domain/stats_engine.h"
#include "operations/data_services.h"
#include "platform/file_locations.h"
#include "reminders/reminder_preferences.h"
#include "ui/components/accessible_names.h"
#include "ui/components/app_router.h"
#include "ui/components/block_title.h"
#include "ui/components/button_ink.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/whole_value_typing.h"
#include "ui/components/navigation_stack.h"
#include "ui/components/save_error_notice.h"
#include "ui/components/symbol_icon.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "ui/mascot/tovi_settings_section.h"
#include "ui/mascot/trophies_view.h"
#include "ui/settings/about_service_view.h"
#include "ui/settings/appearance_settings_section.h"
#include "ui/settings/cloud_sync_section.h"
#include "ui/settings/language_settings_section.h"
#include "ui/settings/link_row.h"
#include "ui/settings/news_links.h"
#include "ui/settings/tab_order_view.h"
#include "ui/settings/time_of_day.h"
#include "ui/settings/time_zone_picker.h"
#include "ui/components/app_locale_date.h"
#include "ui/components/file_dialogs.h"

namespace quelto {
namespace {

// Looks the text up at the moment of the call. A widget therefore keeps the language it was made
// in until relabel sets its text again or rebuilds it.
QString text(std::string_view source) { return QString::fromStdString(localized(source)); }
// For strings that need no lookup, such as a file name or a text the models have already put
// together.
QString plain(const std::string& value) { return QString::fromStdString(value); }

QLabel* footerLabel(const QString& value) {
  auto* label = new QLabel(value);
  label->setWordWrap(true);
  return label;
}

// A row of a title and a value on the right.
QWidget* valueRow(const QString& title, QLabel* value) {
  // The layout makes `value` a child of the row, so callers may keep the pointer to update the
  // text, but only for as long as the row exists.
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 6, 0, 6);
  line->addWidget(new QLabel(title));
  line->addStretch();
  line->addWidget(value);
  return row;
}

QPushButton* buttonRow(const QString& title, std::string_view symbol) {
  auto* row = new QPushButton(title);
  row->setFlat(true);
  row->setIcon(symbolIcon(symbol, Color::accent));
  row->setCursor(Qt::PointingHandCursor);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Return would then press
  // a row that has the focus or comes first.
  row->setAutoDefault(false);
  row->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px 0; }"));
  return row;
}

// The binding runs one way: the box writes the setting, but a change of the setting made elsewhere
// does not move the box. `settings` is captured by reference and must outlive the row; the key is
// copied.
QCheckBox* toggleRow(const QString& title, Settings& settings, const SettingKey<bool>& key) {
  auto* toggle = new QCheckBox(title);
  // Set before the signal is connected, because `toggled` also fires for changes made in code and
  // building the form would write the setting back.
  toggle->setChecked(settings.get(key));
  QObject::connect(toggle, &QCheckBox::toggled, toggle, [&settings, key](bool on) { settings.set(key, on); });
  return toggle;
}

// A time picker bound to a minute-of-day setting.
QWidget* timeRow(const QString& title, Settings& settings, const SettingKey<std::int64_t>& key) {
  // The stored number counts minutes from midnight, so 1290 stands for 21:30. As in toggleRow, the
  // first value is in place before the connection, so opening the sheet writes nothing.
  auto* edit = new QTimeEdit(dateAtMinutes(settings.get(key)));
  useAppLocale(*edit);
  QObject::connect(edit, &QTimeEdit::timeChanged, edit,
                   [&settings, key](const QTime& time) { settings.set(key, minutesOfDate(time)); });
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 2, 0, 2);
  auto* label = new QLabel(title);
  line->addWidget(label);
  line->addStretch();
  line->addWidget(edit);
  nameByLabel(*edit, *label);
  return row;
}

}  // namespace

// `model_` is built from `env_`, not from the moved-from parameter, so the class has to declare
// `env_` first. The body then makes the fixed frame (buttons, heading, page stack), registers the
// observers, starts the models and fills the form last.
SettingsScreen::SettingsScreen(Environment environment, QWidget* parent)
    : QDialog(parent),
      env_(std::move(environment)),
      model_(std::make_unique<SettingsScreenModel>(env_.services, env_.notifications)) {
  // When the folders cannot be resolved the sheet still opens, with an empty backups path handed
  // to the data model and to the synchronisation card.
  const auto locations = FileLocations::resolve();
  data_ = std::make_unique<SettingsDataModel>(SettingsDataModel::Environment{
      env_.services, env_.stores, env_.context, env_.router,
      locations ? locations->backups() : std::filesystem::path(), env_.engine, env_.today, [this] { close(); },
      [this](std::function<SettingsDataModel::BackupReading()> read,
             std::function<void(SettingsDataModel::BackupReading)> done) {
        // The model hands over both halves of the work and knows nothing of threads; capturing
        // `this` is sound because the sheet owns the model that holds this callback.
        readInBackground(std::move(read), std::move(done));
      }});

  setObjectName(QStringLiteral("settingsSheet"));
  setWindowTitle(text("Настройки"));
  setMinimumSize(560, 640);
  new SaveErrorNotice(this, env_.services.notifications());

  // No primary action: every setting takes effect as it changes, so Return
  // presses nothing and Escape closes; "Готово" only closes, once a day or
  // time still being typed is taken (a click leaves the field no focus to
  // lose): one that does not read keeps the sheet open and says why.
  auto* buttons = new DialogButtons(this);
  done_ = new QPushButton(symbolIcon("checkmark", Color::accent), text("Готово"), this);
  done_->setObjectName(QStringLiteral("settingsDone"));
  connect(done_, &QPushButton::clicked, this, [this] {
    if (typedValuesRead(*this)) accept();
  });
  buttons->addButton(done_, QDialogButtonBox::AcceptRole);
  const SheetLayout sheet = layOutSheet(this, buttons, text("Настройки"));
  back_ = new QPushButton(symbolIcon("chevron.backward", Color::accent), text("Настройки"), this);
  back_->setObjectName(QStringLiteral("settingsBack"));
  back_->setFlat(true);
  back_->setAutoDefault(false);
  back_->setVisible(false);
  connect(back_, &QPushButton::clicked, this, &SettingsScreen::goBack);
  sheet.heading->setLeading(back_);
  pageTitle_ = sheet.heading->titleLabel();
  pageTitle_->setObjectName(QStringLiteral("settingsPageTitle"));
  QVBoxLayout* outer = sheet.content;
  outer->setContentsMargins(0, 0, 0, 0);
  pages_ = new NavigationStack(nullptr, this);
  outer->addWidget(pages_);
  form_ = new QScrollArea;
  form_->setWidgetResizable(true);
  form_->setFrameShape(QFrame::NoFrame);
  // The root is the scroll area and not the form inside it, so relabel can exchange the form
  // without touching the stack.
  pages_->setRoot(form_);


  Settings& settings = env_.services.settings();
  // This is how the evening and quiet hours switches reach the time rows below them: the checkbox
  // writes the setting, the observer fires, and refreshTexts shows or hides the rows. The switches
  // have no direct link to those rows.
  for (const auto* key : {&kEveningEnabled.name, &kQuietEnabled.name}) {
    watches_.push_back(settings.observe(*key, [this] { refreshTexts(); }));
  }
  // Every text of the sheet is in the new language at once.
  watches_.push_back(settings.observe(std::string(kAppLanguageKey), [this] { relabel(); }));
  // Both starts come before buildForm: the data card asks whether a safety copy exists, and
  // refreshTexts asks the other model for its texts.
  model_->start();
  data_->start();
  buildForm();
}

// Runs inside the change of the language setting, so it may be called from a handler of a widget
// in the very form it replaces. The frame made by the constructor only gets new texts; an open
// subpage is left, since its texts are in the old language.
void SettingsScreen::relabel() {
  setWindowTitle(text("Настройки"));
  back_->setText(text("Настройки"));
  done_->setText(text("Готово"));
  // The form's rows are made with their texts: it is made again, where it
  // was scrolled to. The old one may be running the handler that chose the
  // language (the language picker is its child), so it goes later.
  goBack();
  const int scrolled = form_->verticalScrollBar()->value();
  // takeWidget passes ownership to this function. Without it, setWidget in buildForm would delete
  // the old form on the spot, together with the picker whose handler may still be running.
  QWidget* old = form_->takeWidget();
  buildForm();
  if (old != nullptr) {
    old->hide();
    old->deleteLater();
  }
  // A scroll bar clamps its value to its current range. The new form needs its full height first,
  // or the saved position could be cut to a smaller one.
  form_->widget()->adjustSize();
  form_->verticalScrollBar()->setValue(scrolled);
}

// Called once by the constructor and again by relabel. It points the member pointers to rows and
// labels (the time zone value, the evening time, the undo row and others) at the new widgets, so
// nothing may hold on to the earlier ones across a rebuild.
void SettingsScreen::buildForm() {
  auto* content = new QWidget;
  column_ = new QVBoxLayout(content);
  column_->setSpacing(16);

  auto* language = new LanguageSettingsSection(ApplicationRelauncher(), content);
  column_->addWidget(language);
  column_->addWidget(demoSection());
  column_->addWidget(resetSection());
  auto* appearance = new AppearanceSettingsSection(env_.services.settings(), content);
  connect(appearance, &AppearanceSettingsSection::tabOrderRequested, this, &SettingsScreen::openTabOrder);
  column_->addWidget(appearance);
  // The section is left out when there is no shared center, and the cards below simply move up.
  if (ToviCenter* tovi = ToviCenter::shared()) {
    column_->addWidget(new ToviSettingsSection(
        *tovi, ToviLookCenter::shared(), [this] { env_.services.requestWidgetPublish(); },
        [this] {
          // The page is made anew at each opening, so it starts from the window's store as it is
          // then.
          pushPage(new TrophiesView(env_.context, env_.engine, &env_.services.notifications()), text("Трофеи"));
        },
        content));
  }
  column_->addWidget(calendarSection());
  column_->addWidget(remindersSection());
  column_->addWidget(new CommandsSettingsSection(env_.services, env_.stores, env_.refreshShortcutParameters, content));
  column_->addWidget(dataSection());
  // Shown only while a copy taken before a first synchronisation lies among
  // the backups, which nothing on this computer writes.
  column_->addWidget(new CloudSyncSection(data_->backupsFolder(), content));
  column_->addWidget(aboutSection());
  column_->addStretch();
  form_->setWidget(content);
  // Both refreshes show or hide the cells around rows, reached through parentWidget, so the cards
  // must be filled before they run.
  refreshTexts();
  refreshDataRows();
  // The sheet opens at its first control, at the top of the form: its first
  // field, the theme, lies out of sight below. A form made anew in another
  // language puts the keyboard back on the row that chose it.
  language->languageRow()->setFocus(Qt::OtherFocusReason);
}

SettingsScreen::~SettingsScreen() = default;

// The reseed row depends on the mode read here while building. The switch cannot make it stale,
// because clicking it closes the sheet.
QWidget* SettingsScreen::demoSection() {
  auto* card = new CardSection;
  card->setObjectName(QStringLiteral("demoSection"));
  card->setHeader(new BlockTitle(text("Демо")));
  card->setFooter(footerLabel(
      text("Пример истории за год: цели, привычки, замеры и заметки человека, который копит, худеет и качается. "
           "Хранится отдельно: ваши данные не меняются и возвращаются при выключении.")));
  const bool demo = env_.services.settings().get(kDemoMode);
  auto* toggle = new QCheckBox(text("Демонстрационный режим"));
  toggle->setObjectName(QStringLiteral("demoModeSwitch"));
  toggle->setChecked(demo);
  // `clicked` fires for the person's action only, so putting the box back in the handler does not
  // call it again. Going from off to on: `on` is true, the box returns to off, the router is given
  // true and the sheet closes.
  connect(toggle, &QCheckBox::clicked, this, [this, toggle](bool on) {
    // The switch only asks; the window switches once the sheet has closed.
    toggle->setChecked(!on);
    env_.router.setPendingDemoMode(on);
    close();
  });
  card->addRow(toggle);
  if (demo) {
    auto* reseed = buttonRow(text("Пересоздать демо-данные"), "arrow.clockwise");
    reseed->setObjectName(QStringLiteral("reseedDemo"));
    // The row only raises a flag; presentPending, called by runDataAction, asks the question and
    // reseeds on a yes.
    connect(reseed, &QPushButton::clicked, this, [this] { runDataAction([this] { data_->confirmReseed = true; }); });
    card->addRow(reseed);
  }
  return card;
}

// The footer follows the mode, so it names the data that the button would delete: the demo data or
// the person's own.
QWidget* SettingsScreen::resetSection() {
  auto* card = new CardSection;
  card->setObjectName(QStringLiteral("resetSection"));
  const bool demo = env_.services.settings().get(kDemoMode);
  card->setFooter(footerLabel(demo ? text("Удалит только демо-данные.")
                                   : text("Удалит все привычки, отметки, заметки, цели и трофеи на этом компьютере.")));
  auto* remove = new QPushButton(symbolIcon("trash", Color::negative), text("Удалить все данные"));
  remove->setObjectName(QStringLiteral("deleteAllData"));
  remove->setFlat(true);
  remove->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px 0; }"));
  markDestructive(remove);
  // Starts the first of two confirmations; nothing is deleted before the second has been accepted
  // as well.
  connect(remove, &QPushButton::clicked, this, [this] { runDataAction([this] { data_->confirmDelete = true; }); });
  card->addRow(remove);
  return card;
}

QWidget* SettingsScreen::calendarSection() {
  auto* card = new CardSection;
  card->setObjectName(QStringLiteral("calendarSection"));
  card->setHeader(new BlockTitle(text("Календарь")));
  weekdayPicker_ = new QComboBox;
  weekdayPicker_->setObjectName(QStringLiteral("firstWeekdayPicker"));
  for (const auto& [weekday, title] : SettingsScreenModel::weekdayChoices()) {
    // The weekday number travels as item data, so the handler below does not depend on the
    // position of the item in the list.
    weekdayPicker_->addItem(plain(title), QVariant::fromValue<qlonglong>(weekday));
  }
  // Weekdays count from 1 and items from 0: weekday 1 selects item 0 and weekday 7 item 6. This
  // holds only while weekdayChoices lists them in order starting with 1.
  weekdayPicker_->setCurrentIndex(static_cast<int>(model_->firstWeekday()) - 1);
  // `activated` reports choices by the person and not setCurrentIndex, so the selection above is
  // not written back.
  connect(weekdayPicker_, &QComboBox::activated, this, [this](int index) {
    model_->setFirstWeekday(weekdayPicker_->itemData(index).toLongLong());
  });
  auto* weekdayRow = new QWidget;
  auto* line = new QHBoxLayout(weekdayRow);
  line->setContentsMargins(0, 2, 0, 2);
  auto* weekdayLabel = new QLabel(text("Первый день недели"));
  line->addWidget(weekdayLabel);
  line->addStretch();
  line->addWidget(weekdayPicker_);
  nameByLabel(*weekdayPicker_, *weekdayLabel);
  card->addRow(weekdayRow);
  timeZoneValue_ = new QLabel;
  timeZoneValue_->setObjectName(QStringLiteral("timeZoneValue"));
  auto* zoneRow = valueRow(text("Часовой пояс"), timeZoneValue_);
  auto* openPicker = new QPushButton(symbolIcon("chevron.forward", Color::mutedInk), QString());
  openPicker->setObjectName(QStringLiteral("timeZoneRow"));
  openPicker->setFlat(true);
  openPicker->setAutoDefault(false);
  // The button shows only an arrow; the row's title says what it opens.
  openPicker->setAccessibleName(text("Часовой пояс"));
  zoneRow->layout()->addWidget(openPicker);
  // open() returns at once, so the picker must live on the heap and delete itself on closing.
  // `finished` comes after both accepting and cancelling, and the zone text is read again in
  // either case.
  connect(openPicker, &QPushButton::clicked, this, [this] {
    auto* picker = new TimeZonePicker(env_.services.settings(), this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QDialog::finished, this, [this] { refreshTexts(); });
    picker->open();
  });
  card->addRow(zoneRow);
  card->setFooter(footerLabel(text("Даты считаются по выбранному часовому поясу. Его смена не переносит прошлые "
                                   "отметки на другие даты.")));
  return card;
}

// The switches and times write their settings directly. The status, the footnote and the
// visibility of the time rows are left blank or unset here and filled by refreshTexts.
QWidget* SettingsScreen::remindersSection() {
  Settings& settings = env_.services.settings();
  auto* card = new CardSection;
  card->setObjectName(QStringLiteral("remindersSection"));
  card->setHeader(new BlockTitle(text("Напоминания")));
  statusValue_ = new QLabel;
  statusValue_->setObjectName(QStringLiteral("notificationStatus"));
  card->addRow(valueRow(text("Уведомления"), statusValue_));
  auto* evening = toggleRow(text("Вечерний итог"), settings, kEveningEnabled);
  evening->setObjectName(QStringLiteral("eveningToggle"));
  card->addRow(evening);
  eveningTime_ = timeRow(text("Время"), settings, kEveningMinutes);
  card->addRow(eveningTime_);
  card->addRow(toggleRow(text("Поздравления"), settings, kCelebrations));
  card->addRow(toggleRow(text("Тихие часы"), settings, kQuietEnabled));
  // Both quiet times share one container and so one cell of the card, which lets refreshTexts hide
  // them together.
  quietTimes_ = new QWidget;
  auto* quiet = new QVBoxLayout(quietTimes_);
  quiet->setContentsMargins(0, 0, 0, 0);
  quiet->addWidget(timeRow(text("С"), settings, kQuietStart));
  quiet->addWidget(timeRow(text("До"), settings, kQuietEnd));
  card->addRow(quietTimes_);
  remindersFooter_ = footerLabel(QString());
  remindersFooter_->setObjectName(QStringLiteral("remindersFootnote"));
  card->setFooter(remindersFooter_);
  return card;
}

// Makes the undo row even when there is no safety copy, so that refreshDataRows can show it later
// without rebuilding the card.
QWidget* SettingsScreen::dataSection() {
  dataCard_ = new CardSection;
  dataCard_->setObjectName(QStringLiteral("dataSection"));
  dataCard_->setHeader(new BlockTitle(text("Данные")));
  dataCard_->setFooter(footerLabel(text("Всё хранится только на этом компьютере и сохраняется автоматически. "
                                        "Резервную копию можно сохранить в любую папку.")));
  // Matched to the rows by index: the order here must stay that of SettingsDataModel::rows, and a
  // row added there needs an action here, or the loop below would read past the array.
  const std::function<void()> actions[] = {
      [this] { data_->exportHistory(); },
      [this] { data_->exportBackup(); },
      [this] {
        // An empty name means the person cancelled, and then the model is not called at all;
        // calling it with no file would report a failure.
        const QString file = chooseFileToOpen(this, text("Восстановить из копии"), QStringLiteral("JSON (*.json)"));
        if (!file.isEmpty()) data_->importBackup(std::filesystem::path(file.toStdString()));
      },
      [this] {
        // Looks at the copy when clicked, not when the card was built, because data actions can
        // change which copy is the newest.
        if (data_->safetyCopy) data_->offerRestore(*data_->safetyCopy);
      },
  };
  const auto rows = data_->rows();
  std::vector<SettingsDataModel::Row> all = rows;
  // Without a copy the model gives three rows and this adds the fourth; with one it already gives
  // four. Either way the undo row has index 3, which the loop relies on.
  if (!data_->safetyCopy) all.push_back({"Вернуть данные до восстановления", "arrow.uturn.backward"});
  for (std::size_t i = 0; i < all.size(); ++i) {
    auto* row = buttonRow(text(all[i].title), all[i].symbol);
    // Copied for the handler to keep, as the array ends with this function.
    const auto action = actions[i];
    connect(row, &QPushButton::clicked, this, [this, action] { runDataAction(action); });
    dataCard_->addRow(row);
    if (i == 3) undoRow_ = row;
  }
  return dataCard_;
}

QWidget* SettingsScreen::aboutSection() {
  auto* card = new CardSection;
  card->setObjectName(QStringLiteral("aboutSection"));
  card->setHeader(new BlockTitle(text("О приложении")));
  card->addRow(new NewsRow);
  auto* about = buttonRow(text("О сервисе"), "info.circle");
  about->setObjectName(QStringLiteral("aboutRow"));
  connect(about, &QPushButton::clicked, this, &SettingsScreen::openAbout);
  card->addRow(about);
  // Asking for a review has no counterpart here, so its row shows nothing.
  auto* version = new QLabel(plain(appVersionText(QUELTO_VERSION, QUELTO_BUILD_NUMBER)));
  version->setObjectName(QStringLiteral("versionValue"));
  card->addRow(valueRow(text("Версия"), version));
  return card;
}

void SettingsScreen::openTabOrder() { pushPage(new TabOrderView(env_.services.settings()), text("Порядок вкладок")); }

void SettingsScreen::openAbout() { pushPage(new AboutServiceView, text("О сервисе")); }

// Keeps at most one page above the form: an open one is left first. That goBack also resets the
// title and hides the back button, so both are set after it.
void SettingsScreen::pushPage(QWidget* content, const QString& title) {
  goBack();
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  pages_->push(scroll);
  pageTitle_->setText(title);
  back_->setVisible(true);
}

// Also called with no page open, by relabel and by pushPage, and then leaves the form as it is.
void SettingsScreen::goBack() {
  pages_->popToRoot();
  pageTitle_->setText(text("Настройки"));
  back_->setVisible(false);
}

// Gives the content inside the scroll area, since both the form and the pushed pages are wrapped
// in one; null when the current widget is something else.
QWidget* SettingsScreen::currentPage() const {
  auto* scroll = qobject_cast<QScrollArea*>(pages_->currentWidget());
  return scroll != nullptr ? scroll->widget() : nullptr;
}

// Needs the calendar and reminders cards to exist, because it uses their labels and rows without
// checking. Besides the observers, the closing of the time zone picker leads here.
void SettingsScreen::refreshTexts() {
  timeZoneValue_->setText(plain(model_->timeZoneText()));
  statusValue_->setText(plain(model_->notificationStatusText()));
  remindersFooter_->setText(plain(model_->remindersFootnote()));
  // A card keeps each row in a cell of its own: the cell goes with the row.
  eveningTime_->parentWidget()->setVisible(env_.services.settings().get(kEveningEnabled));
  quietTimes_->parentWidget()->setVisible(env_.services.settings().get(kQuietEnabled));
}

// Runs after each data action and after a background reading, the points at which the safety copy
// may have appeared or gone.
void SettingsScreen::refreshDataRows() {
  if (undoRow_) undoRow_->parentWidget()->setVisible(data_->safetyCopy.has_value());
}

void SettingsScreen::readInBackground(std::function<SettingsDataModel::BackupReading()> read,
                                      std::function<void(SettingsDataModel::BackupReading)> done) {
  // A chosen file may be hundreds of megabytes: read and checked on a worker
  // thread so the window keeps answering; the result comes back through the
  // event loop, and is dropped when the sheet has closed meanwhile.
  QThreadPool::globalInstance()->start([read = std::move(read), done = std::move(done),
                                        screen = QPointer<SettingsScreen>(this)]() mutable {
    // `read` runs on the worker thread, so it may touch neither widgets nor stores. The shared
    // pointer lets the queued callback, whose captures are const, move the backup out instead of
    // copying it.
    auto reading = std::make_shared<SettingsDataModel::BackupReading>(read());
    // Posted to the application object and not to the sheet, which may be destroyed while the
    // worker is still reading.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [done = std::move(done), screen = std::move(screen), reading] {
          // Tested here on the main thread, where the sheet is destroyed, so it cannot vanish
          // between the test and the calls below. `done` comes from the model the sheet owns and
          // must not run without it.
          if (!screen) return;
          done(std::move(*reading));
          // The runDataAction that began the reading has long returned and found nothing to
          // present, so the confirmation or notice has to be shown from here.
          screen->presentPending();
          screen->refreshDataRows();
        },
        Qt::QueuedConnection);
  });
}

// The path for the data buttons: the action changes the model's state, then the dialogs for that
// state are shown. When a backup is read in the background the state is not set yet, and
// readInBackground repeats the last two steps.
void SettingsScreen::runDataAction(const std::function<void()>& action) {
  action();
  presentPending();
  refreshDataRows();
}

// The order of the steps matters, as an answer can raise the state a later step handles: accepting
// the first delete question leads to the final one in the same pass, and its outcome to the
// closing notice. The confirmation flags are cleared before their box opens, because exec runs an
// event loop and the question must not be found pending again.
void SettingsScreen::presentPending() {
  SettingsDataModel& data = *data_;
  const auto showNotice = [this, &data] {
    if (!data.message) return;
    const std::unique_ptr<QMessageBox> box(
        notice(this, plain(*data.message), data.messageIsError ? NoticeKind::error : NoticeKind::information));
    box->exec();
    // Follows however the box was closed, Escape included. In demo mode with a switch pending it
    // also closes the sheet.
    data.closeNotice();
  };
  if (data.showExporter) {
    const QString filter = data.exportType == SettingsDataModel::FileType::csv ? QStringLiteral("CSV (*.csv)")
                                                                               : QStringLiteral("JSON (*.json)");
    const QString file = chooseFileToSave(this, QString(), plain(data.exportName), filter);
    // One of the two calls is made whatever the person chose. Unlike the confirmation flags,
    // `showExporter` is not cleared here; ending the dialog state is left to the model.
    if (file.isEmpty()) {
      data.cancelExport();
    } else {
      data.saveExport(std::filesystem::path(file.toStdString()));
    }
  }
  // Before a confirmation that may follow: the delete-all one asks again
  // after its backup, saved or not.
  showNotice();
  // No destructive button is the default: Escape and Enter both cancel.
  const auto confirm = [this](const QString& title, const QString& message, const QString& action,
                              bool destructive) {
    // The unique pointer deletes the box on leaving the scope; with only the parent owning it,
    // answered boxes would pile up until the sheet goes.
    const std::unique_ptr<QMessageBox> box(alertBox(this, QMessageBox::Warning, title, message));
    QPushButton* yes = box->addButton(action, destructive ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
    if (destructive) markDestructive(yes);
    QPushButton* no = box->addButton(text("Отмена"), QMessageBox::RejectRole);
    box->setDefaultButton(no);
    box->setEscapeButton(no);
    box->exec();
    // Compares the button itself, since the result of exec has no usable meaning for buttons added
    // by hand.
    return box->clickedButton() == yes;
  };
  if (data.confirmRestore) {
    data.confirmRestore = false;
    if (confirm(text("Восстановить данные из копии?"), plain(data.restoreMessage()), text("Восстановить"), true)) {
      data.restorePending();
    }
  }
  if (data.confirmDelete) {
    data.confirmDelete = false;
    // The message offers a backup: the box makes it, then asks again.
    const std::unique_ptr<QMessageBox> box(alertBox(this, QMessageBox::Warning, text("Удалить все данные?"),
                                                    text("Перед удалением можно создать резервную копию.")));
    QPushButton* backup = box->addButton(text("Создать резервную копию"), QMessageBox::ActionRole);
    backup->setAutoDefault(false);
    QPushButton* yes = box->addButton(text("Продолжить"), QMessageBox::DestructiveRole);
    markDestructive(yes);
    QPushButton* no = box->addButton(text("Отмена"), QMessageBox::RejectRole);
    box->setDefaultButton(no);
    box->setEscapeButton(no);
    box->exec();
    if (box->clickedButton() == yes) {
      data.continueDelete();
    } else if (box->clickedButton() == backup) {
      data.backupBeforeDelete();
      // The nested call runs the whole sequence: the save dialog, its notice, then the delete
      // question again. Any later step has been handled there too, hence the return.
      presentPending();
      return;
    }
  }
  // Stands after the first question so that a yes there is followed up at once, without another
  // click on the row.
  if (data.confirmDeleteFinal) {
    data.confirmDeleteFinal = false;
    if (confirm(text("Удалить безвозвратно?"),
                text("Привычки, отметки, заметки, цели, трофеи и связи со «Здоровьем» будут удалены. Отменить это "
                     "нельзя."),
                text("Удалить всё"), true)) {
      data.deleteEverything();
    }
  }
  if (data.confirmReseed) {
    data.confirmReseed = false;
    // Not marked destructive, unlike restoring and deleting, as only the demo store is replaced;
    // Cancel is still the default.
    if (confirm(text("Пересоздать демо-данные?"), QString(), text("Пересоздать"), false)) data.reseedDemo();
  }
  // Reports the result of the restore, deletion or reseeding above; the earlier call could only
  // show what was known before the questions.
  showNotice();
}

}  // namespace quelto
