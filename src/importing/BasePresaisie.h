#pragma once
// A pre-entered film database opened for the life of a window: its title list (proper case,
// keys, descending title order), one film read as a sheet with its linked values, the partner's
// credit and its jacket, and the export of ticked films through the film writer.

#include "catalogue/Connexion.h"
#include "importing/EcrivainFilm.h"
#include "importing/FormatPresaisi.h"

#include <QImage>
#include <QVector>
#include <array>
#include <functional>
#include <memory>

namespace kinorell {

struct TitrePresaisi {
  qint64 numero = 0;
  QString titre;  // trimmed, in proper case
  QString cle;    // the key letter, a blank, the number's digits ("N 7")
};

// What the window's sheet shows of one film.
struct FichePresaisie {
  bool trouve = false;
  qint64 numero = 0;
  std::array<QString, 14> saisie;     // Saisie(0..13)
  std::array<QStringList, 14> liste;  // Liste(0..13)
  QString jaquette;                   // path of the jacket file in jaquettes/, or empty
  QString erreurJaquette;             // why the jacket file could not be written, or empty
  QImage image;                       // the jacket, or a null picture
};

class BasePresaisie {
 public:
  // Opens the file of `base` in the data folder, read-only, with its password. Throws
  // ErreurCatalogue with a French message.
  explicit BasePresaisie(BaseFichier base);
  BasePresaisie(BaseFichier base, const QString& chemin);

  BaseFichier base() const { return base_; }

  // Every title, ordered by title descending. `progression` receives 0..100 (at most every 50 ms).
  QVector<TitrePresaisi> titres(const std::function<void(int)>& progression = {});

  // Whether reading a film writes its jacket's file in jaquettes/ (replacing a file of that name),
  // or shows the picture alone (the sheet of a film an export left out: nothing of it stays).
  enum class FichierJaquette { Ecrire, Aucun };

  // The film numbered `numero`; `titreListe` is the text of its list item (Saisie(0)).
  // A number that matches no film gives a sheet with its fixed values only (trouve false).
  FichePresaisie film(qint64 numero, const QString& titreListe, FichierJaquette fichier = FichierJaquette::Ecrire);

  // The writer's sheet and options for a film read here.
  static FilmAEcrire versFiche(const FichePresaisie& f);
  OptionsEcriture options() const;

  // Reads each film and writes it into the catalogue: one transaction for the export, each film
  // whole or not at all inside it. `avant(i)` runs before film i is written (the window selects it
  // and shows its title), `apres(i)` for each film written once the export is committed. Stops at
  // the first failure with ErreurCatalogue naming the film; the films written before it stay (on
  // a disk too full to take them all, as many as it holds, the first left out named). Jacket
  // files the export wrote for films it left out are removed, and a file of the same name that
  // was there before stays as it was; until the commit, they are on the list of files the start
  // removes after a stopped run. Returns the number written.
  // `montrer(i, fiche)` receives each film's sheet as read, before it is written.
  int exporter(const QVector<QPair<qint64, QString>>& films, const std::function<void(int)>& avant = {},
               const std::function<void(int)>& apres = {},
               const std::function<void(int, const FichePresaisie&)>& montrer = {});

 private:
  // The sheet as read, and the jacket's bytes and file (none: no picture) for the caller to write.
  FichePresaisie lire(qint64 numero, const QString& titreListe, QByteArray& octets, QString& chemin);

  BaseFichier base_;
  std::unique_ptr<Connexion> c_;
  std::vector<std::pair<const FormatPresaisi::Lien*, QString>> liens_;
};

namespace Presaisis {

QString chemin(BaseFichier b);
QString motDePasse(BaseFichier b);
// The file at `chemin` opened at once, read-only (the engine refuses every write), with the
// password of `b` and only the tables of its format. Throws ErreurCatalogue with a French message
// (missing file, refused password, tables missing).
std::unique_ptr<Connexion> ouvrir(BaseFichier b, const QString& chemin);

// Every letter in lower case, then upper case at the start and after a blank, tab, line end or
// NUL: "l'HOMME-araignée 2" -> "L'homme-araignée 2", "le (petit) chat" -> "Le (petit) Chat".
QString casPropre(const QString& texte);
// The partner's credit after a story or comment that is not blank.
QString mentionPartenaire(const QString& texte);
QString ligneCredit();
// The bytes of a jacket stored as decimals joined by "#": one byte per piece, 0 for a piece that
// is not a number from 0 to 255. No "#": nothing. The bytes form reads the column's stored text
// (UTF-8) straight, in one pass.
QByteArray decoderCrypt(QByteArrayView crypt);
QByteArray decoderCrypt(const QString& crypt);
// The number of a title list item's key ("N 7" -> 7; 0 when none).
qint64 numeroCle(const QString& cle);

}  // namespace Presaisis
}  // namespace kinorell
