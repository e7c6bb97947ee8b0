#pragma once

class QWidget;

namespace quelto {

class ModelContext;
class UndoCenter;

// Gives `window`, a sheet over the main window, the key Ctrl+Z for the
// pending undo of `undo`: the main window's menu item "Отменить" answers the
// key in the main window only, so in a sheet the key would do nothing while
// the sheet's own undo bar offers the undo. With nothing to undo the key does nothing. `undo` and
// `context` must outlive `window`. Main thread only.
//
//   addUndoKey(*sheet, undo, context);  // Ctrl+Z in the sheet undoes its +1
void addUndoKey(QWidget& window, UndoCenter& undo, ModelContext& context);

}  // namespace quelto
