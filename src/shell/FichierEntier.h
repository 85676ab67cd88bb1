#pragma once
// The one way a file is replaced: its new content goes to "<name>.partiel" beside it, every write
// checked (a short write is a failure, as is a full disk), forced to the disk, then put in place
// by one rename (a link is written through: the file it leads to is replaced). Until that rename
// the file in place is untouched; after any failure the partial file is removed and the file in
// place stays as it was. The partial file is always made anew by the writer: a link standing at
// its name is removed, never written through, as is a file the writer did not make.
//
// Every partial file has its name remembered, in a list kept in the data folder, before it is
// created, and forgotten once the file is in place or given up; the start removes what a run
// stopped meanwhile left by those names, and only those (retirerRestesRetenus). Other files a run
// makes before it knows it keeps them (an export's jackets before its commit) use the same list.
//
// It is a device, so writers that take a QIODevice (PageTexte, QImageWriter) write through it;
// nothing is buffered, so a refused write shows at the call that made it.

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

namespace kinorell {

class FichierEntier : public QIODevice {
 public:
  // A page rebuilt at every request may skip forcing its bytes to the disk (hundreds of
  // megabytes would cost seconds); a write the disk refuses is still a failure.
  enum class Disque { Forcer, SansForcer };

  explicit FichierEntier(const QString& chemin, Disque disque = Disque::Forcer);
  // Not put in place: the partial file is removed.
  ~FichierEntier() override;
  FichierEntier(const FichierEntier&) = delete;
  FichierEntier& operator=(const FichierEntier&) = delete;

  // The file whose permissions the new file takes (by default, the file it replaces, when there is
  // one). Before ouvrir().
  void prendreDroitsDe(const QString& modele) { droitsDe_ = modele; }

  // Creates the partial file (whatever stood at its name is removed first). False on failure,
  // with the cause in raison().
  bool ouvrir();
  // For a library that writes the file by its name (the spreadsheet library): makes the partial
  // file as ouvrir() does (a link followed at the file's own name, never at the partial one, the
  // name remembered, the permissions given) and gives its name; once the library has written that
  // file, valider() puts it in place exactly as it does a file written through this device (a
  // link found there meanwhile is refused).
  QString ouvrirPourBibliotheque();
  // Writes all of `octets`; false once any write has failed.
  bool ecrire(QByteArrayView octets);
  // Forces the content to the disk and puts it in place. False when any write, the forcing or the
  // rename failed: the file in place is then as it was.
  bool valider();
  // Gives up: the partial file is removed, the file in place is as it was.
  void abandonner();

  // After a failure, the French cause as the end of a sentence ("le disque est plein."), from
  // the system's error number.
  QString raison() const;
  int code() const { return code_; }
  const QString& chemin() const { return chemin_; }

  // The name of the partial file written for `chemin`.
  static QString partiel(const QString& chemin);
  // The file a write to `chemin` replaces: `chemin` itself, or the end of its chain of links (which
  // may not exist yet). Its partial file and the copies kept of it lie beside that file.
  static QString cible(const QString& chemin);
  // Removes `partiel`, a partial file left by a run that stopped, unless this run is writing it.
  static void retirerReste(const QString& partiel);

  // The list of files a stopped run may have left, one for each data folder (that of the moment),
  // usable from any thread and by other programs writing through the same data folder at the same
  // time (each change is made holding the list file's lock). retenir() puts `chemin` (a whole path) on it before the file is made:
  // true when it is there; oublier() takes names off once their files are kept or gone.
  static bool retenir(const QString& chemin);
  static void oublier(const QStringList& chemins);
  // The names the list of the data folder holds, earlier versions' included.
  static QStringList retenus();
  // Removes the files whose names are remembered, unless this run remembered them: each exact
  // name, only a file (never a link, nor what a link leads to). A name whose folder is absent (a
  // disk not mounted) stays remembered for a later time; the others are forgotten. The names
  // earlier versions kept in the settings, for every data folder, are taken over.
  static void retirerRestesRetenus();

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 taille) override;

 private:
  void commencer();
  void oublierPartiel();
  void echec(int code);

  QString chemin_;
  QString droitsDe_;
  Disque disque_;
  int fd_ = -1;
  int code_ = 0;
  bool cree_ = false;
  bool reserve_ = false;
  bool retenu_ = false;  // the partial file's name is in the remembered list
  bool parBibliotheque_ = false;  // the partial file is written by a library, by its name
};

// Writes `octets` as the whole content of `chemin` through FichierEntier. Returns an empty text on
// success, otherwise the French cause ("le disque est plein."); the file in place is then as it was.
QString ecrireFichierEntier(const QString& chemin, QByteArrayView octets);

}  // namespace kinorell
