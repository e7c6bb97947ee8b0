// Contrast measured from the drawn pixels of the real window with the
// demonstration data, in light and both dark backgrounds and every accent:
// the words of labels, buttons, tabs, fields, chips and badges against the
// colour most of their area shows, the edges of fields, boxes and buttons
// against what lies just outside them, and the marks of days' states and the
// daily chart's bars against what they stand on.

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app_test_support.h"
#include "app/main_window.h"
#include "catalogs/demo_store.h"
#include "domain/schedule_rule.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/calendar/calendar_screen.h"
#include "ui/calendar/month_calendar_view.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/app_theme.h"
#include "ui/components/appearance_store.h"
#include "ui/components/delta_badge.h"
#include "ui/components/progress_ring.h"
#include "ui/components/readable_ink.h"
#include "ui/components/segmented_picker.h"
#include "ui/components/status_checkbox.h"
#include "ui/goals/chip.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/goals/editor/goal_editor_model.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_month_grid.h"
#include "ui/pixels.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"
#include "ui/stats/daily_chart_card.h"
#include "ui/today/habit_amount_sheet.h"
#include "ui/today/today_screen.h"
#include "ui/today/week_strip.h"

namespace quelto {
namespace {

using test::inkContrast;

void settle() {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 120) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

std::string describe(const QWidget& widget) {
  QString where = QString::fromLatin1(widget.metaObject()->className());
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) where += QStringLiteral(" «%1»").arg(label->text().left(30));
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    where += QStringLiteral(" «%1»").arg(button->text().left(30));
  }
  // A day's state is named by the day it stands for.
  if (qobject_cast<const StatusCheckbox*>(&widget) != nullptr && widget.parentWidget() != nullptr) {
    where += QStringLiteral(" of «%1»").arg(widget.parentWidget()->accessibleName().left(40));
  }
  for (const QWidget* parent = &widget; parent != nullptr; parent = parent->parentWidget()) {
    if (!parent->objectName().isEmpty()) return QString(where + QStringLiteral(" in ") + parent->objectName()).toStdString();
  }
  return where.toStdString();
}

// How well the edge of `box` stands out from what lies around it: on each
// side, the strongest contrast of the pixels from the side's middle inward
// with the pixel three beyond it; the weakest side counts.
double edgeContrast(const QImage& shot, const QRect& box) {
  struct Side {
    QPoint edge;
    QPoint inward;
  };
  const QPoint middle = box.center();
  const Side sides[] = {{{box.left(), middle.y()}, {1, 0}},
                        {{box.right(), middle.y()}, {-1, 0}},
                        {{middle.x(), box.top()}, {0, 1}},
                        {{middle.x(), box.bottom()}, {0, -1}}};
  double weakest = 21;
  for (const Side& side : sides) {
    const QPoint outside = side.edge - side.inward * 3;
    if (!shot.rect().contains(outside)) continue;
    const QColor around = shot.pixelColor(outside);
    double best = 1;
    for (int step = 0; step <= 1; ++step) {
      const QPoint at = side.edge + side.inward * step;
      best = std::max(best, contrastBetween(shot.pixelColor(at), around));
    }
    weakest = std::min(weakest, best);
  }
  return weakest;
}

// Whether `widget` lies in a `Holder`.
template <class Holder>
bool inside(const QWidget& widget) {
  for (const QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (qobject_cast<const Holder*>(up) != nullptr) return true;
  }
  return false;
}

// How well the thumb of `bar` (drawn at `origin` of `shot`) stands out from
// its track: the colour of most of the thumb against that of most of the
// longer stretch of track beside it.
double thumbContrast(const QImage& shot, const QScrollBar& bar, const QPoint& origin) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar.orientation();
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  option.upsideDown = bar.invertedAppearance();
  if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  const QRect thumb = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
  const QRect groove = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar);
  QRect before = groove;
  QRect after = groove;
  if (bar.orientation() == Qt::Horizontal) {
    before.setRight(thumb.left() - 1);
    after.setLeft(thumb.right() + 1);
  } else {
    before.setBottom(thumb.top() - 1);
    after.setTop(thumb.bottom() + 1);
  }
  const QRect track = before.width() * before.height() >= after.width() * after.height() ? before : after;
  const QColor thumbColor = test::dominantColor(shot, thumb.adjusted(3, 3, -3, -3).translated(origin));
  return contrastBetween(thumbColor, test::dominantColor(shot, track.translated(origin)));
}

// Large text (24 px, or bold from 18.7 px) needs 3:1, other text 4.5:1.
double textMinimum(const QFont& font) {
  const int pixels = QFontInfo(font).pixelSize();
  return pixels >= 24 || (font.bold() && pixels >= 19) ? 3.0 : 4.5;
}

struct Shortfall {
  std::string where;
  double ratio;
  double minimum;
};

// What one pass over a screen found: every shortfall and the weakest ratio
// of each kind.
struct Findings {
  std::vector<Shortfall> shortfalls;
  double weakestText = 21;
  double weakestEdge = 21;
  double weakestMark = 21;
  std::set<std::string> seen;

  void text(const std::string& where, double ratio, double minimum) {
    weakestText = std::min(weakestText, ratio);
    note(where, ratio, minimum);
  }
  void edge(const std::string& where, double ratio) {
    weakestEdge = std::min(weakestEdge, ratio);
    note(where, ratio, 3.0);
  }
  // A graphic that tells something: a day's state, a chart's bar.
  void mark(const std::string& where, double ratio) {
    weakestMark = std::min(weakestMark, ratio);
    note(where, ratio, 3.0);
  }
  void note(const std::string& where, double ratio, double minimum) {
    if (ratio < minimum && seen.insert(where).second) shortfalls.push_back({where, ratio, minimum});
  }
};

// Whether the application's own style draws `widget`, not a style sheet
// that sets its look itself.
bool drawnByTheStyle(const QWidget& widget) { return widget.style() == QApplication::style(); }

// Measures every shown text, every enabled control's edge and every mark
// of `top`'s window. A text or a mark counts also where what holds it
// cannot be used: a day that cannot be marked still shows its number and
// its state.
void measure(const QWidget& top, const std::string& screen, Findings& found) {
  const QImage shot = const_cast<QWidget&>(top).grab().toImage();
  for (const QWidget* widget : top.findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->window() != &top) continue;
    const bool readAlways = qobject_cast<const QLabel*>(widget) != nullptr ||
                            qobject_cast<const StatusCheckbox*>(widget) != nullptr;
    if (!widget->isEnabled() && !readAlways) continue;
    const QRegion visible = widget->visibleRegion();
    if (visible.isEmpty() || visible.boundingRect() != widget->rect()) continue;
    const QPoint origin = widget->mapTo(&top, QPoint(0, 0));
    const QRect area(origin, widget->size());
    const std::string where = screen + ": " + describe(*widget);
    const auto inner = [&](const QRect& local, int margin) {
      return local.translated(origin).adjusted(margin, margin, -margin, -margin);
    };

    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->text().trimmed().isEmpty() || label->text().contains(QLatin1String("<img"))) continue;
      found.text(where, inkContrast(shot, inner(label->contentsRect(), 0)), textMinimum(label->font()));
    } else if (qobject_cast<const Chip*>(widget) != nullptr || qobject_cast<const DeltaBadge*>(widget) != nullptr) {
      found.text(where, inkContrast(shot, inner(widget->rect(), 2)), 4.5);
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
      if (!drawnByTheStyle(*box)) continue;
      QStyleOptionButton option;
      option.initFrom(box);
      option.text = box->text();
      found.edge(where, edgeContrast(shot, inner(box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box), 0)));
      if (!box->text().isEmpty()) {
        found.text(where, inkContrast(shot, inner(box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box), 0)),
                   textMinimum(box->font()));
      }
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
      if (!drawnByTheStyle(*radio)) continue;
      QStyleOptionButton option;
      option.initFrom(radio);
      option.text = radio->text();
      found.edge(where,
                 edgeContrast(shot, inner(radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio), 0)));
    } else if (const auto* picker = qobject_cast<const SegmentedPicker*>(widget)) {
      // The switch's edge is its track; the chosen segment is its selection
      // mark, set apart from the segments beside it.
      found.edge(where, edgeContrast(shot, area));
      const QAbstractButton* chosen = picker->segment(picker->selected());
      const QAbstractButton* other = picker->segment(picker->selected() == 0 ? 1 : 0);
      if (chosen != nullptr && other != nullptr) {
        const auto fillOf = [&](const QAbstractButton& segment) {
          return shot.pixelColor(segment.mapTo(&top, QPoint(3, segment.height() / 2)));
        };
        found.edge(where + " chosen segment", contrastBetween(fillOf(*chosen), fillOf(*other)));
      }
    } else if (const auto* push = qobject_cast<const QPushButton*>(widget)) {
      // Words read alike on every button; a flat one or one with a look of
      // its own draws no frame of the style's.
      if (!push->text().isEmpty()) found.text(where, inkContrast(shot, inner(push->rect(), 3)), textMinimum(push->font()));
      if (!drawnByTheStyle(*push) || push->isFlat()) continue;
      // A segment has no edge of its own: the switch's track is its edge.
      if (qobject_cast<const SegmentedPicker*>(push->parentWidget()) == nullptr) {
        found.edge(where, edgeContrast(shot, area));
      }
    } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
      const QWidget* holder = field->parentWidget();
      if (qobject_cast<const QAbstractSpinBox*>(holder) != nullptr || qobject_cast<const QComboBox*>(holder) != nullptr) {
        continue;
      }
      if (!drawnByTheStyle(*field) || !field->hasFrame()) continue;
      found.edge(where, edgeContrast(shot, area));
      if (!field->text().isEmpty()) found.text(where, inkContrast(shot, inner(field->rect(), 3)), textMinimum(field->font()));
    } else if (qobject_cast<const QAbstractSpinBox*>(widget) != nullptr || qobject_cast<const QComboBox*>(widget) != nullptr ||
               qobject_cast<const QPlainTextEdit*>(widget) != nullptr) {
      const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget);
      const auto* plain = qobject_cast<const QPlainTextEdit*>(widget);
      if (!drawnByTheStyle(*widget) || (spin != nullptr && !spin->hasFrame()) ||
          (plain != nullptr && (plain->isReadOnly() || plain->frameShape() == QFrame::NoFrame))) {
        continue;
      }
      found.edge(where, edgeContrast(shot, area));
    } else if (qobject_cast<const StatusCheckbox*>(widget) != nullptr) {
      found.mark(where, inkContrast(shot, area));
    } else if (const auto* day = qobject_cast<const MonthDayButton*>(widget)) {
      // A future day's dashed circle says the day has plans.
      if (day->cell().indicator == MonthCalendarModel::Indicator::futurePlans) {
        found.mark(where + " plans of " + day->accessibleName().toStdString(),
                   inkContrast(shot, day->markRect().toAlignedRect().translated(origin)));
      }
    } else if (qobject_cast<const ProgressRing*>(widget) != nullptr && inside<WeekStrip>(*widget)) {
      // A day's ring, also one that shows no arc yet.
      found.mark(where + " ring of " + widget->parentWidget()->parentWidget()->accessibleName().toStdString(),
                 inkContrast(shot, area));
    } else if (const auto* bar = qobject_cast<const QScrollBar*>(widget)) {
      if (bar->maximum() > bar->minimum()) found.mark(where + " thumb", thumbContrast(shot, *bar, origin));
    } else if (const auto* view = qobject_cast<const QChartView*>(widget)) {
      // Each bar against the card behind the chart, today's pale one too.
      const QColor card = test::dominantColor(shot, area);
      for (QAbstractSeries* series : view->chart()->series()) {
        const auto* bars = qobject_cast<const QBarSeries*>(series);
        if (bars == nullptr) continue;
        for (const QBarSet* set : bars->barSets()) {
          for (int i = 0; i < set->count(); ++i) {
            if (set->at(i) <= 0) continue;
            const QPointF middle = view->chart()->mapToPosition(QPointF(i, set->at(i) / 2), series);
            const QPoint at = view->mapTo(&top, view->mapFromScene(view->chart()->mapToScene(middle)));
            found.mark(where + " bar " + std::to_string(i), contrastBetween(shot.pixelColor(at), card));
          }
        }
      }
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) {
        found.text(where + " tab " + std::to_string(i), inkContrast(shot, inner(tabs->tabRect(i), 4)), 4.5);
      }
      // The chosen tab's mark against the bar.
      const QRect chosen = inner(tabs->tabRect(tabs->currentIndex()), 0);
      const QColor bar = shot.pixelColor(chosen.center().x(), chosen.bottom() - 1);
      const QColor other = shot.pixelColor(inner(tabs->tabRect((tabs->currentIndex() + 1) % tabs->count()), 0).center().x(),
                                           chosen.bottom() - 1);
      found.edge(where + " chosen tab", contrastBetween(bar, other));
    }
  }
}

// The window over the demonstration data, showing each main screen in turn.
class DemoWindow {
 public:
  DemoWindow() {
    test::ensureApplication();
    (void)f_.settings.set(RootModel::kLanguageChosen, true);
    (void)f_.settings.set(kDemoMode, true);
    test::storeLanguageIn(f_.settings);
    theme_ = std::make_unique<AppTheme>(f_.settings, AppearanceStore::shared());
    window_ = std::make_unique<MainWindow>(f_.services, stores_, RootHooks{});
    window_->show();
    settle();
  }
  ~DemoWindow() { window_.reset(); }

  test::ServicesFixture& fixture() { return f_; }

  // Calls `look` on the four tabs, the page of one goal of each kind, both
  // editors and the settings.
  void eachScreen(const std::function<void(const QWidget& top, const std::string& screen)>& look) {
    AppRouter& router = *window_->rootView()->router();
    router.setShowSettings(false);
    for (const AppTab tab : kAllAppTabs) {
      router.setTab(tab);
      settle();
      look(*window_, std::string(rawValue(tab)));
    }
    // The calendar's month, whose days after today show their plans.
    router.setTab(AppTab::calendar);
    if (auto* calendar = window_->findChild<CalendarScreen*>()) {
      const CalendarScreenModel::Mode shown = calendar->model().mode();
      calendar->setMode(CalendarScreenModel::Mode::calendar);
      settle();
      look(*window_, "calendar, the month");
      calendar->setMode(shown);
      settle();
    }
    // The statistics' daily chart stands below the first screenful.
    router.setTab(AppTab::stats);
    settle();
    if (scrollTo(window_->findChild<DailyChartCard*>())) look(*window_, "stats, the daily chart");
    ModelContext& demo = demoModelContainer(stores_);
    lookAtHistory(demo, look);
    std::set<std::string> kinds;
    for (const auto& goal : demo.fetch<Goal>([](const Goal&) { return true; })) {
      if (!kinds.insert(goal->kindRaw()).second) continue;
      router.openGoal(goal->id(), std::nullopt);
      settle();
      look(*window_, "goal page " + goal->kindRaw());
      if (kinds.size() == 1) {
        GoalEditorDialog editor(std::make_unique<GoalEditorModel>(goal, std::nullopt, demo, f_.services, today()),
                                window_.get());
        editor.show();
        settle();
        look(editor, "goal editor");
      }
    }
    const auto habits = demo.fetch<Habit>([](const Habit&) { return true; });
    if (!habits.empty()) {
      HabitEditorDialog editor({habits.front()}, demo, f_.services, nullptr, today(), 1, window_.get());
      editor.show();
      settle();
      look(editor, "habit editor");
    }
    if (HabitAmountSheet* sheet = openAmountSheet()) {
      look(*sheet, "amount sheet");
      sheet->reject();
      settle();
    }
    router.setShowSettings(true);
    settle();
    for (QDialog* sheet : window_->findChildren<QDialog*>()) {
      if (sheet->isVisible()) look(*sheet, "settings");
    }
    router.setShowSettings(false);
    settle();
  }

  // Opens the amount sheet of a habit Today counts, as its row's menu does;
  // null when there is none.
  HabitAmountSheet* openAmountSheet() {
    window_->rootView()->router()->setTab(AppTab::today);
    settle();
    auto* screen = window_->findChild<TodayScreen*>();
    if (screen == nullptr) return nullptr;
    for (const auto& habit : demoModelContainer(stores_).fetch<Habit>([](const Habit&) { return true; })) {
      if (habit->measureRaw() != "atLeast") continue;
      screen->model().openAmountEntry(habit, screen->model().today());
      settle();
      return qobject_cast<HabitAmountSheet*>(QApplication::activeModalWidget());
    }
    return nullptr;
  }

 private:
  LocalDate today() const { return *LocalDate::fromDayKey(20231026); }

  // Scrolls the page that holds `part` until all of it is in view; whether
  // there is such a page.
  static bool scrollTo(QWidget* part) {
    for (QWidget* up = part != nullptr ? part->parentWidget() : nullptr; up != nullptr; up = up->parentWidget()) {
      auto* page = qobject_cast<QScrollArea*>(up);
      if (page == nullptr || page->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) continue;
      // Once more after the page has laid out what it just showed.
      for (int round = 0; round < 2; ++round) {
        settle();
        page->ensureWidgetVisible(part, 0, 0);
      }
      settle();
      return true;
    }
    return false;
  }

  // Calls `look` on the history of a habit kept on some weekdays, opened
  // from its name in the calendar's table: its month holds days that cannot
  // be marked (today among them, on a day it is not kept).
  void lookAtHistory(ModelContext& demo,
                     const std::function<void(const QWidget& top, const std::string& screen)>& look) {
    std::shared_ptr<Habit> habit;
    for (const auto& each : demo.fetch<Habit>([](const Habit&) { return true; })) {
      if (!habit && each->latestRule().cadence == Cadence::weekdays) habit = each;
    }
    ASSERT_NE(habit, nullptr);
    window_->rootView()->router()->setTab(AppTab::calendar);
    settle();
    QPushButton* name = nullptr;
    for (QPushButton* each : window_->findChildren<QPushButton*>()) {
      if (each->isVisible() && each->accessibleName() == QString::fromStdString(habit->title())) name = each;
    }
    ASSERT_NE(name, nullptr);
    QTest::mouseClick(name, Qt::LeftButton);
    settle();
    HabitMonthGrid* month = nullptr;
    for (HabitMonthGrid* each : window_->findChildren<HabitMonthGrid*>()) {
      if (each->isVisible()) month = each;
    }
    ASSERT_TRUE(scrollTo(month));
    look(*window_, "habit history");
    window_->findChild<CalendarScreen*>()->popToRoot();
    settle();
  }

  test::ServicesFixture f_{Instant(720'000'000)};
  test::ScopedLanguageEnvironment scope_{"ru_RU", {"ru"}};
  StoreProvider stores_{f_.folder.path()};
  std::unique_ptr<AppTheme> theme_;
  std::unique_ptr<MainWindow> window_;
};

struct Look {
  const char* name;
  const char* appearance;
  DarkBackground background;
};
constexpr Look kLooks[] = {
    {"light", "light", DarkBackground::navy},
    {"dark navy", "dark", DarkBackground::navy},
    {"dark black", "dark", DarkBackground::black},
};

// Every text reads at 4.5:1 (large text 3:1) and every control's edge, the
// chosen tab's mark, a switch's chosen segment, a day's state and a chart's
// bar stand out at 3:1 on the main screens, a habit's history and the amount
// sheet, in every look and accent; the weakest ratios found in each look are
// reported.
TEST(WindowContrastTest, EveryTextAndControlEdgeReadsInEveryLookAndAccent) {
  DemoWindow demo;
  AppearanceStore& appearance = AppearanceStore::shared();
  const AccentTone toneBefore = appearance.accentTone();
  const DarkBackground backgroundBefore = appearance.darkBackground();
  std::string report;
  for (const Look& look : kLooks) {
    (void)demo.fixture().settings.set(kAppearanceKey, std::string(look.appearance));
    appearance.setDarkBackground(look.background);
    Findings found;
    for (const AccentTone tone : kAccentTones) {
      appearance.setAccentTone(tone);
      const std::string prefix = std::string(look.name) + " " + std::string(rawValue(tone)) + " ";
      demo.eachScreen([&](const QWidget& top, const std::string& screen) { measure(top, prefix + screen, found); });
    }
    for (const Shortfall& each : found.shortfalls) {
      report += each.where + ": " + std::to_string(each.ratio) + " < " + std::to_string(each.minimum) + "\n";
    }
    RecordProperty(std::string(look.name) + " weakest text", std::to_string(found.weakestText));
    RecordProperty(std::string(look.name) + " weakest edge", std::to_string(found.weakestEdge));
    RecordProperty(std::string(look.name) + " weakest mark", std::to_string(found.weakestMark));
    std::cout << look.name << ": weakest text " << found.weakestText << ":1, weakest edge " << found.weakestEdge
              << ":1, weakest mark " << found.weakestMark << ":1\n";
  }
  appearance.setAccentTone(toneBefore);
  appearance.setDarkBackground(backgroundBefore);
  EXPECT_EQ(report, "");
}

// The amount sheet's field, the one field of its card, is told apart from
// the card by its edge in every look, with the keyboard in it and without.
TEST(WindowContrastTest, TheAmountFieldStandsOutFromItsCardInEveryLook) {
  DemoWindow demo;
  AppearanceStore& appearance = AppearanceStore::shared();
  const DarkBackground backgroundBefore = appearance.darkBackground();
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    (void)demo.fixture().settings.set(kAppearanceKey, std::string(look.appearance));
    appearance.setDarkBackground(look.background);
    HabitAmountSheet* sheet = demo.openAmountSheet();
    ASSERT_NE(sheet, nullptr);
    QLineEdit* field = sheet->field();
    for (const bool focused : {true, false}) {
      SCOPED_TRACE(focused ? "focused" : "not focused");
      if (!focused) field->clearFocus();
      settle();
      const QImage shot = sheet->grab().toImage();
      EXPECT_GE(edgeContrast(shot, QRect(field->mapTo(sheet, QPoint(0, 0)), field->size())), 3.0);
    }
    sheet->reject();
    settle();
  }
  appearance.setDarkBackground(backgroundBefore);
}

}  // namespace
}  // namespace quelto
