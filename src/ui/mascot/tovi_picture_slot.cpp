/*
 * Builds a new mascot widget from a plain spec by passing its fields through setters, so a caller
 * changes a picture by replacing the widget.
 */
#include "ui/mascot/tovi_picture_slot.h"

#include <QWidget>

#include "ui/mascot/tovi_icon.h"
#include "ui/mascot/tovi_view.h"

namespace quelto {

QWidget* makeToviPicture(const ToviPictureSpec& spec, QWidget* parent) {
  auto* view = new ToviView(parent);
  view->setScene(spec.scene);
  view->setEmotion(spec.emotion);
  view->setFacing(spec.facing);
  view->setBadge(spec.badge);
  view->setStartedAt(spec.startedAt);
  view->setAnimated(spec.animated);
  view->setLook(spec.look);
  view->setShowsBackdrop(spec.showsBackdrop);
  // A default QSize is -1 by -1 and counts as invalid, so such a spec leaves the size to the
  // widget.
  if (spec.size.isValid()) view->setFixedSize(spec.size);
  return view;
}

QWidget* makeToviIcon(const ToviIconRequest& spec, QWidget* parent) {
  auto* icon = new ToviIcon(parent);
  icon->setObjectName(QStringLiteral("toviIcon"));
  icon->setEmotion(spec.emotion);
  icon->setGlowing(spec.glowing);
  icon->setIconSize(spec.size);
  icon->setReacting(spec.reacting);
  icon->setCalm(spec.calm);
  return icon;
}

}  // namespace quelto
