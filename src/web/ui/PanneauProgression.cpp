/*
 * Builds the framed progress box of the web windows: a centred, wrapping label over a stretch
 * factor of 1, an optional gauge ranging 0 to 100, and a fixed-size "Annuler" button, stacked in a
 * vertical layout. The box is sized from twips and hidden at construction. montrer places it in
 * the middle of its parent and brings it to the front, and both montrer and setText repaint at
 * once.
 */
#include "web/ui/PanneauProgression.h"

#include "shell/Theme.h"
#include "shell/Unites.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/FenetreSecondaire.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kinorell {

PanneauProgression::PanneauProgression(QWidget* fenetre, bool avecJauge, int largeurTwips, int hauteurTwips)
    : QFrame(fenetre) {
  setStyleSheet(Theme::feuille(QStringLiteral("QFrame { background: @creme; border: 2px solid @bordeauxClair; border-radius: 5px; }"
                                              " QLabel { border: none; background: transparent; color: @bordeaux;"
                                              " font-weight: bold; }"
                                              " QProgressBar { border: 1px solid @sable; border-radius: 3px; background: white;"
                                              " color: @encre; text-align: center; }"
                                              " QProgressBar::chunk { background: @or; }")));
  auto* couche = new QVBoxLayout(this);
  Texte = new QLabel(this);
  Texte->setAlignment(Qt::AlignCenter);
  Texte->setWordWrap(true);
  couche->addWidget(Texte, 1);
  if (avecJauge) {
    Jauge = new QProgressBar(this);
    Jauge->setRange(0, 100);
    couche->addWidget(Jauge);
  }
  Annuler = FenetreSecondaire::boutonTexte(this, QStringLiteral("Annuler"));
  Annuler->setFixedSize(twips(1500), twips(420));
  couche->addWidget(Annuler, 0, Qt::AlignHCenter);
  // The box is sized once here from the twips given; montrer only moves it.
  resize(twips(largeurTwips), twips(hauteurTwips));
  hide();
}

QString PanneauProgression::text() const { return Texte->text(); }

void PanneauProgression::setText(const QString& texte) {
  Texte->setText(texte);
  // repaint() paints at once rather than at the next event-loop pass, so the new stage shows even
  // while the caller is still busy.
  repaint();
}

void PanneauProgression::montrer(int decalageTwips) {
  const QWidget* fenetre = parentWidget();
  // Centred on the parent, then lifted by the offset: for a 900-pixel-wide window and a
  // 300-pixel-wide box, x is (900 − 300) / 2 = 300.
  move((fenetre->width() - width()) / 2, (fenetre->height() - height()) / 2 - twips(decalageTwips));
  show();
  raise();
  repaint();
}

}  // namespace kinorell
