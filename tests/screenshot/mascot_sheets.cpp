// Paints the mascot's contact sheets for the documentation: the round badge
// in every emotion, detail, glow, background and hat; every scene at the
// start, middle and end in each facing; every outfit with each hat it may
// wear; the seated scenes; the simple drawing; today's summary card with the
// nod badge on a tired morning and on a finished day, light and dark:
//   mascot_sheets <folder>
// Runs without a display (QT_QPA_PLATFORM=offscreen).

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "domain/local_date.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_figure.h"
#include "mascot/tovi_look_center.h"
#include "mascot/tovi_look.h"
#include "mascot/tovi_motion.h"
#include "ui/mascot/tovi_badge.h"
#include "ui/mascot/tovi_body.h"
#include "ui/mascot/tovi_view.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/random_source.h"
#include "platform/time_setting_keys.h"
#include "ui/components/card_background.h"
#include "ui/components/colors.h"
#include "ui/components/palette.h"
#include "ui/today/day_summary_card.h"

namespace {

using namespace quelto;

// Collects captioned paint callbacks into lists and renders each list as one grid image, then
// draws the summary card through real widgets driven by a hand-set clock and in-memory settings. A
// cell's callback paints with the origin at the cell's top left corner and is told the side of the
// square it has. The cell builders capture their arguments by value, because the callbacks run
// later, when the grid is laid out. A picture that cannot be saved does not stop the others; it
// only turns the exit code to 1.
struct Cell {
  std::string label;
  std::function<void(QPainter&, double side)> paint;
};

// Lays the cells out in rows of `columns`, each `side` wide, with a caption.
QImage sheet(const std::vector<Cell>& cells, int columns, int side) {
  constexpr int kGap = 12;
  constexpr int kCaption = 16;
  // Rounds up, so a last row that is only partly filled still gets its space: 42 cells in 9
  // columns give (42 + 8) / 9 = 5 rows.
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  QImage image(columns * (side + kGap) + kGap, rows * (side + kCaption + kGap) + kGap, QImage::Format_ARGB32);
  image.fill(QColor(246, 244, 240));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setPixelSize(10);
  painter.setFont(font);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // % and * bind equally and run left to right, so this is (i % columns) times the cell step.
    // With 8 columns of side 104, cell 9 is column 1 of row 1: x = 12 + 116 = 128 and y = 12 + 132
    // = 144.
    const int x = kGap + static_cast<int>(i) % columns * (side + kGap);
    const int y = kGap + static_cast<int>(i) / columns * (side + kCaption + kGap);
    // Callbacks translate and scale the painter freely. Save and restore keep that from shifting
    // the caption and the cells that follow.
    painter.save();
    painter.translate(x, y);
    cells[i].paint(painter, side);
    painter.restore();
    painter.setPen(QColor(60, 60, 60));
    // The caption is wider than its cell by half a gap on each side, so neighbouring captions meet
    // without overlapping and long labels get a little more room.
    painter.drawText(QRect(x - kGap / 2, y + side + 2, side + kGap, kCaption), Qt::AlignCenter,
                     QString::fromStdString(cells[i].label));
  }
  return image;
}

Cell badgeCell(std::string label, ToviIconFace content, double size) {
  return {std::move(label), [content, size](QPainter& painter, double side) {
            // Centres the badge in its cell: a 36 pixel badge in a 104 pixel cell starts at (104 -
            // 36) / 2 = 34 on both axes.
            painter.translate((side - size) / 2, (side - size) / 2);
            paintToviBadge(painter, content, size, size);
          }};
}

Cell frameCell(std::string label, ToviFrame frame) {
  return {std::move(label), [frame](QPainter& painter, double side) { drawToviCanvas(painter, frame, side, side * 1.1); }};
}

// t is the fraction of the scene from 0 to 1, and the frame also gets the matching time on the
// scene's own clock. A scene without a clock length counts as 4 long, so t = 0.5 gives the pair
// 0.5 and 2.
ToviFrame sceneFrame(ToviScene scene, double t, ToviFacing facing, ToviLook look = {}) {
  const double length = clockLength(scene).value_or(4);
  return makeFrame(scene, std::nullopt, facing, std::nullopt, look, true, {t, t * length});
}

// The same outfits on every run, so the pictures change only with the code.
class FirstChoice final : public RandomSource {
 public:
  // Ignores the count, so whatever is drawn through this source gets the first entry.
  std::size_t index(std::size_t /*count*/) override { return 0; }
};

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
  // QApplication takes argc by reference and removes the options Qt itself knows, so the count
  // checked below covers only the program's own arguments.
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: mascot_sheets <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  // Listed by hand, unlike the backdrops, hats and outfits, which come from shared lists. A new
  // emotion shows up on the sheet only once it is added here; the same holds for the scenes
  // further down.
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
    // With the limit of 40 used below, 30 and 32 are drawn simple and 96 detailed. Three sizes in
    // a sheet of 9 columns put three whole hats in each row.
    for (const double size : {30.0, 32.0, 96.0}) {
      ToviLook look;
      look.hat = hat;
      look.outfit = hat == ToviHat::helmet ? ToviOutfit::sport : ToviOutfit::redDress;
      look.backdrop = ToviBackdrop::blue;
      hats.push_back(badgeCell(std::string(rawValue(hat)) + " " + std::to_string(static_cast<int>(size)),
                               {ToviEmotion::neutral, false, size >= 40, look}, size));
    }
  }
  // The save stands to the left of &&, so it runs even after an earlier failure. The other way
  // round, one failed file would skip all that follow.
  ok = save(sheet(hats, 9, 100), folder, "mascot-badge-hats.png") && ok;

  constexpr ToviScene kScenes[] = {ToviScene::idle,       ToviScene::nod,       ToviScene::lightLantern,
                                   ToviScene::openMap,    ToviScene::stampDiary, ToviScene::unfurlMap,
                                   ToviScene::fireside,   ToviScene::raiseFlag, ToviScene::banner,
                                   ToviScene::camp,       ToviScene::hatTrick,  ToviScene::proudBadge,
                                   ToviScene::trophyBag,  ToviScene::sleep};
  constexpr ToviFacing kFacings[] = {ToviFacing::front, ToviFacing::threeQuarterLeft, ToviFacing::threeQuarterRight,
                                     ToviFacing::back};
  for (const ToviFacing facing : kFacings) {
    std::vector<Cell> scenes;
    for (const ToviScene scene : kScenes) {
      // std::to_string writes six decimals, so the label keeps three characters: 0.500000 becomes
      // 0.5. Three moments a scene in 9 columns keep a scene's pictures side by side.
      for (const double t : {0.0, 0.5, 1.0}) {
        scenes.push_back(frameCell(std::string(rawValue(scene)) + " " + std::to_string(t).substr(0, 3),
                                   sceneFrame(scene, t, facing)));
      }
    }
    const std::string name = "mascot-scenes-" + std::string(rawValue(facing)) + ".png";
    ok = save(sheet(scenes, 9, 110), folder, name.c_str()) && ok;
  }

  std::vector<Cell> outfits;
  for (const ToviOutfit outfit : kAllOutfits) {
    for (const ToviHat hat : allowedHats(outfit)) {
      ToviLook look;
      look.outfit = outfit;
      look.hat = hat;
      // Blue is only the backdrop asked for. The look takes the backdrop and tone returned for
      // this outfit and hat.
      const auto [backdrop, tone] = ToviLook::contrastingLook(ToviBackdrop::blue, outfit, hat);
      look.backdrop = backdrop;
      look.tone = tone;
      outfits.push_back(frameCell(std::string(rawValue(outfit)) + " " + std::string(rawValue(hat)),
                                  sceneFrame(ToviScene::idle, 1, ToviFacing::front, look)));
    }
  }
  // The back views go into the same list, after all the front views, and keep the look's default
  // hat and backdrop.
  for (const ToviOutfit outfit : kAllOutfits) {
    ToviLook look;
    look.outfit = outfit;
    outfits.push_back(frameCell(std::string(rawValue(outfit)) + " back", sceneFrame(ToviScene::idle, 1, ToviFacing::back, look)));
  }
  ok = save(sheet(outfits, 8, 120), folder, "mascot-outfits.png") && ok;

  std::vector<Cell> low;
  for (const ToviScene scene : {ToviScene::fireside, ToviScene::camp, ToviScene::sleep}) {
    for (const ToviOutfit outfit : kAllOutfits) {
      ToviLook look;
      look.outfit = outfit;
      low.push_back(frameCell(std::string(rawValue(scene)) + " " + std::string(rawValue(outfit)),
                              sceneFrame(scene, 1, ToviFacing::front, look)));
    }
  }
  for (const ToviOutfit outfit : kAllOutfits) {
    ToviLook look;
    look.outfit = outfit;
    look.hat = outfit == ToviOutfit::sport ? ToviHat::cap : ToviHat::none;
    Figure figure;
    figure.f = sceneFrame(ToviScene::idle, 1, ToviFacing::front, look);
    figure.simple = true;
    low.push_back({"simple " + std::string(rawValue(outfit)), [figure](QPainter& painter, double side) {
                     // The figure is treated as 200 wide and 220 high, scaled so that its height
                     // fills the cell. For a side of 130 the scale is about 0.59, the width about
                     // 118, and the figure moves right by about 6 to stand in the middle.
                     const double s = side / 220;
                     painter.translate((side - 200 * s) / 2, 0);
                     painter.scale(s, s);
                     painter.setRenderHint(QPainter::Antialiasing);
                     drawFigure(painter, figure);
                   }});
  }
  ok = save(sheet(low, 6, 130), folder, "mascot-low-and-simple.png") && ok;

  std::vector<Cell> large;
  ToviLook casual;
  casual.outfit = ToviOutfit::blueCasual;
  casual.hat = ToviHat::cap;
  casual.backdrop = ToviBackdrop::coral;
  large.push_back(frameCell("banner", sceneFrame(ToviScene::banner, 1, ToviFacing::front)));
  large.push_back(frameCell("hatTrick, right", sceneFrame(ToviScene::hatTrick, 1, ToviFacing::threeQuarterRight, casual)));
  large.push_back(frameCell("fireside", sceneFrame(ToviScene::fireside, 1, ToviFacing::front, casual)));
  large.push_back(frameCell("sleep", sceneFrame(ToviScene::sleep, 1, ToviFacing::front,
                                                {ToviOutfit::pajamas, ToviHat::nightcap, ToviBackdrop::navy, {}})));
  ok = save(sheet(large, 4, 300), folder, "mascot-large.png") && ok;

  // Today's card at 08:30 after a night rated tired, and at noon with the
  // day done.
  InMemorySettings settings;
  (void)settings.set(kTimeZoneIdKey, std::string("UTC"));
  // Instants count in seconds here: 8.5 hours past midnight is 30600. The zone matches the one
  // just stored in the settings, so the hour does not depend on the machine.
  const Instant morning = LocalDate(2025, 6, 10).date("UTC") + 8.5 * 3600;
  ManualClock clock(morning);
  FirstChoice random;
  ToviCenter center(settings, clock);
  ToviLookCenter looks(settings, random);
  looks.refresh(morning);
  // The centers are locals of main, and only their addresses are handed out. They must stay alive
  // while cards are drawn and be withdrawn before main returns.
  ToviCenter::installShared(&center);
  ToviLookCenter::installShared(&looks);
  center.rateSleep(true, morning);
  for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
    setCurrentColorScheme(scheme);
    QApplication::setPalette(makeWidgetPalette(scheme, DarkBackground::navy, AccentTone::tovi));
    const std::string suffix = scheme == ColorScheme::light ? "light" : "dark";
    QImage cards(560, 330, QImage::Format_ARGB32);
    cards.fill(QApplication::palette().color(QPalette::Window));
    // The unfinished card must come first: the finished one moves the clock on to 12:00, clears
    // the sleep rating and notes an action.
    for (const bool done : {false, true}) {
      if (done) {
        clock.set(morning + 3.5 * 3600);
        center.clearSleepRating();
        center.noteAction(clock.now());
      }
      DaySummaryCardModel model;
      model.ringValue = done ? 1.0 : 0.5;
      model.ringLabel = done ? "100 %" : "50 %";
      model.caption = "Предварительный итог";
      model.headline = done ? "Все действия выполнены" : "Выполнено 2 из 4";
      model.weekLine = "На неделе: 3 из 5";
      model.dayComplete = done;
      model.showsMascot = true;
      QWidget frame;
      frame.setAutoFillBackground(true);
      // The frame owns the card and deletes it at the end of each pass.
      auto* card = new DaySummaryCard(model, {}, {}, &frame);
      card->setGeometry(16, 12, 508, 130);
      frame.resize(540, 154);
      frame.show();
      QApplication::processEvents();
      // The frames are 154 high, so the first covers 8 to 162 and the second 166 to 320 of the 330
      // pixel image.
      frame.render(&cards, QPoint(10, done ? 166 : 8));
    }
    // Puts the tired rating and the morning time back, so the dark pass does not begin from the
    // finished day at noon.
    center.rateSleep(true, morning);
    clock.set(morning);
    ok = save(cards, folder, ("mascot-today-card-" + suffix + ".png").c_str()) && ok;
  }
  // Withdraws the shared pointers before the centers are destroyed; otherwise they would be left
  // pointing at dead objects.
  ToviCenter::installShared(nullptr);
  ToviLookCenter::installShared(nullptr);
  return ok ? 0 : 1;
}
