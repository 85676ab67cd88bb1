#pragma once
// Program-wide state shared by the windows, the two text tables and the empty-value marker.

#include <QString>
#include <QStringList>
#include <array>

namespace kinorell::General {

// The program's title: window captions, the settings store, the quit question.
inline const QString TitreProgramme = QStringLiteral("Kinorell V2.0");

// Code of the window to show again when the task-bar window is restored.
inline int FenetreReduite = 0;
// true: the detail panel follows the upper list; false: the lower list.
inline bool AffichageHaut = true;
// Colour of the highlighted list item, as a &H00BBGGRR number.
inline qint64 CouleurSelection = 255;
inline QString TexteSelection;
// Key of the record shown in the detail panel.
inline qint32 NumSelection = 0;
// "Film", "Acteur" or "Realis".
inline QString TypeFiche;
// Catalogue table of the upper list's kind.
inline QString TableListe;
// Context of the popup menu: "Film", "Acteur" or "Real".
inline QString TypePopup;
// Key of the selected upper-list item ("N " followed by the number).
inline QString CleSelection;
// Titles of the value-chooser dialog (entries 1 to 28) and texts of the MovieCovers window.
inline std::array<QString, 101> Libelle;
inline std::array<QString, 31> MessageImport;

// 855 full stops: the caption of an empty value. Never stored in the catalogue.
const QString& MarqueurVide();
// A caption equal to the whole marker means no value.
bool EstVide(const QString& legende);
// The popup menu also takes a caption starting with ten full stops as empty.
bool EstVidePourMenu(const QString& legende);

void ChargerLibelles();
void ChargerMessages();
// Mode of the value-chooser dialog: the number of the first entry 1 to 28 found in `titre`.
int ModeLibelle(const QString& titre);

// The open-file dialog; an empty path when cancelled or when the dialog fails.
void OuvrirFichier(const QString& filtre, const QString& titre, QString& fichier);

// List item keys: "N " followed by the record number, read back from the second character on.
QString CleElement(qint32 numero);
qint32 NumeroCle(const QString& cle);

// A text taken from a file or a database as a window shows it: whole up to `longueur` characters,
// else cut there and ended by "…", so that an outsized text cannot hold the window laying it out.
// What is stored is not cut here.
inline constexpr qsizetype kLongueurChamp = 255, kLongueurTexte = 20000;
QString TexteBorne(const QString& texte, qsizetype longueur);
// A text from outside (a web page, a film database, the keyboard) as it is stored: without
// control characters (C0 but line feed and carriage return, DEL, C1); a tab becomes a blank.
// Returns the text itself when it holds none.
QString SansControles(const QString& texte);
// A text of a one-line field (a title, a name, a birthplace, ...) as it is stored, whatever its
// source: each line break (CR LF, CR, LF, U+2028, U+2029), with the blanks beside it, becomes
// one blank. Returns the text itself when it holds none. The story, the comments, the biography
// and the observations keep their lines.
QString SurUneLigne(const QString& texte);
// A name typed for a list's value or record (a genre, a person, a title renamed in place or from
// the value chooser) as the list stores it: on one line, without outer blanks. Both roads of a
// rename take it from here.
QString NomDeListe(const QString& saisi);

// Puts every variable back to its starting value (used between tests).
void Reinitialiser();

}  // namespace kinorell::General
