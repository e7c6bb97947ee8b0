/*
 * Centres one content widget by turning each resize into equal side margins on a box layout, which
 * also holds the only record of the margin that sideMargin reads back.
 */
#include "ui/components/readable_content_width.h"

#include <cmath>

#include <QHBoxLayout>
#include <QResizeEvent>

#include "ui/components/component_looks.h"

namespace quelto {

ReadableContentWidth::ReadableContentWidth(QWidget* content, int maxWidth, QWidget* parent)
    : QWidget(parent), layout_(new QHBoxLayout(this)), maxWidth_(maxWidth) {
  layout_->setContentsMargins(0, 0, 0, 0);
  if (content) layout_->addWidget(content);
}

int ReadableContentWidth::sideMargin() const { return layout_->contentsMargins().left(); }

void ReadableContentWidth::resizeEvent(QResizeEvent* event) {
  // Layout margins are whole numbers: 701 across with a limit of 600 gives 50.5, set as 50 on each
  // side.
  const int margin = static_cast<int>(std::floor(readableSideMargin(event->size().width(), maxWidth_)));
  layout_->setContentsMargins(margin, 0, margin, 0);
  QWidget::resizeEvent(event);
}

}  // namespace quelto
