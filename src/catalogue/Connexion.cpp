#include "catalogue/Connexion.h"

#include "catalogue/Catalogue.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <sqlcipher/sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace kinorell {

namespace {

int comparerVues(QStringView a, QStringView b) {
  static const QCollator collateur = [] {
    QCollator c{QLocale(QLocale::French, QLocale::France)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  const int r = collateur.compare(a, b);
  if (r != 0) return r < 0 ? -1 : 1;
  // The collator can call two texts equal that differ by more than letter case (some
  // symbols); keep those apart so that equality means "same text but for case".
  const int rc = a.compare(b, Qt::CaseInsensitive);
  return rc < 0 ? -1 : (rc > 0 ? 1 : 0);
}

// UTF-8 bytes decoded as QString::fromUtf8 does, into a buffer on the stack for the short texts
// the engine compares by the thousand.
class TexteDecode {
 public:
  TexteDecode(const void* octets, int taille) : texte_(taille) {
    const auto* o = static_cast<const uchar*>(octets);
    QChar* d = texte_.data();
    // Plain ASCII, the usual case, widened as it is; anything else through the decoder.
    int i = 0;
    while (i < taille && o[i] < 0x80) {
      d[i] = QChar(o[i]);
      ++i;
    }
    if (i == taille) {
      fin_ = d + taille;
      return;
    }
    QStringDecoder decodeur(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    fin_ = decodeur.appendToBuffer(d, QByteArrayView(reinterpret_cast<const char*>(o), taille));
  }
  QStringView vue() const { return QStringView(texte_.constData(), fin_ - texte_.constData()); }

 private:
  QVarLengthArray<QChar, 256> texte_;  // never more characters than bytes
  const QChar* fin_ = nullptr;
};

}  // namespace

int comparerNoms(const QString& a, const QString& b) { return comparerVues(a, b); }

namespace {

// The collation's callback: equal bytes are equal without a decoding.
int comparerFrancais(void*, int l1, const void* p1, int l2, const void* p2) {
  if (l1 == l2 && std::memcmp(p1, p2, size_t(l1)) == 0) return 0;
  return comparerVues(TexteDecode(p1, l1).vue(), TexteDecode(p2, l2).vue());
}

QString natif(const QString& chemin) { return QDir::toNativeSeparators(chemin); }

// The columns of `tables` that the file open as `db` lacks, as "Table.Colonne"; those the schema
// upgrade appends only when `avecAjouts`. A table the file lacks is passed over (the open refuses
// it). `rc` receives the engine's code of a failed read, SQLITE_OK otherwise.
QStringList absentes(sqlite3* db, const std::vector<Table>& tables, bool avecAjouts, int* rc) {
  *rc = SQLITE_OK;
  QStringList manquantes;
  for (const Table& t : tables) {
    QSet<QString> presentes;
    sqlite3_stmt* st = nullptr;
    // The name comes from the connection's own list, never from outside.
    const QByteArray sql = "PRAGMA table_info(\"" + t.nom.toUtf8() + "\")";
    int r = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    if (r == SQLITE_OK)
      while ((r = sqlite3_step(st)) == SQLITE_ROW)
        presentes.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))).toLower());
    sqlite3_finalize(st);
    if (r != SQLITE_DONE) {
      *rc = r;
      return {};
    }
    if (presentes.isEmpty()) continue;
    for (const Colonne& c : t.colonnes)
      if ((avecAjouts || !c.ajouteeParMiseAJour) && !presentes.contains(c.nom.toLower()))
        manquantes << t.nom + QLatin1Char('.') + c.nom;
  }
  return manquantes;
}

// A file that lacks what its readers name: `quoi` says what ("la colonne « Film.Vitesse »"), and
// `plusieurs` whether it is more than one. Neither the repair nor the schema upgrade adds a column or
// a table the catalogue lacks (the upgrade has run at the start): only a backup that holds it helps.
ErreurCatalogue contenuManquant(const QString& quoi, bool plusieurs, const QString& chemin, bool catalogue, int rc) {
  return ErreurCatalogue(
      catalogue ? QStringLiteral("Le catalogue n'a pas le contenu attendu : il y manque %1. La réparation ne peut pas "
                                 "%2 : restaurez une sauvegarde qui %3 (cliquez sur « Accueil », puis sur l'onglet "
                                 "« Outils » et sur « Restauration »).")
                      .arg(quoi, plusieurs ? QStringLiteral("les ajouter") : QStringLiteral("l'ajouter"),
                           plusieurs ? QStringLiteral("les contient") : QStringLiteral("la contient"))
                : QStringLiteral("Le fichier « %1 » n'a pas le contenu attendu : il y manque %2.").arg(natif(chemin), quoi),
      rc);
}

// The French message of an engine result code. `catalogue`: the file is the catalogue, named so.
// The engine's own (English) text goes to the log only; the message gives the cause in French.
// `tables`, when given, are the tables and columns the file should hold: a missing column of the
// catalogue is then named by its table, as the schema spells it.
ErreurCatalogue erreurMoteur(sqlite3* db, int rc, const QString& chemin, bool catalogue,
                             const std::vector<Table>* tables = nullptr) {
  const int errnoAppel = errno;
  const QString detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
  if (!detail.isEmpty()) qWarning("Moteur (%d) sur %s : %s", rc, qPrintable(natif(chemin)), qPrintable(detail));
  const QString fichier = QStringLiteral("Le fichier « %1 »").arg(natif(chemin));
  const QString sujet = catalogue ? QStringLiteral("Le catalogue") : fichier;
  const QString duSujet =
      catalogue ? QStringLiteral("du catalogue") : QStringLiteral("du fichier « %1 »").arg(natif(chemin));
  // A statement naming a table or a column the file lacks: the file is not what it should be.
  static const QRegularExpression manque(QStringLiteral("^no such (table|column): *(.+)$"));
  if (const QRegularExpressionMatch m = manque.match(detail); (rc & 0xff) == SQLITE_ERROR && m.hasMatch()) {
    const QString nom = m.captured(2).trimmed();
    const bool table = m.captured(1) == QLatin1String("table");
    // The statement names a column by its alias ("f.Vitesse"): the catalogue's own structure says
    // which columns of which tables are missing.
    int lu = SQLITE_OK;
    QStringList colonnes;
    if (!table && catalogue && tables && db) colonnes = absentes(db, *tables, true, &lu);
    const QString quoi = table               ? QStringLiteral("la table « %1 »").arg(nom)
                         : colonnes.isEmpty() ? QStringLiteral("la colonne « %1 »").arg(nom)
                                              : colonnesNommees(colonnes);
    return contenuManquant(quoi, colonnes.size() > 1, chemin, catalogue, rc);
  }
  int code = rc & 0xff;
  // A write the disk refused for want of room (a full disk, a quota, a size limit) is a full disk
  // wherever the engine met it (its journal, its shared memory).
  if (code == SQLITE_IOERR) {
    const int systeme = db && sqlite3_system_errno(db) ? sqlite3_system_errno(db) : errnoAppel;
    if (manqueDePlace(systeme)) code = SQLITE_FULL;
  }
  switch (code) {
    case SQLITE_NOTADB:
      return ErreurCatalogue(
          catalogue ? QStringLiteral("%1 ne peut pas être lu comme un catalogue : le mot de passe du catalogue "
                                     "est incorrect, ou ce n'est pas un catalogue Kinorell.")
                          .arg(fichier)
                    : QStringLiteral("%1 ne peut pas être lu : son mot de passe est incorrect, ou ce n'est pas "
                                     "une base de données.")
                          .arg(fichier),
          rc);
    case SQLITE_CORRUPT:
      return ErreurCatalogue(catalogue ? QStringLiteral("Le catalogue est endommagé : restaurez une sauvegarde.")
                                       : QStringLiteral("%1 est endommagé.").arg(fichier),
                             rc);
    case SQLITE_READONLY:
      return ErreurCatalogue(
          QStringLiteral("%1 est en lecture seule : la modification n'a pas été enregistrée.").arg(sujet), rc);
    case SQLITE_CANTOPEN:
      return ErreurCatalogue(QStringLiteral("Impossible d'ouvrir %1 « %2 ».")
                                 .arg(catalogue ? QStringLiteral("le catalogue") : QStringLiteral("le fichier"),
                                      natif(chemin)),
                             rc);
    case SQLITE_FULL:
      return ErreurCatalogue(QStringLiteral("Le disque est plein : la modification n'a pas été enregistrée."), SQLITE_FULL);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return ErreurCatalogue(QStringLiteral("%1 est utilisé par un autre programme.").arg(sujet), rc);
    case SQLITE_CONSTRAINT:
      return ErreurCatalogue(
          QStringLiteral("%1 a refusé la valeur : texte trop long ou clé déjà utilisée.").arg(sujet), rc);
    case SQLITE_IOERR:
      // The system's own cause when the engine kept it (a full disk was told above).
      if (const int systeme = db ? sqlite3_system_errno(db) : 0)
        return ErreurCatalogue(
            QStringLiteral("Erreur de lecture ou d'écriture %1 : %2").arg(duSujet, raisonSysteme(systeme, Operation::Ecriture)),
            rc);
      return ErreurCatalogue(QStringLiteral("Erreur de lecture ou d'écriture %1 : le disque ou le fichier est "
                                            "inaccessible.")
                                 .arg(duSujet),
                             rc);
    case SQLITE_NOMEM:
      return ErreurCatalogue(QStringLiteral("%1 n'a pas pu être lu : la mémoire a manqué.").arg(sujet), rc);
    default:
      return ErreurCatalogue(QStringLiteral("Erreur %1 (code %2) : le fichier est peut-être endommagé.")
                                 .arg(duSujet)
                                 .arg(rc),
                             rc);
  }
}

// The connection whose ouvrirEnFond runs on this thread, if any.
thread_local const Connexion* tFond = nullptr;

QSet<QString> tablesPresentes(sqlite3* db) {
  QSet<QString> noms;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW)
      noms.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toLower());
  sqlite3_finalize(st);
  return noms;
}

}  // namespace

Connexion::Connexion(const QString& chemin, const QString& motDePasse, Acces acces, std::vector<Table> tables)
    : chemin_(chemin), motDePasse_(motDePasse), acces_(acces), tables_(std::move(tables)) {}

Connexion::~Connexion() { fermer(); }

ErreurCatalogue Connexion::erreur(int code) const {
  return erreurMoteur(db_, code, chemin_, estCatalogue(), &tables_);
}

void Connexion::changerFichier(const QString& chemin, const QString& motDePasse) {
  fermer();
  chemin_ = chemin;
  motDePasse_ = motDePasse;
}

void Connexion::ouvrir(bool creation) {
  const bool catalogue = estCatalogue();
  if (chemin_.isEmpty() || (!creation && !QFileInfo::exists(chemin_)))
    throw ErreurCatalogue(QStringLiteral("%1 « %2 » est introuvable.")
                              .arg(catalogue ? QStringLiteral("Le catalogue") : QStringLiteral("Le fichier"),
                                   natif(chemin_)),
                          SQLITE_CANTOPEN);
  sqlite3* db = nullptr;
  // A connection is used by one thread at a time (the start-up worker hands it over when done, see
  // ouvrirEnFond): the engine need not lock it around every call.
  const int flags = SQLITE_OPEN_NOMUTEX | (lectureSeule() ? SQLITE_OPEN_READONLY
                                                          : (SQLITE_OPEN_READWRITE | (creation ? SQLITE_OPEN_CREATE : 0)));
  const int ouvert = sqlite3_open_v2(QFile::encodeName(chemin_).constData(), &db, flags, nullptr);
  auto verifier = [&](int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) throw erreurMoteur(db, rc, chemin_, catalogue);
  };
  auto brut = [&](const char* sql) { verifier(sqlite3_exec(db, sql, nullptr, nullptr, nullptr)); };
  try {
    verifier(ouvert);
    const QByteArray cle = motDePasse_.toUtf8();
    // The engine refuses an empty key without a word of its own: say which password is empty.
    if (cle.isEmpty())
      throw ErreurCatalogue(catalogue ? QStringLiteral("Le catalogue ne peut pas être ouvert : son mot de passe, "
                                                       "dans les réglages (Base, MotDePasse), est vide.")
                                      : QStringLiteral("Le fichier « %1 » ne peut pas être lu : le mot de passe "
                                                       "réglé pour lui est vide.")
                                            .arg(natif(chemin_)),
                            SQLITE_NOTADB);
    if (sqlite3_key(db, cle.constData(), cle.size()) != SQLITE_OK)
      throw erreurMoteur(nullptr, SQLITE_NOTADB, chemin_, catalogue);
    brut("PRAGMA cipher_page_size = 4096");
    // A wrong key only shows on the first read.
    brut("SELECT count(*) FROM sqlite_master");
    brut("PRAGMA cache_size = -32000");
    brut("PRAGMA foreign_keys = OFF");
    verifier(sqlite3_create_collation_v2(db, Schema::collation(), SQLITE_UTF8, nullptr, &comparerFrancais, nullptr));
    sqlite3_busy_timeout(db, 2000);
    if (!creation) {
      const QSet<QString> presentes = tablesPresentes(db);
      QStringList manquantes;
      for (const auto& t : tables_)
        if (!presentes.contains(t.nom.toLower())) manquantes << t.nom;
      if (!manquantes.isEmpty()) {
        const QString liste = tablesNommees(manquantes);
        throw ErreurCatalogue(
            catalogue ? QStringLiteral("Ce fichier n'est pas un catalogue Kinorell : il y manque %1.").arg(liste)
                      : QStringLiteral("Le fichier « %1 » n'a pas le contenu attendu : il y manque %2.")
                            .arg(natif(chemin_), liste),
            SQLITE_NOTADB);
      }
      // A column some read names alone, in quotes, would be taken by the engine for a text if the
      // file lacked it (a panel showing the column's name as its value): such a file is refused
      // here, as one that lacks a table. The columns the schema upgrade appends may be missing.
      if (colonnesExigees()) {
        int lu = SQLITE_OK;
        const QStringList colonnes = absentes(db, tables_, false, &lu);
        verifier(lu);
        if (!colonnes.isEmpty())
          throw contenuManquant(colonnesNommees(colonnes), colonnes.size() > 1, chemin_, catalogue, SQLITE_NOTADB);
      }
    }
  } catch (...) {
    sqlite3_close_v2(db);
    throw;
  }
  if (!lectureSeule() && !creation) {
    // Write-ahead journal: a user action's commit costs no flush of the whole file, and a crash
    // still leaves the file whole. Closing the connection folds the journal back into the file.
    // A file that cannot take it keeps its own journal.
    sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  }
  db_ = db;
}

sqlite3* Connexion::connexion() {
  attendreFond();
  if (!db_) ouvrir(false);
  return db_;
}

void Connexion::ouvrirEnFond(std::function<void()> suite) {
  attendreFond();
  // The engine is built serialized (SQLITE_THREADSAFE=1): a handle opened on one thread may be
  // used by another once the first is done with it, which attendreFond() ensures.
  fond_ = std::thread([this, suite = std::move(suite)] {
    tFond = this;
    try {
      connexion();
      if (suite) suite();
    } catch (...) {
    }
  });
}

void Connexion::attendreFond() const {
  if (tFond != this && fond_.joinable()) fond_.join();
}

void Connexion::replierJournal() {
  sqlite3* db = connexion();
  if (lectureSeule()) return;
  const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) throw erreur(rc);
}

void Connexion::fermer() {
  attendreFond();
  if (!db_) return;
  for (auto& p : cache_) sqlite3_finalize(p.stmt);
  cache_.clear();
  structure_.clear();
  if (profondeur_ > 0) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    profondeur_ = 0;
  }
  // Fold the journal back into the file now, even if a statement is still held somewhere:
  // a copy of the file made after this point is whole.
  if (!lectureSeule()) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  sqlite3_close_v2(db_);
  db_ = nullptr;
  ++generation_;
}

const Table* Connexion::table(const QString& nom) const {
  const QString n = nom.trimmed();
  for (const auto& t : tables_)
    if (t.nom.compare(n, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

const Table& Connexion::tableConnue(const QString& nom) const {
  const Table* t = table(nom);
  if (!t)
    throw ErreurCatalogue(estCatalogue()
                              ? QStringLiteral("La table « %1 » n'existe pas dans le catalogue.").arg(nom)
                              : QStringLiteral("La table « %1 » n'existe pas dans le fichier « %2 ».")
                                    .arg(nom, natif(chemin_)));
  return *t;
}

QString Connexion::nomColonne(const Table& t, const QString& colonne) const {
  const Colonne* c = t.colonne(colonne.trimmed());
  if (!c)
    throw ErreurCatalogue(QStringLiteral("La colonne « %1 » n'existe pas dans la table %2.").arg(colonne, t.nom));
  return c->nom;
}

void Connexion::executer(const QString& sql) {
  sqlite3* db = connexion();
  const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) throw erreur(rc);
}

QStringList Connexion::colonnesAbsentes(bool avecAjouts) {
  int rc = SQLITE_OK;
  const QStringList a = absentes(connexion(), tables_, avecAjouts, &rc);
  if (rc != SQLITE_OK) throw erreur(rc);
  return a;
}

namespace {
// Names, in a French sentence, what a file lacks: "la table « Pret »", "les tables « Film », « LFilms »
// et 25 autres" (the first five, then how many others).
QString nommes(const QStringList& noms, const QString& un, const QString& plusieurs) {
  if (noms.size() == 1) return QStringLiteral("%1 « %2 »").arg(un, noms.front());
  constexpr int kNommes = 5;
  QStringList cites;
  for (const QString& n : noms.mid(0, kNommes)) cites << QStringLiteral("« %1 »").arg(n);
  const QString fin = noms.size() > kNommes ? QStringLiteral("%1 autres").arg(noms.size() - kNommes) : cites.takeLast();
  return QStringLiteral("%1 %2 et %3").arg(plusieurs, cites.join(QStringLiteral(", ")), fin);
}
}  // namespace

QString colonnesNommees(const QStringList& colonnes) {
  return nommes(colonnes, QStringLiteral("la colonne"), QStringLiteral("les colonnes"));
}

QString tablesNommees(const QStringList& tables) {
  return nommes(tables, QStringLiteral("la table"), QStringLiteral("les tables"));
}

QStringList Connexion::colonnesStockees(const QString& table) { return colonnesStockees(tableConnue(table)); }

QStringList Connexion::colonnesStockees(const Table& table) {
  attendreFond();
  auto it = structure_.constFind(table.nom);
  if (it != structure_.constEnd()) return *it;
  QStringList noms;
  {
    Requete r(*this, QStringLiteral("PRAGMA table_info(\"%1\")").arg(table.nom));
    while (r.suivante()) noms << r.texte(1);
  }
  structure_.insert(table.nom, noms);
  return noms;
}

qint64 Connexion::derniereLigne() { return sqlite3_last_insert_rowid(connexion()); }

qint64 Connexion::lignesEcrites() {
  attendreFond();
  return db_ ? sqlite3_total_changes(db_) : 0;
}

sqlite3_stmt* Connexion::preparer(const QString& sql, bool* duCache) {
  sqlite3* db = connexion();
  auto it = cache_.find(sql);
  if (it != cache_.end() && !it->occupee) {
    it->occupee = true;
    *duCache = true;
    return it->stmt;
  }
  sqlite3_stmt* st = nullptr;
  const QByteArray u = sql.toUtf8();
  const int rc = sqlite3_prepare_v2(db, u.constData(), u.size(), &st, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(st);
    throw erreur(rc);
  }
  if (it == cache_.end() && cache_.size() < 500) {
    cache_.insert(sql, Preparee{st, true});
    *duCache = true;
  } else {
    *duCache = false;
  }
  return st;
}

void Connexion::rendre(const QString& sql, sqlite3_stmt* stmt, bool duCache) {
  if (!duCache) {
    sqlite3_finalize(stmt);
    return;
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  auto it = cache_.find(sql);
  if (it != cache_.end()) it->occupee = false;
}

void Connexion::commencer() {
  sqlite3* db = connexion();
  const QByteArray sql = profondeur_ == 0 ? QByteArray("BEGIN IMMEDIATE") : "SAVEPOINT p" + QByteArray::number(profondeur_);
  const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) throw erreur(rc);
  ++profondeur_;
}

void Connexion::valider(quint64 generation) {
  if (!db_ || generation != generation_ || profondeur_ == 0)
    throw ErreurCatalogue(
        QStringLiteral("%1 a été fermé pendant la modification : elle n'a pas été enregistrée.")
            .arg(estCatalogue() ? QStringLiteral("Le catalogue") : QStringLiteral("Le fichier « %1 »").arg(natif(chemin_))));
  const QByteArray sql = profondeur_ == 1 ? QByteArray("COMMIT") : "RELEASE p" + QByteArray::number(profondeur_ - 1);
  const int rc = sqlite3_exec(db_, sql.constData(), nullptr, nullptr, nullptr);
  // On failure the scope stays open (depth unchanged): its owner rolls it back.
  if (rc != SQLITE_OK) throw erreur(rc);
  --profondeur_;
}

void Connexion::annuler(quint64 generation) {
  if (!db_ || generation != generation_ || profondeur_ == 0) return;
  if (profondeur_ == 1) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  } else {
    const QByteArray p = "p" + QByteArray::number(profondeur_ - 1);
    sqlite3_exec(db_, ("ROLLBACK TO " + p).constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db_, ("RELEASE " + p).constData(), nullptr, nullptr, nullptr);
  }
  --profondeur_;
}

void Connexion::creer(const QString& cheminFinal, const QString& motDePasse,
                      const std::function<void(Connexion&)>& remplir) {
  const QString temporaire = cheminFinal + QStringLiteral(".creation");
  QFile::remove(temporaire);
  {
    Connexion c(temporaire, motDePasse, Acces::LectureEcriture, {});
    try {
      c.ouvrir(true);
      c.executer(QStringLiteral("BEGIN"));
      remplir(c);
      c.executer(QStringLiteral("COMMIT"));
      c.fermer();
    } catch (...) {
      c.fermer();
      QFile::remove(temporaire);
      throw;
    }
  }
  try {
    mettreEnPlace(temporaire, cheminFinal);
  } catch (...) {
    QFile::remove(temporaire);
    throw;
  }
}

namespace {
// Gives journals set aside as `<name>.ecarte...` their own names again.
void remettreJournaux(const QStringList& ecartes) {
  for (const QString& e : ecartes) QFile::rename(e, e.left(e.lastIndexOf(QLatin1String(".ecarte"))));
}
}  // namespace

int (*Connexion::renommer)(const char* de, const char* vers) = [](const char* de, const char* vers) {
  return std::rename(de, vers);
};

QStringList Connexion::ecarterJournaux(const QString& fichier) {
  QStringList ecartes;
  for (const char* suffixe : {"-wal", "-shm"}) {
    const QString journal = fichier + QLatin1String(suffixe);
    if (!QFileInfo::exists(journal)) continue;
    QString ecarte = journal + QStringLiteral(".ecarte");
    for (int n = 2; QFileInfo::exists(ecarte); ++n) ecarte = journal + QStringLiteral(".ecarte-%1").arg(n);
    if (!QFile::rename(journal, ecarte)) {
      remettreJournaux(ecartes);
      throw ErreurCatalogue(QStringLiteral("Le journal « %1 » laissé par une session interrompue ne peut pas être "
                                           "mis de côté : vérifiez les droits du dossier des données.")
                                .arg(natif(journal)));
    }
    ecartes << ecarte;
  }
  return ecartes;
}

QStringList Connexion::mettreEnPlace(const QString& chemin, const QString& destination) {
  garderDroits(chemin, destination);
  const QStringList ecartes = ecarterJournaux(destination);
  // rename(2) replaces the destination in one step: there is never a moment without a file.
  if (renommer(QFile::encodeName(chemin).constData(), QFile::encodeName(destination).constData()) != 0) {
    const int code = errno;
    // The file in place stays whole with its journal, which may hold its last writes.
    remettreJournaux(ecartes);
    // In a folder open to writing, a refusal comes from the file in place (another user's, locked).
    const bool dossierOuvert =
        ::access(QFile::encodeName(QFileInfo(destination).absolutePath()).constData(), W_OK) == 0;
    throw ErreurCatalogue(
        QStringLiteral("Impossible de mettre en place le fichier « %1 » : %2")
            .arg(natif(destination), raisonSysteme(code, dossierOuvert ? Operation::Remplacement : Operation::Ecriture)));
  }
  return ecartes;
}

void garderDroits(const QString& nouveau, const QString& remplace) {
  struct stat s {};
  if (::stat(QFile::encodeName(remplace).constData(), &s) == 0)
    ::chmod(QFile::encodeName(nouveau).constData(), s.st_mode & 07777);
}

void garderDroits(int descripteur, const QString& remplace) {
  struct stat s {};
  if (::stat(QFile::encodeName(remplace).constData(), &s) == 0) ::fchmod(descripteur, s.st_mode & 07777);
}

QString journalDe(const QString& fichier) {
  const QString reel = QFileInfo(fichier).canonicalFilePath();
  return (reel.isEmpty() ? fichier : reel) + QStringLiteral("-wal");
}

bool manqueDePlace(int code) {
#ifdef EDQUOT
  if (code == EDQUOT) return true;
#endif
  return code == ENOSPC || code == EFBIG;
}

bool ecritureRefusee(int code) { return code == EROFS || code == EACCES || code == EPERM; }

QString raisonSysteme(int code, Operation operation) {
  const bool ecriture = operation != Operation::Lecture;
  if (operation == Operation::Remplacement && (code == EACCES || code == EPERM))
    return QStringLiteral("ce fichier est protégé contre le remplacement (il appartient à un autre utilisateur, ou il "
                          "est verrouillé).");
  switch (code) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
      return QStringLiteral("le disque est plein.");
    case EACCES:
    case EPERM:
      return ecriture ? QStringLiteral("le dossier est protégé en écriture.") : QStringLiteral("l'accès est refusé.");
    case EROFS:
      return QStringLiteral("le disque est en lecture seule.");
    case ENOENT:
      return ecriture ? QStringLiteral("le dossier n'existe pas.") : QStringLiteral("le fichier est absent.");
    case ENOTDIR:
      return QStringLiteral("le chemin passe par un fichier qui n'est pas un dossier.");
    case EISDIR:
      return QStringLiteral("un dossier porte ce nom.");
    case ENAMETOOLONG:
      return QStringLiteral("le nom du fichier est trop long.");
    case ELOOP:
      // A file written never through a link standing at its temporary name.
      return ecriture ? QStringLiteral("un lien se trouve à la place du fichier à écrire.")
                      : QStringLiteral("le chemin passe par trop de liens.");
    case EMFILE:
    case ENFILE:
      return QStringLiteral("trop de fichiers sont ouverts.");
    case ENOMEM:
      return QStringLiteral("la mémoire manque.");
    case EIO:
      return QStringLiteral("le disque signale une erreur de lecture ou d'écriture.");
    default:
      return QStringLiteral("erreur du système n° %1.").arg(code);
  }
}

}  // namespace kinorell
