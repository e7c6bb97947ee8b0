#include "ui/mascot/tovi_picture_slot.h"

#include <QPainter>
#include <QWidget>

#include "ui/components/colors.h"
#include "ui/components/symbol_icon.h"

namespace quelto {
namespace {

// The stand-in for the mascot glyph: a paw on a disc, gold while glowing.
class IconStandIn : public QWidget {
 public:
  IconStandIn(const ToviIconSpec& spec, QWidget* parent) : QWidget(parent), spec_(spec) {
    setFixedSize(spec.size, spec.size);
    setObjectName(QStringLiteral("toviIcon"));
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(spec_.glowing ? Color::highlight() : Color::mutedInk(), 0.22));
    painter.drawEllipse(box);
    paintSymbol(painter, box, "pawprint.fill", spec_.glowing ? Color::highlight() : Color::mutedInk(),
                spec_.size * 0.55);
  }

 private:
  ToviIconSpec spec_;
};

}  // namespace

QWidget* makeToviPicture(const ToviPictureSpec& /*spec*/, QWidget* /*parent*/) {
  // The mascot view plugs in here; until then every caller shows its stand-in.
  return nullptr;
}

QWidget* makeToviIcon(const ToviIconSpec& spec, QWidget* parent) {
  // The mascot glyph plugs in here.
  return new IconStandIn(spec, parent);
}

}  // namespace quelto
