#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>
#include <optional>
#include <variant>

class QCalendarWidget;
class QDateTimeEdit;
class QLineEdit;
class QWidget;

namespace quelto {

// Reads what a person types into a day or time field, or into a calendar,
// as one whole value, from wherever a click put the cursor: the first
// character typed after a click, also a click into a text already being
// typed, starts the field's text afresh (Backspace, Delete and the arrows
// edit the text it shows), and the field takes the value as soon as the whole
// text reads as one (readTypedDay, readTypedTime), within the field's range.
// A text that does not read is kept as typed, never read as another value:
// when the typing ends (Return, leaving the field, the arrow keys, a step
// button, the dialog's primary action) it is shown in the error colour, the
// field says why (a tooltip and its accessible description) and the value
// stays the one it had. Escape while typing puts the value from before the
// typing back. The arrow keys still change the part under the cursor, and
// the calendar still picks a day.
//
// A field is one Tab stop, whose accessible element reads its text (the day
// or time as shown, or as typed) rather than a number.
//
// Made by `typeWholeValues`; owned by the field. Main thread only.
class WholeValueTyping : public QObject {
  Q_OBJECT

 public:
  // The typing of `host` (a field or calendar given to typeWholeValues);
  // null for any other widget.
  static WholeValueTyping* of(const QWidget& host);

  // Whether a typed text is shown in place of the value.
  bool isTyping() const;
  // What the field shows: the typed text while typing, otherwise its value.
  QString shownText() const;
  // Why the typed text was refused; empty while it is not.
  QString problem() const { return problem_; }
  // The line the person edits: the typed text while typing, otherwise the
  // field's own (null for a calendar that is not being typed in).
  QLineEdit* editor() const;

  // Ends the typing: takes a text that reads, or shows why it does not and
  // returns false (the typing then goes on). True when nothing is typed.
  bool finish();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend void typeWholeValues(QDateTimeEdit& field);
  friend void typeWholeValues(QCalendarWidget& calendar);

  using Value = std::variant<QDate, QTime>;

  WholeValueTyping(QWidget& host, QWidget& keys, QDateTimeEdit* field, QCalendarWidget* calendar);

  bool key(QEvent* event);
  void forward(QEvent* event);
  void begin(const QString& seed, int cursor, int selectionStart, int selectionLength);
  void startAfresh();
  void end();
  void cancel();
  void typedChanged();
  void valueChangedOutside();
  std::optional<Value> read() const;
  QString refusal() const;
  Value value() const;
  void apply(const Value& value);
  QString valueText() const;
  QString format() const;
  void setProblem(const QString& problem);
  void place();
  void paint();
  void spoken();

  QWidget& host_;
  QWidget& keys_;
  QPointer<QDateTimeEdit> field_;
  QPointer<QCalendarWidget> calendar_;
  QLineEdit* own_;  // the field's own line; null for a calendar
  QLineEdit* typed_;
  std::optional<Value> before_;
  QString problem_;
  QString spokenText_;
  QString toolTip_;
  QString description_;
  bool applying_ = false;
  bool forwarding_ = false;
  // A click went into the text being typed: the next character starts it anew.
  bool afresh_ = false;
};

// Makes `field`, a day or a time field, read typed text whole (see
// WholeValueTyping), be one Tab stop and read its text to a screen reader.
// Calling it again does nothing. A field showing a day and a time at once
// is left as it is.
void typeWholeValues(QDateTimeEdit& field);

// The same for a day typed into `calendar` (in place of the calendar's own
// typing, which takes a day, a month and a year each on its own), shown at
// the calendar's foot.
void typeWholeValues(QCalendarWidget& calendar);

// Ends the typing in every field and calendar within `window`; false when
// one holds a text that does not read: that one then has the focus and says
// why. A dialog's primary action runs only after it.
bool typedValuesRead(QWidget& window);

}  // namespace quelto
