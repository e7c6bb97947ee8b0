/*
 * Builds a flat button whose layout holds its symbol, title, optional value and arrow, and which
 * opens the address its function returns when clicked. The news row is the same button with its
 * title, address and handle filled in.
 */
#include "ui/settings/link_row.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/symbol_label.h"
#include "ui/settings/news_links.h"

namespace quelto {

LinkRow::LinkRow(const QString& title, std::string_view symbol, std::function<std::string()> address,
                 const std::optional<std::string>& value, QWidget* parent)
    : QPushButton(parent), address_(std::move(address)) {
  setFlat(true);
  // In a dialog push buttons are auto-default, and Return could press this one and open the
  // browser.
  setAutoDefault(false);
  setCursor(Qt::PointingHandCursor);
  // The title is a child label and the button's own text is empty, so the spoken name has to be
  // given separately.
  setSpokenName(*this, title);
  setMinimumHeight(36);
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(0, 6, 0, 6);
  line->setSpacing(8);
  line->addWidget(new SymbolLabel(symbol, Color::accent, 15, SymbolWeight::regular, this));
  line->addWidget(new QLabel(title, this));
  line->addStretch();
  if (value) {
    auto* shown = new QLabel(QString::fromStdString(*value), this);
    shown->setObjectName(QStringLiteral("linkValue"));
    shown->setForegroundRole(QPalette::PlaceholderText);
    line->addWidget(shown);
  }
  line->addWidget(new SymbolLabel("arrow.up.forward", Color::mutedInk, 10, SymbolWeight::regular, this));
  connect(this, &QPushButton::clicked, this,
          [this] { QDesktopServices::openUrl(QUrl(QString::fromStdString(address_()))); });
}

// The address is asked for at each click, while the title and the handle are read once, here;
// showing them in another language takes a new row.
NewsRow::NewsRow(QWidget* parent)
    : LinkRow(QString::fromStdString(localized("Новости")), "megaphone", [] { return newsAddress(); }, newsHandle(),
              parent) {
  setObjectName(QStringLiteral("newsRow"));
}

}  // namespace quelto
