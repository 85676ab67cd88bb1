#include "shell/Dialogues.h"

#include "shell/General.h"

namespace kinorell {

namespace {

class DialoguesMuets : public Dialogues {
 public:
  Reponse message(const QString&, Icone, Boutons b, const QString&) override {
    return b == Boutons::Ok ? Reponse::Ok : (b == Boutons::OkAnnuler ? Reponse::Annuler : Reponse::Non);
  }
  std::optional<QString> saisie(const QString&, const QString&, const QString&) override { return std::nullopt; }
  QString ouvrirFichier(const QString&, const QString&, const QString&) override { return {}; }
  QString enregistrerFichier(const QString&, const QString&, const QString&) override { return {}; }
  std::optional<QColor> choisirCouleur(const QColor&, const QString&) override { return std::nullopt; }
  std::optional<QFont> choisirPolice(const QFont&, const QString&) override { return std::nullopt; }
};

Dialogues* g_courant = nullptr;

}  // namespace

Dialogues& Dialogues::courant() {
  static DialoguesMuets muets;
  return g_courant ? *g_courant : muets;
}

void Dialogues::installer(Dialogues* d) { g_courant = d; }

void Dialogues::information(const QString& texte) {
  courant().message(texte, Icone::Information, Boutons::Ok, General::TitreProgramme);
}

void Dialogues::erreur(const QString& texte) {
  courant().message(texte, Icone::Critique, Boutons::Ok, General::TitreProgramme);
}

bool Dialogues::question(const QString& texte) {
  return courant().message(texte, Icone::Question, Boutons::OuiNon, General::TitreProgramme) == Reponse::Oui;
}

}  // namespace kinorell
