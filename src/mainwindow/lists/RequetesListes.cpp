#include "mainwindow/lists/RequetesListes.h"

#include "catalogue/AccesBase.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"
#include "mainwindow/lists/TypesListe.h"
#include "shell/General.h"

#include <QElapsedTimer>
#include <QSet>

namespace kinorell {
namespace RequetesListes {

namespace {
const QString kApostrophes = QStringLiteral("''");
const QString kApostrophe = QStringLiteral("'");

// The reading counted by preparerListe, with its kind, the connection it was counted on and the
// rows written through it by then.
struct ListePreparee {
  std::unique_ptr<LectureListe> lecture;
  int tris = -1;
  quint64 generation = 0;
  qint64 ecrites = 0;
};
ListePreparee& preparee() {
  static ListePreparee p;
  return p;
}
}  // namespace

LignesListe lireListe(int tris, const std::function<void(int)>& progression) {
  LignesListe l;
  const std::unique_ptr<LectureListe> lecture = ouvrirListe(tris);
  if (!lecture) return l;
  QElapsedTimer chrono;
  chrono.start();
  for (bool suite = true; suite;) {
    LignesCompactes pas;
    suite = lecture->lire(pas, 4096) == 4096;
    for (int i = 0; i < pas.taille(); ++i) {
      l.numeros.append(pas.numero(i));
      l.textes.append(pas.texte(i));
    }
    if (progression && chrono.elapsed() >= 50) {
      progression(l.taille());
      chrono.restart();
    }
  }
  return l;
}

std::unique_ptr<LectureListe> ouvrirListe(int tris) {
  if (!TypesListe::type(tris)) return nullptr;
  // Waits for a count still running on another thread.
  Catalogue& c = Catalogue::instance();
  const quint64 generation = c.generation();
  ListePreparee& p = preparee();
  std::unique_ptr<LectureListe> lecture = std::move(p.lecture);
  if (lecture && p.tris == tris && p.generation == generation && p.ecrites == c.lignesEcrites()) return lecture;
  return std::make_unique<LectureListe>(tris);
}

void preparerListe(int tris) {
  ListePreparee& p = preparee();
  p.lecture = ouvrirListe(tris);
  p.tris = tris;
  p.generation = Catalogue::instance().generation();
  p.ecrites = Catalogue::instance().lignesEcrites();
}

LignesListe lireFilmsLies(int tris, qint32 numero) {
  LignesListe l;
  const TypeListe* t = TypesListe::type(tris);
  if (!t || !t->aFilmsLies()) return l;
  // One statement: the link rows joined to the films' titles.
  Requete r(QStringLiteral("SELECT f.\"NFilm\", f.\"TFilm\" FROM %1 AS l JOIN \"LFilms\" AS f "
                           "ON f.\"NFilm\" = l.\"NFilm\" WHERE l.%2 = ?")
                .arg(Schema::sqlTable(t->tableLien), Schema::sqlColonne(t->tableLien, t->cleLien)),
            {numero});
  QSet<qint32> vus;
  while (r.suivante()) {
    const qint32 film = qint32(r.entier(0));
    // A film linked twice to the value (two tracks of one sound type) is listed once.
    if (vus.contains(film)) continue;
    vus.insert(film);
    l.numeros.append(film);
    l.textes.append(r.texte(1));
  }
  return l;
}

int longueurNom(const QString& table) {
  const Table* t = Schema::table(table);
  return t && t->colonnes.size() > 1 ? t->colonnes.at(1).limite : 0;
}

Renommage renommer(const QString& table, const QString& cle, qint32 numero, const QString& saisi) {
  Renommage res;
  const QString texte = General::NomDeListe(saisi);
  if (texte.isEmpty()) {
    // A list row without a name is never stored: the old name stays.
    res.annule = true;
    return res;
  }
  try {
    // One scope for the check and the write: what the disk refuses at the end is told with its
    // cause.
    Transaction t;
    const QString colonne = Schema::table(table) ? Schema::table(table)->colonnes.at(1).nom : QString();
    res.texte = Schema::couper(table, colonne, texte);
    // Film titles and medium names may repeat (a remake, media named after their film); a value
    // of any other list keeps a name no other value bears, in any capitals, as the value
    // chooser keeps it.
    if (table != QLatin1String("LFilms") && table != QLatin1String("Support") &&
        AccesBase::NomPris(table, cle, numero, 1, res.texte)) {
      res.raison = AccesBase::MessageNomPris();
      res.existe = true;
      return res;
    }
    if (AccesBase::ModifierValeur(table, cle, numero, 1, res.texte)) {
      t.valider();
      res.ecrit = true;
      return res;
    }
    Requete existe(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                       .arg(Schema::sqlTable(table), Schema::sqlColonne(table, cle)),
                   {numero});
    res.raison = existe.suivante()
                     ? QStringLiteral("Le catalogue n'a pas accepté le nouveau nom « %1 ».").arg(res.texte)
                     : QStringLiteral("Cette fiche n'existe plus dans le catalogue : le nouveau nom n'a pas "
                                      "été enregistré.");
  } catch (const ErreurCatalogue& e) {
    res.ecrit = false;
    res.raison = QStringLiteral("Le nouveau nom n'a pas été enregistré : %1").arg(e.message());
  } catch (...) {
    res.ecrit = false;
    res.raison = QStringLiteral("Le nouveau nom n'a pas été enregistré.");
  }
  return res;
}

}  // namespace RequetesListes

// ---------------------------------------------------------------------------------------------

QString LignesCompactes::texte(int ligne) const { return QString::fromUtf8(octets(ligne)); }

QByteArrayView LignesCompactes::octets(int ligne) const {
  if (ligne < 0 || ligne >= taille()) return {};
  const Ligne& l = lignes_[size_t(ligne)];
  return QByteArrayView(textes_.constData() + l.debut, l.longueur);
}

int LignesCompactes::ligneDe(qint32 numero) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].numero == numero) return int(i);
  return -1;
}

void LignesCompactes::ajouter(qint32 numero, QByteArrayView utf8) {
  lignes_.push_back({numero, qint32(utf8.size()), textes_.size()});
  textes_.append(utf8);
}

void LignesCompactes::definirTexte(int ligne, const QString& texte) {
  if (ligne < 0 || ligne >= taille()) return;
  // The new text goes at the end of the block; the old one stays unused.
  const QByteArray octets = texte.toUtf8();
  Ligne& l = lignes_[size_t(ligne)];
  l.debut = textes_.size();
  l.longueur = qint32(octets.size());
  textes_.append(octets);
}

void LignesCompactes::retirer(int ligne) {
  if (ligne >= 0 && ligne < taille()) lignes_.erase(lignes_.begin() + ligne);
}

void LignesCompactes::vider() {
  lignes_.clear();
  lignes_.shrink_to_fit();
  textes_.clear();
  textes_.squeeze();
}

LectureListe::LectureListe(int tris) {
  const TypeListe* t = TypesListe::type(tris);
  if (!t) {
    finie_ = true;
    return;
  }
  table_ = Schema::sqlTable(t->table);
  cle_ = Schema::sqlColonne(t->table, t->cle);
  nom_ = Schema::sqlColonne(t->table, t->ordre);
  colonnes_ = QStringLiteral("SELECT %1, %2 FROM %3 ").arg(cle_, nom_, table_);
  Requete n(QStringLiteral("SELECT count(*) FROM %1").arg(table_));
  total_ = n.suivante() ? int(n.entier(0)) : 0;
}

int LectureListe::lire(LignesCompactes& lignes, int nombre) {
  if (finie_ || nombre <= 0) return 0;
  // Sorted through the name column's index, in the catalogue's French collation; rows of one
  // name come in the order of their numbers (the index's own), which lets the next step start
  // just after the last row read. Missing names come first.
  const QString ordre = QStringLiteral(" ORDER BY %1, %2 LIMIT ?").arg(nom_, cle_);
  int lus = 0;
  auto lireDe = [&](const QString& condition, const QVariantList& valeurs) {
    Requete r(colonnes_ + condition + ordre, valeurs);
    r.lier(int(valeurs.size()) + 1, nombre - lus);
    // The last name read is kept once the step is over, from the rows' block when it holds it
    // as stored.
    bool nomCopie = false;
    while (r.suivante()) {
      const qint32 numero = qint32(r.entier(0));
      dernierNumero_ = numero;
      dernierNul_ = r.estNul(1);
      nomCopie = false;
      if (dernierNul_) {
        lignes.ajouter(numero, QByteArrayView(" "));
      } else {
        const QByteArrayView nom = r.octets(1);
        if (nom.contains(QByteArrayView("''"))) {
          dernierNom_ = nom.toByteArray();
          nomCopie = true;
          lignes.ajouter(numero, QByteArrayView(QByteArray(dernierNom_).replace("''", "'")));
        } else {
          lignes.ajouter(numero, nom);
        }
      }
      ++lus;
    }
    if (lus > 0 && !nomCopie) dernierNom_ = dernierNul_ ? QByteArray() : lignes.octets(lignes.taille() - 1).toByteArray();
  };
  if (debut_) {
    debut_ = false;
    lireDe(QString(), {});
  } else if (dernierNul_) {
    lireDe(QStringLiteral("WHERE %1 IS NULL AND %2 > ?").arg(nom_, cle_), {dernierNumero_});
    if (lus < nombre) lireDe(QStringLiteral("WHERE %1 IS NOT NULL").arg(nom_), {});
  } else {
    // The rest of the last name's rows, then the names after it: each a search in the index
    // that compares names only to find where it starts (a comparison in the French collation
    // costs far more than reading a row).
    lireDe(QStringLiteral("WHERE %1 = ? AND %2 > ?").arg(nom_, cle_), {QString::fromUtf8(dernierNom_), dernierNumero_});
    if (lus < nombre) lireDe(QStringLiteral("WHERE %1 > ?").arg(nom_), {QString::fromUtf8(dernierNom_)});
  }
  if (lus < nombre) finie_ = true;
  return lus;
}

}  // namespace kinorell
