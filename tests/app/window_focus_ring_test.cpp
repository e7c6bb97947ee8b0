// The focus ring in the real window: it shows once the keyboard moves the
// focus, around the one control that has it, never after a click, never
// around a page, a list or a row of cards, and never over the mascot's card.

#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "mascot/tovi_settings.h"
#include "ui/components/app_router.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/focus_ring.h"
#include "ui/components/interaction_rules.h"
#include "ui/mascot/tovi_reaction_overlay.h"

namespace quelto {
namespace {

using test::WindowFixture;

// The ring's place in the window's coordinates, when one shows.
std::optional<QRect> shownRing(const QWidget& window) {
  QWidget* ring = InteractionRules::focusRing();
  if (ring == nullptr || !ring->isVisible()) return std::nullopt;
  return QRect(ring->mapTo(&window, QPoint(0, 0)), ring->size());
}

QRect placeIn(const QWidget& window, const QWidget& widget) {
  return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

// The widget a ring around the focus encloses: a spin box's or picker's
// inner field stands for the whole; a button stands for itself, also in a
// row of buttons that hands its focus on to it.
const QWidget* focusedControl() {
  const QWidget* focus = QApplication::focusWidget();
  while (focus != nullptr && focus->parentWidget() != nullptr && focus->parentWidget()->focusProxy() == focus &&
         (qobject_cast<const QAbstractSpinBox*>(focus->parentWidget()) != nullptr ||
          qobject_cast<const QComboBox*>(focus->parentWidget()) != nullptr)) {
    focus = focus->parentWidget();
  }
  return focus;
}

// Presses Tab again and again in `top`: each time a ring shows, it goes
// around the focused control and nothing else; a page, a list or a row of
// cards with the focus wears none.
void tabAcross(QWidget& top) {
  int ringed = 0;
  for (int step = 0; step < 40; ++step) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &top, Qt::Key_Tab);
    QApplication::processEvents();
    const QWidget* control = focusedControl();
    ASSERT_NE(control, nullptr);
    SCOPED_TRACE(control->metaObject()->className());
    const std::optional<QRect> ring = shownRing(top);
    const bool container = qobject_cast<const QAbstractScrollArea*>(control) != nullptr &&
                           !control->inherits("QPlainTextEdit") && !control->inherits("QTextEdit");
    if (container) {
      EXPECT_EQ(ring, std::nullopt) << "a page, list or row of cards wears no ring";
      continue;
    }
    if (!ring) continue;
    ++ringed;
    const int m = FocusRing::kMargin;
    EXPECT_EQ(*ring, placeIn(top, *control).adjusted(-m, -m, m, m)) << "the ring goes around the control only";
  }
  EXPECT_GT(ringed, 0) << "Tab shows the ring";
}

// A click shows no ring, neither on a field nor on a button; a Tab after it
// rings the control it reaches and only that, Tab after Tab across the
// window; the next click takes the ring away again.
TEST(WindowFocusRingTest, TheRingFollowsTheKeyboardAroundOneControlOnly) {
  WindowFixture f;
  f.addHabit("Зарядка");
  f.addGoal("Марафон", "steps");
  f.open();
  QWidget& window = *f.window;
  const struct {
    const char* name;
    std::function<QWidget*()> target;
  } kClicks[] = {
      {"a button", [&] { return static_cast<QWidget*>(window.findChild<QAbstractButton*>()); }},
      {"the window's background", [&] { return static_cast<QWidget*>(&window); }},
  };
  for (const auto& c : kClicks) {
    SCOPED_TRACE(c.name);
    QWidget* target = c.target();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QApplication::processEvents();
    EXPECT_EQ(shownRing(window), std::nullopt) << "no ring after a click";
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(shownRing(window), std::nullopt) << "nor after a second one";
  }

  tabAcross(window);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
  auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  ASSERT_NE(editor, nullptr);
  editor->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([editor] { return QApplication::activeWindow() == editor; }));
  {
    SCOPED_TRACE("the habit editor");
    tabAcross(*editor);
  }
  editor->reject();
  QApplication::processEvents();

  QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(2, window.height() - 2));
  EXPECT_EQ(shownRing(window), std::nullopt) << "a click takes the ring away";
}

// A notice that opens while the keyboard is in use rings its one button,
// not the row that holds it: the ring says what Return and Space press.
TEST(WindowFocusRingTest, ANoticeRingsItsButtonNotItsRow) {
  WindowFixture f;
  f.addHabit("Зарядка");
  f.open();
  QWidget& window = *f.window;
  QTest::keyClick(&window, Qt::Key_Tab);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    QMessageBox* box = notice(&window, QStringLiteral("Резервная копия сохранена."), NoticeKind::information);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    box->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
    QApplication::processEvents();
    QPushButton* ok = box->defaultButton();
    ASSERT_NE(ok, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), ok);
    const std::optional<QRect> ring = shownRing(*box);
    ASSERT_TRUE(ring.has_value()) << "the keyboard is in use";
    const int m = FocusRing::kMargin;
    EXPECT_EQ(*ring, placeIn(*box, *ok).adjusted(-m, -m, m, m)) << "the ring goes around the button only";
    QTest::keyClick(ok, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeModalWidget() == nullptr; }));
  }
}

// A control under the mascot's reaction card keeps its ring under the card:
// the card's pixels are the same with the ring as without it.
TEST(WindowFocusRingTest, TheRingStaysUnderTheMascotsCard) {
  WindowFixture f;
  f.addHabit("Зарядка");
  (void)f.settings.set(kToviLastOpenKey, f.today().dayKey() - 5);
  f.open();
  QWidget& window = *f.window;
  auto* overlay = window.findChild<ToviReactionOverlay*>();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([overlay] { return overlay->cardShown() && !overlay->isLeaving(); }));
  QTest::qWait(700);
  // Inside its shadow and rounded corners, where the card is opaque.
  const QRect card = placeIn(window, *overlay).adjusted(16, 16, -16, -16);

  // A control the card lies over.
  QWidget* under = nullptr;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) != 0 && !overlay->isAncestorOf(widget) &&
        qobject_cast<QAbstractScrollArea*>(widget) == nullptr) {
      const QRect place = placeIn(window, *widget).adjusted(-FocusRing::kMargin, -FocusRing::kMargin,
                                                             FocusRing::kMargin, FocusRing::kMargin);
      if (place.intersects(card)) under = widget;
    }
  }
  ASSERT_NE(under, nullptr) << "the card covers some control";
  const QImage without = window.grab(card).toImage();
  QTest::keyClick(&window, Qt::Key_Tab);
  under->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(shownRing(window).has_value());
  ASSERT_TRUE(shownRing(window)->intersects(card));
  EXPECT_EQ(window.grab(card).toImage(), without) << "the ring is drawn over the card";
}

}  // namespace
}  // namespace quelto
