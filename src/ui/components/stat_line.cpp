#include "ui/components/stat_line.h"

#include <QHBoxLayout>

#include "domain/list_text.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"

namespace quelto {

StatLine::StatLine(const QString& title, const QString& value, QWidget* parent)
    : QWidget(parent),
      title_(new InkLabel(title, secondaryTextColor, this)),
      value_(new InkLabel(value, primaryTextColor, this)) {
  setFont(textFont(TextStyle::subheadline));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(title_, 0, Qt::AlignVCenter);
  layout->addStretch(1);
  // Noto Sans digits share one width, so changing values do not jitter.
  layout->addWidget(value_, 0, Qt::AlignVCenter);
  updateAccessibleName();
}

void StatLine::setValue(const QString& value) {
  value_->setText(value);
  updateAccessibleName();
}

void StatLine::setTitle(const QString& title) {
  title_->setText(title);
  updateAccessibleName();
}

void StatLine::updateAccessibleName() {
  setAccessibleName(title_->text() + QString::fromStdString(listSeparator()) + value_->text());
}

}  // namespace quelto
