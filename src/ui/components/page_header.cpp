#include "ui/components/page_header.h"

#include <QHBoxLayout>

#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"

namespace quelto {

PageHeader::PageHeader(AppRouter& router, const QString& title, QWidget* parent)
    : QWidget(parent), row_(new QHBoxLayout(this)), title_(new InkLabel(title)) {
  setObjectName(QStringLiteral("pageHeader"));
  row_->setContentsMargins(12, 8, 12, 8);
  row_->addWidget(new SettingsButton(router, this));
  title_->setFont(textFont(TextStyle::title2, QFont::Bold));
  row_->addWidget(title_);
  row_->addStretch(1);
}

void PageHeader::addTrailing(QWidget* control) { row_->addWidget(control); }

}  // namespace quelto
