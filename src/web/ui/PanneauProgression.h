#pragma once
// The progress box of the web windows while a transfer runs: one framed panel over the window
// holding the stage reached, a gauge when the window shows one, and "Annuler", which stops the
// transfer. Everything it shows lies inside its frame.

#include <QFrame>

class QLabel;
class QProgressBar;

namespace kinorell {

class BoutonImage;

class PanneauProgression : public QFrame {
  Q_OBJECT
 public:
  // A hidden box of the given size over `fenetre`; `avecJauge`: a gauge under the text.
  PanneauProgression(QWidget* fenetre, bool avecJauge, int largeurTwips, int hauteurTwips);

  // The stage shown.
  QString text() const;
  void setText(const QString& texte);
  // Shown centred on its window, `decalageTwips` above the middle, in front of every control.
  void montrer(int decalageTwips = 0);

  QLabel* Texte = nullptr;
  QProgressBar* Jauge = nullptr;  // null without a gauge
  BoutonImage* Annuler = nullptr;
};

}  // namespace kinorell
