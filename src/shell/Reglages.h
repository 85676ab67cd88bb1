#pragma once
// The user's settings: one INI store named after the program, every value a text.
// Every key the program reads is listed once, with its default, in Reglages.cpp.

#include <QString>
#include <QStringList>

namespace kinorell {

enum class Reglage {
  // Splash
  SplashMode,
  // Settings
  SplashAuto, Tris, FirstTime, Repertoire, MeLeft, MeTop, MeWidth, Loop, FondScreen, RepFondScreen,
  Apercu, Genre, Langue, STitre, Pays, Version, SVideo, TSuport, Monnaie, TMonnaie, ZipDefaut,
  ChoixCateg, ChoixPaper, Impression, ImpPlus, LSupp,
  // PrintMarge
  Marge, MargeTop, MargeLeft,
  // DVD
  DvdVhs, RectoVerso, EtiquetteDVD, EtiquetteDVDLivret,
  // Etiquettes
  NumEtiquette,
  // Color
  Forecolor, FontBold, FontItalic, FontSize, FontName,
  // ColorJaq
  JaqTitre, JaqLib, JaqDataa, JaqFond, JaqPoliceName, JaqPoliceSize, JaqGTitre, JaqGLib, JaqGDataa,
  JaqITitre, JaqILib, JaqIDataa,
  // Proxy
  ProxyKey, ProxyUser, ProxyUtil,
  // Form
  FormRecherche,
  // Keys of our own
  MotDePasse, WebMovieCovers, WebPageAuteur, WebTmdbApi, WebTmdbImages, TmdbCle, WebDelai,
  PresaisiZone1, PresaisiZone2, PresaisiFilms,
  // The partial files earlier versions were writing outside their own folders, one list for every
  // data folder: read once, by the whole-file writer, which keeps its list in the data folder now
  PartielsEnCours,
  // Settings: the value chosen beside each remembered position of manual entry
  GenreNom, LangueNom, STitreNom, PaysNom, VersionNom, SVideoNom, TSuportNom,
  Nombre_
};

struct DefinitionReglage {
  const char* section;
  const char* cle;
  const char* defaut;
};

namespace Reglages {

const DefinitionReglage& definition(Reglage r);

// The stored text, or the key's default (or the caller's own default) when missing.
QString texte(Reglage r);
QString texte(Reglage r, const QString& defaut);
// Whether the key is stored at all.
bool existe(Reglage r);
// A whole number; a missing key or a text that is not a number gives the default.
int entier(Reglage r);
int entier(Reglage r, int defaut);
// A truth value: "Vrai", "True" and "-1" are true, "Faux", "False" and "0" false; anything
// else gives the default.
bool booleen(Reglage r);
bool booleen(Reglage r, bool defaut);
// The font readers' truth value: true only for the exact text "Vrai".
bool vraiStrict(Reglage r);

void ecrire(Reglage r, const QString& valeur);
void ecrire(Reglage r, int valeur);
void ecrireBooleen(Reglage r, bool valeur);  // "Vrai" / "Faux"

// A list of texts kept under one key (an empty list removes the key). These use a store object of
// their own at each call, so any thread may call them (callers that read, change and write a list
// serialise that themselves); ecrireListe() writes to the disk before it returns, false when the
// store could not be written.
QStringList liste(Reglage r);
bool ecrireListe(Reglage r, const QStringList& valeurs);

// Keys built at run time (the print list's columns): section and key given as texts.
QString lire(const QString& section, const QString& cle, const QString& defaut = {});
void ecrire(const QString& section, const QString& cle, const QString& valeur);

// Converts a stored truth word; `ok` false when the text is not one.
bool versBooleen(const QString& texte, bool* ok);

// Writes pending changes to disk.
void synchroniser();

}  // namespace Reglages
}  // namespace kinorell
