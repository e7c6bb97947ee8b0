/*
 * Lays out the row once and fills it through setContent(), which the constructor calls last
 * because it needs the symbol and all the labels in place. Later calls rewrite the same widgets,
 * so the row need not be rebuilt. The value's tone becomes an ink here, keeping colours out of the
 * content struct.
 */
#include "ui/goals/editor/health_link_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_label.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

InkProvider toneInk(HealthLinkRowContent::Tone tone) {
  switch (tone) {
    case HealthLinkRowContent::Tone::secondary: return secondaryTextColor;
    case HealthLinkRowContent::Tone::positive: return Color::positive;
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case HealthLinkRowContent::Tone::primary: break;
  }
  return primaryTextColor;
}

// The "Здоровье" capsule: its fill is worked out when painted, so it
// follows the light and dark appearance.
class HealthBadge : public InkLabel {
 public:
  HealthBadge() : InkLabel(QString::fromStdString(localized("Здоровье")), Color::negative) {
    setFont(textFont(TextStyle::caption2, QFont::DemiBold));
    // The side margins keep the text away from the rounded ends of the capsule.
    setContentsMargins(6, 1, 6, 1);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    {
      // Qt allows one active painter on a widget at a time. The inner block ends this one before
      // the base class paints, and the text then lands on top of the capsule.
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing);
      QColor fill = Color::negative();
      fill.setAlphaF(0.2F);
      painter.setPen(Qt::NoPen);
      painter.setBrush(fill);
      // Half the height turns the ends into semicircles: a badge 18 pixels high gets a radius of
      // 9.
      const double radius = height() / 2.0;
      painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
    InkLabel::paintEvent(event);
  }
};

InkLabel* line(TextStyle style, InkProvider ink, QFont::Weight weight = QFont::Normal) {
  auto* label = new InkLabel({}, std::move(ink));
  label->setFont(textFont(style, weight));
  label->setWordWrap(true);
  return label;
}

}  // namespace

HealthLinkRow::HealthLinkRow(const HealthLinkRowContent& content, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 2, 0, 2);
  row->setSpacing(12);
  symbol_ = new SymbolLabel(content.symbol, Color::negative, textPixelSize(TextStyle::body));
  symbol_->setFixedWidth(28);
  row->addWidget(symbol_, 0, Qt::AlignTop);
  auto* column = new QVBoxLayout;
  column->setSpacing(3);
  auto* titleLine = new QHBoxLayout;
  titleLine->setSpacing(6);
  title_ = line(TextStyle::subheadline, primaryTextColor, QFont::Medium);
  titleLine->addWidget(title_);
  titleLine->addWidget(new HealthBadge);
  // Takes up spare width, so the badge stays beside the title.
  titleLine->addStretch(1);
  column->addLayout(titleLine);
  value_ = line(TextStyle::caption, primaryTextColor);
  column->addWidget(value_);
  role_ = line(TextStyle::caption2, secondaryTextColor);
  column->addWidget(role_);
  notice_ = line(TextStyle::caption2, secondaryTextColor);
  column->addWidget(notice_);
  row->addLayout(column, 1);
  // The description says what the row offers and stays fixed; the spoken name follows the content
  // and is set in setContent().
  setSpokenDescription(*this, qs(localized("Изменить или отключить показатель")));
  setContent(content);
}

void HealthLinkRow::setContent(const HealthLinkRowContent& content) {
  symbol_->setSymbol(content.symbol);
  title_->setText(qs(content.title));
  value_->setText(qs(content.valueLine));
  // Set on every update, or the tone of the previous content would remain.
  value_->setInk(toneInk(content.valueTone));
  role_->setText(qs(content.roleLine));
  notice_->setText(qs(content.notice));
  // Title, value and role are joined into one spoken name; the notice is left out.
  setSpokenName(*this, qs(content.title + ". " + content.valueLine + ". " + content.roleLine));
  content_ = content;
}

}  // namespace quelto
