#pragma once
// The tape figures of the manual-entry window: the film's duration, the medium's total length,
// the minutes the medium already counts before this film (the base), the minutes left, and the
// recording speed ("Double", long play, takes half the duration of tape).
//
// The window's lists drive one another: when a handler moves the selection of a list, that
// list's own handler runs at once, nested, as for a choice by the user, and a selection set to
// the item already selected runs nothing. This class holds the figures and runs those handlers
// with the same chaining, so tests follow every road without a window; the window shows what it
// holds after each call.
//
// Every figure is a whole number of minutes from 0 to 1200 (the items of the two lists). A
// film that would need a longer tape stops the total at 1200 minutes; plafonne() says so once,
// for the window to tell the user.
//
// A new medium's total follows the film (base + the tape taken). An existing tape keeps its
// length: the base is what it already holds (its total less its minutes left), the minutes left
// after the film are its minutes left less the tape the film takes, and a film that does not fit
// leaves them below 0 (the creation refuses it; the user chooses another medium or a longer
// total).

#include <QString>
#include <optional>

namespace kinorell {

class BandeManuelle {
 public:
  static constexpr int kMaximum = 1200;

  // " 95 min": the number with the place of its sign, then " min".
  static QString texteMinutes(int minutes);
  // The number of such a text: the text without its last three characters (0 when none).
  static int lireMinutes(const QString& texte);
  // The tape a film takes: its duration, or half of it (a minute begun counting whole) at double
  // speed; the rule the repair counts by (TempsBande).
  static int tempsPris(int duree, bool vitesseDouble);

  // The support types the window treats as discs (names compared trimmed, in capitals as the
  // list shows them).
  enum class Sorte { Autre, Dvd, LaserDisc, VideoCd, SuperVideoCd };
  static Sorte sorte(const QString& typeSupport);
  // The two families of media: a film goes only on a medium of its own family. Discs: the four
  // above and the other disc types the catalogue starts with (Blu-ray, HD DVD, DVD enregistrable);
  // every other type, one the user added included, is a tape (as the window treats it). Names
  // compared trimmed, letter case ignored. Within a family any type goes with any other: a VHS
  // film is recorded on an S-VHS cassette.
  enum class Famille { Bande, Disque };
  static Famille famille(const QString& typeSupport);

  // --- What the window reads -----------------------------------------------------------------
  int duree() const { return duree_; }          // Liste(1)
  int totale() const { return totale_; }        // L_Totale
  int base() const { return base_; }            // L_Totale's tag
  int restante() const { return restante_; }    // Restante; below 0: the film does not fit
  int derniereTotale() const { return derniere_; }
  // The speed the tape figures count: "Double" counts only while the speed shows; a disc (its
  // speed hidden) has none, whatever was ticked before its type was chosen.
  bool vitesseDouble() const { return double_ && vitesse_; }
  bool cassetteVisible() const { return cassette_; }  // "Originale" / "Copie"
  bool vitesseVisible() const { return vitesse_; }    // "Normale" / "Double"
  bool totauxActifs() const { return actifs_; }       // L_Totale, Restante and their captions
  // An existing medium's figures are on show (the film goes on top of what it holds).
  bool mediaExistant() const { return existant_; }
  // Whether the total had to stop at 1200 minutes since the last call (then cleared).
  bool plafonne();

  // --- What the window tells it --------------------------------------------------------------
  // The texts of the support type (Liste(9)) and of the medium's name (Liste(0)), as shown.
  void definirType(const QString& texte) { type_ = texte; }
  // A name other than the existing medium's chosen makes the medium a new one again.
  void definirNomMedia(const QString& texte);
  // A medium's stored total and minutes left (none: empty).
  struct Figures {
    std::optional<qint64> totale, restante;
  };
  // The medium's name typed (Liste(0)'s text changed), with the figures of the existing medium
  // that name finds, when it finds one the film may go on: that medium's figures show, the film's
  // duration kept on top of them (as when the medium is chosen from the list, but for the
  // duration). Typed on past that name, the figures shown before it was found come back (unless
  // the duration or the speed changed meanwhile: then those of a new medium, as after a medium
  // chosen from the list).
  void saisirNomMedia(const QString& texte, const std::optional<Figures>& media);
  const QString& type() const { return type_; }
  const QString& nomMedia() const { return nomMedia_; }

  // --- The handlers --------------------------------------------------------------------------
  // A duration chosen by the user (Liste_Click(1)): on a new DVD or laser disc the total follows
  // it; the total then becomes base + the tape taken, except on an existing tape, whose minutes
  // left alone follow.
  void choisirDuree(int minutes);
  // A total chosen by the user (L_Totale_Click): too short for the film, it goes back to the
  // last total that held it, or to the smallest that holds it; on an existing tape it stays, the
  // minutes left below 0.
  void choisirTotale(int minutes);
  // A speed chosen (Vitesse_Click): the minutes left again for the new speed. It stays chosen
  // while a disc hides it, and counts again once a tape shows it.
  void choisirVitesse(bool vitesseDouble);
  // A support type chosen (Liste_Click(9), before the media of the type are read): minutes
  // left, duration and total back to 0, base 0.
  void choisirType(const QString& texte);
  // The tape widgets all usable (a type was chosen).
  void rendreUtilisable();
  // The figures of a disc: speed hidden (normal from then on), totals greyed at 0, duration back to 0;
  // "Originale"/"Copie" shown or not.
  void appliquerDisque(bool cassette);
  // An existing medium chosen (CliquerSupport), with its stored total and minutes left: the
  // total shows it (no total: 0; past 1200 or negative: 1200), the minutes left are the stored
  // ones (none: 0; never more than the total), the duration goes back to 0. The base is what the
  // tape holds (total less minutes left); on a disc, whose figures the user cannot set, the total.
  void choisirMedia(std::optional<qint64> totale, std::optional<qint64> restante);

 private:
  // Selections made by a handler: the list's handler runs only when the item changes.
  void selectionnerDuree(int minutes);
  void selectionnerTotale(int minutes);
  void surDuree();
  void surTotale();
  void CliquerDureeFilm();

  int duree_ = 0, totale_ = 0, base_ = 0, restante_ = 0, derniere_ = 0;
  // The figures shown before the medium found by its typed name showed its own.
  struct Avant {
    int duree, totale, base, restante, derniere;
    bool vitesseDouble;
  };
  std::optional<Avant> avantSaisie_;
  bool double_ = false;
  bool cassette_ = true, vitesse_ = true, actifs_ = true;
  bool plafond_ = false;
  bool existant_ = false;
  QString type_, nomMedia_, nomExistant_;
};

}  // namespace kinorell
