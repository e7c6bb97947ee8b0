#pragma once

#include <QPushButton>

namespace quelto {

// A flat button that shows or hides a part of the screen below it, with a
// chevron that points forward while the part is hidden and down while it
// shows. A click switches it. It is no check box: assistive technology
// reads it as a button that is expandable, expanded or collapsed, and each
// switch is told to it as an expanded or collapsed change (never as
// "checked"). Main thread only.
class DisclosureButton : public QPushButton {
  Q_OBJECT

 public:
  explicit DisclosureButton(const QString& text, QWidget* parent = nullptr);

  bool isExpanded() const { return expanded_; }
  // Shows the part (true) or hides it; emits `expandedChanged` when it
  // changes.
  void setExpanded(bool expanded);

 Q_SIGNALS:
  void expandedChanged(bool expanded);

 private:
  bool expanded_ = false;
};

}  // namespace quelto
