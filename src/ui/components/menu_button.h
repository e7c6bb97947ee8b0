#pragma once

#include <string_view>

#include <QToolButton>

namespace quelto {

// A flat button of a page's toolbar that opens its menu (`menu()`, made
// with it) when pressed: the symbol `symbol` in the accent, read by `name`.
// Its symbol already says it opens more, so it draws no arrow of the
// style's in a corner. The pages' «•••» buttons are these, with
// "ellipsis.circle".
//
//   auto* more = new MenuButton("ellipsis.circle", text("Ещё"));
//   more->menu()->addAction(text("Идеи привычек"), this, [this] { openIdeas(); });
class MenuButton : public QToolButton {
  Q_OBJECT

 public:
  MenuButton(std::string_view symbol, const QString& name, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quelto
