#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/subscription.h"
#include "ui/components/card_section.h"
#include "ui/mascot/tovi_settings_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace quelto {

class ToviCenter;
class ToviLookCenter;

// "Образ Тови": the automatic-looks switch, a live preview of what the
// mascot wears now (again every 60 seconds), and either "Закрепить этот
// образ" or the outfit, headwear and background pickers. Every change goes
// through the look centre and asks for one widget publish. The centres
// must outlive the section.
class ToviLookSettingsSection : public CardSection {
  Q_OBJECT

 public:
  ToviLookSettingsSection(ToviCenter& center, ToviLookCenter& looks, std::function<void()> publish,
                          QWidget* parent = nullptr);

  void refresh();
  const ToviLookSectionModel& model() const { return model_; }
  ToviLookSettings& settings() { return settings_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void placePreview();

  ToviCenter& center_;
  ToviLookSettings settings_;
  ToviLookSectionModel model_;
  std::optional<ToviPictureSpec> shownPicture_;
  QCheckBox* automatic_;
  QWidget* previewFigure_;
  QLabel* previewLabel_;
  QLabel* previewCaption_;
  QPushButton* pin_;
  QWidget* pickers_;
  QComboBox* outfit_;
  QComboBox* hat_;
  QComboBox* backdrop_;
  QLabel* footer_;
  QTimer* timer_;
  std::vector<Subscription> watches_;
};

}  // namespace quelto
