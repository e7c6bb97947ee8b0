#pragma once

#include <QStackedWidget>

namespace quelto {

// A navigation stack: a root page and pages pushed over it; only the top
// one shows. Popping deletes the top page; the root stays.
class NavigationStack : public QStackedWidget {
  Q_OBJECT

 public:
  explicit NavigationStack(QWidget* root = nullptr, QWidget* parent = nullptr);

  // Replaces the root page (the old one is deleted) and drops every pushed page.
  void setRoot(QWidget* root);
  QWidget* root() const { return count() > 0 ? widget(0) : nullptr; }
  // Shows `page` over the current top; the stack takes ownership.
  void push(QWidget* page);
  // Removes and deletes the top page; nothing with only the root.
  void pop();
  // Drops every pushed page.
  void popToRoot();
  int depth() const { return count(); }
  QWidget* top() const { return count() > 0 ? widget(count() - 1) : nullptr; }
};

}  // namespace quelto
