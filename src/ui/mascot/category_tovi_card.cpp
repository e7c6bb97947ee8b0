/*
 * Shows a popup card whose content is built from a model computed out of the store, the mascot's
 * centre and the card's own chooser flag. Button handlers, the timer and the watches all end in
 * reevaluate(), which computes a fresh model and calls rebuild() only when it differs from the
 * last one. rebuild() replaces the whole content widget instead of patching it, so no handler may
 * keep a pointer to a label or button of an earlier build.
 */
#include "ui/mascot/category_tovi_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_settings.h"
#include "platform/settings.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/tracker_log.h"
#include "ui/components/accessible_names.h"
#include "ui/components/button_ink.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/readable_ink.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/mascot/tovi_picture_slot.h"

namespace quelto {
namespace {

QString qs(const std::string& value) { return QString::fromStdString(value); }

InkLabel* label(const std::string& value, TextStyle style, QFont::Weight weight = QFont::Normal,
                InkProvider ink = primaryTextColor) {
  auto* text = new InkLabel(qs(value), std::move(ink));
  text->setFont(textFont(style, weight));
  text->setWordWrap(true);
  return text;
}

QPushButton* plainButton(const std::string& title, InkProvider ink, std::string_view symbol = {}) {
  auto* button = new QPushButton(qs(title));
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setFont(textFont(TextStyle::footnote));
  button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 2px 0; border: none; }"));
  // The icon takes its copy of the ink before the next line moves it away, so these two steps
  // cannot be swapped.
  if (!symbol.empty()) button->setIcon(symbolIcon(symbol, ink));
  setButtonInk(button, std::move(ink));
  return button;
}

QPushButton* borderedButton(const std::string& title, std::string_view symbol = {}) {
  auto* button = new QPushButton(qs(title));
  button->setCursor(Qt::PointingHandCursor);
  button->setFont(textFont(TextStyle::footnote, QFont::DemiBold));
  if (!symbol.empty()) button->setIcon(symbolIcon(symbol, Color::accent));
  // The style sheet holds colours already resolved to text, so it is put together inside the
  // callback, where each run reads the accent colour anew.
  followLook(button, [button] {
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: 8px;"
                                         " padding: 5px 10px; }")
                              .arg(readableOnTint(Color::accent(), Color::accent(), 0.15).name(QColor::HexArgb),
                                   withOpacity(Color::accent(), 0.15).name(QColor::HexArgb)));
  });
  return button;
}

QFrame* divider() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  followLook(line, [line] {
    line->setStyleSheet(QStringLiteral("color: %1;").arg(Color::cardStroke().name(QColor::HexArgb)));
  });
  return line;
}

// A choice of the chooser: the hint and its goal on a soft rounded fill;
// a click chooses it.
class ChoiceRow : public QFrame {
 public:
  ChoiceRow(const HintCandidate& hint, std::function<void()> choose) : choose_(std::move(choose)) {
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 6, 10, 6);
    column->setSpacing(1);
    column->addWidget(label(hint.actionText(), TextStyle::footnote, QFont::DemiBold));
    column->addWidget(label(hintGoalLine(hint), TextStyle::caption2, QFont::Normal, secondaryTextColor));
    setSpokenName(*this, qs(hint.actionText()));
    setSpokenDescription(*this, qs(localized("Сделать это действие фокусом на сегодня. План и сроки не изменятся")));
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(path, withOpacity(Color::cardStroke(), 0.35));
  }
  // A release counts only with the left button and inside the row, so dragging off the row before
  // letting go chooses nothing. The callback is called without a test and must not be empty. It
  // may replace the card's content, this row included, so nothing follows it here.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) choose_();
  }

 private:
  std::function<void()> choose_;
};

}  // namespace

CategoryToviCard::CategoryToviCard(std::string category, ToviCenter& center, Inputs inputs, Actions actions,
                                   QWidget* parent)
    : QFrame(parent, Qt::Popup),
      category_(std::move(category)),
      center_(center),
      inputs_(std::move(inputs)),
      actions_(std::move(actions)) {
  setObjectName(QStringLiteral("categoryToviCard"));
  setFixedWidth(kWidth);
  setFrameShape(QFrame::StyledPanel);
  outer_ = new QVBoxLayout(this);
  outer_->setContentsMargins(16, 16, 16, 16);
  outer_->setSpacing(0);
  timer_ = new QTimer(this);
  // The interval is in milliseconds. Goals, habits and logs have no watch below, so a change in
  // them shows at the next tick or at the next direct call of reevaluate().
  timer_->setInterval(60'000);
  connect(timer_, &QTimer::timeout, this, &CategoryToviCard::reevaluate);
  timer_->start();
  Settings& settings = center_.settings();
  // A new sleep setting changes the sleep state now, not at the next tick.
  for (const auto* key : {&kToviSleepModeKey.name, &kToviSleepStartKey.name, &kToviSleepEndKey.name}) {
    watches_.push_back(settings.observe(*key, [this] { reevaluate(); }));
  }
  for (const char* field : {"focus", "sleepRating"}) {
    watches_.push_back(center_.observe(field, [this] { reevaluate(); }));
  }
  // The first run always builds, because built_ is still false, so the card has its content and
  // size when the constructor returns. Everything the evaluation reads has to be set before this
  // line.
  reevaluate();
}

CategoryToviCard::~CategoryToviCard() = default;

// Reads everything afresh, so the model never mixes old and new data. The engine and calendar
// callbacks may be empty and then have a fallback; `today` is called without a test, so the host
// must supply it.
void CategoryToviCard::reevaluate() {
  ModelContext& context = inputs_.context;
  const auto goals = context.fetchAll<Goal>();
  const auto trackers = context.fetchAll<GoalTracker>();
  const auto habits = context.fetchAll<Habit>();
  const auto trackerLogs = context.fetchAll<TrackerLog>();
  const auto goalLogs = context.fetchAll<GoalLog>();
  const StatsEngine engine = inputs_.engine ? inputs_.engine() : StatsEngine();
  const FocusHintSources sources{goals,       trackers, habits,
                                 trackerLogs, goalLogs, engine,
                                 inputs_.today(), inputs_.calendar ? inputs_.calendar() : PeriodCalendar(1)};
  CategoryToviCardModel model = categoryToviCardModel(category_, center_, center_.now(), sources, choosing_);
  // An equal model leaves the widgets alone, so an uneventful tick does not destroy a button the
  // user is pressing. built_ is tested too, because the first computed model could equal the
  // default one and the card would then stay empty.
  if (built_ && model == model_) return;
  model_ = std::move(model);
  rebuild();
}

void CategoryToviCard::openNext() {
  // The model can change between the button's creation and the click, so the next action is tested
  // again before it is dereferenced.
  if (model_.next && actions_.onOpenGoal) actions_.onOpenGoal(openGoalLink(*model_.next));
}

void CategoryToviCard::toggleChooser() {
  choosing_ = !choosing_;
  reevaluate();
}

void CategoryToviCard::chooseFocus(const HintCandidate& hint) {
  // The chooser closes before the centre is told, since the centre's focus watch also leads to
  // reevaluate() and should find the flag already cleared. If that watch has run by then, the call
  // at the end finds an equal model and does nothing.
  choosing_ = false;
  center_.chooseFocus(hint.goalID, hint.action.key(), inputs_.today());
  reevaluate();
}

void CategoryToviCard::clearFocus() {
  // The same order as in chooseFocus(): flag first, then the centre, then the evaluation.
  choosing_ = false;
  center_.forgetFocus();
  reevaluate();
}

void CategoryToviCard::rebuild() {
  built_ = true;
  if (content_) {
    // A button of the old content may be running this change.
    QLayoutItem* item = outer_->takeAt(0);
    // Deleting the layout item frees only the item, not the widget it held. outer_ holds nothing
    // but the content, so index 0 is always the old one.
    delete item;
    // Deletion waits for the event loop, so the old content is hidden now; otherwise it would stay
    // visible as a child of the card next to the new one.
    content_->hide();
    content_->deleteLater();
  }
  content_ = new QWidget(this);
  outer_->addWidget(content_);
  auto* column = new QVBoxLayout(content_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  // A reference to the member, good only during this build: the next evaluation overwrites model_.
  // Handlers that outlive the build therefore capture `this` or copies, not `m`.
  const CategoryToviCardModel& m = model_;

  auto* header = new QHBoxLayout;
  header->setSpacing(12);
  header->addWidget(makeToviIcon({ToviEmotion::neutral, false, 44, false, false}, content_), 0, Qt::AlignTop);
  auto* titles = new QVBoxLayout;
  titles->setSpacing(4);
  auto* title = label(m.category, TextStyle::headline, QFont::DemiBold);
  title->setObjectName(QStringLiteral("cardCategory"));
  titles->addWidget(title);
  if (m.status) titles->addWidget(label(*m.status, TextStyle::footnote, QFont::Normal, secondaryTextColor));
  header->addLayout(titles, 1);
  column->addLayout(header);
  column->addWidget(divider());

  auto* block = new QVBoxLayout;
  block->setSpacing(6);
  if (m.next) {
    block->addWidget(label(localized("Следующее действие"), TextStyle::caption, QFont::DemiBold, secondaryTextColor));
    auto* next = label(m.nextText, TextStyle::subheadline, QFont::DemiBold);
    next->setObjectName(QStringLiteral("cardNextAction"));
    block->addWidget(next);
    block->addWidget(label(m.nextGoalLine, TextStyle::footnote, QFont::Normal, secondaryTextColor));
    auto* open = borderedButton(localized("Открыть"), "arrow.up.right");
    open->setObjectName(QStringLiteral("cardOpenGoal"));
    setSpokenDescription(*open, qs(m.openHint));
    onClick(open, [this] { openNext(); });
    block->addWidget(open, 0, Qt::AlignLeft);
  } else {
    auto* empty = label(m.emptyText, TextStyle::subheadline);
    empty->setObjectName(QStringLiteral("cardEmptyText"));
    block->addWidget(empty);
    auto* open = borderedButton(localized("Открыть категорию"));
    open->setObjectName(QStringLiteral("cardOpenCategory"));
    // The action is looked up at the click rather than at build time, so setActions() takes effect
    // on buttons that already exist.
    onClick(open, [this] {
      if (actions_.onOpenCategory) actions_.onOpenCategory();
    });
    block->addWidget(open, 0, Qt::AlignLeft);
  }
  column->addLayout(block);

  if (m.tired) {
    column->addWidget(divider());
    auto* section = new QVBoxLayout;
    section->setSpacing(8);
    section->addWidget(label(localized("Сегодня полегче"), TextStyle::caption, QFont::DemiBold, secondaryTextColor));
    // Makes the button on demand because it goes to one of two places: beside the clear button, or
    // alone on its own line. Exactly one branch below calls it in a build. Capturing `m` by
    // reference is fine, as the lambda does not leave this function.
    const auto toggle = [this, &m] {
      auto* button = plainButton(m.toggleText, Color::highlight, m.toggleSymbol);
      button->setObjectName(QStringLiteral("cardChooserToggle"));
      setSpokenDescription(*button, 
          qs(localized("Необязательно. Вы сами решаете, какое действие небольшое")));
      onClick(button, [this] { toggleChooser(); });
      return button;
    };
    if (m.focusRow) {
      auto* row = new QHBoxLayout;
      row->setSpacing(8);
      row->addWidget(new SymbolLabel(m.focusRow->symbol, Color::highlight, 16), 0, Qt::AlignTop);
      auto* texts = new QVBoxLayout;
      texts->setSpacing(2);
      auto* focusText = label(m.focusRow->text, TextStyle::footnote, QFont::DemiBold);
      focusText->setObjectName(QStringLiteral("cardFocusText"));
      texts->addWidget(focusText);
      texts->addWidget(label(m.focusRow->goalLine, TextStyle::caption, QFont::Normal, secondaryTextColor));
      row->addLayout(texts, 1);
      // The row is added only when there is a focus to show. With neither a focus nor an
      // unavailable one, the section goes straight from its caption to the toggle.
      section->addLayout(row);
    } else if (m.focusUnavailable) {
      auto* gone = label(localized("Выбранное действие сейчас недоступно."), TextStyle::footnote, QFont::Normal,
                         secondaryTextColor);
      gone->setObjectName(QStringLiteral("cardFocusText"));
      section->addWidget(gone);
    }
    if (m.showsFocusButtons) {
      auto* buttons = new QHBoxLayout;
      buttons->setSpacing(14);
      buttons->addWidget(toggle());
      auto* clear = plainButton(localized("Снять"), secondaryTextColor);
      clear->setObjectName(QStringLiteral("cardClearFocus"));
      onClick(clear, [this] { clearFocus(); });
      buttons->addWidget(clear);
      buttons->addStretch(1);
      section->addLayout(buttons);
    } else {
      section->addWidget(toggle(), 0, Qt::AlignLeft);
    }
    if (m.choosing) {
      if (m.choices.empty()) {
        auto* nothing = label(m.nothingToChoose, TextStyle::footnote, QFont::Normal, secondaryTextColor);
        nothing->setObjectName(QStringLiteral("cardNothingToChoose"));
        section->addWidget(nothing);
      } else {
        for (const HintCandidate& hint : m.choices) {
          // The hint is captured by value: chooseFocus() leads to a new model, which replaces the
          // list this loop reads from. The copy lives in the row, and the row survives until the
          // event loop deletes it.
          auto* choice = new ChoiceRow(hint, [this, hint] { chooseFocus(hint); });
          choice->setObjectName(qs("choice:" + hint.id()));
          section->addWidget(choice);
        }
      }
    }
    column->addLayout(section);
  }

  auto* hide = plainButton(localized("Скрыть Тови"), secondaryTextColor);
  hide->setObjectName(QStringLiteral("cardHideTovi"));
  setSpokenDescription(*hide, qs(localized("Спрятать Тови в этой категории")));
  onClick(hide, [this] {
    if (actions_.onHide) actions_.onHide();
  });
  column->addWidget(hide, 0, Qt::AlignLeft);
  // Wrapped texts need the height they take at the card's width; a plain
  // size hint would give them one line each and cut the rest. New content
  // in a shown card counts for the layout only once it is shown itself.
  content_->show();
  // Runs the pending layout pass at once, so that the height asked for on the next line is that of
  // the new content. The width stays fixed, so only the height follows the texts; the plain size
  // hint serves when nothing in the layout depends on width.
  outer_->activate();
  resize(kWidth, outer_->hasHeightForWidth() ? outer_->totalHeightForWidth(kWidth) : outer_->totalSizeHint().height());
}

}  // namespace quelto
