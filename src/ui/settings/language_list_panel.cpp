/*
 * Builds the two boxes of a language list: the search field and the scrolling rows. The panel
 * creates its scroll area, content widget and row layout once, and setRows() then empties and
 * refills that layout. Rows are meant to be created with content() as parent and then passed in.
 */
#include "ui/settings/language_list_panel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/components/colors.h"
#include "ui/components/symbol_label.h"
#include "ui/settings/language_divider.h"

namespace quelto {

LanguageSearchBox::LanguageSearchBox(QWidget* parent) : RoundedPanel(12, parent), field_(new QLineEdit(this)) {
  setMinimumHeight(40);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 0, 12, 0);
  row->setSpacing(8);
  row->addWidget(new SymbolLabel("magnifyingglass", secondaryTextColor, 18, SymbolWeight::regular, this));
  field_->setObjectName(QStringLiteral("languageSearch"));
  field_->setFrame(false);
  field_->setAttribute(Qt::WA_MacShowFocusRect, false);
  field_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
  field_->setInputMethodHints(Qt::ImhNoPredictiveText);
  row->addWidget(field_, 1);
}

LanguageListPanel::LanguageListPanel(double cornerRadius, QWidget* parent)
    : RoundedPanel(cornerRadius, parent), scroll_(new QScrollArea(this)) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  scroll_->setObjectName(QStringLiteral("languageList"));
  scroll_->setFrameShape(QFrame::NoFrame);
  // Lets the content widget follow the viewport's width; otherwise it would keep its own size and
  // the rows would not fill the panel.
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->viewport()->setAutoFillBackground(false);
  auto* content = new QWidget(scroll_);
  rows_ = new QVBoxLayout(content);
  rows_->setContentsMargins(0, 0, 0, 0);
  rows_->setSpacing(0);
  scroll_->setWidget(content);
  // Set after the scroll area turned it on, so the panel shows through.
  content->setAutoFillBackground(false);
  layout->addWidget(scroll_);
}

QWidget* LanguageListPanel::content() const { return scroll_->widget(); }

void LanguageListPanel::setRows(const std::vector<QWidget*>& rows) {
  // takeAt() hands over the layout item but not its widget, so both are deleted. The closing
  // stretch has no widget, and deleting null does nothing. Pointers to earlier rows are invalid
  // after this loop.
  while (QLayoutItem* old = rows_->takeAt(0)) {
    delete old->widget();
    delete old;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Three rows get two dividers, as the first has none above it.
    if (i > 0) rows_->addWidget(new LanguageDivider(16, content()));
    rows_->addWidget(rows[i]);
  }
  // Takes up spare height, so a short list stays at the top.
  rows_->addStretch(1);
}

}  // namespace quelto
