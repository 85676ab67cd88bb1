#pragma once
// Writing the value chosen in the value chooser: the link rows of the shown film (a lookup value,
// a person, an audio track) or one field (duration, year, loan, purchase date and price, birth
// date, support type). One choice is one transaction: on any failure nothing stays written and
// the result says why, in French.

#include <QDate>
#include <QString>
#include <optional>

namespace kinorell::AppliquerChoix {

// Which arm the title asks for: "(Remplacement)" replaces the element's value, "(Insertion)"
// adds one, a title without either writes a field.
enum class Bras { Remplacement, Insertion, Champ };
Bras brasDuTitre(const QString& titre);

struct Choix {
  int mode = 0;
  Bras bras = Bras::Champ;
  qint32 fiche = 0;         // the record shown (film, or person in mode 23)
  QString typeFiche;        // "Acteur" or "Realis" for mode 23
  QString ancienTag;        // the element's tag (links, audio track, support type)
  qint64 cle = 0;           // the list's chosen item: its key and text
  QString texte;
  qint64 cle2 = 0;          // the chosen language (mode 20)
  QString texte2;
  QString centimes;         // the chosen cents item (mode 18)
  QDate date;               // the calendar's date (modes 15, 17, 23)
  QString monnaie;          // the currency text (mode 18)
  QString texteSelection;   // the main window's selected upper-list text (mode 27)
};

struct Resultat {
  bool echec = false;
  QString message;          // why nothing was written
  // What the element shows afterwards.
  enum class Element { Inchange, Legende, LegendeEtTag, Relache } element = Element::Inchange;
  QString legende, tag;
  bool rafraichir = false;  // the main window shows the record again
  std::optional<bool> zone; // mode 27: whether the zone button shows
};

// Writes the choice. Never throws.
Resultat appliquer(const Choix& c);

// The shown and stored forms of the field modes.
QString minutesDeDuree(const QString& texte);   // "   95 min     " -> "95"
QString prixStocke(const QString& unites, const QString& centimes);  // "1" + "012" + "05"
QString legendePrix(const QString& unites, const QString& centimes, const QString& monnaie);  // "12,05 (€ Euro)"
QString texteDate(const QDate& d);              // dd/mm/yyyy

}  // namespace kinorell::AppliquerChoix
