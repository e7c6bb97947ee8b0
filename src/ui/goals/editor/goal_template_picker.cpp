/*
 * Shows goal templates as clickable rows in a dialog and hands the chosen one to a callback. The
 * constructor builds one row per stored template, and a click carries just the row's index; `pick`
 * looks the template up by that index, closes the dialog and then runs the callback. The list is
 * filled at construction and not changed here afterwards, so the indexes the rows hold stay valid.
 */
#include "ui/goals/editor/goal_template_picker.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_label.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A row of the picker: a flat button holding the symbol, title and summary.
QPushButton* templateRow(const GoalTemplate& option, std::function<void()> action) {
  auto* button = new QPushButton;
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  setSpokenName(*button, spokenText(option.title));
  // What the row explains under its title, read after the name.
  setSpokenDescription(*button, spokenText(option.summary));
  button->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; }"));
  // The layout is installed on the button, so Qt makes the labels added to it children of the
  // button, and they are destroyed with it.
  auto* row = new QHBoxLayout(button);
  row->setContentsMargins(0, 4, 0, 4);
  row->setSpacing(14);
  auto* symbol = new SymbolLabel(option.symbol, Color::highlight, textPixelSize(TextStyle::title3));
  symbol->setFixedWidth(36);
  row->addWidget(symbol);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(3);
  auto* title = new InkLabel(qs(option.title));
  title->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  texts->addWidget(title);
  // A template without a summary gets no second label, so no empty line or extra spacing appears
  // under its title.
  if (!option.summary.empty()) {
    auto* summary = new InkLabel(qs(option.summary), secondaryTextColor);
    summary->setFont(textFont(TextStyle::footnote));
    summary->setWordWrap(true);
    texts->addWidget(summary);
  }
  row->addLayout(texts, 1);
  // QPushButton takes its size hint from its own text and icon, both unset here, and ignores the
  // layout inside it. Without this minimum the row could be too low for its labels.
  button->setMinimumHeight(row->sizeHint().height());
  onClick(button, std::move(action));
  // Return opens the template, as Space does.
  keepsReturn(button);
  return button;
}

}  // namespace

GoalTemplatePicker::GoalTemplatePicker(std::vector<GoalTemplate> templates,
                                       std::function<void(const GoalTemplate&)> onPick, QWidget* parent)
    : QDialog(parent), templates_(std::move(templates)), onPick_(std::move(onPick)) {
  setWindowTitle(qs(localized("Новая цель")));
  setMinimumSize(480, 520);
  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  QVBoxLayout* column = layOutSheet(this, buttons, qs(localized("Новая цель"))).content;

  auto* section = new CardSection;
  for (std::size_t i = 0; i < templates_.size(); ++i) {
    section->addRow(templateRow(templates_[i], [this, i] { pick(i); }));
  }
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* holder = new QWidget;
  auto* holderLayout = new QVBoxLayout(holder);
  holderLayout->addWidget(section);
  holderLayout->addStretch(1);
  scroll->setWidget(holder);
  column->addWidget(scroll, 1);
}

void GoalTemplatePicker::pick(std::size_t index) {
  // An index past the end neither closes the dialog nor calls back.
  if (index >= templates_.size()) return;
  const GoalTemplate chosen = templates_[index];
  // The sheet goes first, so the caller may present the next one.
  accept();
  // Calling an empty std::function throws, so a picker made without a callback just closes.
  if (onPick_) onPick_(chosen);
}

}  // namespace quelto
