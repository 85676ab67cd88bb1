#pragma once
#include "shell/Dialogues.h"

class QWidget;

namespace kinorell {

// The real dialogs: Qt's message box, input box and file, colour and font choosers.
class DialoguesQt : public Dialogues {
 public:
  Reponse message(const QString& texte, Icone icone, Boutons boutons, const QString& titre) override;
  std::optional<QString> saisie(const QString& invite, const QString& titre, const QString& defaut) override;
  QString ouvrirFichier(const QString& titre, const QString& filtre, const QString& dossier) override;
  QString enregistrerFichier(const QString& titre, const QString& filtre, const QString& nom) override;
  std::optional<QColor> choisirCouleur(const QColor& initiale, const QString& titre) override;
  std::optional<QFont> choisirPolice(const QFont& initiale, const QString& titre) override;
};

}  // namespace kinorell
