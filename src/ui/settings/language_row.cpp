/*
 * Builds one language as a button made of labels, with the names on the leading side and the check
 * mark at the far end. The constructor creates everything from the item and the selected flag, so
 * a changed selection needs a new row. Only the alignment of the names is updated later, when the
 * layout direction changes.
 */
#include "ui/settings/language_row.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "domain/language_direction.h"
#include "ui/components/accessible_names.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_label.h"

namespace quelto {

LanguageRow::LanguageRow(const LanguageList::Item& item, bool selected, QWidget* parent)
    : QAbstractButton(parent), item_(item), selected_(selected) {
  setObjectName(QStringLiteral("languageRow"));
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  const QString native = QString::fromStdString(item.native);
  setSpokenName(*this, native);
  setCheckable(false);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 10, 16, 10);
  row->setSpacing(12);
  auto* names = new QVBoxLayout();
  names->setSpacing(2);
  auto* nativeLabel = new InkLabel(native, primaryTextColor, this);
  nativeLabel->setObjectName(QStringLiteral("languageNative"));
  // Follows the language and not the interface, so an Arabic name runs right to left in a
  // left-to-right list too. The side it sits on is set separately, in alignNames().
  nativeLabel->setLayoutDirection(isRightToLeftLanguage(item.code) ? Qt::RightToLeft : Qt::LeftToRight);
  nativeLabel->setFont(textFontFor(native, TextStyle::body, selected ? QFont::DemiBold : QFont::Normal));
  names->addWidget(nativeLabel);
  if (item.english != item.native) {
    auto* english = new InkLabel(QString::fromStdString(item.english), secondaryTextColor, this);
    english->setObjectName(QStringLiteral("languageEnglish"));
    english->setLayoutDirection(Qt::LeftToRight);
    english->setFont(textFont(TextStyle::caption));
    names->addWidget(english);
  }
  row->addLayout(names);
  row->addStretch(1);
  // Keeps a gap before the check mark even when the stretch has shrunk to nothing.
  row->addSpacing(8);
  if (selected) {
    auto* check = new SymbolLabel("checkmark.circle.fill", Color::accent, 20, SymbolWeight::regular, this);
    check->setObjectName(QStringLiteral("languageCheck"));
    row->addWidget(check);
  }
  // The labels only draw: the whole row takes the press.
  for (QWidget* child : findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Needs the labels to exist already, as it finds them among the children. It covers the
  // direction the row starts with; changeEvent() handles later changes.
  alignNames();
}

void LanguageRow::changeEvent(QEvent* event) {
  QAbstractButton::changeEvent(event);
  if (event->type() == QEvent::LayoutDirectionChange) alignNames();
}

void LanguageRow::alignNames() {
  const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
  // AlignAbsolute keeps left meaning left whatever direction a label has. Without it, Qt's
  // mirroring would put a right-to-left name on the opposite side from its neighbours.
  for (auto* name : findChildren<InkLabel*>()) name->setAlignment(Qt::AlignAbsolute | side | Qt::AlignVCenter);
}

void LanguageRow::paintEvent(QPaintEvent* /*event*/) {
  // The children draw the row; the list behind it gives the background.
}

}  // namespace quelto
