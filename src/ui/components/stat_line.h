#pragma once

#include <optional>

#include <QString>
#include <QWidget>

namespace quelto {

class WordBreakingLabel;

// A title-and-value line: the title in the secondary colour, a flexible
// space, the value; subheadline font. One element for accessibility. Where
// the two do not fit side by side (a narrow window, a long word of a
// language or of the person's own), the value stands under the title and
// each breaks into lines as it needs, so the line never widens its page.
class StatLine : public QWidget {
  Q_OBJECT

 public:
  StatLine(const QString& title, const QString& value, QWidget* parent = nullptr);

  void setValue(const QString& value);
  void setTitle(const QString& title);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void updateAccessibleName();
  // Whether title and value fit side by side on one line of `width`.
  bool sideBySide(int width) const;
  // Places the title and the value for the line's width.
  void placeTexts();
  // The width of `text` on one line in the line's font, measured no further
  // than any window is wide.
  int oneLine(const QString& text) const;

  WordBreakingLabel* title_;
  WordBreakingLabel* value_;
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
