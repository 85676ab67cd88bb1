// Every caption of the windows shows whole with the list font set large and bold: check boxes,
// option buttons, group box titles and one-line labels fit the room their control leaves.
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "PrincipaleFactice.h"
#include "entry/ui/Manuelle.h"
#include "search/ui/FicheFilm.h"
#include "search/ui/Recherche.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/StyleListe.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/Polices.h"
#include "shell/ui/Textures.h"
#include "tools/ui/Pret.h"
#include "tools/ui/Reparation.h"
#include "tools/ui/Stats.h"
#include "web/ui/MovieCovers.h"
#include "web/ui/Tmdb.h"

#include <QFontMetricsF>
#include <QtTest>
#include <functional>

using namespace kinorell;
using namespace kinorell::test;

using Fabrique = std::function<QWidget*()>;
Q_DECLARE_METATYPE(Fabrique)

namespace {
template <class T>
Fabrique simple() {
  return [] { return static_cast<QWidget*>(new T); };
}
template <class T>
Fabrique chargee() {
  return [] {
    auto* f = new T;
    f->Form_Load();
    return static_cast<QWidget*>(f);
  };
}
}  // namespace

class TestLegendes : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env_;
  std::unique_ptr<DialoguesScriptes> dialogues_;
  PrincipaleFactice principale_;

 private slots:
  void init() {
    env_ = std::make_unique<Environnement>();
    dialogues_ = std::make_unique<DialoguesScriptes>();
    Principale::installer(&principale_);
    StyleListe s;
    s.taille = 14;
    s.gras = true;
    s.ecrire();
  }
  void cleanup() {
    Principale::installer(nullptr);
    RegistreFenetres::oublier();
    dialogues_.reset();
    env_.reset();
  }

  void legendesEntieres_data() {
    QTest::addColumn<Fabrique>("fabrique");
    QTest::newRow("Recherche") << simple<Recherche>();
    QTest::newRow("FicheFilm") << simple<consultation::FicheFilm>();
    QTest::newRow("Reparation") << simple<Reparation>();
    QTest::newRow("Pret") << simple<Pret>();
    QTest::newRow("Stats") << simple<Stats>();
    QTest::newRow("Manuelle") << simple<Manuelle>();
    QTest::newRow("Polices") << simple<Polices>();
    QTest::newRow("Textures") << simple<Textures>();
    QTest::newRow("MovieCovers") << chargee<MovieCovers>();
    QTest::newRow("Tmdb") << chargee<Tmdb>();
  }
  void legendesEntieres() {
    QFETCH(Fabrique, fabrique);
    std::unique_ptr<QWidget> f(fabrique());
    QStringList coupees;
    for (QWidget* w : f->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(f.get())) continue;
      const int place = placePourTexte(w);
      const QString texte = texteAffiche(w).remove(QLatin1Char('&'));
      // Dot leaders fill their label on purpose.
      if (place < 0 || texte.isEmpty() || texte.count(QLatin1Char('.')) == texte.size()) continue;
      const double largeur = QFontMetricsF(w->font()).horizontalAdvance(texte);
      if (largeur > place + 0.5)
        coupees << QStringLiteral("%1 \"%2\" (%3 > %4)").arg(QString::fromLatin1(w->metaObject()->className()), texte)
                       .arg(largeur).arg(place);
    }
    QVERIFY2(coupees.isEmpty(), qPrintable(coupees.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(TestLegendes)
#include "tst_legendes.moc"
