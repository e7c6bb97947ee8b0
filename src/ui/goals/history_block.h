#pragma once

#include <map>
#include <vector>

#include <QWidget>

#include "ui/goals/history_block_model.h"

class QVBoxLayout;

namespace quelto {

class BlockTitle;
class InkLabel;
class LogRow;

// The history block of a goal's page: its summary lines and one row per
// record, kept by record. A row opens its correction sheet when clicked and
// deletes its record from its context menu or with the Delete key (records
// from health data do neither).
class HistoryBlock : public QWidget {
  Q_OBJECT

 public:
  explicit HistoryBlock(HistoryBlockModel& model, QWidget* parent = nullptr);

  void refresh();
  LogRow* row(const Uuid& id) const;
  // The records of the rows, top to bottom.
  std::vector<Uuid> shownRecords() const;

 private:
  HistoryBlockModel& model_;
  BlockTitle* header_;
  QVBoxLayout* lines_;
  InkLabel* empty_;
  QVBoxLayout* rows_;
  std::map<Uuid, LogRow*> rowByLog_;
  InkLabel* footer_;
};

// One record: its day, note or health mark, and value. It reads as a button
// that opens the record (one from «Здоровье», which cannot be changed here,
// as its text).
class LogRow : public QWidget {
  Q_OBJECT

 public:
  LogRow(HistoryBlockModel& model, const Uuid& id, QWidget* parent = nullptr);

  void setContent(const LogRowContent& content);
  const LogRowContent& content() const { return content_; }
  // Opens the record for correction, as a click does.
  void open();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  HistoryBlockModel& model_;
  Uuid id_;
  LogRowContent content_;
  InkLabel* day_;
  InkLabel* detail_;
  InkLabel* value_;
};

}  // namespace quelto
