#pragma once
// A film or a person read from the catalogue as stored values: numbers as numbers, dates as
// dates, an absent value as empty, the linked lists with their keys. No display forms: the
// detail panel's captions (ChargerData), the sheets, the printed lists, search and editing all
// derive theirs from these records.
//
// A whole film costs two statements: one for its record (film, list row, first medium, support
// type, borrower, cinema format) and one for every linked list at once.

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace kinorell {

// A number column: empty when the column holds nothing (or no number).
using Nombre = std::optional<qint64>;

// A date column, stored as text "jj/mm/aaaa": `date` is valid when the text reads as one.
struct DateStockee {
  QString texte;  // as stored; empty when the column holds nothing
  QDate date;
  bool vide() const { return texte.trimmed().isEmpty(); }
};

// One value of a linked list: its key in the lookup table and its name.
struct ValeurLiee {
  qint64 cle = 0;
  QString nom;
  bool operator==(const ValeurLiee& o) const { return cle == o.cle && nom == o.nom; }
};

// One audio track: language (a row of Pays) and sound type (a row of TSonore).
struct PisteEnregistree {
  qint64 langue = 0;
  QString nomLangue;
  qint64 son = 0;
  QString nomSon;
};

// The linked lists of a film, in the order of `EnregistrementFilm::listes`.
enum class ListeFilm {
  Genre, Pays, Coll, Distr, Musicien, Scen, Prod, Monteur, Decor, Costume, Effets, Acteur, Realis, Bonus,
  SousTitre
};
constexpr int kNombreListesFilm = 15;

// The film's first medium (the lowest NSupport linked to it) and its support type.
struct SupportEnregistre {
  qint64 nsupport = 0;
  QString Nom;
  Nombre dtotale, drestante, Standard;
  QString Photo1, Photo2;
  Nombre NTSupport;
  QString nomTSupport;  // name of the support type, empty when it has none
  Nombre NbDisks, NbFaces, NbCouche, Zone, ccaption;
  DateStockee DateAchat;
  QString PrixAchat;  // the stored form: "1", three digits of units, two of cents
  Nombre NbChapitre, cavclv;
};

struct EnregistrementFilm {
  qint32 NFilm = 0;
  bool aFilm = false;    // the film has a Film row
  bool aLFilms = false;  // the film has an LFilms row

  // Film
  Nombre Original, Vitesse, Duree, DSalle, QualiteFilm, Couleur, FormatVideo;
  QString TOriginal;
  DateStockee DPret;
  Nombre PPret;
  QString nomPret;  // the borrower's name (Pret), empty when not lent to a known borrower
  std::array<QString, 4> histoire, commentaire;  // the older story and comment pieces

  // LFilms
  QString TFilm, Photo1, Photo2, BandeAnnonce1, BandeAnnonce2, Lien1, Lien2, Musique1, Musique2;
  QString Histoire, Commentaire;  // memos

  std::optional<SupportEnregistre> support;
  std::optional<ValeurLiee> formatCinema;  // the first FormatCinemaFilms link

  // Linked lists, each in display order (by key; actors and directors by decreasing key;
  // bonuses in link order); dangling links skipped.
  std::array<std::vector<ValeurLiee>, kNombreListesFilm> listes;
  std::vector<PisteEnregistree> pistes;  // TSonoreFilms, by sound-type key

  const std::vector<ValeurLiee>& liste(ListeFilm l) const { return listes[size_t(l)]; }
  std::vector<ValeurLiee>& liste(ListeFilm l) { return listes[size_t(l)]; }
  // The story as the panel joins it: older pieces, then the memo.
  QString histoireComplete() const;
};

// An actor (table Acteur) or a director (table Realis).
struct EnregistrementPersonne {
  bool trouve = false;
  QString table;  // "Acteur" or "Realis"
  qint32 numero = 0;
  QString Nom;
  DateStockee DateNaiss;
  QString LieuNaiss, Photo1, Photo2, Bio1, Bio2, Lien1, Lien2, BandeAnnonce1, BandeAnnonce2, Observ1, Observ2;
  QString Bio, Observ;  // memos
  QString biographieComplete() const { return Bio1 + Bio2 + Bio; }
  QString observationsCompletes() const { return Observ1 + Observ2 + Observ; }
};

namespace Enregistrements {

// Which parts of a film to read (the panel's partial loaders read fewer lists).
struct PartiesFilm {
  bool fiche = true;            // Film, LFilms, medium, loan, cinema format
  unsigned listes = 0x7fff;     // bit i: ListeFilm i
  bool pistes = true;
};

// Reads the catalogue through its connection; throws ErreurCatalogue on a catalogue failure.
// A film without any row gives an empty record (aFilm and aLFilms false).
EnregistrementFilm LireFilm(qint32 nfilm, const PartiesFilm& parties = {});
// `table` "Acteur" or "Realis" (any letter case); anything else throws ErreurCatalogue.
EnregistrementPersonne LirePersonne(const QString& table, qint32 numero);

// A stored date text read as a date ("jj/mm/aaaa", blanks around ignored); invalid otherwise.
QDate lireDate(const QString& texte);

}  // namespace Enregistrements
}  // namespace kinorell
