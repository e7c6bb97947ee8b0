#include "ui/settings/language_picker_view.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "domain/interface_language.h"
#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_label.h"
#include "ui/settings/language_list_panel.h"
#include "ui/settings/language_row.h"

namespace quelto {
namespace {

QString uiText(const char* source) { return QString::fromStdString(localized(source)); }

// "Как в системе", pressable as a whole, with the accent check mark while
// the interface follows the system. Padded like a language row so the two
// line up.
class FollowSystemRow : public QAbstractButton {
 public:
  FollowSystemRow(bool selected, QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("followSystemRow"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const QString label = uiText("Как в системе");
    setSpokenName(*this, label);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(12);
    auto* name = new InkLabel(label, primaryTextColor, this);
    name->setFont(textFont(TextStyle::body));
    row->addWidget(name);
    row->addStretch(1);
    if (selected) {
      auto* check = new SymbolLabel("checkmark.circle.fill", Color::accent, 20, SymbolWeight::regular, this);
      check->setObjectName(QStringLiteral("followSystemCheck"));
      row->addWidget(check);
    }
    // A row without the check mark is as tall as one with it.
    setMinimumHeight(20 + 20);
    for (QWidget* child : findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {}
};

}  // namespace

LanguagePickerView::LanguagePickerView(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("languagePicker"));
  setWindowTitle(uiText("Язык интерфейса"));
  resize(420, 560);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);

  auto* searchBox = new LanguageSearchBox(this);
  searchField_ = searchBox->field();
  searchField_->setPlaceholderText(uiText("Поиск"));
  // The search finds a language: named by the sheet's title.
  setSpokenName(*searchField_, uiText("Язык интерфейса"));
  column->addWidget(searchBox);
  connect(searchField_, &QLineEdit::textChanged, this, [this](const QString& query) {
    model_.setQuery(query.toStdString());
    rebuildRows();
  });

  // The rows lie on a card over the window's background.
  list_ = new LanguageListPanel(12, this);
  column->addWidget(list_, 1);
  // Keeps the search box on top when a search hides the card.
  column->addStretch(0);
  // A choice closes the picker, so its row holds no button: Return in the
  // search presses nothing and Escape closes.
  (new DialogButtons(this))->hide();

  rebuildRows();
}

void LanguagePickerView::search(const QString& query) { searchField_->setText(query); }

void LanguagePickerView::choose(const std::optional<std::string>& code) {
  setAppLanguage(code);
  accept();
}

void LanguagePickerView::rebuildRows() {
  QWidget* content = list_->content();
  std::vector<QWidget*> rows;
  if (model_.showsFollowSystemRow()) {
    auto* row = new FollowSystemRow(model_.followSystemSelected(), content);
    connect(row, &QAbstractButton::clicked, this, [this] { choose(std::nullopt); });
    rows.push_back(row);
  }
  for (const LanguagePickerModel::Row& language : model_.rows()) {
    auto* row = new LanguageRow(language.item, language.selected, content);
    connect(row, &QAbstractButton::clicked, this, [this, code = language.item.code] { choose(code); });
    rows.push_back(row);
  }
  // Return and keypad Enter pick the focused row, as Space does.
  for (QWidget* row : rows) keepsReturn(row);
  list_->setRows(rows);
  // A search that matches nothing leaves no empty card behind.
  list_->setVisible(!rows.empty());
}

void LanguagePickerView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Color::appBackground());
}

}  // namespace quelto
