/*
 * Feeds the goals summary card goals held only in memory, shows it and inspects the child widgets
 * found by type. One test clicks the card's toggle and reads the mascot glyph's request; the
 * others resize the card and compare the places of labels and bars. The card has to be shown
 * before any of this, since a child of a hidden window never counts as visible.
 */
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

#include "domain/instant.h"
#include "domain/uuid.h"
#include "platform/in_memory_settings.h"
#include "store/goal.h"
#include "ui/components/app_router.h"
#include "ui/goals/goals_summary_card.h"
#include "ui/goals/linear_bar.h"
#include "ui/mascot/tovi_icon.h"
#include "ui/qt_app.h"

namespace quelto::test {
namespace {

// No store is involved and the sphere is left as the constructor sets it; a test that needs a
// certain sphere sets it on the result.
std::shared_ptr<Goal> healthGoal(const char* status) {
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Бег", Instant(0));
  goal->setStatusRaw(status);
  return goal;
}

TEST(GoalsSummaryMascotTest, ShownRowCarriesTheGlyphWithItsEmotion) {
  ensureQApplication();
  const struct {
    const char* name;
    std::vector<const char*> statuses;
    // The emotion follows the share of achieved goals: 0 of 2 is neutral, 1 of 2 is happy and 2 of
    // 2 is proud.
    ToviEmotion emotion;
  } kCases[] = {
      {"none achieved", {"notStarted", "inProgress"}, ToviEmotion::neutral},
      {"some achieved", {"achieved", "inProgress"}, ToviEmotion::happy},
      {"all achieved", {"achieved", "achieved"}, ToviEmotion::proud},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Settings, router and card are new for each case, so the click in one case cannot leave the
    // glyph switched on for the next.
    InMemorySettings settings;
    AppRouter router(settings);
    GoalsSummaryCard card(settings, router, {});
    std::vector<std::shared_ptr<Goal>> goals;
    for (const char* status : c.statuses) goals.push_back(healthGoal(status));
    card.setGoals(goals);
    card.resize(600, 300);
    card.show();
    auto* glyph = card.findChild<ToviIcon*>();
    ASSERT_NE(glyph, nullptr);
    EXPECT_FALSE(glyph->isVisible()) << "hidden until the mascot is put on the row";
    // The glyph sits directly inside the button that toggles it, which is how the test finds the
    // button to click.
    auto* toggle = qobject_cast<QToolButton*>(glyph->parentWidget());
    ASSERT_NE(toggle, nullptr);
    toggle->click();
    EXPECT_TRUE(glyph->isVisible());
    EXPECT_EQ(glyph->request().emotion, c.emotion);
    EXPECT_EQ(glyph->request().size, 24);
    EXPECT_FALSE(glyph->request().glowing);
    card.hide();
  }
}

// A sphere's title never runs into its progress bar, nor the bar into the
// count: at every width the card takes, each row keeps its parts apart.
TEST(GoalsSummaryCardTest, ASpheresTitleKeepsClearOfItsBar) {
  ensureQApplication();
  InMemorySettings settings;
  AppRouter router(settings);
  GoalsSummaryCard card(settings, router, {});
  std::vector<std::shared_ptr<Goal>> goals;
  // Four different spheres give four rows, the number counted at the end of each width.
  for (const char* sphere : {"health", "career", "growth", "finance"}) {
    goals.push_back(healthGoal("inProgress"));
    goals.back()->setSphereRaw(sphere);
  }
  card.setGoals(goals);
  card.show();
  // Steps of 7 give 38 widths, from 260 to 519, so that a layout that breaks between two round
  // sizes is also met.
  for (int width = 260; width <= 520; width += 7) {
    SCOPED_TRACE(width);
    // A layout without a height for its width reports no positive value; 400 then stands in.
    card.resize(width, card.heightForWidth(width) > 0 ? card.heightForWidth(width) : 400);
    QCoreApplication::processEvents();
    int rows = 0;
    for (LinearBar* bar : card.findChildren<LinearBar*>()) {
      if (!bar->isVisible()) continue;
      QWidget* row = bar->parentWidget();
      // Bar and label boxes are both mapped to the card, since a label may be nested deeper in the
      // row than the bar.
      const QRect barBox(bar->mapTo(&card, QPoint(0, 0)), bar->size());
      for (QLabel* label : row->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        SCOPED_TRACE(label->text().toStdString());
        const QRect box(label->mapTo(&card, QPoint(0, 0)), label->size());
        if (box.top() > barBox.bottom() || box.bottom() < barBox.top()) continue;  // the bar below its line
        const int inked = label->fontMetrics().horizontalAdvance(label->text());
        const bool leading = box.left() < barBox.left();
        // The extent of the text is measured, not the label's box, which may be wider.
        // Right-aligned text lies at the far end: with a right edge of 239 and 25 pixels of text
        // it starts at 214.
        const QRect text = (label->alignment() & Qt::AlignRight) ? QRect(box.right() - inked, box.top(), inked, box.height())
                                                                 : QRect(box.left(), box.top(), inked, box.height());
        // At least four clear pixels are needed on either side: with the bar starting at 150, a
        // title may end at 145 but not at 146.
        EXPECT_TRUE(leading ? text.right() + 4 < barBox.left() : text.left() > barBox.right() + 4);
      }
      ++rows;
    }
    EXPECT_EQ(rows, 4);
  }
}

// A name too long to share its line with the bar moves the bar below and
// keeps the whole line for itself: it is shown, broken over lines where one
// line cannot hold it, never squeezed to nothing.
TEST(GoalsSummaryCardTest, ALongSphereNameIsShownWhenTheBarMovesBelow) {
  ensureQApplication();
  const struct {
    const char* name;
    const char* sphere;
  } kCases[] = {
      {"words", "Забота о себе, о близких и о доме в любое время года"},
      {"one unbroken word", "Самообразованиеиразвитиелюбознательностиикругозора"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemorySettings settings;
    AppRouter router(settings);
    GoalsSummaryCard card(settings, router, {});
    auto goal = healthGoal("inProgress");
    goal->setSphereRaw("custom");
    goal->setCustomSphere(c.sphere);
    card.setGoals({goal});
    card.show();
    card.resize(360, card.heightForWidth(360) > 0 ? card.heightForWidth(360) : 400);
    QCoreApplication::processEvents();
    const QLabel* title = nullptr;
    for (QLabel* label : card.findChildren<QLabel*>()) {
      // The label must hold the full name; a name shortened in the text itself would leave title
      // null and stop the test.
      if (label->text() == QString::fromUtf8(c.sphere)) title = label;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_GT(title->width(), 360 / 3);
    // For a wrapping label, heightForWidth() is the height of all its lines at that width, so a
    // shorter label would cut some off.
    EXPECT_GE(title->height(), title->heightForWidth(title->width()));
  }
}

}  // namespace
}  // namespace quelto::test
