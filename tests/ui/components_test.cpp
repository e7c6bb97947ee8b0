#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "pixels.h"
#include "platform/in_memory_settings.h"
#include "qt_app.h"
#include "ui/components/app_theme.h"
#include "ui/components/appearance_store.h"
#include "ui/components/colors.h"
#include "ui/components/demo_notice.h"
#include "ui/components/fonts.h"
#include "ui/components/keyed_rows.h"
#include "ui/components/memo_box_layout.h"
#include "ui/components/readable_content_width.h"
#include "ui/components/refresh_when_shown.h"
#include "ui/components/row_scroller.h"
#include "ui/components/status_checkbox.h"
#include "ui/components/word_breaking_label.h"

namespace quelto {
namespace {

class ComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ensureQApplication(); }
};

// Every day's state, those of days that cannot be marked too, draws a mark
// that stands out from the card at 3:1 in every look and at every size the
// screens use: a future day's dashed box, a day off's minus and an inactive
// day's dot among them.
TEST_F(ComponentsTest, EveryDayStateStandsOutFromTheCardInEveryLook) {
  const ColorScheme schemeBefore = currentColorScheme();
  const DarkBackground backgroundBefore = AppearanceStore::shared().darkBackground();
  const struct {
    const char* name;
    ColorScheme scheme;
    DarkBackground background;
  } kLooks[] = {
      {"light", ColorScheme::light, DarkBackground::navy},
      {"dark navy", ColorScheme::dark, DarkBackground::navy},
      {"dark black", ColorScheme::dark, DarkBackground::black},
  };
  const DayCellState kStates[] = {DayCellState::done,   DayCellState::missed,       DayCellState::skipped,
                                  DayCellState::pending, DayCellState::future, DayCellState::notScheduled,
                                  DayCellState::inactive};
  for (const auto& look : kLooks) {
    setCurrentColorScheme(look.scheme);
    AppearanceStore::shared().setDarkBackground(look.background);
    for (const DayCellState state : kStates) {
      for (const int size : {20, 22, 24, 26}) {
        SCOPED_TRACE(testing::Message() << look.name << ", state " << static_cast<int>(state) << ", size " << size);
        StatusCheckbox box(state, size);
        QImage drawn(size, size, QImage::Format_ARGB32);
        drawn.fill(Color::cardFill());
        box.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_GE(test::inkContrast(drawn, drawn.rect()), 3.0);
      }
    }
  }
  setCurrentColorScheme(schemeBefore);
  AppearanceStore::shared().setDarkBackground(backgroundBefore);
}

TEST_F(ComponentsTest, DemoNoticeFollowsTheSettingAndLeavesDemoMode) {
  InMemorySettings settings;
  QWidget host;
  auto* notice = new DemoNotice(settings, false, &host);
  auto* cleanShot = new DemoNotice(settings, true, &host);
  EXPECT_TRUE(notice->isHidden());

  settings.set(kDemoMode, true);
  EXPECT_FALSE(notice->isHidden());
  EXPECT_TRUE(cleanShot->isHidden());

  notice->leaveButton()->click();
  EXPECT_FALSE(settings.get(kDemoMode));
  EXPECT_TRUE(notice->isHidden());
}

// A row's widget may hide itself (a notice that is off, an empty strip):
// placing it, moving it or remaking it keeps it hidden, while a plain row
// shows at once.
TEST_F(ComponentsTest, KeyedRowsKeepARowThatHidItselfHidden) {
  QWidget host;
  auto* rows = new KeyedRows(QBoxLayout::TopToBottom, &host);
  host.show();
  // "quiet" hides itself as it is made; "plain" does not.
  const auto row = [](const char* key, int model) {
    const bool hides = std::string_view(key) == "quiet";
    return keyedRow<int>(key, model, [hides](const int&) {
      auto* widget = new QWidget;
      if (hides) widget->hide();
      return widget;
    });
  };
  const struct {
    const char* name;
    const char* first;
    const char* second;
    int model;
  } kSteps[] = {
      {"placed", "quiet", "plain", 0},
      {"moved", "plain", "quiet", 0},
      {"remade", "plain", "quiet", 1},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.name);
    rows->reconcile({row(step.first, step.model), row(step.second, step.model)});
    EXPECT_TRUE(rows->find("quiet")->isHidden());
    EXPECT_TRUE(rows->find("plain")->isVisible());
  }
}

// The kept heights answer as a plain box layout does, at every width asked,
// and follow a change of what the rows hold (a longer text, a hidden row).
TEST_F(ComponentsTest, MemoBoxLayoutAnswersAsAPlainBoxLayoutThroughChanges) {
  const auto column = [](QBoxLayout* layout, QWidget& host) {
    layout->setContentsMargins(4, 4, 4, 4);
    std::vector<QLabel*> labels;
    for (int i = 0; i < 3; ++i) {
      auto* label = new QLabel(QStringLiteral("Слово ").repeated(3 + 5 * i), &host);
      label->setWordWrap(true);
      layout->addWidget(label);
      labels.push_back(label);
    }
    return labels;
  };
  QWidget plainHost;
  QWidget memoHost;
  auto* plain = new QBoxLayout(QBoxLayout::TopToBottom, &plainHost);
  auto* memo = new MemoBoxLayout(QBoxLayout::TopToBottom, &memoHost);
  const auto plainLabels = column(plain, plainHost);
  const auto memoLabels = column(memo, memoHost);
  const auto same = [&](const char* when) {
    SCOPED_TRACE(when);
    for (int width : {120, 300, 120, 80, 300, 600, 120}) {
      EXPECT_EQ(memo->heightForWidth(width), plain->heightForWidth(width)) << width;
      EXPECT_EQ(memo->minimumHeightForWidth(width), plain->minimumHeightForWidth(width)) << width;
      EXPECT_EQ(memo->totalHeightForWidth(width), plain->totalHeightForWidth(width)) << width;
    }
  };
  same("as made");
  for (auto* labels : {&plainLabels, &memoLabels}) (*labels)[1]->setText(QStringLiteral("Длинное слово ").repeated(20));
  same("a longer text");
  for (auto* labels : {&plainLabels, &memoLabels}) (*labels)[2]->hide();
  same("a hidden row");
  EXPECT_GT(memo->heightForWidth(120), memo->heightForWidth(600));
}

TEST_F(ComponentsTest, ReadableContentWidthCentresWideContent) {
  ReadableContentWidth readable(new QWidget, 760);
  readable.resize(1000, 300);
  readable.show();
  EXPECT_EQ(readable.sideMargin(), 120);
  readable.resize(700, 300);
  EXPECT_EQ(readable.sideMargin(), 0);
}

// A word wider than the column is broken inside, so the name takes more
// lines instead of running past the column; words that fit break between.
// Told to keep words whole, it breaks only between them.
TEST_F(ComponentsTest, WordBreakingLabelBreaksAWordTooWideForItsColumn) {
  WordBreakingLabel label(QStringLiteral("Tutustu osakemarkkinoihin"));
  WordBreakingLabel whole(label.text());
  whole.keepWordsWhole();
  const int line = label.heightForWidth(2000);
  const int word = label.fontMetrics().horizontalAdvance(QStringLiteral("osakemarkkinoihin"));
  const int first = label.fontMetrics().horizontalAdvance(QStringLiteral("Tutustu"));
  const struct {
    const char* name;
    const WordBreakingLabel& label;
    int width;
    int lines;
  } kCases[] = {
      {"one line", label, 2000, 1},
      {"a break between the words", label, word + 4, 2},
      {"the long word broken", label, std::max(first, word / 2) + 4, 3},
      {"the long word kept whole", whole, std::max(first, word / 2) + 4, 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.label.heightForWidth(c.width), c.lines * line);
  }
}

// Given the height it asks for, a label draws every line it laid out,
// exactly as it does with room to spare: its lines stand at fractional
// heights, and the last must not end in an ellipsis for lacking a fraction
// of a pixel. With a maximum line count it asks for that many lines and
// draws no more, however much room it gets.
TEST_F(ComponentsTest, WordBreakingLabelDrawsTheLinesOfTheHeightItAsksFor) {
  const QString title = QStringLiteral("Накопить подушку безопасности");
  const QString longTitle = QStringLiteral("Накопить на долгое путешествие по всему побережью Средиземного моря");
  const struct {
    const char* name;
    TextStyle style;
    QFont::Weight weight;
    QString text;
    int maximumLines;
  } kCases[] = {
      {"a card's title", TextStyle::subheadline, QFont::DemiBold, title, 0},
      {"a row's title", TextStyle::body, QFont::Medium, title, 0},
      {"a caption", TextStyle::caption, QFont::Normal, title, 0},
      {"two lines of a long title", TextStyle::subheadline, QFont::DemiBold, longTitle, 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WordBreakingLabel label(c.text);
    label.setFont(textFont(c.style, c.weight));
    label.setAlignment(Qt::AlignLeading | Qt::AlignTop);
    label.setMaximumLineCount(c.maximumLines);
    // Two lines: the first word pair fits, the whole title does not.
    const int width = label.fontMetrics().horizontalAdvance(QStringLiteral("Накопить подушку")) + 8;
    const int height = label.heightForWidth(width);
    ASSERT_GT(height, label.fontMetrics().height() * 3 / 2);
    if (c.maximumLines > 0) {
      EXPECT_LT(height, label.fontMetrics().height() * 5 / 2);
    }
    label.resize(width, height);
    const QImage asked = label.grab().toImage();
    label.resize(width, height + 3 * label.fontMetrics().height());
    const QImage roomy = label.grab().toImage();
    EXPECT_EQ(asked, roomy.copy(QRect(QPoint(0, 0), asked.size())));
    // Below the asked height nothing more is drawn.
    const QImage below = roomy.copy(0, asked.height(), roomy.width(), roomy.height() - asked.height());
    const QImage empty = [&] {
      WordBreakingLabel blank;
      // The pictures count device pixels; the widget is sized in points.
      blank.resize(width, label.height() - height);
      return blank.grab().toImage();
    }();
    EXPECT_EQ(below, empty);
  }
}

TEST_F(ComponentsTest, RowScrollerCentresARowOnceItHasAScrollArea) {
  RowScroller scroller;
  EXPECT_FALSE(scroller.scrollTo(QStringLiteral("row-30")));

  QScrollArea area;
  area.resize(300, 200);
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 60; ++i) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("row-%1").arg(i));
    row->setFixedHeight(40);
    layout->addWidget(row);
  }
  area.setWidget(content);
  area.show();
  scroller.setProxy(&area);

  EXPECT_FALSE(scroller.scrollTo(QStringLiteral("row-99")));
  ASSERT_TRUE(scroller.scrollTo(QStringLiteral("row-30")));
  // Row 30 spans 1200…1240; its centre sits in the middle of the view.
  EXPECT_EQ(area.verticalScrollBar()->value(), 1220 - area.viewport()->height() / 2);
}

// A desktop whose preferred scheme the test sets.
class FakeSchemeSource : public SystemColorSchemeSource {
 public:
  explicit FakeSchemeSource(SystemColorScheme* scheme) : scheme_(scheme) {}
  SystemColorScheme colorScheme() override { return *scheme_; }
  void watch(std::function<void()> onChange) override { onChange_ = std::move(onChange); }
  void notify() const {
    if (onChange_) onChange_();
  }

 private:
  SystemColorScheme* scheme_;
  std::function<void()> onChange_;
};

TEST_F(ComponentsTest, AppThemeFollowsTheSettingAndTheDesktop) {
  InMemorySettings settings;
  AppearanceStore store(settings);
  SystemColorScheme desktop = SystemColorScheme::dark;
  auto source = std::make_unique<FakeSchemeSource>(&desktop);
  FakeSchemeSource* fake = source.get();
  AppTheme theme(settings, store, std::move(source));
  EXPECT_EQ(currentColorScheme(), ColorScheme::dark) << "\"dark\" by default";

  settings.set(kAppearanceKey, "system");
  EXPECT_EQ(currentColorScheme(), ColorScheme::dark);
  desktop = SystemColorScheme::light;
  fake->notify();
  EXPECT_EQ(currentColorScheme(), ColorScheme::light);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), toQColor(0xFFF8EF));

  settings.set(kAppearanceKey, "dark");
  store.setDarkBackground(DarkBackground::black);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), toQColor(0x000000));

  AppTheme withoutDesktop(settings, store);
  settings.set(kAppearanceKey, "system");
  EXPECT_EQ(currentColorScheme(), ColorScheme::light) << "unknown desktop draws light";
}

TEST_F(ComponentsTest, RefreshWhenShownHoldsTheRedrawOfAHiddenTabUntilItShows) {
  // The screen is the stacked page itself, or a child of the page (a tab
  // whose screen is made when first chosen).
  for (const bool inPage : {false, true}) for (const bool windowShown : {true, false}) {
    SCOPED_TRACE(windowShown ? "window on screen" : "window not shown yet");
    SCOPED_TRACE(inPage ? "screen inside its page" : "screen as the page");
    QStackedWidget tabs;
    auto* firstPage = new QWidget;
    auto* secondPage = new QWidget;
    tabs.addWidget(firstPage);
    tabs.addWidget(secondPage);
    QWidget* first = inPage ? new QWidget(firstPage) : firstPage;
    QWidget* second = inPage ? new QWidget(secondPage) : secondPage;
    if (windowShown) tabs.show();
    int firstRuns = 0;
    int secondRuns = 0;
    auto* firstRedraw = new RefreshWhenShown(first, [&] { ++firstRuns; });
    auto* secondRedraw = new RefreshWhenShown(second, [&] { ++secondRuns; });

    firstRedraw->request();  // the shown tab redraws at once
    secondRedraw->request();  // the hidden one waits, and asks once however often asked
    secondRedraw->request();
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 0);
    EXPECT_TRUE(secondRedraw->pending());

    tabs.setCurrentWidget(secondPage);
    EXPECT_EQ(secondRuns, 1);
    EXPECT_FALSE(secondRedraw->pending());
    tabs.setCurrentWidget(firstPage);
    tabs.setCurrentWidget(secondPage);  // nothing was asked meanwhile
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(firstRuns, 1);
  }
  // A screen made but never shown (no tabs around it) redraws at once.
  QWidget alone;
  int runs = 0;
  auto* redraw = new RefreshWhenShown(&alone, [&] { ++runs; });
  redraw->request();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace quelto
