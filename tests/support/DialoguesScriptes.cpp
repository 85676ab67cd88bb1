/*
 * Stands in for the program's dialogs. Each override records what it was asked, where tests need
 * it, then answers with the head of its queue. An empty queue gives a cancel-like answer.
 */
#include "DialoguesScriptes.h"

namespace kinorell::test {

Dialogues::Reponse DialoguesScriptes::message(const QString& texte, Icone icone, Boutons boutons,
                                              const QString& titre) {
  messages.append({texte, icone, titre});
  if (!reponses.isEmpty()) return reponses.dequeue();
  // Without a scripted answer: Ok for an Ok-only box, Annuler for Ok/Annuler, and Non otherwise.
  return boutons == Boutons::Ok ? Reponse::Ok : (boutons == Boutons::OkAnnuler ? Reponse::Annuler : Reponse::Non);
}

std::optional<QString> DialoguesScriptes::saisie(const QString&, const QString&, const QString&) {
  if (saisies.isEmpty()) return std::nullopt;
  const QVariant v = saisies.dequeue();
  // An invalid QVariant in the queue counts as a cancel; the prompt arguments are ignored.
  if (!v.isValid()) return std::nullopt;
  return v.toString();
}

QString DialoguesScriptes::ouvrirFichier(const QString& titre, const QString& filtre, const QString& dossier) {
  titresFichiers << titre;
  filtresFichiers << filtre;
  dossiersFichiers << dossier;
  return fichiers.isEmpty() ? QString() : fichiers.dequeue();
}

QString DialoguesScriptes::enregistrerFichier(const QString& titre, const QString& filtre, const QString& nom) {
  titresFichiers << titre;
  filtresFichiers << filtre;
  // Save dialogs put the proposed name into the same list as open dialogs' folders, keeping one
  // entry per dialog in each list.
  dossiersFichiers << nom;
  return fichiers.isEmpty() ? QString() : fichiers.dequeue();
}

std::optional<QColor> DialoguesScriptes::choisirCouleur(const QColor&, const QString&) {
  if (couleurs.isEmpty()) return std::nullopt;
  const QVariant v = couleurs.dequeue();
  if (!v.isValid()) return std::nullopt;
  return v.value<QColor>();
}

std::optional<QFont> DialoguesScriptes::choisirPolice(const QFont&, const QString&) {
  if (polices.isEmpty()) return std::nullopt;
  const QVariant v = polices.dequeue();
  if (!v.isValid()) return std::nullopt;
  return v.value<QFont>();
}

}  // namespace kinorell::test
