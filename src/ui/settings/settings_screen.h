#pragma once

#include <functional>
#include <memory>

#include <QDialog>

#include "domain/local_date.h"
#include "platform/subscription.h"
#include "ui/settings/settings_data_model.h"
#include "ui/settings/settings_screen_model.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace quelto {

class AppRouter;
class CardSection;
class NavigationStack;
class DataServices;
class ModelContext;
class StatsEngine;
class StoreProvider;

// The settings sheet: the sections in their order, the calendar and
// reminders cards, the data card with its dialogs, the demo and reset cards
// and the About card. What each shows comes from SettingsScreenModel and
// SettingsDataModel; this widget lays out and forwards.
class SettingsScreen : public QDialog {
  Q_OBJECT

 public:
  struct Environment {
    DataServices& services;
    StoreProvider& stores;
    ModelContext& context;
    AppRouter& router;
    LocalNotificationCenter& notifications;
    std::function<StatsEngine()> engine;
    std::function<LocalDate()> today;
    // Tells the desktop which habits commands can name (may be empty).
    std::function<void()> refreshShortcutParameters;
  };

  SettingsScreen(Environment environment, QWidget* parent = nullptr);
  ~SettingsScreen() override;

  SettingsDataModel& data() { return *data_; }
  SettingsScreenModel& model() { return *model_; }

  // Runs a data action and shows what it asks for: the save dialog, a
  // confirmation, the notice. Public for tests.
  void runDataAction(const std::function<void()>& action);

  // The sheet is a stack of pages: the form, and the page a row opened over
  // it. The pages a row opens, and the way back to the form.
  void openTabOrder();
  void openAbout();
  void goBack();
  // The page on top: the form's or an opened one.
  QWidget* currentPage() const;

 private:
  QWidget* calendarSection();
  QWidget* remindersSection();
  QWidget* dataSection();
  QWidget* demoSection();
  QWidget* resetSection();
  QWidget* aboutSection();
  // Makes the form's page and its rows.
  void buildForm();
  // Shows every text of the sheet in the interface language.
  void relabel();
  void refreshTexts();
  void refreshDataRows();
  void presentPending();
  void readInBackground(std::function<SettingsDataModel::BackupReading()> read,
                        std::function<void(SettingsDataModel::BackupReading)> done);
  void pushPage(QWidget* content, const QString& title);

  Environment env_;
  std::unique_ptr<SettingsScreenModel> model_;
  std::unique_ptr<SettingsDataModel> data_;
  QVBoxLayout* column_ = nullptr;
  NavigationStack* pages_ = nullptr;
  QLabel* pageTitle_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* done_ = nullptr;
  QScrollArea* form_ = nullptr;
  QComboBox* weekdayPicker_ = nullptr;
  QLabel* timeZoneValue_ = nullptr;
  QLabel* statusValue_ = nullptr;
  QLabel* remindersFooter_ = nullptr;
  QWidget* eveningTime_ = nullptr;
  QWidget* quietTimes_ = nullptr;
  CardSection* dataCard_ = nullptr;
  QWidget* undoRow_ = nullptr;
  std::vector<Subscription> watches_;
};

}  // namespace quelto
