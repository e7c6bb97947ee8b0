/*
 * Covers the reaction card from its model to its movement in a window. The model tests call plain
 * functions; the overlay tests present an event to the centre, which keeps the reaction, and watch
 * the overlay show, change or drop its card. Whether it may show also depends on a callback that
 * says if the window is active. Two kinds of time are in play: the centre's automatic hide runs on
 * the manual scheduler, while sliding and fading run in real time and need the event loop.
 */
#include "ui/mascot/tovi_reaction_overlay.h"

#include <memory>

#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "mascot/mascot_test_support.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "mascot/tovi_settings.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/random_source.h"
#include "platform/reaction_sound.h"
#include "platform/reduced_motion.h"
#include "platform/time_setting_keys.h"
#include "ui/components/symbol_label.h"
#include "ui/qt_app.h"

namespace quelto::test {
namespace {

// Builds an event whose texts and day are fixed. Kind, key and number are all that vary, and the
// key is what tells two reactions apart on the card.
ToviEvent event(ToviEventKind kind, std::string key = "k", std::optional<std::int64_t> number = std::nullopt) {
  return ToviEvent{std::move(key), kind, "План дня выполнен", "Все привычки дня отмечены", LocalDate(2025, 6, 10),
                   std::nullopt, std::nullopt, number, std::nullopt};
}

// Scene, time and look are constants, so any difference between two cards comes from the event.
ToviReaction reaction(const ToviEvent& e) { return ToviReaction{e, ToviScene::stampDiary, Instant(100), ToviLook{}}; }

// The first flag of reactionCardModel decides whether there is a card at all; the other two are
// switched off together below, which replaces the figure by a symbol and stops the animation.
TEST(ReactionCardModelTest, TrophyLineBadgeAndSymbol) {
  using K = ToviEventKind;
  const struct {
    K kind;
    bool trophyLine;
  } kKinds[] = {
      {K::goalAchieved, true}, {K::streakRare, true},   {K::milestone, true}, {K::streak, true},
      {K::total, true},        {K::firstGoal, true},    {K::firstStep, true}, {K::maintenance, false},
      {K::planDone, false},    {K::comeback, false},    {K::regularMark, false},
  };
  for (const auto& c : kKinds) {
    SCOPED_TRACE(std::string(c.kind.rawValue()));
    const auto card = reactionCardModel(reaction(event(c.kind)), true, true, true);
    // Asserted, not just expected, because the next lines dereference the card.
    ASSERT_TRUE(card);
    EXPECT_EQ(card->trophyLine.has_value(), c.trophyLine);
    if (c.trophyLine) {
      EXPECT_EQ(*card->trophyLine, "Добавлено в «Трофеи»");
    }
  }

  // A missing number must give no badge at all, not an empty text or a zero.
  const struct {
    const char* name;
    std::optional<std::int64_t> number;
    std::optional<std::string> badge;
  } kBadges[] = {
      {"no number, no badge", std::nullopt, std::nullopt},
      {"a streak of 30", 30, "30"},
      {"a large total in plain digits", 12500, "12500"},
  };
  for (const auto& c : kBadges) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reactionCardModel(reaction(event(K::streak, "s", c.number)), true, true, true)->picture.badge, c.badge);
  }

  const auto off = reactionCardModel(reaction(event(K::milestone)), true, false, false);
  EXPECT_FALSE(off->showsFigure);
  EXPECT_EQ(off->symbol, "flag.fill");
  EXPECT_EQ(off->title, "План дня выполнен") << "stored texts shown verbatim";
  EXPECT_FALSE(off->picture.animated);
  EXPECT_EQ(off->picture.size, QSize(104, 114)) << "the compact layout";
  EXPECT_FALSE(reactionCardModel(reaction(event(K::milestone)), false, true, true)) << "not presented";
  EXPECT_FALSE(reactionCardModel(std::nullopt, true, true, true));

  // Motion needs both conditions: the mascot's animation on and the desktop not asking for less.
  EXPECT_TRUE(reactionMotionOn(true, false));
  EXPECT_FALSE(reactionMotionOn(true, true));
  EXPECT_FALSE(reactionMotionOn(false, false));
}

// The overlay gets its centre and settings as arguments, so unlike the badge tests nothing has to
// be installed as shared here.
class ReactionOverlayTest : public testing::Test {
 protected:
  ReactionOverlayTest() {
    ensureQApplication();
    settings_.set(kTimeZoneIdKey, "UTC");
    center_.connectReactions(scheduler_, looks_, sound_, random_);
    host_ = std::make_unique<QWidget>();  // widgets need the application first
    host_->resize(800, 600);
  }

  InMemorySettings settings_;
  ManualClock clock_{utc(2025, 6, 10, 12)};
  ManualScheduler scheduler_{&clock_};
  SystemRandomSource random_;
  ToviLookCenter looks_{settings_, random_};
  ReactionSound sound_;
  ToviCenter center_{settings_, clock_};
  std::unique_ptr<QWidget> host_;
  // The answer of the callback that the first overlay test passes in. Changing it sends no signal;
  // the overlay has to be told to ask again.
  bool active_ = true;
};

TEST_F(ReactionOverlayTest, ShowsWhileActiveAndClosesAtOnce) {
  settings_.set(kToviAnimationKey, false);  // no spring: the card is in place at once
  ToviReactionOverlay overlay(center_, settings_, host_.get(), [this] { return active_; });
  EXPECT_FALSE(overlay.cardShown());

  center_.present(event(ToviEventKind::streak, "s1", 7), false);
  ASSERT_TRUE(overlay.cardShown());
  EXPECT_EQ(overlay.findChild<QLabel*>(QStringLiteral("reactionTitle"))->text(), QStringLiteral("План дня выполнен"));
  EXPECT_FALSE(overlay.findChild<QWidget*>(QStringLiteral("reactionTrophyLine"))->isHidden());
  EXPECT_EQ(overlay.y(), 6) << "top-aligned";
  // The card is 32 pixels narrower than its 800-pixel host, which makes 768.
  EXPECT_EQ(overlay.width(), 800 - 32);

  // Another window becomes active: the card goes, the reaction stays and
  // comes back within its 5 seconds.
  active_ = false;
  // Only the card depends on the active window. The centre keeps the reaction, and after 2 of its
  // 5 seconds there is still something to show again.
  overlay.reevaluate();
  EXPECT_FALSE(overlay.cardShown());
  EXPECT_TRUE(center_.reaction());
  scheduler_.advance(2);
  active_ = true;
  overlay.reevaluate();
  EXPECT_TRUE(overlay.cardShown());

  // A second reaction changes the same card in place.
  center_.present(event(ToviEventKind::milestone, "m1"), false);
  EXPECT_EQ(overlay.model()->eventKey, "m1");

  // The button ends the reaction in the centre and does not merely hide the card, otherwise the
  // next look at the centre would bring it back.
  overlay.findChild<QToolButton*>(QStringLiteral("reactionClose"))->click();
  EXPECT_FALSE(center_.reaction());
  EXPECT_FALSE(center_.isHidePending()) << "the automatic hide never runs";
  EXPECT_FALSE(overlay.cardShown());

  active_ = false;
  center_.present(event(ToviEventKind::milestone, "m2"), false);
  EXPECT_FALSE(overlay.cardShown()) << "not drawn while another window is active";
}

// Turning the mascot off does not silence reactions: the card still comes, with a symbol in place
// of the figure.
TEST_F(ReactionOverlayTest, SymbolStandsInForTheMascot) {
  settings_.set(kToviEnabledKey, false);
  ToviReactionOverlay overlay(center_, settings_, host_.get(), [] { return true; });
  center_.present(event(ToviEventKind::planDone, "p"), false);
  ASSERT_TRUE(overlay.cardShown());
  // Read before the event loop has run, so the card is still near the start of its slide.
  EXPECT_LT(overlay.y(), 6) << "with motion on the card springs in from above";
  // The cast gives null when the figure is another kind of widget, so the assertion has to come
  // before the symbol is read.
  auto* symbol = dynamic_cast<SymbolLabel*>(overlay.figure());
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->symbol(), "book.closed.fill");
  EXPECT_TRUE(overlay.findChild<QWidget*>(QStringLiteral("reactionTrophyLine"))->isHidden())
      << "a plan done is no trophy";
  // This is scheduler time, so no real seconds pass.
  scheduler_.advance(ToviCenter::kReactionSeconds);
  EXPECT_FALSE(overlay.cardShown()) << "the centre's hide takes the card away";
}

// A desktop that asks for less motion, while it is installed.
class ReducedMotionDesktop final : public ReducedMotion {
 public:
  // The object is the shared setting for exactly its own lifetime. Two of them must not overlap,
  // since the end of either clears the shared one.
  ReducedMotionDesktop() { ReducedMotion::installShared(this); }
  ~ReducedMotionDesktop() override { ReducedMotion::installShared(nullptr); }
  bool reduced() const override { return true; }
};

// Runs the event loop until `done` holds, for at most two seconds.
template <class Done>
bool waitFor(Done done) {
  // qWait processes events between the polls, which is what lets the animations advance.
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < 2000) QTest::qWait(10);
  // Asked once more after the loop, so a condition that comes true during the last wait still
  // counts. A condition with side effects therefore runs one extra time.
  return done();
}

// Under a tab row the card comes out from under the row and goes back up
// under it as it fades, or only fades without motion; no part of it ever
// shows above the row, and it is gone once it has faded.
TEST_F(ReactionOverlayTest, TheCardSlidesAndFadesBelowTheTabRowOrOnlyFades) {
  enum class Motion { on, offInTheSettings, reducedByTheDesktop };
  const struct {
    const char* name;
    Motion motion;
  } kCases[] = {
      {"motion on", Motion::on},
      {"the mascot's animation off", Motion::offInTheSettings},
      {"the desktop asks for less motion", Motion::reducedByTheDesktop},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    settings_.set(kToviAnimationKey, c.motion != Motion::offInTheSettings);
    // Lives for one pass of the loop, so the desktop's wish is withdrawn before the next case
    // starts.
    std::optional<ReducedMotionDesktop> reduced;
    if (c.motion == Motion::reducedByTheDesktop) reduced.emplace();
    const bool moves = c.motion == Motion::on;
    // Declared before the overlay and so destroyed after it; the overlay never outlives the window
    // it was given.
    QWidget window;
    window.resize(800, 600);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto* tabRow = new QWidget;
    tabRow->setFixedHeight(40);
    column->addWidget(tabRow);
    column->addStretch(1);
    window.show();
    ToviReactionOverlay overlay(center_, settings_, &window, [] { return true; });
    overlay.placeBelow(tabRow);
    // QRect::bottom() is the last row inside the rectangle, hence the 1: a 40-pixel row at the top
    // has bottom 39, its lower edge is 40 and the card rests at 46.
    const int rowBottom = tabRow->geometry().bottom() + 1;
    EXPECT_EQ(overlay.restingTop(), rowBottom + 6);

    // The top of what shows of the card, in the window.
    const auto shownTop = [&] {
      // An empty mask means that the whole widget shows. Otherwise the hidden upper part is
      // skipped: at y = 20 with a mask that begins 20 pixels down, the card shows from 40, right
      // at the row's edge.
      const QRegion shown = overlay.mask().isEmpty() ? QRegion(overlay.rect()) : overlay.mask();
      return overlay.y() + shown.boundingRect().top();
    };
    center_.present(event(ToviEventKind::streak, "s1", 7), false);
    ASSERT_TRUE(overlay.cardShown());
    // The first sample is taken before any event is processed and so catches the start of the
    // slide. y grows downwards, so the smallest value is the highest place reached.
    int lowest = overlay.y();
    int highestShown = shownTop();
    ASSERT_TRUE(waitFor([&] {
      lowest = std::min(lowest, overlay.y());
      highestShown = std::min(highestShown, shownTop());
      // The opacity effect is there only while the card fades, so its absence marks the end of the
      // entrance.
      return overlay.graphicsEffect() == nullptr;
    }));
    EXPECT_EQ(overlay.y(), overlay.restingTop());
    EXPECT_EQ(lowest < overlay.restingTop(), moves) << "slides in only with motion";
    EXPECT_GE(highestShown, rowBottom) << "never over the tab row";

    // The card counts as gone at once, while the widget stays visible until the fade has ended.
    overlay.dismiss();
    EXPECT_FALSE(overlay.cardShown());
    EXPECT_TRUE(overlay.isVisible()) << "it fades out, it does not vanish";
    // With motion the first half ends the wait, once the card is 20 pixels above its place, at y
    // below 26. Without motion y stays put and only hiding can end it.
    ASSERT_TRUE(waitFor([&] { return overlay.y() < overlay.restingTop() - 20 || !overlay.isVisible(); }));
    if (moves) {
      EXPECT_TRUE(overlay.isVisible()) << "slides up while it fades";
      EXPECT_GE(shownTop(), rowBottom);
    }
    // The effect may already be gone if the fade has finished, so null is accepted; an effect that
    // is still there must have begun to fade.
    auto* fading = qobject_cast<QGraphicsOpacityEffect*>(overlay.graphicsEffect());
    EXPECT_TRUE(fading == nullptr || fading->opacity() < 1.0);
    ASSERT_TRUE(waitFor([&] { return !overlay.isVisible(); }));
    EXPECT_FALSE(overlay.isLeaving());
  }
  settings_.set(kToviAnimationKey, true);
}

}  // namespace
}  // namespace quelto::test
