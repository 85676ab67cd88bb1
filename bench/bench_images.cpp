// The image tool's operations on a 3000 x 2000 picture: the quarter turn by the tool's pixel
// mapping, the mirrors, and the whole tool step, beside two floors:
// a plain copy of the pixels and Qt's own exact quarter turn.
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "scanning/OutilImage.h"
#include "scanning/Scan.h"

#include <QRandomGenerator>
#include <QTransform>
#include <benchmark/benchmark.h>

using namespace kinorell;

namespace {

const QImage& photo() {
  static const QImage im = [] {
    QImage i(3000, 2000, QImage::Format_RGB32);
    QRandomGenerator g(42);
    for (int y = 0; y < i.height(); ++y) {
      auto* l = reinterpret_cast<QRgb*>(i.scanLine(y));
      for (int x = 0; x < i.width(); ++x) l[x] = 0xFF000000u | (g.generate() & 0xFFFFFFu);
    }
    return i;
  }();
  return im;
}

void BM_Images_TournerGauche(benchmark::State& state) {
  for (auto _ : state) {
    QImage d = Scan::destinationTour(photo(), photo(), OutilImage::FondSurface);
    Scan::TournerImage(photo(), d, Scan::AngleGauche);
    benchmark::DoNotOptimize(d.constBits());
  }
}
BENCHMARK(BM_Images_TournerGauche)->Name("Images/TournerGauche")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Images_MiroirHorizontal(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Scan::MiroirHorizontal(photo()).constBits());
}
BENCHMARK(BM_Images_MiroirHorizontal)->Name("Images/MiroirHorizontal")->Unit(benchmark::kMillisecond);

void BM_Images_MiroirVertical(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Scan::MiroirVertical(photo()).constBits());
}
BENCHMARK(BM_Images_MiroirVertical)->Name("Images/MiroirVertical")->Unit(benchmark::kMillisecond);

// The whole tool step as the window runs it: the operation and the picture shown; the temporary
// bitmap a turn leaves is written in the background, outside the timing.
void BM_Images_Outil(benchmark::State& state) {
  test::Environnement env(false);
  test::DialoguesScriptes d;
  const QString f = env.chemin(QStringLiteral("photo.bmp"));
  photo().save(f, "BMP");
  OutilImage o;
  d.fichiers << f;
  o.Outil(OutilImage::Ouvrir);
  const int outil = int(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(o.Outil(outil));
    // The temporary bitmap is written while the user looks at the result: not timed.
    state.PauseTiming();
    o.attendreFichier();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Images_Outil)->Name("Images/OutilTournerGauche")->Arg(OutilImage::TournerGauche)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Images_Outil)->Name("Images/OutilMiroirHorizontal")->Arg(OutilImage::Horizontale)->Unit(benchmark::kMillisecond)->UseRealTime();

// Floors.
void BM_Images_PlancherCopie(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(photo().copy().constBits());
}
BENCHMARK(BM_Images_PlancherCopie)->Name("Images/Plancher_Copie")->Unit(benchmark::kMillisecond);

void BM_Images_PlancherQuartDeTourQt(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(photo().transformed(QTransform().rotate(-90)).constBits());
}
BENCHMARK(BM_Images_PlancherQuartDeTourQt)->Name("Images/Plancher_QuartDeTourQt")->Unit(benchmark::kMillisecond);

}  // namespace
