/*
 * Ties an action owned by the window to the pending undo, checked afresh at each press.
 */
#include "ui/components/undo_key.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "operations/undo_center.h"

namespace quelto {

void addUndoKey(QWidget& window, UndoCenter& undo, ModelContext& context) {
  auto* key = new QAction(&window);
  // The menu's own key, written the same way.
  key->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z"), QKeySequence::PortableText));
  key->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(key, &QAction::triggered, &window, [&undo, &context] {
    if (undo.entry()) undo.perform(context);
  });
  // Being a child is not enough: the shortcut works only once a widget has the action.
  window.addAction(key);
}

}  // namespace quelto
