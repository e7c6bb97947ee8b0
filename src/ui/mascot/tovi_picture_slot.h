#pragma once

#include <optional>
#include <string>

#include <QSize>

#include "domain/instant.h"
#include "mascot/tovi_figure.h"
#include "mascot/tovi_icon_model.h"
#include "mascot/tovi_look.h"

class QWidget;

namespace quelto {

// What a view asks of the mascot drawing in one of its frames: the fields of
// the mascot view and the frame's size in points.
struct ToviPictureSpec {
  ToviScene scene = ToviScene::idle;
  std::optional<ToviEmotion> emotion;  // none: the scene's own
  ToviFacing facing = ToviFacing::front;
  std::optional<std::string> badge;
  std::optional<Instant> startedAt;
  bool animated = false;
  ToviLook look;
  bool showsBackdrop = false;
  QSize size;

  friend bool operator==(const ToviPictureSpec&, const ToviPictureSpec&) = default;
};

// The mascot drawing for `spec` as a child of `parent`, following the
// desktop's reduced-motion preference. Called again whenever what the view
// asks for changes; the caller deletes the widget it replaces.
QWidget* makeToviPicture(const ToviPictureSpec& spec, QWidget* parent);

// The mascot glyph for `request` as a child of `parent`.
QWidget* makeToviIcon(const ToviIconRequest& request, QWidget* parent);

}  // namespace quelto
