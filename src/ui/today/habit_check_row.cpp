#include "ui/today/habit_check_row.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/habit_badge.h"
#include "ui/components/habit_color.h"
#include "ui/components/ink_label.h"
#include "ui/today/row_parts.h"

namespace quelto {

HabitCheckRow::HabitCheckRow(const HabitRowModel& model, std::function<void()> onOpen, std::function<void()> action,
                             QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 2, 0, 2);
  layout->setSpacing(10);

  auto* mark = new MarkButton(model.state, 32, std::nullopt, this);
  mark->setEnabled(model.markEnabled);
  mark->setAccessibleName(QString::fromStdString(model.markLabel));
  mark->setAccessibleDescription(QString::fromStdString(model.markHint));
  mark->setToolTip(QString::fromStdString(model.markHint));
  onClick(mark, std::move(action));
  layout->addWidget(mark);

  auto* open = new OpenArea(this);
  open->setAccessibleDescription(QStringLiteral("Открыть историю привычки"));
  auto* openRow = new QHBoxLayout;
  openRow->setSpacing(10);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto* title = new InkLabel(QString::fromStdString(model.title));
  title->setFont(textFont(TextStyle::body, QFont::Medium));
  title->setWordWrap(true);
  texts->addWidget(title);
  if (!model.statusLine.empty()) {
    auto* subtitle = new InkLabel(QString::fromStdString(model.statusLine), secondaryTextColor);
    subtitle->setFont(textFont(TextStyle::footnote));
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);
  }
  openRow->addLayout(texts, 1);
  openRow->addSpacing(8);
  openRow->addWidget(new HabitBadge(model.iconName, habitColorOrGold(model.colorName), 30), 0, Qt::AlignVCenter);
  open->contentLayout()->addLayout(openRow);
  onClick(open, std::move(onOpen));
  layout->addWidget(open, 1);
}

}  // namespace quelto
