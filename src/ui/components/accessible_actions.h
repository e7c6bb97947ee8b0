#pragma once

class QAbstractButton;

namespace quelto {

// Lets assistive technology run `button`'s named actions. Its accessible
// element offers the button's press, taking the focus, and then the text of
// each enabled action added to the button (QWidget::addAction), in the order
// added; asked to run one by that text, it triggers it. Qt's own element of
// a button offers only the press and the focus, so actions that a mouse
// reaches through a context menu need this to be reachable from a screen
// reader. Call once per button, at any time; actions added later are
// offered too. Main thread only.
//
//   auto* unpin = new QAction(text("Открепить"), header);
//   header->addAction(unpin);
//   exposeNamedActions(*header);
void exposeNamedActions(QAbstractButton& button);

}  // namespace quelto
