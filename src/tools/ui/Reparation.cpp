/*
 * Builds the repair window and runs the repair. Eighteen boxes are laid out in three columns of
 * six, with a box that ticks them all, the repair button and a progress line. A click on the
 * button offers a backup, then ReparerDatabase hands each ticked table to MoteurReparation inside
 * one write series and collects the failures. It then reloads the main window's list and reports
 * the errors once the window takes input again. enCours_ turns away a second run, and closing the
 * window, while a run is going on.
 */
#include "tools/ui/Reparation.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ErreurCatalogue.h"
#include "shell/Dialogues.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/Restauration.h"
#include "shell/Sauvegarde.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/Attente.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"
#include "tools/MoteurReparation.h"
#include "shell/Theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScopeGuard>
#include <optional>

namespace kinorell {

// Parallel to tagsCases(): caption i and tag i belong to the same box, and kFilms indexes both, so
// the two lists must keep the same order and length.
const QStringList& Reparation::legendes() {
  static const QStringList l = {
      QStringLiteral("Acteurs"),      QStringLiteral("Bonus"),           QStringLiteral("Collections"),
      QStringLiteral("Costumiers"),   QStringLiteral("Décorateurs"),     QStringLiteral("Distributeurs"),
      QStringLiteral("Effets spéciaux"), QStringLiteral("Formats Cinéma"), QStringLiteral("Films"),
      QStringLiteral("Genres"),       QStringLiteral("Monteurs"),        QStringLiteral("Musiciens"),
      QStringLiteral("Pays"),         QStringLiteral("Producteurs"),     QStringLiteral("Réalisateurs"),
      QStringLiteral("Scénaristes"),  QStringLiteral("Supports"),        QStringLiteral("Types sonores")};
  return l;
}

const QStringList& Reparation::tagsCases() {
  static const QStringList t = {
      QStringLiteral("acteur"), QStringLiteral("bonus"),   QStringLiteral("coll"),     QStringLiteral("costume"),
      QStringLiteral("decor"),  QStringLiteral("distr"),   QStringLiteral("effets"),   QStringLiteral("formatcinema"),
      QStringLiteral("film"),   QStringLiteral("genre"),   QStringLiteral("monteur"),  QStringLiteral("musicien"),
      QStringLiteral("pays"),   QStringLiteral("prod"),    QStringLiteral("realis"),   QStringLiteral("scen"),
      QStringLiteral("support"), QStringLiteral("tsonore")};
  return t;
}

Reparation::Reparation() : FenetreSecondaire(CodeFenetre::Reparation, Taille::Petite, 9240, 6300) {
  definirSousTitre(QStringLiteral("Réparation de la base de données"), 4200, 80, 3700);
  placer(Fond, 120, 480, 9000, 5700);

  Label = new QLabel(Fond);
  placer(Label, 600, 60, 7800, 255);
  Label->setText(QStringLiteral("Cochez les tables à réparer :"));
  QFont gras = Label->font();
  gras.setBold(true);
  Label->setFont(gras);
  colorerSurTexture(Label, Theme::Creme);

  // Box i goes to column i / 6 and row i % 6. For example, i = 8 (Films) lands in column 1, row 2:
  // left 3240, top 360 + 2 * 600 = 1560, width 2500. The third column is narrower, at 2200.
  for (int i = 0; i < legendes().size(); ++i) {
    auto* c = caseACocher(Fond, legendes()[i]);
    // ReparerDatabase reads this property back to know which table to hand to
    // ReparerDatabaseTotal.
    c->setProperty("tag", tagsCases()[i]);
    const int colonne = i / 6, ligne = i % 6;
    const int left = colonne == 0 ? 600 : (colonne == 1 ? 3240 : 6240);
    placer(c, left, 360 + ligne * 600, colonne == 2 ? 2200 : 2500, 300);
    Selections << c;
  }
  STout = caseACocher(Fond, QStringLiteral("TOUT SELECTIONNER"));
  placer(STout, 3240, 4200, 3345, 300);
  connect(STout, &QCheckBox::clicked, this, &Reparation::STout_Click);

  Valider = boutonTexte(Fond, QStringLiteral("Réparer"));
  Valider->setToolTip(QStringLiteral("Réparer les tables cochées"));
  placer(Valider, 6840, 4080, 1935, 540);
  connect(Valider, &QAbstractButton::clicked, this, &Reparation::Valider_Click);

  Commentaire = new QLabel(Fond);
  Commentaire->setStyleSheet(Theme::feuille(QStringLiteral("color: @encre; background: @creme; border: 1px solid @or;"
                                            " border-radius: 3px; padding: 0 6px;")));
  placer(Commentaire, 600, 4860, 7800, 360);

  PreparerCouleur();
}

void Reparation::PreparerCouleur() {
  for (QCheckBox* c : std::as_const(Selections)) AppliquerPolice(c);
  AppliquerPolice(STout);
}

void Reparation::STout_Click() {
  // Every box simply takes the state of STout. Unticking STout unticks them all.
  for (QCheckBox* c : std::as_const(Selections)) c->setChecked(STout->isChecked());
}

void Reparation::Valider_Click() {
  // enCours_ is set only inside ReparerDatabase, so a click that arrives during a run is ignored
  // rather than starting a nested one.
  if (enCours_) return;
  // Only the answer Oui backs up first. Any other answer goes straight on to the repair.
  if (Dialogues::courant().message(QStringLiteral("Prudence : Sauvegardez vos données avant cette opération."),
                                   Dialogues::Icone::Exclamation, Dialogues::Boutons::OuiNon,
                                   General::TitreProgramme) == Dialogues::Reponse::Oui)
    SauvegarderBase();
  Sablier sablier;
  ReparerDatabase();
}

int Reparation::ReparerDatabaseTotal(const QString& tag) { return MoteurReparation::ReparerDatabaseTotal(tag); }

int Reparation::ReparerDatabaseFilms() { return MoteurReparation::ReparerDatabaseFilms(); }

void Reparation::montrerProgression(const QString& texte) {
  // An empty text clears the line but is not recorded, so progression() holds only the real steps.
  if (!texte.isEmpty()) progression_ << texte;
  Commentaire->setText(texte);
  // Repainted at once because the run keeps the event loop busy until the next processEvents.
  Commentaire->repaint();
}

void Reparation::ReparerDatabase() {
  progression_.clear();
  QStringList echecs;
  QString repli;  // why the journal could not be folded back at the end of the run
  QString rechargement;
  {
    // While the repair runs the window only repaints: no click, no key reaches it. However the
    // run ends, the window takes input again.
    enCours_ = true;
    // The guard resets the flag on every way out of the block, including an exception other than
    // ErreurCatalogue thrown by a repair.
    const auto fin = qScopeGuard([this] { enCours_ = false; });
    const Desactivation fond(Fond), mini(Mini), quit(Quit);
    // Shows the table's caption, runs its repair and returns true on success. An ErreurCatalogue
    // is caught and recorded as "caption : message", and the function returns false. Other
    // exceptions pass through.
    auto reparer = [&](int i, const std::function<void()>& f) {
      montrerProgression(QStringLiteral("Réparation de ") + legendes()[i] +
                         QStringLiteral(" en cours, veuillez patienter ..."));
      try {
        f();
        return true;
      } catch (const ErreurCatalogue& e) {
        echecs << legendes()[i] + QStringLiteral(" : ") + e.message();
        return false;
      }
    };

    // One transaction per table, one after another: the journal is folded back into the file
    // once, at the end of the run, rather than at nearly every table, unless the disk lacks the
    // room for it. A catalogue that cannot be opened is reported by each table's repair.
    std::optional<SerieEcritures> serie;
    // If the series cannot be started, the run goes on without it, and the empty optional skips
    // terminer() below.
    try {
      serie.emplace(SerieEcritures::Repli::FinDeSerie);
    } catch (const ErreurCatalogue&) {
    }
    // Films goes first and separately, and its box is not unticked even when the repair succeeds.
    if (Selections[kFilms]->isChecked()) reparer(kFilms, [] { ReparerDatabaseFilms(); });
    for (int i = 0; i < Selections.size(); ++i) {
      // Lets repaints through between tables while still keeping clicks and keys away.
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      if (i == kFilms || !Selections[i]->isChecked()) continue;
      const QString tag = Selections[i]->property("tag").toString();
      // Only a successful repair unticks its box, so pressing the button again retries just the
      // failed tables.
      if (reparer(i, [&tag] { ReparerDatabaseTotal(tag); })) Selections[i]->setChecked(false);
    }
    if (serie) {
      try {
        serie->terminer();
      } catch (const ErreurCatalogue& e) {
        // Kept for the end: reporting it now would show a dialog while input is still disabled.
        repli = e.message();
      }
    }
    // The series is destroyed before the reload, so the list is read after the run's writes.
    serie.reset();
    montrerProgression(QString());

    if (Principale* p = Principale::instance()) {
      try {
        // Reloads the main window's upper list with the saved sort setting, and only when a main
        // window exists.
        p->ChargerTypeListe(Reglages::entier(Reglage::Tris));
      } catch (const ErreurCatalogue& e) {
        rechargement = e.message();
      }
    }
  }
  // Reported after the block closes, so the guard and the disabling objects have already released
  // the window. The failed tables come first, then the fold-back error, then the reload error.
  if (!echecs.isEmpty())
    Dialogues::erreur(QStringLiteral("La réparation n'a pas pu être faite pour :\n") + echecs.join(QLatin1Char('\n')) +
                      QStringLiteral("\n\nCes tables sont restées comme elles étaient."));
  if (!repli.isEmpty()) Dialogues::erreur(repli);
  if (!rechargement.isEmpty()) Dialogues::erreur(rechargement);
}

void Reparation::Quit_Click() {
  // The window cannot be closed while a run is in progress.
  if (enCours_) return;
  FenetreSecondaire::Quit_Click();
}

}  // namespace kinorell
