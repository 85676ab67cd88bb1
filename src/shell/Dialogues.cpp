#include "shell/Dialogues.h"

#include "shell/General.h"

#include <QFileInfo>

namespace kinorell {

namespace {

// Shows nothing: an Ok box answers Ok, an Ok/Annuler box answers Annuler, any other box answers
// Non, and input, file, colour and font requests get nothing back, so fichierAEcrire returns empty
// at once.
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

// Not owned here; installer() sets it, and setting it back to null brings back the silent answers.
Dialogues* g_courant = nullptr;

}  // namespace

Dialogues& Dialogues::courant() {
  static DialoguesMuets muets;
  return g_courant ? *g_courant : muets;
}

void Dialogues::installer(Dialogues* d) { g_courant = d; }

QString Dialogues::filtreQt(const QString& filtre) {
  if (!filtre.contains(QLatin1Char('|'))) return filtre;
  const QStringList p = filtre.split(QLatin1Char('|'));
  QStringList f;
  // The text is read in pairs of label and patterns, and a last label without patterns is dropped.
  // Example: "Tous les fichiers MDB (*.mdb)|*.mdb;*.bak" gives "Tous les fichiers MDB (*.mdb
  // *.bak)".
  for (int i = 0; i + 1 < p.size(); i += 2) {
    QString libelle = p[i].trimmed();
    // "Tous les fichiers MDB (*.mdb)": the dialog shows the patterns it is given, so the label
    // loses its own copy of them.
    if (libelle.endsWith(QLatin1Char(')'))) {
      const qsizetype ouvrante = libelle.lastIndexOf(QLatin1Char('('));
      // The check ouvrante > 0 keeps a label that is nothing but "(...)".
      if (ouvrante > 0) libelle = libelle.left(ouvrante).trimmed();
    }
    QString motifs = p[i + 1];
    motifs.replace(QLatin1Char(';'), QLatin1Char(' '));
    f << QStringLiteral("%1 (%2)").arg(libelle, motifs.simplified());
  }
  return f.join(QStringLiteral(";;"));
}

QString Dialogues::avecExtension(const QString& chemin, const QString& extension) {
  // Examples with "csv": "liste" and "liste." both give "liste.csv", and "liste.txt" stays as it
  // is.
  if (extension.isEmpty() || chemin.isEmpty() || !QFileInfo(chemin).suffix().isEmpty()) return chemin;
  return chemin + (chemin.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + extension;
}

QString Dialogues::fichierAEcrire(const QString& titre, const QString& filtre, const QString& nom,
                                  const std::function<QString(const QString&)>& refus, const QString& extension) {
  QString depart = nom;
  // Runs until a name is accepted, the dialog is cancelled (empty path) or refus rejects the name.
  for (;;) {
    const QString chemin = avecExtension(courant().enregistrerFichier(titre, filtre, depart), extension);
    if (chemin.isEmpty()) return {};
    if (refus) {
      if (const QString raison = refus(chemin); !raison.isEmpty()) {
        information(raison);
        return {};
      }
    }
    // Only an existing file is asked about; any other name goes on to the write, which says why
    // it fails.
    if (!QFileInfo(chemin).isFile()) return chemin;
    const QString question = QStringLiteral("Le fichier « %1 » existe déjà.\nVoulez-vous le remplacer ?")
                                 .arg(QFileInfo(chemin).fileName());
    if (courant().message(question, Icone::Exclamation, Boutons::OuiNon, titre) == Reponse::Oui) return chemin;
    // After a "Non", the dialog opens again at the name just refused.
    depart = chemin;
  }
}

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
