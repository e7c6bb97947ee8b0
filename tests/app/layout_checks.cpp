#include "app/layout_checks.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QToolButton>

#include "ui/components/word_breaking_label.h"

namespace quelto::test {
namespace {

// The text a label or button shows whole or not at all, and the width it
// asks for; none for a widget without such a text (a wrapping or rich-text
// label, an icon-only button).
std::optional<std::pair<QString, int>> shownText(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    const QString text = label->text();
    const bool rich =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    // A label that breaks inside a word fits any width.
    if (text.isEmpty() || rich || qobject_cast<const WordBreakingLabel*>(label) != nullptr) return std::nullopt;
    // A wrapping label breaks where the script allows a line to break
    // (between words, and between most Chinese or Japanese characters): its
    // longest unbreakable piece must fit.
    int needed = 0;
    if (label->wordWrap()) {
      QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
      qsizetype start = 0;
      for (qsizetype at = lines.toNextBoundary(); at != -1; at = lines.toNextBoundary()) {
        needed = std::max(needed, label->fontMetrics().horizontalAdvance(text.mid(start, at - start).trimmed()));
        start = at;
      }
    } else {
      for (const QString& piece : text.split(QLatin1Char('\n'))) {
        needed = std::max(needed, label->fontMetrics().horizontalAdvance(piece));
      }
    }
    return std::make_pair(text, needed + label->width() - label->contentsRect().width() + 2 * label->margin() +
                                    std::max(0, label->indent()));
  }
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  if (button == nullptr || button->text().isEmpty()) return std::nullopt;
  if (const auto* tool = qobject_cast<const QToolButton*>(button);
      tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
    return std::nullopt;
  }
  return std::make_pair(button->text(), button->sizeHint().width());
}

// Whether `widget` is the viewport of a scroll area: what sticks out of it
// can be scrolled to (a row of cards scrolls sideways).
bool scrolls(const QWidget& widget) {
  const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
  return area != nullptr && area->viewport() == &widget;
}

}  // namespace

std::string describe(const QWidget& widget) {
  QString where = QString::fromLatin1(widget.metaObject()->className());
  if (!widget.objectName().isEmpty()) where += u' ' + widget.objectName();
  for (const QWidget* parent = widget.parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
    if (!parent->objectName().isEmpty()) return QString(where + QStringLiteral(" in ") + parent->objectName()).toStdString();
  }
  return where.toStdString();
}

std::vector<Overflow> overflows(const QWidget& root, int width) {
  std::vector<Overflow> found;
  if (root.width() > width) found.push_back({describe(root), "(the window)", root.width(), width});
  for (const QWidget* widget : root.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    if (const auto* page = qobject_cast<const QAbstractScrollArea*>(widget);
        page != nullptr && page->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
        page->horizontalScrollBar()->maximum() > 0) {
      found.push_back({describe(*widget), "(a page wider than its room)",
                       page->viewport()->width() + page->horizontalScrollBar()->maximum(), page->viewport()->width()});
    }
    if (widget->width() <= 0) {
      // A shown text given no room at all is lost, whether it wraps or not.
      const auto* label = qobject_cast<const QLabel*>(widget);
      if (label != nullptr && !label->text().isEmpty()) {
        found.push_back({describe(*widget), label->text().toStdString(), 1, widget->width()});
      }
      continue;
    }
    const auto text = shownText(*widget);
    if (!text) continue;
    if (text->second > widget->width() + 1) {
      found.push_back({describe(*widget), text->first.toStdString(), text->second, widget->width()});
      continue;
    }
    for (const QWidget* holder = widget->parentWidget(); holder != nullptr && !scrolls(*holder);
         holder = holder->parentWidget()) {
      const QRect placed(widget->mapTo(holder, QPoint(0, 0)), widget->size());
      if (placed.left() < -1 || placed.right() > holder->width() + 1) {
        std::string where = describe(*widget);
        where.append(" past ").append(describe(*holder));
        found.push_back({where, text->first.toStdString(), placed.right(), holder->width()});
        break;
      }
      if (holder == &root) break;
    }
  }
  return found;
}

std::string report(const std::map<std::string, std::vector<Overflow>>& found) {
  // A pasted word of thousands of letters would fill the log: enough of it
  // to tell which text it is.
  constexpr qsizetype kShown = 120;
  QString text;
  for (const auto& [screen, items] : found) {
    for (const Overflow& item : items) {
      QString shown = QString::fromStdString(item.text);
      if (shown.size() > kShown) shown = shown.left(kShown) + QStringLiteral("…");
      text += QStringLiteral("%1: %2: \"%3\" needs %4 px, has %5\n")
                  .arg(QString::fromStdString(screen), QString::fromStdString(item.where), shown)
                  .arg(item.needed)
                  .arg(item.room);
    }
  }
  return text.toStdString();
}

}  // namespace quelto::test
