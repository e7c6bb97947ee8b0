/*
 * Builds a switch and a form section for each metric up front and keeps them in step with the
 * model. A user's change is written to the model first, and refresh() then copies the model's
 * state back into the switches, sections, forms and button. The choices and drafts therefore live
 * in the model, and the widgets mirror them. Connecting stores the links and closes the sheet.
 */
#include "ui/goals/editor/health_metric_picker.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/block_title.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/goals/editor/health_link_fields_form.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

InkLabel* wrapped(const std::string& text, TextStyle style, InkProvider ink) {
  auto* label = new InkLabel(qs(text), std::move(ink));
  label->setFont(textFont(style));
  label->setWordWrap(true);
  return label;
}

}  // namespace

HealthMetricPicker::HealthMetricPicker(std::unique_ptr<HealthMetricPickerModel> model, QWidget* parent)
    : QDialog(parent), model_(std::move(model)) {
  setWindowTitle(qs(model_->title()));
  setMinimumSize(520, 640);
  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  connect_ = buttons->addPrimary(qs(localized("Подключить")), [this] {
    // The button's enabled state is only as recent as the last refresh(), so the model is asked
    // again.
    if (!model_->canConnect()) return;
    model_->connect();
    // After connect() the model refuses another one, and this disables the button accordingly.
    refresh();
    // No health source to wait for here: the sheet closes once the links are stored.
    accept();
  });
  QVBoxLayout* outer = layOutSheet(this, buttons, qs(model_->title())).content;

  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setSpacing(16);
  if (model_->showsNotice()) {
    auto* notice = new CardSection;
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new SymbolLabel("heart.slash", Color::negative, textPixelSize(TextStyle::body)), 0, Qt::AlignTop);
    line->addWidget(wrapped(noHealthDataNotice(), TextStyle::body, primaryTextColor), 1);
    notice->addRow(row);
    column->addWidget(notice);
  }
  auto* list = new CardSection;
  list->setHeader(new BlockTitle(qs(model_->listHeader())));
  for (const HealthMetricOption& option : model_->options()) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new SymbolLabel(option.symbol, Color::negative, 20), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* toggle = new QCheckBox(qs(option.title));
    texts->addWidget(toggle);
    auto* detail = wrapped(option.detail, TextStyle::caption, secondaryTextColor);
    // refresh() finds the label by this name, so the two strings must stay equal.
    detail->setObjectName(QStringLiteral("detail"));
    texts->addWidget(detail);
    line->addLayout(texts, 1);
    // Copied because the handler outlives the loop and the temporary list that holds `option`.
    const HealthMetric metric = option.metric;
    connect(toggle, &QCheckBox::toggled, this, [this, metric](bool on) {
      model_->setChosen(metric, on);
      refresh();
    });
    switches_[metric] = toggle;
    list->addRow(row);
  }
  list->setFooter(wrapped(model_->listFooter(), TextStyle::footnote, secondaryTextColor));
  column->addWidget(list);

  // All sections are created hidden, in the order of metrics(). Chosen ones thus appear in that
  // order, whichever was switched on first.
  for (HealthMetric metric : HealthMetricPickerModel::metrics()) {
    auto* section = new CardSection;
    section->setHeader(new BlockTitle(qs(metric.title())));
    // The form keeps no edits itself: refresh() passes the stored draft back to it through
    // showDraft() before this callback returns.
    auto* form = new HealthLinkFieldsForm(metric, [this, metric](const HealthLinkDraft& draft) {
      model_->setDraft(metric, draft);
      refresh();
    });
    section->addRow(form);
    section->hide();
    sections_[metric] = section;
    forms_[metric] = form;
    column->addWidget(section);
  }
  column->addStretch(1);
  scroll->setWidget(body);
  outer->addWidget(scroll, 1);
  // Comes last because refresh() looks up each metric in the maps with at() and uses connect_.
  refresh();
}

HealthLinkFieldsForm* HealthMetricPicker::fields(HealthMetric metric) const {
  // isHidden() reports the section's own hidden flag, so the answer is right even before the
  // dialog is on screen, when isVisible() would be false for every section.
  return sections_.at(metric)->isHidden() ? nullptr : forms_.at(metric);
}

void HealthMetricPicker::refresh() {
  for (const HealthMetricOption& option : model_->options()) {
    QCheckBox* toggle = switches_.at(option.metric);
    // Without the blocker setChecked() would emit toggled, and its handler would call refresh()
    // again from inside this loop.
    const QSignalBlocker blocker(toggle);
    toggle->setChecked(option.chosen);
    toggle->setEnabled(!option.linked);
    // The layouts make the row widget the parent of both the switch and the label, so a search
    // from there finds this metric's own text.
    if (auto* detail = toggle->parentWidget()->findChild<InkLabel*>(QStringLiteral("detail"))) {
      detail->setText(qs(option.detail));
    }
    sections_.at(option.metric)->setVisible(option.chosen);
    // A form that is not chosen is left as it was and catches up when its metric is switched on.
    if (option.chosen) forms_.at(option.metric)->showDraft(model_->draft(option.metric), model_->resultProblem(option.metric));
  }
  connect_->setEnabled(model_->canConnect());
}

}  // namespace quelto
