// Paints the mascot's contact sheets for the documentation: the round badge
// in every emotion, detail, glow, background and hat:
//   mascot_sheets <folder>
// Runs without a display (QT_QPA_PLATFORM=offscreen).

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "mascot/tovi_figure.h"
#include "mascot/tovi_look.h"
#include "ui/mascot/tovi_badge.h"

namespace {

using namespace quelto;

struct Cell {
  std::string label;
  std::function<void(QPainter&, double side)> paint;
};

// Lays the cells out in rows of `columns`, each `side` wide, with a caption.
QImage sheet(const std::vector<Cell>& cells, int columns, int side) {
  constexpr int kGap = 12;
  constexpr int kCaption = 16;
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  QImage image(columns * (side + kGap) + kGap, rows * (side + kCaption + kGap) + kGap, QImage::Format_ARGB32);
  image.fill(QColor(246, 244, 240));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setPixelSize(10);
  painter.setFont(font);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int x = kGap + static_cast<int>(i) % columns * (side + kGap);
    const int y = kGap + static_cast<int>(i) / columns * (side + kCaption + kGap);
    painter.save();
    painter.translate(x, y);
    cells[i].paint(painter, side);
    painter.restore();
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(QRect(x - kGap / 2, y + side + 2, side + kGap, kCaption), Qt::AlignCenter,
                     QString::fromStdString(cells[i].label));
  }
  return image;
}

Cell badgeCell(std::string label, ToviBadgeContent content, double size) {
  return {std::move(label), [content, size](QPainter& painter, double side) {
            painter.translate((side - size) / 2, (side - size) / 2);
            ToviBadge::render(painter, content, size, size);
          }};
}

bool save(const QImage& image, const std::string& folder, const char* name) {
  const std::string path = folder + "/" + name;
  if (!image.save(QString::fromStdString(path))) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: mascot_sheets <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  constexpr ToviEmotion kEmotions[] = {
      ToviEmotion::neutral, ToviEmotion::happy,     ToviEmotion::proud,     ToviEmotion::sad,
      ToviEmotion::surprised, ToviEmotion::determined, ToviEmotion::sleepy,  ToviEmotion::waking,
      ToviEmotion::tired,   ToviEmotion::wink,      ToviEmotion::curious,   ToviEmotion::content,
      ToviEmotion::delighted, ToviEmotion::overjoyed, ToviEmotion::welcome};

  std::vector<Cell> badges;
  for (const bool detailed : {true, false}) {
    for (const ToviEmotion emotion : kEmotions) {
      badges.push_back(badgeCell(std::string(rawValue(emotion)) + (detailed ? "" : " (simple)"),
                                 {emotion, false, detailed, {}}, detailed ? 96 : 36));
    }
  }
  for (const ToviBackdrop backdrop : kAllBackdrops) {
    ToviLook look;
    look.backdrop = backdrop;
    badges.push_back(badgeCell(std::string(rawValue(backdrop)) + " glow", {ToviEmotion::happy, true, true, look}, 96));
  }
  bool ok = save(sheet(badges, 8, 104), folder, "mascot-badges.png");

  std::vector<Cell> hats;
  for (const ToviHat hat : kAllHats) {
    for (const double size : {30.0, 32.0, 96.0}) {
      ToviLook look;
      look.hat = hat;
      look.outfit = hat == ToviHat::helmet ? ToviOutfit::sport : ToviOutfit::redDress;
      look.backdrop = ToviBackdrop::blue;
      hats.push_back(badgeCell(std::string(rawValue(hat)) + " " + std::to_string(static_cast<int>(size)),
                               {ToviEmotion::neutral, false, size >= 40, look}, size));
    }
  }
  ok = save(sheet(hats, 9, 100), folder, "mascot-badge-hats.png") && ok;
  return ok ? 0 : 1;
}
