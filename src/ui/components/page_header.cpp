/*
 * Lays out a page's top row, with added controls after a stretch, and turns worded tool buttons
 * into bare symbols when the row gets too narrow. Adding a control registers it for this; each
 * resize then switches the registered ones together.
 */
#include "ui/components/page_header.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "ui/components/accessible_names.h"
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

void PageHeader::addTrailing(QWidget* control) {
  row_->addWidget(control);
  auto* tool = qobject_cast<QToolButton*>(control);
  // Other controls are placed in the row but keep their look at every width.
  if (tool == nullptr || tool->toolButtonStyle() == Qt::ToolButtonIconOnly || tool->text().isEmpty()) return;
  if (tool->accessibleName().isEmpty()) setSpokenName(*tool, tool->text());
  // Shown when the words give way to the symbol; read once, as the name.
  if (tool->toolTip().isEmpty()) setNameTip(*tool, tool->text());
  worded_.push_back(tool);
}

void PageHeader::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (worded_.empty()) return;
  // Measured only while the words show: the symbols' smaller hint would bring the words back too
  // early. If 400 is needed, 390 drops them and 400 restores them.
  if (showsWords_) wordsWidth_ = row_->sizeHint().width();
  const bool words = width() >= wordsWidth_;
  if (words == showsWords_) return;
  showsWords_ = words;
  for (QToolButton* tool : worded_) {
    tool->setToolButtonStyle(words ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
  }
}

}  // namespace quelto
