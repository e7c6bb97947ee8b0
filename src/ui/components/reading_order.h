#pragma once

class QWidget;

namespace quelto {

// Puts the Tab key's path through the widgets under `root` and the order
// in which assistive technology lists each widget's children into reading
// order: each widget's children in the order of its layout (the rows of a
// grid or form one after the other, a box from its first item to its last,
// which is right to left where the language is), then the children no
// layout places, in their own order; each widget before what it holds.
// Qt keeps both in the order widgets joined the window, so a row added
// after its screen was built, or a widget made before the ones drawn above
// it, would be reached last. Widgets a layout places never overlap,
// so reordering them among their siblings changes nothing on screen. A
// widget whose focus goes to one of its children (a tab widget to its bar)
// is reached there, before the rest it holds. Main thread only.
void followReadingOrder(QWidget& root);

}  // namespace quelto
