/*
 * Lets a person pick a ready-made habit from a catalogue or search it by title. The constructor
 * builds the catalogue once: popular ideas first, then a section per category, with chips that
 * scroll to them. Typing sets the query in model_ and then calls showResults, which swaps the
 * chips and catalogue for a freshly built result list, or back when the model is no longer
 * searching. Each pick, including the custom habit offered when nothing matches, is handed to
 * onPick_; the handlers here don't close the dialog themselves.
 */
#include "ui/habits/habit_ideas_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/flow_layout.h"
#include "ui/components/fonts.h"
#include "ui/components/habit_badge.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"

namespace quelto {
namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// A clickable row: a plain button whose label is laid out inside it.
class IdeaRow : public QPushButton {
 public:
  // QPushButton measures its own text and icon, both unset here, and not the layout inside it, so
  // the row needs an explicit minimum height.
  explicit IdeaRow(QWidget* parent = nullptr) : QPushButton(parent) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(52);
  }
};

// The scroll area takes ownership of `content` and keeps it as wide as the viewport, so wrapping
// labels inside follow the sheet's width.
QScrollArea* scrollOf(QWidget* content) {
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  return scroll;
}

}  // namespace

HabitIdeasDialog::HabitIdeasDialog(std::function<void(const HabitPreset&)> onPick, QWidget* parent)
    : QDialog(parent), onPick_(std::move(onPick)) {
  setObjectName(QStringLiteral("habitIdeas"));
  setWindowTitle(qt(localized("Идеи привычек")));
  setMinimumSize(560, 680);
  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  QVBoxLayout* column = layOutSheet(this, buttons, qt(localized("Идеи привычек"))).content;
  column->setContentsMargins(16, 12, 16, 12);
  column->setSpacing(10);

  search_ = new QLineEdit;
  search_->setObjectName(QStringLiteral("ideaSearch"));
  search_->setPlaceholderText(qt(localized("Поиск по названию")));
  setSpokenName(*search_, qt(localized("Поиск")));
  search_->setClearButtonEnabled(true);
  search_->addAction(symbolIcon("magnifyingglass", Color::mutedInk), QLineEdit::LeadingPosition);
  // The query must reach the model before showResults, which asks the model whether a search is on
  // and what it found. The signal fires for text set by code as well as for typing.
  connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_.setQuery(text.toStdString());
    showResults();
  });
  column->addWidget(search_);

  // Chips wrap into lines as wide as the sheet instead of scrolling
  // sideways; each line holds as many as its width allows.
  categoryBar_ = new QWidget;
  auto* chips = new FlowLayout(categoryBar_);
  for (const HabitIdeaGroup& group : model_.groups()) {
    // A copy for the click handler, which runs long after this loop's `group` reference has ended.
    const HabitIdeaCategory category = group.category;
    auto* chip = new QPushButton(symbolIcon(category.symbol(), [] { return Color::accent(); }), qt(category.title()));
    chip->setObjectName(QStringLiteral("categoryChip"));
    chip->setCursor(Qt::PointingHandCursor);
    chip->setFont(textFont(TextStyle::subheadline, QFont::Medium));
    setSpokenDescription(*chip, qt(localized("Прокрутит список к этой категории")));
    connect(chip, &QPushButton::clicked, this, [this, category] { scrollToCategory(category); });
    chips->addWidget(chip);
  }
  column->addWidget(categoryBar_);

  auto* catalogue = new QWidget;
  auto* sections = new QVBoxLayout(catalogue);
  sections->setContentsMargins(0, 0, 0, 0);
  sections->setSpacing(16);
  auto* popular = new CardSection;
  auto* popularHeader = new QWidget;
  auto* popularLine = new QHBoxLayout(popularHeader);
  popularLine->setContentsMargins(0, 0, 0, 0);
  popularLine->setSpacing(4);
  popularLine->addWidget(new SymbolLabel("star.fill", Color::highlight, textPixelSize(TextStyle::caption)));
  popularLine->addWidget(new BlockTitle(qt(localized("Популярное"))), 1);
  popular->setHeader(popularHeader);
  // These rows are separate widgets from those in the category sections, so an idea that is
  // popular appears twice in the catalogue.
  for (const HabitPreset& idea : model_.favorites()) popular->addRow(row(idea));
  auto* hint = new InkLabel(qt(localized("Идея — это заготовка: название, норму и расписание можно изменить перед "
                                         "сохранением.")),
                            secondaryTextColor);
  hint->setWordWrap(true);
  hint->setFont(textFont(TextStyle::footnote));
  popular->setFooter(hint);
  sections->addWidget(popular);
  // Besides showing the sections, this loop registers each idea's row by its identifier, which
  // scrollToCategory needs to find its target. Should an identifier repeat, the first row stays
  // registered.
  for (const HabitIdeaGroup& group : model_.groups()) {
    auto* section = new CardSection;
    section->setHeader(new BlockTitle(qt(group.category.title())));
    for (const HabitPreset& idea : group.ideas) {
      QWidget* ideaRow = row(idea);
      // Its own row in the category, never the popular entry.
      categoryRows_.emplace(idea.id, ideaRow);
      section->addRow(ideaRow);
    }
    sections->addWidget(section);
  }
  sections->addStretch(1);
  catalogue_ = scrollOf(catalogue);
  column->addWidget(catalogue_, 1);

  // The results share the column's stretching space with the catalogue. They start hidden, and
  // showResults keeps just one of the two visible.
  auto* results = new QWidget;
  resultsLayout_ = new QVBoxLayout(results);
  resultsLayout_->setContentsMargins(0, 0, 0, 0);
  results_ = scrollOf(results);
  results_->hide();
  column->addWidget(results_, 1);
}

// Makes one idea's button for the popular list, a category or the results. The caller places it
// and so gives it a parent.
QWidget* HabitIdeasDialog::row(const HabitPreset& idea) {
  auto* button = new IdeaRow;
  button->setObjectName(QStringLiteral("ideaRow"));
  button->setProperty("ideaID", qt(idea.id));
  // Read after the title: the schedule with the weekdays named in full.
  setSpokenName(*button, qt(idea.title));
  setSpokenDescription(*button, qt(habitIdeaSummaryText(idea, true)));
  button->setToolTip(qt(localized("Откроет новую привычку с этими настройками")));
  auto* layout = new QHBoxLayout(button);
  layout->setContentsMargins(4, 6, 4, 6);
  layout->setSpacing(12);
  layout->addWidget(new HabitBadge(idea.icon, habitColorOrGold(idea.colorName), 38));
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  // An idea's title and its norm wrap: in many languages they are longer
  // than the smallest sheet is wide.
  auto* title = new InkLabel(qt(idea.title));
  title->setWordWrap(true);
  texts->addWidget(title);
  auto* summary = new InkLabel(qt(habitIdeaSummaryText(idea, false)), Color::mutedInk);
  summary->setFont(textFont(TextStyle::footnote));
  summary->setWordWrap(true);
  texts->addWidget(summary);
  layout->addLayout(texts, 1);
  layout->addWidget(new SymbolLabel("chevron.forward", Color::mutedInk, 10));
  // The handler keeps its own copy of the idea, since the list it came from may be a local one, as
  // in showResults.
  connect(button, &QPushButton::clicked, this, [this, idea] { onPick_(idea); });
  // Return opens the idea, as Space does.
  keepsReturn(button);
  return button;
}

// Goes through the field, so the model and the lists follow by the same path as typing. Setting
// the text already there changes nothing.
void HabitIdeasDialog::search(const QString& query) { search_->setText(query); }

// Switches between catalogue and results. When the search ends, the last results stay in their
// hidden area and are cleared at the start of the next search.
void HabitIdeasDialog::showResults() {
  const bool searching = model_.isSearching();
  categoryBar_->setVisible(!searching);
  catalogue_->setVisible(!searching);
  results_->setVisible(searching);
  if (!searching) return;
  // The results change with every key; the field keeps focus, so they are made anew.
  while (QLayoutItem* item = resultsLayout_->takeAt(0)) {
    // Taking an item out of a layout doesn't delete its widget, so the two are removed separately.
    // The stretch at the end is an item without a widget, hence the test.
    if (item->widget()) item->widget()->deleteLater();
    delete item;
  }
  auto* section = new CardSection;
  const std::vector<HabitPreset> found = model_.results();
  for (const HabitPreset& idea : found) section->addRow(row(idea));
  // With no match the section explains so and offers to create a habit from the query instead of
  // leaving the area blank.
  if (found.empty()) {
    section->addRow(new SymbolLabel("magnifyingglass", Color::mutedInk, textPixelSize(TextStyle::title2)));
    auto* empty = new InkLabel(qt(localized("Такой идеи пока нет")));
    empty->setFont(textFont(TextStyle::headline));
    empty->setAlignment(Qt::AlignCenter);
    section->addRow(empty);
    auto* hint = new InkLabel(qt(localized("Попробуйте другое слово или создайте свою привычку.")), Color::mutedInk);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    section->addRow(hint);
    auto* custom = new QPushButton(symbolIcon("plus.circle.fill", [] { return Color::accent(); }), QString());
    // The query is the person's own, of any length: a long one is cut short
    // in the offer, whole in its tooltip and its name, so it never widens
    // the sheet.
    const QFontMetrics metrics = custom->fontMetrics();
    const QString query =
        metrics.elidedText(qt(model_.trimmedQuery()), Qt::ElideRight, 20 * metrics.averageCharWidth());
    custom->setText(qt(localizedFormat("Создать привычку «%@»", {query.toStdString()})));
    const QString whole = qt(localizedFormat("Создать привычку «%@»", {model_.trimmedQuery()}));
    // The texts differ just when the query was shortened. With an average character 7 pixels wide
    // the limit is 20 × 7 = 140 pixels: a query of 90 pixels stays whole and needs no tooltip, one
    // of 300 gets both the tooltip and the full spoken name.
    if (custom->text() != whole) {
      custom->setToolTip(whole);
      setSpokenName(*custom, whole);
    }
    custom->setObjectName(QStringLiteral("customIdea"));
    custom->setFlat(true);
    // The preset is made at the click from the model's query, not from the shortened text on the
    // button. Each change of the query rebuilds this button, so the offer matches what is created.
    connect(custom, &QPushButton::clicked, this, [this] { onPick_(model_.customPreset()); });
    keepsReturn(custom);
    section->addRow(custom);
  }
  resultsLayout_->addWidget(section);
  resultsLayout_->addStretch(1);
}

// Does nothing when the model names no target. An identifier it does name must belong to a row
// registered by the constructor, because `at` throws for an unknown one.
void HabitIdeasDialog::scrollToCategory(HabitIdeaCategory category) {
  const std::optional<std::string> target = model_.scrollTarget(category);
  if (!target) return;
  QWidget* rowWidget = categoryRows_.at(*target);
  // The row sits several widgets deep, so its position is converted to the coordinates of the
  // scrolled content, which are what the scroll bar counts in.
  const int y = rowWidget->mapTo(catalogue_->widget(), QPoint(0, 0)).y();
  // Leaves a tenth of the viewport above the row, so that it doesn't stick to the top edge. In a
  // viewport 500 pixels high, a row at 900 scrolls to 850, while one at 30 would give -20 and is
  // held at 0. The scroll bar itself limits the value at the lower end of the list.
  catalogue_->verticalScrollBar()->setValue(std::max(0, y - catalogue_->viewport()->height() / 10));
}

}  // namespace quelto
