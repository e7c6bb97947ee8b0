/*
 * Builds a flat tool button that owns an empty menu for its caller to fill, and paints it through
 * the style without the menu arrow.
 */
#include "ui/components/menu_button.h"

#include <QMenu>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/symbol_icon.h"

namespace quelto {

MenuButton::MenuButton(std::string_view symbol, const QString& name, QWidget* parent) : QToolButton(parent) {
  setAutoRaise(true);
  setIcon(symbolIcon(symbol, Color::accent));
  setSpokenName(*this, name);
  setPopupMode(QToolButton::InstantPopup);
  setMenu(new QMenu(this));
}

void MenuButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  // A button with a menu gets this flag; clearing it in the local option drops only the arrow.
  option.features &= ~QStyleOptionToolButton::HasMenu;
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

}  // namespace quelto
