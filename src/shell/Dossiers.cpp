#include "shell/Dossiers.h"

#include "catalogue/Catalogue.h"
#include "shell/FichierEntier.h"
#include "shell/FondsEcran.h"
#include "shell/PageAide.h"
#include "shell/Reglages.h"
#include "shell/Sauvegarde.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThreadPool>
#include <algorithm>
#include <array>

namespace kinorell::Dossiers {

QString racine() {
  const QString env = qEnvironmentVariable("KINORELL_HOME");
  if (!env.isEmpty()) return QDir::cleanPath(QDir(env).absolutePath());
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString fichier(const QString& relatif) {
  QString courant = racine();
  const QStringList parties = QDir::fromNativeSeparators(relatif).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString& p : parties) {
    const QString exact = courant + QLatin1Char('/') + p;
    if (QFileInfo::exists(exact)) {
      courant = exact;
      continue;
    }
    QString trouve;
    const QDir d(courant);
    if (d.exists()) {
      const QStringList noms = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
      for (const QString& n : noms)
        if (n.compare(p, Qt::CaseInsensitive) == 0) {
          trouve = n;
          break;
        }
    }
    courant += QLatin1Char('/') + (trouve.isEmpty() ? p : trouve);
  }
  return courant;
}

QString dossier(const QString& nom) {
  const QString c = fichier(nom);
  QDir().mkpath(c);
  return c;
}

QStringList sousDossiers() {
  return {QStringLiteral("Fond Ecran"), QStringLiteral("Help"),      QStringLiteral("print"),
          QStringLiteral("Stats"),      QStringLiteral("image"),     QStringLiteral("jaquettes"),
          QStringLiteral("ZIP"),        QStringLiteral("movies"),    QStringLiteral("covers"),
          QStringLiteral("Xml")};
}

namespace {

// The file that marks an unpacking folder as the program's own.
QString marqueExtraction() { return QStringLiteral(".kinorell-extraction"); }

// Whether the file ends as a whole zip archive does (a workbook is one): its end record within its
// last 64 KiB, the comment it announces running exactly to the end. Unreadable: taken as whole.
bool archiveEntiere(const QString& chemin) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return true;
  constexpr qint64 kFinMaximum = 22 + 0xFFFF;
  if (!f.seek(std::max<qint64>(0, f.size() - kFinMaximum))) return true;
  const QByteArray fin = f.readAll();
  const QByteArrayView signature("PK\x05\x06", 4);
  for (qsizetype i = fin.lastIndexOf(signature); i >= 0; i = i > 0 ? fin.lastIndexOf(signature, i - 1) : -1) {
    if (i + 22 > fin.size()) continue;
    const int commentaire = uchar(fin[i + 20]) | uchar(fin[i + 21]) << 8;
    if (i + 22 + commentaire == fin.size()) return true;
  }
  return false;
}

// What a run stopped in the middle of a write leaves behind, all named by the program itself: the
// files the one writer of whole files remembered (its partial files, wherever they were, and an
// export's jackets not committed), never a file of like name it did not write, the earlier
// statistics page a worker had still to let go, the copy a restore was checking with its journals, the
// folders where the web sources unpack their archives (those that carry the program's mark), and
// the temporary workbooks of earlier versions that the library had not finished (a whole workbook
// of that name may be the user's).
void nettoyerRestes(const QString& r) {
  QFile::remove(fichier(QStringLiteral("Stats/Statistiques.htm.ancienne")));
  // The restore's, beside the catalogue's file.
  retirerRestesSauvegarde();
  // The unpacking folders are listed now, before this run makes any; a link is never followed.
  QStringList extractions;
  QDirIterator it(r, {QStringLiteral(".extraction-??????")},
                  QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  while (it.hasNext()) extractions << it.next();
  const QString print = fichier(QStringLiteral("print"));
  // The rest is done by a worker: the start does not wait for a disk not mounted. A file this run
  // has begun meanwhile is kept.
  QThreadPool::globalInstance()->start([extractions, print] {
    FichierEntier::retirerRestesRetenus();
    for (const QString& d : extractions)
      if (QFileInfo::exists(d + QLatin1Char('/') + marqueExtraction())) QDir(d).removeRecursively();
    QDirIterator xlsx(print, {QStringLiteral(".Liste-??????.xlsx")}, QDir::Files | QDir::Hidden);
    while (xlsx.hasNext())
      if (const QString f = xlsx.next(); !archiveEntiere(f)) QFile::remove(f);
  });
}

}  // namespace

std::unique_ptr<QTemporaryDir> dossierExtraction() {
  auto d = std::make_unique<QTemporaryDir>(racine() + QStringLiteral("/.extraction-XXXXXX"));
  if (d->isValid()) {
    QFile marque(d->filePath(marqueExtraction()));
    if (marque.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return d;
  }
  return std::make_unique<QTemporaryDir>();
}

void configurerCatalogue() {
  Catalogue::configurer(fichier(QStringLiteral("Video.mdb")), Reglages::texte(Reglage::MotDePasse));
}

bool preparer(QString* erreur) {
  // Told already (start-up opens an existing catalogue before preparing its folder): the
  // connection is kept as it is.
  if (Catalogue::chemin() != fichier(QStringLiteral("Video.mdb")) ||
      Catalogue::motDePasse() != Reglages::texte(Reglage::MotDePasse))
    configurerCatalogue();
  const QString r = racine();
  if (!QDir().mkpath(r)) {
    if (erreur)
      *erreur = QStringLiteral("Impossible de créer le dossier des données « %1 ».").arg(QDir::toNativeSeparators(r));
    return false;
  }
  for (const QString& s : sousDossiers()) dossier(s);
  nettoyerRestes(r);
  FondsEcran::ecrireIntegres(FondsEcran::dossier());

  const QString base = Catalogue::chemin();
  if (Catalogue::motDePasse().isEmpty()) {
    // An empty key would leave the catalogue unencrypted and unreadable by the next run.
    if (erreur)
      *erreur = QStringLiteral("Le mot de passe du catalogue est vide : le réglage « MotDePasse » de la section "
                               "« Base » doit en donner un. Kinorell ne peut pas ouvrir ni créer le catalogue sans lui.");
    return false;
  }
  const QFileInfo infoBase(base);
  if (infoBase.isSymLink() && !infoBase.exists()) {
    // A catalogue on a drive that is not mounted: nothing is created in its place.
    if (erreur)
      *erreur = QStringLiteral("Le catalogue « %1 » est un lien vers « %2 », qui est introuvable (un disque "
                               "débranché ou non monté ?). Rien n'a été créé ni effacé : rebranchez le disque puis "
                               "relancez Kinorell.")
                    .arg(QDir::toNativeSeparators(base), QDir::toNativeSeparators(infoBase.symLinkTarget()));
    return false;
  }
  if (!infoBase.exists()) {
    try {
      Catalogue::creer(base, Catalogue::motDePasse());
    } catch (const ErreurCatalogue& e) {
      if (erreur) *erreur = e.message();
      return false;
    }
  }
  const QString aide = fichier(QStringLiteral("Help/index.htm"));
  // Whole or not at all: a page cut by a full disk would stay, as it is never made again.
  if (!QFileInfo::exists(aide)) ecrireFichierEntier(aide, PageAide::contenu().toUtf8());
  return true;
}

namespace {

// A trimmed name the rules below would leave as it is: most titles are their own file name.
bool dejaSur(QStringView t) {
  if (t.isEmpty() || t[0] == QLatin1Char('.')) return false;
  // Refused: controls (C0, DEL, C1), ":", "/" and "\".
  static constexpr auto kRefuses = [] {
    std::array<bool, 0xA0> r{};
    for (char16_t c = 0; c < 0xA0; ++c) r[c] = c < 0x20 || c >= 0x7F || c == ':' || c == '/' || c == '\\';
    return r;
  }();
  for (const QChar q : t) {
    const char16_t c = q.unicode();
    if (c < 0xA0 && kRefuses[c]) return false;
  }
  return true;
}

}  // namespace

bool estSur(QStringView nom, const ReglesNom& regles) {
  if (nom.isEmpty() || nom.front().isSpace() || nom.back().isSpace()) return false;
  for (const QChar c : regles.enSouligne)
    if (nom.contains(c)) return false;
  // ":" (whatever it becomes) is refused by the check below.
  return dejaSur(nom);
}

QString nomSur(const QString& nom, const ReglesNom& regles) {
  QString n = nom.trimmed();
  if (!regles.deuxPoints.isNull()) n.replace(QLatin1Char(':'), regles.deuxPoints);
  for (const QChar c : regles.enSouligne) n.replace(c, QLatin1Char('_'));
  if (dejaSur(n)) return n;
  n = QDir::fromNativeSeparators(n);
  n.replace(QLatin1Char('\\'), QLatin1Char('/'));
  n = n.section(QLatin1Char('/'), -1);
  QString propre;
  for (const QChar c : n)
    if (c.category() != QChar::Other_Control && c != QLatin1Char(':')) propre += c;
  propre = propre.trimmed();
  while (propre.startsWith(QLatin1Char('.'))) propre.remove(0, 1);
  if (propre == QLatin1String("..") || propre == QLatin1String(".")) return {};
  return propre;
}

}  // namespace kinorell::Dossiers
