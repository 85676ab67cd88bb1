#pragma once
// Manual entry of a film, without the window: the lists it offers, the remembered choices, the
// checks with their messages, and the creation of the film through the one film writer.

#include "entry/BandeManuelle.h"
#include "shell/Reglages.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kinorell {

// What the window holds when the user confirms.
struct FicheManuelle {
  QString titre;            // Saisie(0)
  QString titreOriginal;    // Saisie(1)
  QString nomMedia;         // Liste(0), as typed
  int duree = 0;            // Liste(1), minutes
  int annee = 0;            // Liste(2)
  QString genre;            // Liste(3)
  QString langue;           // Liste(4), the audio language
  QString sousTitre;        // Liste(5); blank: no subtitle
  QString pays;             // Liste(6)
  QString son;              // Liste(7), the sound type
  QString standard;         // Liste(8): "NTSC", "PAL" or "SECAM"
  QString typeSupport;      // Liste(9)
  int totale = 0;           // L_Totale
  int restante = 0;         // Restante
  QString formatCinema;     // the item selected in FormatCinema (none: empty)
  QString histoire;         // Histoire
  QString infos;            // Infos, the comment
  bool originale = true;    // "Originale" (else "Copie")
  bool vitesseDouble = false;
  bool format43 = true;     // "4/3" (else "16/9")
  bool couleur = true, noirEtBlanc = false, colorise = false;
};

namespace SaisieManuelle {

// The lists of the window (index of Liste) whose position is remembered, and their settings.
// Each remembers the item's position and, beside it, the item's text: the position alone points
// at another value once the list gains or loses rows.
struct Position {
  int liste;
  Reglage reglage;
  Reglage nom;
};
inline constexpr std::array<Position, 7> kPositions{{{3, Reglage::Genre, Reglage::GenreNom},
                                                      {4, Reglage::Langue, Reglage::LangueNom},
                                                      {5, Reglage::STitre, Reglage::STitreNom},
                                                      {6, Reglage::Pays, Reglage::PaysNom},
                                                      {7, Reglage::Version, Reglage::VersionNom},
                                                      {8, Reglage::SVideo, Reglage::SVideoNom},
                                                      {9, Reglage::TSuport, Reglage::TSuportNom}}};

// The item to select in a list of `nombre` items for a remembered text: not a number or below 0
// gives 0; beyond the last item gives -1 (the list stays as it was loaded).
int positionRestauree(const QString& texte, int nombre);

// The item to select among `items` for a remembered choice: the item of the remembered text when
// one was saved (-1 when the list no longer holds it: the same value or none), else, for settings
// written before the text was kept, the remembered position.
int choixRestaure(const QStringList& items, const QString& position, const std::optional<QString>& nom);

// Saves the choice of one list: its position and its text.
void retenirChoix(const Position& p, int index, const QString& texte);

// --- The lists -------------------------------------------------------------------------------
// The names of a lookup table (Genre, Pays, TSonore, TSupport) in capitals, in French order;
// rows without a name are left out.
QStringList nomsListe(const QString& table);
// The cinema formats, trimmed, case kept, in French order.
QStringList formatsCinema();
// The years offered: 1900 to this year + 10.
QStringList annees(int anneeCourante);

// The media of a support type (its name as the list shows it).
struct MediasDuType {
  bool typeTrouve = false;  // the type is a row of TSupport
  int nombre = 0;           // media of the type, named or not
  QStringList noms;         // their names trimmed, in capitals, French order (unnamed ones left out)
};
MediasDuType medias(const QString& typeSupport);

// The stored figures of a medium: its total and minutes left. A figure without value is empty;
// one that is not a whole number is -1.
using FiguresMedia = BandeManuelle::Figures;

// The medium named `nom` (trimmed, letter case ignored, the blanks around a stored name not
// counted either) that a film of support type `type` goes on. Of the media of that name: the first (by number) of the film's own type, else the first of
// its family (BandeManuelle::famille; a medium without a known type goes with any film). When
// the name belongs only to media of the other family, the first of them, marked `autreFamille`:
// the film cannot go there. Nothing when no medium bears the name.
struct MediaNomme {
  qint64 numero = 0;
  QString nom;   // as stored
  QString type;  // its support type's name as stored (empty: none)
  bool autreFamille = false;
  FiguresMedia figures;
};
std::optional<MediaNomme> mediaNomme(const QString& nom, const QString& type);

// --- Checks and creation ---------------------------------------------------------------------
enum class Champ { Aucun, Titre, Media, Couleur };
inline const QString kMessageTitre = QStringLiteral("Veuillez saisir le titre du film  !");
inline const QString kMessageMedia = QStringLiteral("Veuillez saisir le nom du média !");
inline const QString kMessageCouleur = QStringLiteral("Veuillez sélectionné le choix Couleur / N&B du film  !");
// Why a film taking `pris` minutes of tape does not fit on its medium, whose total is `totale`
// and whose minutes left after the film would be `restante` (below 0): the total chosen is
// shorter than what the medium already holds, or the film is longer than what is left.
QString messageNeTientPas(int totale, int restante, int pris);
// Why a film of support type `type` cannot go on the medium `m` of the other family.
QString messageAutreFamille(const MediaNomme& m, const QString& type);

// The first check that fails: its message and the control to give the focus to. Empty when the
// sheet can be written. Last of them: the film must fit in what is left on its medium (minutes
// left below 0).
QString verifier(const FicheManuelle& f, Champ* champ = nullptr);
// The check that reads the catalogue, made after those: the medium's name belongs only to media
// of the other family than the film's support type (a VHS film on a DVD). Its message, or empty.
QString verifierMedia(const FicheManuelle& f);

// CodeCouleur: 1 colour, + 2 black and white, + 4 colourised.
int codeCouleur(bool couleur, bool noirEtBlanc, bool colorise);

// A story or comment as the Film columns keep it: up to four pieces of 255 characters, cut at
// 255, 510 and 765 (a text of 736 characters or more has four pieces, the fourth possibly
// empty); whatever passes the fourth piece is kept whole in `suite`, for the memo column. A
// character of two UTF-16 units astride a cut is never halved: it opens the next piece (or the
// rest), which then starts one unit earlier.
struct Morceaux {
  QStringList pieces;  // 1 to 4
  QString suite;
};
Morceaux decouper(const QString& texte);

// Writes the film in one transaction: the Film row with its pieces of story and comment, the
// LFilms row, the support type, the medium (the one mediaNomme() finds gets the tape figures and
// standard; else a new one, its name trimmed), the genre, audio track, subtitle, country and
// cinema format. A medium of the other family, or a film that does not fit, is refused.
// Throws ErreurCatalogue with a French message naming the film when anything fails: nothing is
// then written.
struct Creation {
  qint64 film = 0;
  qint64 support = 0;
  bool nouveauSupport = false;
  // Names chosen that the catalogue no longer holds: their link was not written.
  QStringList laisses;
};
Creation creer(const FicheManuelle& f);

// The message that tells the user which chosen values were left out; empty when none was.
QString messageLaisses(const QStringList& laisses);

}  // namespace SaisieManuelle
}  // namespace kinorell
