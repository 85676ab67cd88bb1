// One page of the jacket tab printed to PDF: the CD jacket (front and back inlay, two captures of
// the preview) with the window's print command, beside its floor: the same two pictures drawn
// into a PDF page without capturing them.

#include "Generateur.h"
#include "printing/Gabarits.h"
#include "printing/ImpressionPage.h"
#include "printing/ui/Impression.h"
#include "printing/ui/Jaquettes.h"
#include "shell/Reglages.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kinorell;
using namespace kinorell::bench;

namespace {

// Sets the category and paper settings, installs a factory that builds the jacket tab as a
// Jaquettes, shows the print window and runs its command 1, then points the shared printer at
// `pdf` as an A4 PDF. The cast on return holds only because of that factory.
Jaquettes* ongletCd(const QString& pdf) {
  Reglages::ecrire(Reglage::ChoixCateg, 1);
  Reglages::ecrire(Reglage::ChoixPaper, QStringLiteral("Q2101"));
  Impression::definirOngletJaquette([](Impression* f, QWidget* c) { return new Jaquettes(f, c); });
  Impression* f = instanceDe<Impression>();
  f->show();
  f->Impr_Click(1);
  QPrinter& p = Impression::imprimante();
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(pdf);
  p.setPageSize(QPageSize(QPageSize::A4));
  return static_cast<Jaquettes*>(f->ongletJaquette());
}

// Each iteration runs the tab's print command 1, which writes into the printer's PDF file, and
// records that file's size; the print window is deleted after the loop.
void DeuxCaptures(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  QTemporaryDir d;
  Jaquettes* j = ongletCd(d.filePath(QStringLiteral("page.pdf")));
  for (auto _ : s) {
    j->Impr2_Click(1);
    s.counters["octets"] = double(QFileInfo(d.filePath(QStringLiteral("page.pdf"))).size());
  }
  delete instanceExistante<Impression>();
}

void DeuxCaptures_Plancher(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  QTemporaryDir d;
  Jaquettes* j = ongletCd(d.filePath(QStringLiteral("page.pdf")));
  // Both captures and the template state are taken once and the window is deleted before the loop,
  // so only the PDF drawing of rectangles 2 and 5 is timed.
  const QImage droite = j->capturer(ZoneCapture::DroiteVcd), gauche = j->capturer(ZoneCapture::GaucheVcd);
  const EtatGabarit e = j->etatGabarit();
  delete instanceExistante<Impression>();
  for (auto _ : s) {
    QPdfWriter w(d.filePath(QStringLiteral("plancher.pdf")));
    QString erreur;
    ImpressionPage::imprimer(w, QPageLayout::Portrait,
                             {DessinPage{droite, *Gabarits::rectangle(2, e)}, DessinPage{gauche, *Gabarits::rectangle(5, e)}},
                             &erreur);
  }
}

}  // namespace

// Ten fixed iterations at 10,000 films.
BENCHMARK(DeuxCaptures)->Name("Jaquettes/DeuxCaptures")->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(DeuxCaptures_Plancher)
    ->Name("Jaquettes/DeuxCaptures_Plancher")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
