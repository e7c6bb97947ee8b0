#pragma once

#include <vector>

#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;

namespace quelto {

// A row of segments of which one is chosen: the period, mode, type and
// target pickers ("Неделя / Месяц", "Календарь / Таблица", "Взнос /
// Списание"). The chosen segment is filled with the accent and titled in the
// ink made for the accent, the others stand on the subtle fill in the
// primary ink, so the choice stands out by at least 3:1 in either theme and
// with every accent; both follow a change of the look as they paint. The
// segments never become a dialog's default button: Return never changes the
// choice. The row is one stop of the Tab key, at the chosen segment (the
// first while none is): the arrow keys choose the segment beside it and the
// focus goes along (left and right mirrored where the language reads from
// the right), as in a group of radio buttons; Space chooses the focused one.
//
//   auto* kinds = new SegmentedPicker({looked("Неделя"), looked("Месяц")}, looked("Период"));
//   connect(kinds, &SegmentedPicker::picked, this, [this](int index) { ... });
class SegmentedPicker : public QWidget {
  Q_OBJECT

 public:
  // `name`, when given, names the picker for accessibility, and each
  // segment says it belongs to it.
  explicit SegmentedPicker(const QStringList& titles, const QString& name = {}, QWidget* parent = nullptr);

  int count() const { return static_cast<int>(segments_.size()); }
  // The chosen segment; -1 before one is chosen.
  int selected() const { return selected_; }
  // Shows `index` as chosen, without `picked`; an index out of range chooses
  // none.
  void setSelected(int index);
  // The segment's button (for its accessible text and for tests).
  QAbstractButton* segment(int index) const;

 signals:
  // The person chose the segment `index` (also when it was chosen already).
  void picked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Lets Tab reach the chosen segment only.
  void placeTabStop();
  // The person chose `index` with the keyboard: it is chosen and focused.
  void pickByKey(int index);

  std::vector<QAbstractButton*> segments_;
  QButtonGroup* group_;
  int selected_ = -1;
};

}  // namespace quelto
