#pragma once

#include <optional>

#include <QString>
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

// Shows `text`'s title and value on `line`, or hides the line when there is no
// text. `Text` has std::string members `title` and `value`.
template <class Text>
void showOptionalLine(StatLine* line, const std::optional<Text>& text) {
  line->setVisible(text.has_value());
  if (text) {
    line->setTitle(QString::fromStdString(text->title));
    line->setValue(QString::fromStdString(text->value));
  }
}

}  // namespace quelto
