#include "ui/components/whole_value_typing.h"

#include <algorithm>
#include <utility>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include "domain/localization.h"
#include "ui/components/accessible_events.h"
#include "ui/components/accessible_names.h"
#include "ui/components/app_locale_date.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/readable_ink.h"
#include "ui/components/typed_date_time.h"

namespace quelto {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A key that writes a character and so starts a text afresh; a space
// between the parts does not.
bool startsTyping(const QKeyEvent& press) {
  const Qt::KeyboardModifiers extra =
      press.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
  const QString text = press.text();
  return extra == 0 && !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace();
}

// A key a line of text does something with while it is being typed.
bool editsText(const QKeyEvent& press) {
  switch (press.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      break;
  }
  if ((press.modifiers() & Qt::ControlModifier) != 0) return true;
  return (press.modifiers() & Qt::AltModifier) == 0 && !press.text().isEmpty() && press.text().at(0).isPrint();
}

// A day or time field read as the text it shows: Qt's own element reports
// a date field's value as the number 0 and moves through its parts with Tab.
class TypedFieldElement : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TypedFieldElement(QDateTimeEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return spokenText(shown());
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State shownState = QAccessibleWidget::state();
    shownState.editable = true;
    shownState.selectableText = true;
    return shownState;
  }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    const QLineEdit* line = edit();
    if (selectionIndex != 0 || line == nullptr || !line->hasSelectedText()) return;
    *startOffset = line->selectionStart();
    *endOffset = line->selectionEnd();
  }
  int selectionCount() const override { return edit() != nullptr && edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int /*selectionIndex*/) override {
    if (QLineEdit* line = edit()) line->deselect();
  }
  void setSelection(int /*selectionIndex*/, int startOffset, int endOffset) override {
    if (QLineEdit* line = edit()) line->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return edit() != nullptr ? edit()->cursorPosition() : 0; }
  void setCursorPosition(int position) override {
    if (QLineEdit* line = edit()) line->setCursorPosition(position);
  }
  QString text(int startOffset, int endOffset) const override {
    return shown().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(shown().size()); }
  QRect characterRect(int offset) const override {
    const QLineEdit* line = edit();
    const QString all = shown();
    if (line == nullptr || offset < 0 || offset >= all.size()) return {};
    const QFontMetrics metrics(line->font());
    const QRect area = line->contentsRect().marginsRemoved(line->textMargins());
    const int whole = metrics.horizontalAdvance(all);
    int x = area.left();
    if ((line->alignment() & Qt::AlignRight) != 0) x = area.right() - whole;
    if ((line->alignment() & Qt::AlignHCenter) != 0) x = area.center().x() - whole / 2;
    x += metrics.horizontalAdvance(all.left(offset));
    return {line->mapToGlobal(QPoint(x, area.top())), QSize(metrics.horizontalAdvance(all.at(offset)), area.height())};
  }
  int offsetAtPoint(const QPoint& point) const override {
    QLineEdit* line = edit();
    return line != nullptr ? line->cursorPositionAt(line->mapFromGlobal(point)) : -1;
  }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 private:
  WholeValueTyping* typing() const { return WholeValueTyping::of(*widget()); }
  QLineEdit* edit() const { return typing() != nullptr ? typing()->editor() : nullptr; }
  QString shown() const {
    if (typing() != nullptr) return typing()->shownText();
    return static_cast<const QDateTimeEdit*>(widget())->text();
  }
};

// The line a spin box edits its text in, which it keeps to itself.
QLineEdit* ownLine(const QAbstractSpinBox& field) {
  return qobject_cast<QLineEdit*>(field.property("_q_spinbox_lineedit").value<QWidget*>());
}

QAccessibleInterface* typedFieldElement(const QString& /*className*/, QObject* object) {
  auto* field = qobject_cast<QDateTimeEdit*>(object);
  if (field == nullptr || WholeValueTyping::of(*field) == nullptr) return nullptr;
  return new TypedFieldElement(field);
}

void installElements() {
  static const bool installed = [] {
    QAccessible::installFactory(typedFieldElement);
    return true;
  }();
  (void)installed;
}

}  // namespace

WholeValueTyping::WholeValueTyping(QWidget& host, QWidget& keys, QDateTimeEdit* field, QCalendarWidget* calendar)
    : QObject(&host),
      host_(host),
      keys_(keys),
      field_(field),
      calendar_(calendar),
      own_(field != nullptr ? ownLine(*field) : nullptr),
      typed_(new QLineEdit(&host)) {
  // Qt leaves a field's own line out of the accessible tree by this name:
  // the field reads the typed text itself.
  typed_->setObjectName(QStringLiteral("qt_spinbox_lineedit"));
  typed_->setFrame(false);
  // Styles leave the line of a spin box unpainted; this one covers the
  // field's own.
  typed_->setAutoFillBackground(true);
  // The field keeps the focus, and a click on the typed line gives it to
  // the field: the line takes no place in the window's Tab order, and its
  // cursor follows the field's focus (see eventFilter).
  typed_->setFocusPolicy(Qt::NoFocus);
  typed_->hide();
  if (field_ != nullptr) {
    if (own_ != nullptr) {
      typed_->setAlignment(own_->alignment());
      own_->installEventFilter(this);
    }
    connect(field_, &QDateTimeEdit::dateTimeChanged, this, &WholeValueTyping::valueChangedOutside);
  } else {
    typed_->setAlignment(Qt::AlignCenter);
    connect(calendar_, &QCalendarWidget::selectionChanged, this, &WholeValueTyping::valueChangedOutside);
  }
  connect(typed_, &QLineEdit::textChanged, this, &WholeValueTyping::typedChanged);
  typed_->installEventFilter(this);
  keys_.installEventFilter(this);
  if (&host_ != &keys_) host_.installEventFilter(this);
  followLook(typed_, [this] { paint(); });
  spokenText_ = shownText();
}

WholeValueTyping::~WholeValueTyping() { delete note_; }

WholeValueTyping* WholeValueTyping::of(const QWidget& host) {
  for (QObject* child : host.children()) {
    if (auto* typing = qobject_cast<WholeValueTyping*>(child)) return typing;
  }
  return nullptr;
}

bool WholeValueTyping::isTyping() const { return before_.has_value(); }

QString WholeValueTyping::shownText() const { return isTyping() ? typed_->text() : valueText(); }

QLineEdit* WholeValueTyping::editor() const {
  if (isTyping()) return typed_;
  return own_;
}

bool WholeValueTyping::finish() {
  if (!isTyping()) return true;
  if (const auto typed = read()) {
    apply(*typed);
    end();
    return true;
  }
  setProblem(refusal());
  return false;
}

void WholeValueTyping::forward(QEvent* event) {
  const QScopedValueRollback<bool> sending(forwarding_, true);
  QCoreApplication::sendEvent(typed_, event);
}

bool WholeValueTyping::eventFilter(QObject* watched, QEvent* event) {
  // A key the typed line leaves goes on to the field's parents, not back
  // into the field.
  if (forwarding_ && watched == &keys_) return true;
  const bool pressed = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (watched == typed_) {
    // A click into the text being typed is a click like the first: it puts
    // the cursor there, and the next character typed starts the text afresh.
    if (pressed && isTyping()) afresh_ = true;
    return false;
  }
  if (own_ != nullptr && watched == own_) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) place();
    if (pressed && isTyping()) afresh_ = true;
    return false;
  }
  switch (event->type()) {
    case QEvent::KeyPress:
      return watched == &keys_ && key(event);
    case QEvent::ShortcutOverride:
      // Ctrl+Z, Ctrl+A and the like edit the typed text, not the window.
      if (watched != &keys_ || !isTyping()) return false;
      forward(event);
      return true;
    case QEvent::InputMethod: {
      if (watched != &keys_) return false;
      const auto* input = static_cast<QInputMethodEvent*>(event);
      if (!isTyping()) {
        if (input->commitString().isEmpty() || !input->preeditString().isEmpty()) return false;
        begin({}, 0, 0, 0);
      } else if (afresh_ && !input->commitString().isEmpty() && input->preeditString().isEmpty()) {
        startAfresh();
      }
      forward(event);
      return true;
    }
    case QEvent::InputMethodQuery:
      if (watched != &keys_ || !isTyping()) return false;
      forward(event);
      return true;
    case QEvent::FocusIn:
      if (watched == &keys_ && isTyping()) forward(event);
      return false;
    case QEvent::FocusOut:
      if (watched == &keys_ && isTyping() && !finish()) forward(event);
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A press on the field outside the typed text: a step button or the
      // calendar's arrow. A text that reads is taken first; one that does
      // not stays, and only the calendar may still be opened over it.
      if (watched != &host_ || !isTyping() || finish()) return false;
      return field_ == nullptr || !field_->calendarPopup();
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::LayoutRequest:
      place();
      return false;
    case QEvent::Hide:
      if (watched == &host_ && note_) note_->hide();
      return false;
    default:
      return false;
  }
}

bool WholeValueTyping::key(QEvent* event) {
  auto* press = static_cast<QKeyEvent*>(event);
  const int key = press->key();
  if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
      (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
    if (field_ == nullptr) return false;
    // Qt's field walks its own parts with Tab, silently; here Tab leaves it,
    // as it leaves every other field, by the way the parents go.
    QWidget* parent = host_.parentWidget();
    if (parent == nullptr) return false;
    QKeyEvent passed(press->type(), key, press->modifiers(), press->text(), press->isAutoRepeat(), press->count());
    QCoreApplication::sendEvent(parent, &passed);
    return true;
  }
  if (!isTyping()) {
    if (startsTyping(*press) || press->matches(QKeySequence::Paste)) {
      begin({}, 0, 0, 0);
    } else if (own_ != nullptr && (key == Qt::Key_Backspace || key == Qt::Key_Delete) &&
               (press->modifiers() & ~Qt::KeypadModifier) == 0) {
      begin(own_->text(), own_->cursorPosition(), own_->selectionStart(),
            static_cast<int>(own_->selectedText().size()));
    } else {
      return false;
    }
    forward(event);
    return true;
  }
  if (afresh_) {
    if (startsTyping(*press) || press->matches(QKeySequence::Paste)) {
      startAfresh();
      forward(event);
      return true;
    }
    // Backspace, Delete, the arrows and the like edit the text as it shows.
    if (editsText(*press)) afresh_ = false;
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      // Taken, the value goes on as the key says (the dialog's action, the
      // next day or hour); refused, the key does nothing.
      return !finish();
    case Qt::Key_Escape:
      cancel();
      return true;
    default:
      break;
  }
  if (!editsText(*press)) return false;
  forward(event);
  return true;
}

void WholeValueTyping::startAfresh() {
  afresh_ = false;
  const QSignalBlocker quiet(typed_);
  typed_->clear();
}

void WholeValueTyping::begin(const QString& seed, int cursor, int selectionStart, int selectionLength) {
  afresh_ = false;
  before_ = value();
  {
    const QSignalBlocker quiet(typed_);
    typed_->setText(seed);
  }
  if (selectionLength > 0) {
    typed_->setSelection(selectionStart, selectionLength);
  } else {
    typed_->setCursorPosition(cursor);
  }
  place();
  typed_->show();
  typed_->raise();
  if (keys_.hasFocus()) {
    // The typed line shows its cursor while the field has the focus.
    QFocusEvent focused(QEvent::FocusIn, Qt::OtherFocusReason);
    forward(&focused);
  }
  spoken();
}

void WholeValueTyping::end() {
  before_.reset();
  afresh_ = false;
  QFocusEvent left(QEvent::FocusOut, Qt::OtherFocusReason);
  forward(&left);
  typed_->hide();
  setProblem({});
  spoken();
}

void WholeValueTyping::cancel() {
  const std::optional<Value> before = before_;
  end();
  if (before && *before != value()) apply(*before);
}

void WholeValueTyping::typedChanged() {
  if (!isTyping()) return;
  if (const auto typed = read()) {
    apply(*typed);
    setProblem({});
  } else if (!problem_.isEmpty()) {
    setProblem(refusal());
  }
  spoken();
}

void WholeValueTyping::valueChangedOutside() {
  // The calendar or a step button chose the value: it replaces the text.
  if (!applying_ && isTyping()) end();
  spoken();
}

std::optional<WholeValueTyping::Value> WholeValueTyping::read() const {
  const QString text = typed_->text();
  if (field_ != nullptr && std::holds_alternative<QTime>(value())) {
    const auto time = readTypedTime(text, format(), field_->locale());
    if (!time || *time < field_->minimumTime() || *time > field_->maximumTime()) return std::nullopt;
    return *time;
  }
  const auto day = readTypedDay(text, format(), host_.locale());
  if (!day) return std::nullopt;
  const QDate first = field_ != nullptr ? field_->minimumDate() : calendar_->minimumDate();
  const QDate last = field_ != nullptr ? field_->maximumDate() : calendar_->maximumDate();
  if (*day < first || *day > last) return std::nullopt;
  return *day;
}

QString WholeValueTyping::refusal() const {
  if (std::holds_alternative<QTime>(value())) {
    return qs(localizedFormat("Не удалось прочитать время. Введите его так: %@.", {valueText().toStdString()}));
  }
  if (readTypedDay(typed_->text(), format(), host_.locale())) {
    const QDate first = field_ != nullptr ? field_->minimumDate() : calendar_->minimumDate();
    const QDate last = field_ != nullptr ? field_->maximumDate() : calendar_->maximumDate();
    if (first <= firstStorableDay() && last >= lastStorableDay()) {
      return qs(localized("Дата должна быть между 1900 и 9999 годами."));
    }
    const QLocale locale = host_.locale();
    return qs(localizedFormat("Дата должна быть с %@ по %@.", {locale.toString(first, format()).toStdString(),
                                                               locale.toString(last, format()).toStdString()}));
  }
  return qs(localizedFormat("Не удалось прочитать дату. Введите её так: %@.", {valueText().toStdString()}));
}

WholeValueTyping::Value WholeValueTyping::value() const {
  if (field_ == nullptr) return calendar_->selectedDate();
  if ((field_->displayedSections() & QDateTimeEdit::DateSections_Mask) == 0) return field_->time();
  return field_->date();
}

void WholeValueTyping::apply(const Value& chosen) {
  applying_ = true;
  if (const auto* day = std::get_if<QDate>(&chosen)) {
    if (field_ != nullptr) {
      field_->setDate(*day);
    } else {
      calendar_->setSelectedDate(*day);
    }
  } else if (field_ != nullptr) {
    field_->setTime(std::get<QTime>(chosen));
  }
  applying_ = false;
}

QString WholeValueTyping::valueText() const {
  if (field_ != nullptr) return field_->text();
  return host_.locale().toString(calendar_->selectedDate(), format());
}

QString WholeValueTyping::format() const { return field_ != nullptr ? field_->displayFormat() : dayFieldFormat(); }

void WholeValueTyping::setProblem(const QString& problem) {
  if (problem == problem_) return;
  if (problem_.isEmpty()) {
    toolTip_ = host_.toolTip();
    description_ = host_.accessibleDescription();
  }
  const QString previous = std::exchange(problem_, problem);
  paint();
  host_.setToolTip(problem_.isEmpty() ? toolTip_ : problem_);
  setSpokenDescription(host_, problem_.isEmpty() ? description_ : problem_);
  if (problem_.isEmpty() && QToolTip::isVisible() && QToolTip::text() == previous) QToolTip::hideText();
  showNote();
  // Said once as it comes, after the focus that a refusing primary action
  // gives the field.
  if (!problem_.isEmpty() && host_.isVisible()) {
    QTimer::singleShot(0, this, [this, said = problem_] {
      if (problem_ == said && host_.isVisible()) announce(host_, said);
    });
  }
}

void WholeValueTyping::showNote() {
  if (problem_.isEmpty() || !host_.isVisible()) {
    if (note_) note_->hide();
    return;
  }
  if (!note_ || note_->parentWidget() != host_.window()) {
    delete note_;
    // Over the window, under the field, for as long as the text is refused:
    // the reason stays in sight, not only while the pointer rests there.
    auto* note = new InkLabel({}, [this] { return readableInk(Color::negative(), host_.palette().color(QPalette::Window)); },
                              host_.window());
    note->setObjectName(QStringLiteral("typedValueRefusal"));
    note->setFont(textFont(TextStyle::footnote, QFont::DemiBold));
    note->setWordWrap(true);
    note->setMargin(6);
    note->setAutoFillBackground(true);
    note->setFrameShape(QFrame::Box);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The field itself reads the reason; the note is only for the eye.
    setSpokenName(*note, QString());
    note_ = note;
  }
  note_->setText(problem_);
  placeNote();
  note_->show();
  note_->raise();
}

void WholeValueTyping::placeNote() {
  if (!note_ || note_->isHidden()) return;
  QWidget* window = host_.window();
  const int width = std::min(std::max(host_.width(), 260), std::max(window->width() - 16, 1));
  const int height = note_->heightForWidth(width) > 0 ? note_->heightForWidth(width) : note_->sizeHint().height();
  const QPoint below = host_.mapTo(window, QPoint(0, host_.height() + 2));
  const QPoint above = host_.mapTo(window, QPoint(0, -height - 2));
  const int x = std::clamp(host_.isRightToLeft() ? below.x() + host_.width() - width : below.x(), 8,
                           std::max(window->width() - width - 8, 8));
  const int y = below.y() + height <= window->height() ? below.y() : std::max(above.y(), 0);
  note_->setGeometry(x, y, width, height);
}

void WholeValueTyping::place() {
  placeNote();
  if (own_ != nullptr) {
    typed_->setGeometry(own_->geometry());
    typed_->setTextMargins(own_->textMargins());
    return;
  }
  if (calendar_ == nullptr) return;
  const auto* view = calendar_->findChild<QAbstractItemView*>();
  const QRect area = view != nullptr ? QRect(view->mapTo(&host_, QPoint(0, 0)), view->size()) : host_.rect();
  const int height = typed_->sizeHint().height();
  typed_->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}

void WholeValueTyping::paint() {
  // A refused text stands in the error colour, readable on the field.
  QPalette colours = host_.palette();
  if (!problem_.isEmpty()) {
    colours.setColor(QPalette::Text, readableInk(Color::negative(), colours.color(QPalette::Base)));
  }
  typed_->setPalette(colours);
}

void WholeValueTyping::spoken() {
  if (field_ == nullptr) return;
  const QString now = shownText();
  if (now == spokenText_) return;
  QAccessibleTextUpdateEvent update(&host_, 0, spokenText_, now);
  spokenText_ = now;
  QAccessible::updateAccessibility(&update);
}

void typeWholeValues(QDateTimeEdit& field) {
  if (WholeValueTyping::of(field) != nullptr) return;
  const QDateTimeEdit::Sections sections = field.displayedSections();
  if ((sections & QDateTimeEdit::DateSections_Mask) != 0 && (sections & QDateTimeEdit::TimeSections_Mask) != 0) return;
  installElements();
  new WholeValueTyping(field, field, &field, nullptr);
  // An element Qt made before is dropped, so the next query makes ours.
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&field);
  if (element != nullptr && dynamic_cast<TypedFieldElement*>(element) == nullptr) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(element));
  }
}

void typeWholeValues(QCalendarWidget& calendar) {
  if (WholeValueTyping::of(calendar) != nullptr) return;
  // Its own typing reads a day, a month and a year each on its own.
  calendar.setDateEditEnabled(false);
  QWidget* keys = calendar.focusProxy() != nullptr ? calendar.focusProxy() : &calendar;
  new WholeValueTyping(calendar, *keys, nullptr, &calendar);
}

bool typedValuesRead(QWidget& window) {
  QWidget* refused = nullptr;
  for (WholeValueTyping* typing : window.findChildren<WholeValueTyping*>()) {
    auto* host = static_cast<QWidget*>(typing->parent());
    if (!host->isVisible()) continue;
    if (!typing->finish() && refused == nullptr) refused = host;
  }
  if (refused == nullptr) return true;
  refused->setFocus(Qt::OtherFocusReason);
  return false;
}

}  // namespace quelto
