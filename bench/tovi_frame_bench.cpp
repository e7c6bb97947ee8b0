// One frame of the mascot's busiest scenes, painted into an image of the
// reaction card's size: a frame must leave most of a 16 ms display frame
// free.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "mascot/tovi_motion.h"
#include "ui/mascot/tovi_view.h"

namespace {

using namespace quelto;

void ensureGuiApplication() {
  static int argc = 1;
  static char name[] = "tovi_frame_bench";
  static char* argv[] = {name, nullptr};
  // A widgets application, which the window benchmarks of this program
  // reuse.
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static auto* app = new QApplication(argc, argv);
  (void)app;
}

void paintScene(benchmark::State& state, ToviScene scene) {
  ensureGuiApplication();
  QImage image(190, 209, QImage::Format_ARGB32_Premultiplied);
  double time = 0.8;  // mid-scene, with every prop on its way in
  for (auto _ : state) {
    const ToviFrame frame =
        makeFrame(scene, std::nullopt, ToviFacing::front, std::nullopt, {}, true, sceneClock(scene, time));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawToviCanvas(painter, frame, image.width(), image.height());
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    time += 0.016;
    if (time > 3.2) time = 0.8;
  }
}

void BM_ToviFrameBanner(benchmark::State& state) { paintScene(state, ToviScene::banner); }
void BM_ToviFrameHatTrick(benchmark::State& state) { paintScene(state, ToviScene::hatTrick); }
void BM_ToviFrameFireside(benchmark::State& state) { paintScene(state, ToviScene::fireside); }

BENCHMARK(BM_ToviFrameBanner)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToviFrameHatTrick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToviFrameFireside)->Unit(benchmark::kMillisecond);

}  // namespace
