/*
 * Lays a symbol, a wrapping text and a button over a rounded tinted box, and ties its visibility
 * to the demo setting. A click only writes false to kDemoMode; the observer set up in the
 * constructor then calls refresh, which reads the setting again and hides the notice. A change
 * made elsewhere takes the same path.
 */
#include "ui/components/demo_notice.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/colors.h"
#include "ui/components/component_looks.h"
#include "ui/components/fonts.h"
#include "ui/components/readable_ink.h"
#include "ui/components/ink_label.h"
#include "ui/components/rounded_fill.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"

namespace quelto {

namespace {

QString text(std::string_view source) { return QString::fromStdString(localized(source)); }

// Shared by noticeInk and paintEvent, so the ink is chosen for the same fill that is painted.
constexpr double kTintOpacity = 0.12;

// The notice's words and symbol on its own tint.
QColor noticeInk() { return readableOnTint(Color::highlight(), Color::highlight(), kTintOpacity); }

}  // namespace

DemoNotice::DemoNotice(Settings& settings, bool cleanShots, QWidget* parent)
    : QWidget(parent), settings_(settings), cleanShots_(cleanShots), button_(new QPushButton(this)) {
  setFont(textFont(TextStyle::footnote));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

  auto* line = new QHBoxLayout;
  line->setSpacing(6);
  // Aligned to the top so that the symbol stays beside the first line when the text wraps.
  line->addWidget(new SymbolLabel("sparkles", noticeInk, textPixelSize(TextStyle::footnote) + 2,
                                  SymbolWeight::regular, this),
                  0, Qt::AlignTop);
  auto* label = new InkLabel(text("Демо-режим: пример данных. Ваши записи не затронуты."), noticeInk, this);
  label->setWordWrap(true);
  line->addWidget(label, 1);

  button_->setText(text("Начать свои записи"));
  // Takes the footnote font set on the notice above, so that call must come first.
  button_->setFont(font());
  connect(button_, &QPushButton::clicked, this, [this] { settings_.set(kDemoMode, false); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(8);
  layout->addLayout(line);
  layout->addWidget(button_, 0, Qt::AlignLeading);

  // The callback captures this, so the subscription is held as a member of the notice.
  demoWatch_ = settings_.observe(kDemoMode.name, [this] { refresh(); });
  // Sets the starting visibility without waiting for the setting to change.
  refresh();
}

void DemoNotice::refresh() {
  const bool shown = demoNoticeShown(settings_.get(kDemoMode), cleanShots_);
  // On its own the notice never opens a window; it only hides.
  if (parentWidget() || !shown) setVisible(shown);
}

void DemoNotice::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  fillRoundedRect(painter, rect(), 12, withOpacity(Color::highlight(), kTintOpacity));
}

}  // namespace quelto
