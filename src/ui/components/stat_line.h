#pragma once

#include <QWidget>

namespace quelto {

class InkLabel;

// A title-and-value line: the title in the secondary colour, a flexible
// space, the value; subheadline font. One element for accessibility.
class StatLine : public QWidget {
  Q_OBJECT

 public:
  StatLine(const QString& title, const QString& value, QWidget* parent = nullptr);

  void setValue(const QString& value);
  void setTitle(const QString& title);

 private:
  void updateAccessibleName();

  InkLabel* title_;
  InkLabel* value_;
};

}  // namespace quelto
