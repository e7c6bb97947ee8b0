/*
 * Measures a picker's list once when called, then again on each model signal that can change the
 * widest item, such as an insertion, an edit or a reset.
 */
#include "ui/components/picker_list.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>

namespace quelto {

namespace {

void widenList(QComboBox* picker) {
  QAbstractItemView* list = picker->view();
  if (list == nullptr) return;
  // Room for the widest item, the list's frame and a scroll bar a long list
  // may show.
  const int needed = list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                     list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  // For example, a widest item of 180, a frame of 1 and a bar of 15 give 197.
  list->setMinimumWidth(std::max(0, needed));
}

}  // namespace

void fitListToItems(QComboBox* picker) {
  if (picker == nullptr || picker->property("listFitsItems").toBool()) return;
  // Marks the picker as done, so a repeated call does not connect the signals a second time.
  picker->setProperty("listFitsItems", true);
  picker->view()->setTextElideMode(Qt::ElideRight);
  QAbstractItemModel* items = picker->model();
  // The picker is also the context of each connection, so they end with it and the captured
  // pointer is not used afterwards.
  const auto widen = [picker] { widenList(picker); };
  QObject::connect(items, &QAbstractItemModel::rowsInserted, picker, widen);
  QObject::connect(items, &QAbstractItemModel::rowsRemoved, picker, widen);
  QObject::connect(items, &QAbstractItemModel::dataChanged, picker, widen);
  QObject::connect(items, &QAbstractItemModel::modelReset, picker, widen);
  QObject::connect(items, &QAbstractItemModel::layoutChanged, picker, widen);
  widen();
}

}  // namespace quelto
