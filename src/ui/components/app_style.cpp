#include "ui/components/app_style.h"

#include <algorithm>

#include <QFrame>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTextEdit>

#include "ui/components/appearance_store.h"
#include "ui/components/colors.h"
#include "ui/components/readable_ink.h"
#include "ui/components/symbol_icon.h"

namespace quelto {

QColor controlEdge() {
  const bool black = AppearanceStore::shared().darkBackground() == DarkBackground::black;
  return dynamicColor(ColorPair{black ? 0x7C7C84u : 0x7A8BA8u, 0x857C72u});
}

namespace {

// A disabled control's edge and marks fade as its words do.
QColor shownFor(const QStyleOption* option, const QColor& color) {
  return (option->state & QStyle::State_Enabled) != 0 ? color : withOpacity(color, 0.4);
}

// The edge of a control: the accent while it has the focus, the control
// edge otherwise.
QColor edgeOf(const QStyleOption* option) {
  const bool focused = (option->state & QStyle::State_HasFocus) != 0;
  return shownFor(option, focused ? option->palette.color(QPalette::Highlight) : controlEdge());
}

// The one-pixel outline drawn on the outermost pixels of `rect`.
void strokeEdge(QPainter* painter, const QRect& rect, const QColor& edge, double radius) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(QPen(edge, 1));
  painter->setBrush(Qt::NoBrush);
  painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter->restore();
}

bool isTextField(const QWidget* widget) {
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
  if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) return !rich->isReadOnly();
  return false;
}

void drawBox(const QStyleOption* option, QPainter* painter, bool round) {
  const bool on = (option->state & (QStyle::State_On | QStyle::State_NoChange)) != 0;
  const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  // Ticked, the box is filled with the accent, which stands out from the
  // page by itself; empty, its edge shows where it is.
  const QColor fill = on ? option->palette.color(QPalette::Highlight) : option->palette.color(QPalette::Base);
  painter->setPen(QPen(on ? shownFor(option, fill) : edgeOf(option), 1));
  painter->setBrush(shownFor(option, (option->state & QStyle::State_Sunken) != 0 && !on
                                         ? mixedColor(fill, option->palette.color(QPalette::Text), 0.1)
                                         : fill));
  if (round) {
    painter->drawEllipse(box);
  } else {
    painter->drawRoundedRect(box, 3, 3);
  }
  const QColor mark = shownFor(option, option->palette.color(QPalette::HighlightedText));
  const double size = box.width();
  if (round && (option->state & QStyle::State_On) != 0) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(mark);
    painter->drawEllipse(box.center(), size * 0.2, size * 0.2);
  } else if ((option->state & QStyle::State_NoChange) != 0) {
    painter->setPen(QPen(mark, std::max(1.5, size / 8), Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(QPointF(box.left() + size * 0.25, box.center().y()),
                      QPointF(box.right() - size * 0.25, box.center().y()));
  } else if ((option->state & QStyle::State_On) != 0) {
    painter->setPen(QPen(mark, std::max(1.5, size / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF tick[] = {{box.left() + size * 0.24, box.top() + size * 0.52},
                            {box.left() + size * 0.42, box.top() + size * 0.70},
                            {box.left() + size * 0.76, box.top() + size * 0.30}};
    painter->drawPolyline(tick, 3);
  }
  painter->restore();
}

}  // namespace

AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void AppStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                            const QString& text, QPalette::ColorRole textRole) const {
  // A button's label code, with or without a style sheet, puts the words
  // to the right of their room, beside the mirrored icon, and asks for that
  // side as a logical one: the right-to-left painter would turn it into the
  // far left. Such a right is meant on the screen.
  const auto* button = dynamic_cast<const QPushButton*>(painter->device());
  if (button != nullptr && !button->icon().isNull() && painter->layoutDirection() == Qt::RightToLeft &&
      (flags & Qt::AlignHorizontal_Mask) == Qt::AlignRight) {
    flags |= Qt::AlignAbsolute;
  }
  QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  switch (element) {
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
      drawBox(option, painter, element == PE_IndicatorRadioButton);
      return;
    case PE_FrameLineEdit:
      strokeEdge(painter, option->rect, edgeOf(option), 3);
      return;
    case PE_Frame:
    case PE_FrameMenu:
      // A popup stands on the page in the page's own colour: only its edge
      // sets it apart.
      if (isTextField(widget) || (widget != nullptr && widget->windowType() == Qt::Popup)) {
        strokeEdge(painter, option->rect, edgeOf(option), 0);
        return;
      }
      break;
    case PE_PanelButtonCommand: {
      // The plain button colour, so the words keep the contrast they were
      // chosen for; pressed and hovered it leans a little toward the text.
      const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
      const bool isDefault = button != nullptr && (button->features & QStyleOptionButton::DefaultButton) != 0;
      QColor fill = option->palette.color(QPalette::Button);
      const QColor toward = option->palette.color(QPalette::Text);
      if ((option->state & (State_Sunken | State_On)) != 0) {
        fill = mixedColor(fill, toward, 0.08);
      } else if ((option->state & State_MouseOver) != 0 && (option->state & State_Enabled) != 0) {
        fill = mixedColor(fill, toward, 0.04);
      }
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing, true);
      painter->setPen(Qt::NoPen);
      painter->setBrush(fill);
      painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
      painter->restore();
      strokeEdge(painter, option->rect,
                 isDefault ? shownFor(option, option->palette.color(QPalette::Highlight)) : edgeOf(option), 3);
      return;
    }
    default:
      break;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
  // A dividing line separates, in the colour of card outlines, rather than
  // standing out in the text's colour.
  if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
      element == CE_ShapedFrame && frame != nullptr &&
      (frame->frameShape == QFrame::HLine || frame->frameShape == QFrame::VLine)) {
    const int width = std::max(1, frame->lineWidth);
    QRect line = frame->rect;
    if (frame->frameShape == QFrame::HLine) {
      line = QRect(line.left(), line.center().y() - width / 2, line.width(), width);
    } else {
      line = QRect(line.center().x() - width / 2, line.top(), width, line.height());
    }
    painter->fillRect(line, Color::cardStroke());
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
  const auto* tab = element == CE_TabBarTabShape ? qstyleoption_cast<const QStyleOptionTab*>(option) : nullptr;
  if (tab == nullptr || (tab->state & State_Selected) == 0) return;
  constexpr int kBar = 3;
  QRect bar = tab->rect;
  switch (tab->shape) {
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth:
      bar.setHeight(kBar);
      break;
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest:
      bar.setLeft(bar.right() - kBar + 1);
      break;
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast:
      bar.setWidth(kBar);
      break;
    default:
      bar.setTop(bar.bottom() - kBar + 1);
      break;
  }
  painter->fillRect(bar, shownFor(option, option->palette.color(QPalette::Highlight)));
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                  const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  // Fusion's scroll bar thumb hardly differs from its track, yet at a small
  // width a table's bar is the mouse's only way along it: the track takes
  // the window's colour and the thumb the control edge, 3:1 on it, leaning
  // toward the text while the pointer is on it or drags it.
  if (control == CC_ScrollBar) {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (bar == nullptr) return;
    const QRect groove = subControlRect(CC_ScrollBar, bar, SC_ScrollBarGroove, widget);
    const QRect thumb = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    QColor ink = controlEdge();
    if ((bar->activeSubControls & SC_ScrollBarSlider) != 0 && (bar->state & (State_MouseOver | State_Sunken)) != 0) {
      ink = mixedColor(ink, option->palette.color(QPalette::Text), 0.3);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillRect(groove, option->palette.color(QPalette::Window));
    painter->setPen(Qt::NoPen);
    painter->setBrush(shownFor(option, ink));
    const QRectF shape = QRectF(thumb).adjusted(2, 2, -2, -2);
    const double radius = std::min(shape.width(), shape.height()) / 2;
    painter->drawRoundedRect(shape, radius, radius);
    painter->restore();
    return;
  }
  // Fusion outlines a number or date field itself: its edge is drawn again
  // over the same pixels.
  if (control == CC_SpinBox) {
    const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (spin != nullptr && spin->frame) strokeEdge(painter, option->rect, edgeOf(option), 2);
  }
}

QIcon AppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const {
  switch (standardIcon) {
    case SP_MessageBoxInformation: return symbolIcon("info.circle", Color::accent);
    case SP_MessageBoxQuestion: return symbolIcon("questionmark.circle", Color::accent);
    case SP_MessageBoxWarning: return symbolIcon("exclamationmark.triangle", Color::negative);
    case SP_MessageBoxCritical: return symbolIcon("exclamationmark.circle.fill", Color::negative);
    default: return QProxyStyle::standardIcon(standardIcon, option, widget);
  }
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
  if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 1;
  if (hint == QStyle::SH_DialogButtonBox_ButtonsHaveIcons) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace quelto
