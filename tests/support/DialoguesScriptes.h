#pragma once
// Dialogs answered from a script: each question takes the next scripted answer; every message
// shown is kept so that a test can check what the user was told.

#include "shell/Dialogues.h"

#include <QQueue>
#include <QStringList>
#include <QVariant>

namespace kinorell::test {

class DialoguesScriptes : public Dialogues {
 public:
  DialoguesScriptes() { Dialogues::installer(this); }
  ~DialoguesScriptes() override { Dialogues::installer(nullptr); }

  // Answers, used in order. A missing answer is "No" / cancel.
  QQueue<Reponse> reponses;
  QQueue<QVariant> saisies;    // QString for input boxes, invalid QVariant to cancel
  QQueue<QString> fichiers;    // open and save dialogs; "" cancels
  QQueue<QVariant> couleurs;   // QColor, or invalid to cancel
  QQueue<QVariant> polices;    // QFont, or invalid to cancel

  struct Message {
    QString texte;
    Icone icone;
    QString titre;
  };
  QList<Message> messages;
  QStringList titresFichiers;
  // For each file dialog: its filter, and the folder (open) or the name proposed (save).
  QStringList filtresFichiers;
  QStringList dossiersFichiers;

  Reponse message(const QString& texte, Icone icone, Boutons boutons, const QString& titre) override;
  std::optional<QString> saisie(const QString& invite, const QString& titre, const QString& defaut) override;
  QString ouvrirFichier(const QString& titre, const QString& filtre, const QString& dossier) override;
  QString enregistrerFichier(const QString& titre, const QString& filtre, const QString& nom) override;
  std::optional<QColor> choisirCouleur(const QColor& initiale, const QString& titre) override;
  std::optional<QFont> choisirPolice(const QFont& initiale, const QString& titre) override;
};

}  // namespace kinorell::test
