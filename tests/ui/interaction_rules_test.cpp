/*
 * Checks how the interface answers the wheel, mouse clicks, Tab, Return and Escape, and how it
 * marks the focused control. The tests build ordinary Qt widgets, send them events and read back
 * values, focus and counters. Nothing is attached to the widgets for the wheel, click, Tab and
 * ring rules, so those must already act on the whole application; only the dialog marks special
 * controls itself. Each test waits for its window to become active before it relies on focus.
 */
#include "ui/components/interaction_rules.h"

#include <functional>
#include <memory>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "qt_app.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"

namespace quelto {
namespace {

// One notch of the wheel, turned towards the user, over `target`'s centre.
void turnWheel(QWidget* target) {
  const QPointF at = QRectF(target->rect()).center();
  QWheelEvent turn(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  // Delivered before the call returns, so the result can be checked at once and the event may live
  // on the stack. A wheel event that its target ignores goes on to the parents, which is how the
  // page gets to scroll.
  QApplication::sendEvent(target, &turn);
}

// A widget reports hasFocus only inside the active window, so callers assert on this result. False
// means the window did not become active in time, and focus checks would then mean nothing.
bool showActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// Every picker gets two turns, one while a text field holds the focus and one while the picker
// does. Both must leave its value alone and move the page.
TEST(InteractionRulesTest, TheWheelChangesNoPickerFocusedOrNotAndScrollsThePage) {
  test::ensureQApplication();
  const struct {
    const char* name;
    // Returns a widget without a parent. Adding it to the page's layout hands it to the page,
    // which deletes it at the end of the pass.
    std::function<QWidget*()> make;
    // Where the wheel is turned: the picker or the part of it under the pointer.
    std::function<QWidget*(QWidget*)> under;
    // Text, so that one comparison serves pickers of different types.
    std::function<QString(QWidget*)> value;
  } kCases[] = {
      {"combo box",
       [] {
         auto* box = new QComboBox;
         box->addItems({QStringLiteral("Не начата"), QStringLiteral("В работе"), QStringLiteral("Достигнута")});
         // The middle of three entries, so a step in either direction would show.
         box->setCurrentIndex(1);
         return box;
       },
       [](QWidget* picker) { return picker; },
       [](QWidget* picker) { return static_cast<QComboBox*>(picker)->currentText(); }},
      {"number field",
       [] {
         auto* spin = new QSpinBox;
         spin->setValue(5);
         return spin;
       },
       [](QWidget* picker) { return picker; },
       [](QWidget* picker) { return static_cast<QSpinBox*>(picker)->text(); }},
      {"date field", [] { return new QDateEdit(QDate(2025, 6, 14)); }, [](QWidget* picker) { return picker; },
       [](QWidget* picker) { return static_cast<QDateEdit*>(picker)->date().toString(Qt::ISODate); }},
      {"time field", [] { return new QTimeEdit(QTime(9, 30)); }, [](QWidget* picker) { return picker; },
       [](QWidget* picker) { return static_cast<QTimeEdit*>(picker)->time().toString(); }},
      {"calendar",
       [] {
         auto* calendar = new QCalendarWidget;
         calendar->setSelectedDate(QDate(2025, 6, 14));
         return calendar;
       },
       [](QWidget* picker) { return picker->findChild<QTableView*>()->viewport(); },
       // The chosen day and the month on show.
       [](QWidget* picker) {
         const auto* calendar = static_cast<QCalendarWidget*>(picker);
         // Paging a calendar to another month leaves the selected date as it was, so the date
         // alone would miss it. The untouched value reads "2025-06-14 6".
         return QStringLiteral("%1 %2").arg(calendar->selectedDate().toString(Qt::ISODate),
                                            QString::number(calendar->monthShown()));
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QScrollArea page;
    page.resize(400, 300);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* field = new QLineEdit;
    column->addWidget(field);
    QWidget* picker = c.make();
    column->addWidget(picker);
    // Makes the content far taller than the 300 pixels of the page; without it there would be
    // nothing to scroll.
    column->addSpacing(2000);
    page.setWidget(content);
    page.setWidgetResizable(true);
    ASSERT_TRUE(showActive(page));
    // Puts the focus somewhere definite, so that the picker surely starts without it.
    field->setFocus();
    const QString before = c.value(picker);

    turnWheel(c.under(picker));
    EXPECT_EQ(c.value(picker), before);
    EXPECT_FALSE(picker->hasFocus()) << "the wheel hands the picker no focus";
    EXPECT_GT(page.verticalScrollBar()->value(), 0) << "the page scrolls instead";

    // Back to the top, or the second scroll check would pass on the offset left by the first turn.
    page.verticalScrollBar()->setValue(0);
    picker->setFocus();
    turnWheel(c.under(picker));
    EXPECT_EQ(c.value(picker), before) << "a focused picker keeps its value too";
    EXPECT_GT(page.verticalScrollBar()->value(), 0);
  }
}

// A plain button that is not a push button, as the rows' mark buttons are.
class PlainButton : public QAbstractButton {
 protected:
  // Pure virtual in QAbstractButton, so it needs a body before the class can be created. Clicks
  // work without any drawing.
  void paintEvent(QPaintEvent* /*event*/) override {}
};

TEST(InteractionRulesTest, AClickedButtonLeavesTheKeyboardFocusWhereItWas) {
  test::ensureQApplication();
  const struct {
    const char* name;
    std::function<QAbstractButton*()> make;
  } kCases[] = {
      {"push button", [] { return new QPushButton(QStringLiteral("+1")); }},
      {"check box", [] { return new QCheckBox(QStringLiteral("Есть срок")); }},
      {"plain button", [] { return new PlainButton; }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* note = new QPlainTextEdit;
    column->addWidget(note);
    QAbstractButton* button = c.make();
    // The plain button has no size hint, so without a minimum the layout could leave no area to
    // click.
    button->setMinimumSize(40, 30);
    int presses = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&presses] { ++presses; });
    column->addWidget(button);
    ASSERT_TRUE(showActive(window));
    note->setFocus();

    // On its left edge, where a check box has its box.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(note->hasFocus());
    // The keys go to whichever widget holds the focus, not to the note by name. Had the button
    // taken it, the Space in "x y" would press it and raise the count to 2.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x y"));
    EXPECT_EQ(presses, 1) << "Space went into the note, not to the button";
    EXPECT_EQ(note->toPlainText(), QStringLiteral("x y"));
    // Taking all focus away from the button would satisfy the checks above, but would also shut
    // out keyboard users.
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << "the keyboard still reaches it";
  }
}

TEST(InteractionRulesTest, TabAndShiftTabLeaveAMultiLineField) {
  test::ensureQApplication();
  const struct {
    const char* name;
    std::function<QWidget*()> make;
    std::function<QString(QWidget*)> text;
  } kCases[] = {
      {"plain text", [] { return new QPlainTextEdit; },
       [](QWidget* field) { return static_cast<QPlainTextEdit*>(field)->toPlainText(); }},
      {"rich text", [] { return new QTextEdit; },
       [](QWidget* field) { return static_cast<QTextEdit*>(field)->toPlainText(); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    // Tab order follows the order in which the fields join the window, so this one is reached by
    // going back and `after` by going forward.
    auto* before = new QLineEdit;
    column->addWidget(before);
    QWidget* field = c.make();
    column->addWidget(field);
    auto* after = new QLineEdit;
    column->addWidget(after);
    ASSERT_TRUE(showActive(window));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    // Tab has just moved the focus to `after`, so it is brought back for the other direction.
    field->setFocus();
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift held.
    QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
    EXPECT_EQ(c.text(field), QString()) << "no tab was typed";
  }
}

// A dialog with a row of "Отмена" and a primary action, and fields that use
// Return in their own ways.
struct KeyDialog {
  KeyDialog() {
    auto* column = new QVBoxLayout(&dialog);
    plain = new QLineEdit;
    column->addWidget(plain);
    adding = new QLineEdit;
    // Keeps Return for this field: it raises `added` and must not reach the primary action.
    keepsReturn(adding);
    QObject::connect(adding, &QLineEdit::returnPressed, [this] { ++added; });
    column->addWidget(adding);
    note = new QPlainTextEdit;
    column->addWidget(note);
    steps = new QListWidget;
    auto* step = new QListWidgetItem(QStringLiteral("Купить билеты"), steps);
    // List items are not editable by default, and editItem would open no editor without this flag.
    step->setFlags(step->flags() | Qt::ItemIsEditable);
    column->addWidget(steps);
    other = new QPushButton(QStringLiteral("Удалить"));
    markDestructive(other);
    QObject::connect(other, &QPushButton::clicked, [this] { ++destroyed; });
    column->addWidget(other);
    buttons = new DialogButtons(&dialog);
    // The callbacks only count and never close the dialog, so a dialog that disappears was closed
    // by something else. They hold `this`, so the struct must stay where it was built.
    buttons->addCancel([this] { ++cancelled; });
    primary = buttons->addPrimary(QStringLiteral("Сохранить"), [this] { ++saved; });
    column->addWidget(buttons);
  }

  // Owns the widgets behind the pointers below, which are its children and die with it.
  QDialog dialog;
  QLineEdit* plain;
  QLineEdit* adding;
  QPlainTextEdit* note;
  QListWidget* steps;
  QPushButton* other;
  DialogButtons* buttons;
  QPushButton* primary;
  int saved = 0;
  int cancelled = 0;
  int added = 0;
  int destroyed = 0;
};

TEST(InteractionRulesTest, ReturnRunsOnlyTheEnabledPrimaryActionAndEscapeOnlyCancels) {
  test::ensureQApplication();
  const struct {
    const char* name;
    // Returns the widget that gets the key and may prepare it first, as the renaming case does.
    std::function<QWidget*(KeyDialog&)> focus;
    bool primaryEnabled;
    Qt::Key key;
    int saved;
    int cancelled;
    int added;
    int newLines;
  } kCases[] = {
      {"Return in a field", [](KeyDialog& d) { return d.plain; }, true, Qt::Key_Return, 1, 0, 0, 0},
      {"keypad Enter in a field", [](KeyDialog& d) { return d.plain; }, true, Qt::Key_Enter, 1, 0, 0, 0},
      {"Return while the primary is disabled", [](KeyDialog& d) { return d.plain; }, false, Qt::Key_Return, 0, 0, 0,
       0},
      {"Return on Cancel", [](KeyDialog& d) { return d.buttons->cancelButton(); }, true, Qt::Key_Return, 1, 0, 0, 0},
      {"Return on a destructive button", [](KeyDialog& d) { return d.other; }, true, Qt::Key_Return, 1, 0, 0, 0},
      {"Return in a field that adds", [](KeyDialog& d) { return d.adding; }, true, Qt::Key_Return, 0, 0, 1, 0},
      {"Return in a multi-line field", [](KeyDialog& d) { return d.note; }, true, Qt::Key_Return, 0, 0, 0, 1},
      {"Return while an item is renamed",
       [](KeyDialog& d) {
         // Opens a small editor inside the list and gives it the focus. Return must go to that
         // editor and just end the renaming, so every expected count is 0.
         d.steps->editItem(d.steps->item(0));
         return QApplication::focusWidget();
       },
       true, Qt::Key_Return, 0, 0, 0, 0},
      {"Escape in a field", [](KeyDialog& d) { return d.plain; }, true, Qt::Key_Escape, 0, 1, 0, 0},
      {"Escape on the primary action", [](KeyDialog& d) { return d.primary; }, true, Qt::Key_Escape, 0, 1, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new dialog for each case, so all counters start from 0.
    KeyDialog d;
    d.primary->setEnabled(c.primaryEnabled);
    ASSERT_TRUE(showActive(d.dialog));
    QWidget* focus = c.focus(d);
    focus->setFocus();
    // Keypad Enter arrives with the keypad modifier on a real keyboard, so the test sends it that
    // way too.
    QTest::keyClick(focus, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(d.saved, c.saved);
    EXPECT_EQ(d.cancelled, c.cancelled);
    EXPECT_EQ(d.added, c.added);
    EXPECT_EQ(d.note->toPlainText().count(QLatin1Char('\n')), c.newLines);
    // By default Qt lets Return click the focused push button of a dialog. Here it runs the
    // primary action even from the destructive button, so this stays 0 in every case.
    EXPECT_EQ(d.destroyed, 0);
    // QDialog closes on Escape by default, so this also shows that Escape did nothing beyond the
    // cancel callback.
    EXPECT_TRUE(d.dialog.isVisible()) << "the row's actions decide; nothing closes the dialog by itself";
  }
}

TEST(InteractionRulesTest, TheFocusedControlWearsARingInLightAndDark) {
  test::ensureQApplication();
  // The scheme belongs to the whole application, so the old one is kept to be put back after the
  // loop.
  const ColorScheme before = currentColorScheme();
  for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
    SCOPED_TRACE(scheme == ColorScheme::light ? "light" : "dark");
    setCurrentColorScheme(scheme);
    QWidget window;
    window.resize(300, 200);
    auto* column = new QVBoxLayout(&window);
    // Leaves room inside the window for a ring that stands outside the control.
    column->setContentsMargins(20, 20, 20, 20);
    auto* first = new QLineEdit;
    column->addWidget(first);
    // Flat and styled buttons draw no focus of their own.
    auto* flat = new QPushButton(QStringLiteral("Перенести в архив"));
    flat->setFlat(true);
    flat->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    column->addWidget(flat);
    ASSERT_TRUE(showActive(window));
    first->setFocus();
    // The focus moves by the Tab key and not by setFocus, so the ring is checked on the path a
    // keyboard user takes.
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(flat->hasFocus());

    QWidget* ring = InteractionRules::focusRing();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    // Compared directly with the button's geometry, which holds only while both are placed in the
    // window's coordinates.
    const QRect around = ring->geometry();
    EXPECT_TRUE(around.contains(flat->geometry())) << "it encloses the control";
    EXPECT_NE(around, flat->geometry()) << "it stands outside the control's own area";
    const QImage shot = window.grab().toImage();
    // One pixel below the ring's top edge, in the middle of the button's width and so away from
    // the corners. For a ring that starts at y 57 this reads y 58.
    const QPoint edge(flat->geometry().center().x(), around.top() + 1);
    // The accent is asked for under the scheme set in this pass, so the ring must be painted in
    // the colour of that scheme.
    EXPECT_EQ(shot.pixelColor(edge).rgb(), Color::accent().rgb());

    QTest::keyClick(flat, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(first->hasFocus());
    // The same pointer as before: one ring moves between controls, and a new one is not made for
    // each.
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(ring->geometry().contains(first->geometry())) << "the ring follows the focus";
  }
  setCurrentColorScheme(before);
}

}  // namespace
}  // namespace quelto
