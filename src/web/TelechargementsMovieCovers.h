#pragma once
// The MovieCovers downloads and the import of an archive saved on disk: one film's archive
// fetched, checked and filed (sheet in `movies`, cover in `covers`, archive kept in `ZIP`), the
// list of titles fetched again, a local archive filed the same way.
//
// Nothing is written until the answer is whole and checked: a failed download leaves every file
// as it was. Archives are extracted into a temporary folder and only the film's sheet and cover
// leave it.

#include "shell/Dialogues.h"
#include "web/Telechargeur.h"

#include <QString>
#include <functional>

namespace kinorell {

struct IssueMovieCovers {
  enum class Etat { Reussi, DejaPresent, Echec };
  Etat etat = Etat::Echec;
  bool annule = false;  // stopped by the user's "Annuler": nothing written, nothing to say
  QString message;  // text of the message box to show; empty: none
  Dialogues::Icone icone = Dialogues::Icone::Information;
  QString nom;      // the film's file name (sheet, cover, archive), or the imported title
  bool reussi() const { return etat != Etat::Echec; }
};

class TelechargementsMovieCovers {
 public:
  // The status line's captions, in their order (may be empty).
  std::function<void(const QString&)> statut;
  // Time allowed to each transfer.
  int delaiMs = Telechargeur::delaiParDefaut();
  // The window's "Annuler" (may be null).
  Annulation* annulation = nullptr;

  // Fetches the film's archive (`titre`: the list item's text) and files its sheet and cover.
  // DejaPresent when its sheet is already on disk: nothing is fetched. An archive that cannot be
  // filed (refused, damaged) does not stay in `ZIP`.
  IssueMovieCovers TelechargerMovie(const QString& titre);
  // Fetches the list of titles again; on success "movies.txt" is replaced whole (the caller
  // reloads its list). A list that is not text is refused and the earlier one kept.
  IssueMovieCovers TelechargerMovieTxt();
  // Files the sheet and cover of an archive saved on disk; `nom` of the result is the title
  // taken from the archive's name.
  IssueMovieCovers importerArchive(const QString& cheminZip);

  // The smallest answer taken as a real archive.
  static constexpr int kTailleMinimum = 300;

 private:
  void afficher(const QString& texte) const {
    if (statut) statut(texte);
  }
  bool classer(const QString& archive, const QString& nom, QString* raison) const;
  ReponseWeb telecharger(const QUrl& adresse) const;
};

// The folder the archive dialog opens first (`Settings`/`ZipDefaut`), and its update after a
// choice (the chosen archive's folder).
QString dossierImportArchive();
void memoriserDossierImportArchive(const QString& cheminZip);

}  // namespace kinorell
