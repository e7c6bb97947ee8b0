#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "platform/subscription.h"
#include "ui/mascot/tovi_settings_model.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace quelto {

class CardSection;
class Settings;
class ToviCenter;
class ToviLookCenter;
class ToviLookSettingsSection;

// The mascot's part of the settings: "Маскот и трофеи" (the switch, which
// reactions, "Без анимаций", the sound, the way to the trophies), the look
// section and "Ночная Тови" (the sleep mode and, in manual mode, the two
// times). Controls write the user defaults at once and follow changes made
// elsewhere. A change of the sleep window's inputs (sleepSettingsKey) asks
// for one widget publish; showing the section publishes nothing. The
// centres must outlive it; without a look centre the look section is left
// out.
class ToviSettingsSection : public QWidget {
  Q_OBJECT

 public:
  ToviSettingsSection(ToviCenter& center, ToviLookCenter* looks, std::function<void()> publish,
                      std::function<void()> openTrophies, QWidget* parent = nullptr);

  void refresh();
  const ToviSettingsSectionModel& model() const { return model_; }

 private:
  void placeIcon();

  ToviCenter& center_;
  Settings& settings_;
  std::function<void()> publish_;
  std::function<void()> openTrophies_;
  ToviSettingsSectionModel model_;
  std::string publishedKey_;
  QWidget* iconFrame_;
  std::string iconKey_;
  QCheckBox* enabled_;
  QButtonGroup* levels_;
  QWidget* levelBox_;
  QCheckBox* still_;
  QCheckBox* sound_;
  QLabel* cardFooter_;
  QComboBox* sleepMode_;
  QWidget* times_;
  QTimeEdit* sleepStart_;
  QTimeEdit* sleepEnd_;
  QLabel* nightFooter_;
  std::vector<Subscription> watches_;
};

}  // namespace quelto
