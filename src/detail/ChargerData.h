#pragma once
// Loaders of the detail panel: the captions and tags of its controls (list values with their
// keys as text, picture paths), derived from the typed records of Enregistrements. The panel
// only applies this data to its controls.

#include "detail/Enregistrements.h"

#include <QString>
#include <QVariant>
#include <array>
#include <vector>

namespace kinorell {

// One element of a value list: the caption shown and the key kept in the tag.
struct ValeurListe {
  QString legende;
  QString tag;
  bool operator==(const ValeurListe& o) const { return legende == o.legende && tag == o.tag; }
};

// A value list as the panel shows it: the values, then one trailing element showing the empty
// marker (the slot for adding a value); a list without value is that element alone.
using ListeValeurs = std::vector<ValeurListe>;

namespace ChargerData {

// Page 1 and the colour and video-format buttons of page 2.
struct InfosFilm {
  bool trouve = false;  // the film has a Film row
  QString Duree, TOriginal, Annee;
  QString Hist, Infos;  // the legacy story and comment pieces
  int largeurQualite = 250;  // width of the quality bar, twips
  QString texteQualite;      // its tooltip
  QString Couleur, FVideo;
  ListeValeurs Genre, Pays, Coll;
};

// The film's list row: memos, photo paths and the page-6 extras.
struct ExtrasFilm {
  bool trouve = false;  // the film has an LFilms row
  QString histoire, commentaire;  // memos appended to Hist and Infos
  QString photoRecto, photoVerso;  // trimmed paths, empty when none
  std::array<QString, 2> Liens, BA, Mus;
};

// The eight crew lists of page 5.
struct Intervenants {
  ListeValeurs Dist, Music, Scen, Prod, Mont, Decor, Cost, Eff;
};

// Page 2: medium, loan, subtitles, audio tracks, cinema format.
struct SupportFilm {
  QString Nom, TSupport, tagTSupport, Zone;
  bool zoneVisible = false;  // the support type is exactly "DVD"
  QString Standard, DA, PrixA;
  QString DPret, NPret;
  ListeValeurs STitre, Piste;
  QString FCinema, tagFCinema;
};

// A whole film, every loader of the detail panel.
struct Film {
  qint32 numero = 0;
  InfosFilm infos;
  ExtrasFilm extras;
  ListeValeurs Acteur, Real;
  Intervenants equipe;
  ListeValeurs Bonus;
  SupportFilm support;
};

// An actor or a director (page 6 and the photo paths).
struct Personne {
  bool trouve = false;
  QString DNaiss, Lieu;
  QString photoRecto, photoVerso;
  std::array<QString, 2> Liens, BA;
  QString Biog, Obs;
};

// A film with nothing: every value the empty marker, every list its empty slot alone.
Film FilmVide();

// The captions of a record already read.
Film FilmDepuis(const EnregistrementFilm& film);
Personne PersonneDepuis(const EnregistrementPersonne& personne);

// Every loader reads the catalogue through the one connection and throws ErreurCatalogue on a
// catalogue failure. Dangling links (a value that no longer exists) are skipped.
Film ChargerFilm(qint32 nfilm);
InfosFilm ChargerInfosFilm(qint32 nfilm);
ExtrasFilm ChargerLFilms(qint32 nfilm);
ListeValeurs ChargerActeurs(qint32 nfilm);
ListeValeurs ChargerRealisateurs(qint32 nfilm);
Intervenants ChargerIntervenants(qint32 nfilm);
ListeValeurs ChargerBonus(qint32 nfilm);
SupportFilm ChargerSupportFilm(qint32 nfilm);
// `table` is "Acteur" or "Realis" (any letter case); anything else throws ErreurCatalogue.
Personne ChargerPersonne(const QString& table, qint32 numero);

// The shown forms of stored values.
QString TexteDuree(const QVariant& duree);
int LargeurQualite(const QVariant& qualite);
QString TexteQualite(const QVariant& qualite);
QString TexteCouleur(const QVariant& couleur);
QString TexteFormatVideo(const QVariant& format);
QString TexteStandard(const QVariant& standard);
QString TexteZone(const QVariant& zone);
// A stored price: the value chooser's form (see PrixDuChoix) shows its units with at least two
// digits, a comma, its cents and the currency in brackets ("12,50 (€ Euro)"); any other whole
// number, or a text of at most three characters, is whole euros ("1524€ Euro"); 0 or blanks show
// the marker; any other text is shown as it is.
QString TextePrixAchat(const QString& prix, const QString& monnaie);
// Whether a stored price, outer blanks aside, is the value chooser's form: "1", the units on
// three digits, the cents on two ("101250" for 12,50). The one rule for every reader and for the
// euro conversion, which leaves such a price as it is.
bool PrixDuChoix(const QString& prix);
// Caption of an audio track and its tag (language key, "-", sound-type key).
QString LegendePiste(const QString& langue, const QString& son);
QString TagPiste(qint64 langue, qint64 son);

}  // namespace ChargerData
}  // namespace kinorell
