/*
 * Builds the first-launch language dialog around one model that holds the highlighted code and the
 * search text. Pressing a row or calling `select` changes the model, then rewrites the texts and
 * rebuilds the rows; typing changes the query and rebuilds the rows alone. The language is neither
 * stored nor applied here: `confirm` emits `chosen` with the highlighted code and leaves the rest
 * to the receiver.
 */
#include "ui/settings/language_welcome.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/rounded_fill.h"
#include "ui/mascot/tovi_icon.h"
#include "ui/settings/language_list_panel.h"
#include "ui/settings/language_row.h"

namespace quelto {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Adds `widget` centred in `column`, as wide as the column allows up to its
// maximum width.
void addCentred(QVBoxLayout* column, QWidget* widget, int stretch = 0) {
  // The side stretches have factor 0 against the widget's 1, so the widget takes the width first
  // and only what its maximum refuses goes to the sides, in equal parts. In a dialog 600 wide the
  // margins leave 552; a widget limited to 420 gets 66 on either side.
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch(0);
  row->addWidget(widget, 1);
  row->addStretch(0);
  column->addLayout(row, stretch);
}

// "Продолжить": the accent-filled button, its text in the colour drawn on
// the accent.
class AccentButton : public QPushButton {
 public:
  explicit AccentButton(QWidget* parent) : QPushButton(parent) {
    setFont(textFont(TextStyle::headline));
    setMinimumHeight(48);
    setMaximumWidth(LanguageWelcome::kContentWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  // Draws the whole button without the style, so the pressed look has to come from here: a darker
  // accent while the button is held down.
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    fillRoundedRect(painter, rect(), 14, isDown() ? Color::accent().darker(115) : Color::accent());
    painter.setPen(Color::onAccent());
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
  }
};

}  // namespace

// `CustomizeWindowHint` drops the default window buttons and only the title is asked back, so the
// frame offers no close button. With `reject` doing nothing, Escape does not close the dialog
// either.
LanguageWelcome::LanguageWelcome(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("languageWelcome"));
  setModal(true);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 24, 24, 24);
  column->setSpacing(16);

  auto* mascot = new ToviIcon(this);
  mascot->setObjectName(QStringLiteral("mascotSlot"));
  mascot->setEmotion(ToviEmotion::happy);
  mascot->setGlowing(true);
  mascot->setIconSize(72);
  mascot->setFixedSize(72, 72);
  column->addSpacing(8);
  column->addWidget(mascot, 0, Qt::AlignHCenter);

  auto* heading = new QVBoxLayout();
  heading->setSpacing(6);
  title_ = new InkLabel(QString(), primaryTextColor, this);
  title_->setObjectName(QStringLiteral("welcomeTitle"));
  title_->setFont(textFont(TextStyle::title2, QFont::Bold));
  subtitle_ = new InkLabel(QString(), secondaryTextColor, this);
  subtitle_->setObjectName(QStringLiteral("welcomeSubtitle"));
  subtitle_->setFont(textFont(TextStyle::subheadline));
  for (InkLabel* label : {title_, subtitle_}) {
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    heading->addWidget(label);
  }
  column->addLayout(heading);

  auto* searchBox = new LanguageSearchBox(this);
  searchBox->setMaximumWidth(kContentWidth);
  searchField_ = searchBox->field();
  addCentred(column, searchBox);
  // A search leaves the highlight alone, so the texts and the direction stay valid and only the
  // rows are made again.
  connect(searchField_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_.setQuery(text.toStdString());
    rebuildRows();
  });

  list_ = new LanguageListPanel(16, this);
  list_->setMaximumWidth(kContentWidth);
  addCentred(column, list_, 1);

  confirm_ = new AccentButton(this);
  confirm_->setObjectName(QStringLiteral("welcomeConfirm"));
  connect(confirm_, &QPushButton::clicked, this, &LanguageWelcome::confirm);
  addCentred(column, confirm_);
  // The accent button stands where the chooser puts it; the row only gives
  // it its role, so Return confirms from anywhere.
  auto* keys = new DialogButtons(this);
  keys->setPrimary(confirm_);
  keys->hide();

  // The title, subtitle, placeholder and button were created without text and the list without
  // rows. Both calls use the widgets made above, so they come last.
  applyTexts();
  rebuildRows();
}

void LanguageWelcome::select(const QString& code) {
  // The model changes first, because both calls below read the new highlight from it.
  model_.select(code.toStdString());
  applyTexts();
  rebuildRows();
}

// Goes through the field, whose `textChanged` updates the model and the rows. Setting the text it
// already holds emits nothing, so nothing is rebuilt.
void LanguageWelcome::search(const QString& query) { searchField_->setText(query); }

void LanguageWelcome::confirm() { Q_EMIT chosen(QString::fromStdString(model_.selection())); }

void LanguageWelcome::applyTexts() {
  const LanguageWelcomeModel::Texts texts = model_.texts();
  title_->setText(qs(texts.title));
  subtitle_->setText(qs(texts.subtitle));
  searchField_->setPlaceholderText(qs(texts.searchPlaceholder));
  // The search finds a language among those listed under the heading.
  setSpokenName(*searchField_, qs(texts.title));
  confirm_->setText(qs(texts.confirm));
  // Set on the dialog, the direction also reaches the child widgets that have none of their own,
  // so the whole chooser mirrors when the highlight moves to a right-to-left language.
  setLayoutDirection(model_.rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

void LanguageWelcome::rebuildRows() {
  QScrollBar* bar = list_->scrollArea()->verticalScrollBar();
  // Read before the old rows are replaced, while the bar still has the position the user sees.
  const int scrolled = bar->value();
  std::vector<QWidget*> rows;
  for (const LanguageWelcomeModel::Row& language : model_.rows()) {
    auto* row = new LanguageRow(language.item, language.selected, list_->content());
    // The handler keeps its own copy of the code, since the model's row list lasts only for this
    // loop.
    const QString code = qs(language.item.code);
    connect(row, &QAbstractButton::clicked, this, [this, code] { select(code); });
    rows.push_back(row);
  }
  list_->setRows(rows);
  // Pressing a row rebuilds the list; it must not jump.
  list_->content()->adjustSize();
  // The bar clamps the value to its range: restoring 500 after a search has left a range of 0 to
  // 120 lands on 120.
  bar->setValue(scrolled);
}

// Looks for the highlighted row among the widgets in the list; when the search hides it, nothing
// scrolls.
void LanguageWelcome::centreSelection() {
  QScrollArea* scroll = list_->scrollArea();
  for (LanguageRow* row : list_->content()->findChildren<LanguageRow*>()) {
    if (row->isSelected()) {
      // The margin is half the height the row leaves free: a viewport of 400 and a row of 44 give
      // 178 above and below, which puts the row in the middle. A row taller than the viewport
      // would make it negative, hence the floor of 0.
      scroll->ensureWidgetVisible(row, 0, std::max(0, (scroll->viewport()->height() - row->height()) / 2));
      return;
    }
  }
}

void LanguageWelcome::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Color::appBackground());
}

void LanguageWelcome::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first showing centres the list; a later one keeps the position it was left at.
  if (centred_) return;
  centred_ = true;
  // After the first layout, when the rows have their heights.
  QTimer::singleShot(0, this, &LanguageWelcome::centreSelection);
}

}  // namespace quelto
