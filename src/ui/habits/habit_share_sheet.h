#pragma once

#include <memory>

#include <QDialog>
#include <QImage>

#include "domain/stats_engine.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace quelto {

class Habit;

// The sheet that previews a habit's progress picture, lets the name be
// hidden, and saves the picture as a PNG and copies it to the clipboard.
// The picture is rendered when the sheet opens and again whenever the
// switch changes.
class HabitShareSheet : public QDialog {
  Q_OBJECT

 public:
  HabitShareSheet(std::shared_ptr<Habit> habit, StatsEngine engine, QWidget* parent = nullptr);

  // The picture of the current habit, engine and switch: 1080 × 1350
  // pixels, mirrored for a right-to-left interface language.
  QImage render() const;
  // The last rendered picture.
  const QImage& image() const { return image_; }
  void setHideTitle(bool hide);
  bool hidesTitle() const;
  // The title the picture is shared under.
  std::string previewTitle() const;
  // "Поделиться картинкой": asks where to save, writes the PNG and copies
  // the picture. Returns whether a file was written.
  bool share();
  // The product's web address shown at the foot of the picture.
  static QString footerAddress();

 private:
  void rerender();

  std::shared_ptr<Habit> habit_;
  StatsEngine engine_;
  QImage image_;
  QLabel* preview_ = nullptr;
  QCheckBox* hide_ = nullptr;
  QPushButton* share_ = nullptr;
};

}  // namespace quelto
