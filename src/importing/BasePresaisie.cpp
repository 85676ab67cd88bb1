#include "importing/BasePresaisie.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ErreurCatalogue.h"
#include "shell/Dossiers.h"
#include "shell/FichierEntier.h"
#include "shell/General.h"

#include <QCollator>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <algorithm>
#include <optional>

namespace kinorell {

namespace Presaisis {

QString chemin(BaseFichier b) { return Dossiers::fichier(QString::fromLatin1(FormatPresaisi::fichier(b).nom)); }
QString motDePasse(BaseFichier b) { return Reglages::texte(FormatPresaisi::fichier(b).motDePasse); }

std::unique_ptr<Connexion> ouvrir(BaseFichier b, const QString& chemin) {
  auto c = std::make_unique<Connexion>(chemin, motDePasse(b), Connexion::Acces::LectureSeule, FormatPresaisi::tables(b));
  // Nobody writes these files while the program runs: the shared lock, taken at the first read,
  // is kept, instead of being taken again (with a look for a journal) by every statement.
  c->executer(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
  return c;
}

QString casPropre(const QString& texte) {
  QString t = texte.toLower();
  bool debut = true;
  for (int i = 0; i < t.size(); ++i) {
    const QChar c = t.at(i);
    if (debut) {
      if (c.isLowSurrogate()) continue;
      t[i] = c.toUpper();
    }
    const ushort u = c.unicode();
    debut = u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r' || u == 0;
  }
  return t;
}

QString ligneCredit() { return QStringLiteral("Fiche : Cinoval, www.cinoval.fr"); }

QString mentionPartenaire(const QString& texte) {
  const QString t = texte.trimmed();
  if (t.isEmpty()) return texte;
  return texte + (t.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + QString(48, QLatin1Char(' ')) +
         ligneCredit();
}

QByteArray decoderCrypt(QByteArrayView crypt) {
  if (!crypt.contains('#')) return {};
  QByteArray octets(crypt.size() + 1, Qt::Uninitialized);  // one byte per piece at most
  char* sortie = octets.data();
  const auto chiffre = [](char c) { return unsigned(uchar(c)) - '0'; };
  for (const char *p = crypt.data(), *fin = p + crypt.size();; ++p) {
    // Most pieces are one to three digits and a "#": read as such.
    if (fin - p >= 4) {
      const unsigned a = chiffre(p[0]), b = chiffre(p[1]), c = chiffre(p[2]);
      if (a <= 9 && p[1] == '#') {
        *sortie++ = char(a);
        ++p;
        continue;
      }
      if (a <= 9 && b <= 9 && p[2] == '#') {
        *sortie++ = char(a * 10 + b);
        p += 2;
        continue;
      }
      if (a <= 9 && b <= 9 && c <= 9 && p[3] == '#') {
        const unsigned v = a * 100 + b * 10 + c;
        *sortie++ = char(v <= 255 ? v : 0);
        p += 3;
        continue;
      }
    }
    // Any other piece: digits only (a multi-byte character spoils it too), at least one, at
    // most 255.
    const char* debut = p;
    unsigned valeur = 0;
    bool chiffres = true;
    for (; p != fin && *p != '#'; ++p) {
      const unsigned n = chiffre(*p);
      chiffres = chiffres && n <= 9;
      valeur = std::min(valeur * 10 + n, 256u);  // past 255 it stays out of bounds
    }
    *sortie++ = char(chiffres && p != debut && valeur <= 255 ? valeur : 0);
    if (p == fin) break;
  }
  octets.truncate(int(sortie - octets.constData()));
  return octets;
}

// Characters outside Latin-1 become "?": not digits, so they spoil their piece as they should.
QByteArray decoderCrypt(const QString& crypt) { return decoderCrypt(QByteArrayView(crypt.toLatin1())); }

qint64 numeroCle(const QString& cle) { return cle.mid(1).trimmed().toLongLong(); }

}  // namespace Presaisis

namespace {

// Writes the bytes over the file's own (no emptying first, which some file systems answer with
// an immediate flush), then cuts what is left of a longer earlier content.
void ecrireSurPlace(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadWrite)) return;
  if (f.write(octets) == octets.size() && f.size() != octets.size()) f.resize(octets.size());
}

// Whether the file at `chemin` holds these very bytes (the same film read again).
bool memesOctets(const QString& chemin, const QByteArray& octets) {
  QFile existant(chemin);
  return existant.size() == octets.size() && existant.open(QIODevice::ReadOnly) && existant.readAll() == octets;
}

// The jacket file, whole or not at all. A file already holding these very bytes is kept as it is.
// An empty text on success, otherwise the French cause.
QString ecrireJaquette(const QString& chemin, const QByteArray& octets) {
  if (memesOctets(chemin, octets)) return {};
  return ecrireFichierEntier(chemin, octets);
}

QString jaquetteNonEcrite(const QString& titre, const QString& chemin, const QString& raison) {
  return QStringLiteral("La jaquette du film « %1 » n'a pas pu être enregistrée dans « %2 » : %3")
      .arg(titre, QDir::toNativeSeparators(chemin), raison);
}

// A film whose jacket could not be written is not added without it.
ErreurCatalogue filmSansJaquette(const QString& erreurJaquette) {
  return ErreurCatalogue(erreurJaquette + QStringLiteral(" Le film n'a pas été ajouté."));
}

}  // namespace

BasePresaisie::BasePresaisie(BaseFichier base) : BasePresaisie(base, Presaisis::chemin(base)) {}

BasePresaisie::BasePresaisie(BaseFichier base, const QString& chemin)
    : base_(base),
      c_(Presaisis::ouvrir(base, chemin)) {
  // The statements of the linked values, in their reading order: names checked once, here. Each
  // link gives the first of its value's names in the column's order, a missing name first (as
  // "ORDER BY v.Nom LIMIT 1" would), found without sorting the rows in a temporary table.
  for (const auto& l : FormatPresaisi::liens()) {
    const char* cle = FormatPresaisi::cle(l, base_);
    if (!cle) continue;
    liens_.push_back({&l, QStringLiteral("SELECT (SELECT CASE WHEN count(*) = count(v.Nom) THEN min(v.Nom) END FROM %2 v "
                                         "WHERE v.%3 = l.Num) FROM %1 l WHERE l.NFilm = ?1 ORDER BY l.rowid%4")
                              .arg(c_->tableConnue(QString::fromLatin1(l.lien)).nom,
                                   c_->tableConnue(QString::fromLatin1(l.table)).nom, QString::fromLatin1(cle),
                                   l.tous ? QString() : QStringLiteral(" LIMIT 1"))});
  }
}

QVector<TitrePresaisi> BasePresaisie::titres(const std::function<void(int)>& progression) {
  if (progression) progression(0);
  qint64 total = 0;
  {
    Requete n(*c_, QStringLiteral("SELECT count(*) FROM dvd"));
    if (n.suivante()) total = n.entier(0);
  }
  QVector<TitrePresaisi> t;
  t.reserve(int(total));
  const QChar lettre = FormatPresaisi::fichier(base_).lettre;
  const QString prefixe = lettre.isNull() ? QString() : QString(lettre) + QLatin1Char(' ');
  QElapsedTimer minuteur;
  minuteur.start();
  // Titles in descending French order, letter case ignored, equal titles by number.
  QCollator collateur{QLocale(QLocale::French, QLocale::France)};
  collateur.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<std::pair<QCollatorSortKey, int>> cles;
  cles.reserve(size_t(total));
  QVector<TitrePresaisi> lus;
  lus.reserve(int(total));
  {
    Requete r(*c_, QStringLiteral("SELECT NFilm, Titre FROM dvd ORDER BY NFilm"));
    while (r.suivante()) {
      if (progression && total > 0 && minuteur.elapsed() >= 50) {
        progression(int(lus.size() * 90 / total));
        minuteur.restart();
      }
      const qint64 n = r.entier(0);
      // An outsized title is cut where no list or film title reaches.
      const QString titre = General::TexteBorne(r.texte(1), General::kLongueurChamp);
      cles.emplace_back(collateur.sortKey(titre), int(lus.size()));
      // Listed as it will be stored: a line break inside the title is one blank.
      lus.append({n, Presaisis::casPropre(General::SurUneLigne(titre).trimmed()), prefixe + QString::number(n)});
    }
  }
  std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) { return b.first.compare(a.first) < 0; });
  for (const auto& c : cles) t.append(std::move(lus[c.second]));
  if (progression) progression(100);
  return t;
}

FichePresaisie BasePresaisie::film(qint64 numero, const QString& titreListe, FichierJaquette fichier) {
  QByteArray octets;
  QString chemin;
  FichePresaisie f = lire(numero, titreListe, octets, chemin);
  if (chemin.isEmpty() || fichier == FichierJaquette::Aucun) return f;
  if (const QString raison = ecrireJaquette(chemin, octets); raison.isEmpty())
    f.jaquette = chemin;
  else
    f.erreurJaquette = jaquetteNonEcrite(titreListe, chemin, raison);
  return f;
}

FichePresaisie BasePresaisie::lire(qint64 numero, const QString& titreListe, QByteArray& octets, QString& chemin) {
  FichePresaisie f;
  const bool zone1 = base_ == BaseFichier::Zone1;
  if (base_ != BaseFichier::Films) {
    f.saisie[1] = QStringLiteral("DVD");
    f.saisie[2] = zone1 ? QStringLiteral("1") : QStringLiteral("2");
  }
  f.saisie[9] = zone1 ? QStringLiteral("NTSC") : QStringLiteral("PAL");
  const bool jaquettes = FormatPresaisi::fichier(base_).jaquettes;
  const QVariant cleLien = FormatPresaisi::fichier(base_).lienTexte ? QVariant(QString::number(numero)) : QVariant(numero);

  QByteArray crypt;
  {
    Requete r(*c_, jaquettes ? QStringLiteral("SELECT NFilm, Duree, TitreOriginal, sortie, histoire1, histoire2, CAST(crypt AS BLOB) "
                                                                "FROM dvd WHERE NFilm = ?1")
                                               : QStringLiteral("SELECT NFilm, Duree, TitreOriginal, sortie, histoire1 "
                                                                "FROM dvd WHERE NFilm = ?1"),
                                {numero});
    if (!r.suivante()) return f;
    f.trouve = true;
    f.numero = r.entier(0);
    f.saisie[0] = titreListe;
    f.saisie[12] = r.texte(1);
    f.saisie[8] = r.texte(2);
    f.saisie[10] = r.texte(3);
    if (!r.estNul(4)) f.saisie[13] = r.texte(4).trimmed();
    if (!zone1) f.saisie[13] = Presaisis::mentionPartenaire(f.saisie[13]);
    if (jaquettes) {
      if (!r.estNul(5)) f.saisie[11] = r.texte(5).trimmed();
      f.saisie[11] = Presaisis::mentionPartenaire(f.saisie[11].trimmed());
      crypt = r.valeur(6).toByteArray();
    }
  }

  for (const auto& [l, sql] : liens_) {
    Requete r(*c_, sql, {cleLien});
    QStringList noms;
    bool genreNul = false;
    while (r.suivante()) {
      if (r.estNul(0)) {
        genreNul = true;
        continue;
      }
      noms << (l->rogne ? r.texte(0).trimmed() : r.texte(0));
    }
    if (l->cible == FormatPresaisi::Cible::Liste)
      f.liste[size_t(l->index)] << noms;
    else if (!noms.isEmpty() || genreNul)
      f.saisie[size_t(l->index)] = noms.join(QLatin1Char(','));
  }
  // The one-line fields and the names as they will be stored: a line break inside is one blank
  // (the comment and the story keep theirs).
  for (size_t i = 0; i < f.saisie.size(); ++i)
    if (i != 11 && i != 13) f.saisie[i] = General::SurUneLigne(f.saisie[i]);
  for (QStringList& noms : f.liste)
    for (QString& nom : noms) nom = General::SurUneLigne(nom);

  // The jacket: temp.bmp, then its own file named by database and film number (written by the
  // caller).
  octets = Presaisis::decoderCrypt(QByteArrayView(crypt));
  if (!octets.isEmpty()) {
    ecrireSurPlace(Dossiers::fichier(QStringLiteral("temp.bmp")), octets);
    if (f.image.loadFromData(octets, "BMP")) {
      const QString base = QFileInfo(c_->fichier()).completeBaseName();
      const QString nom = Dossiers::nomSur(QStringLiteral("%1-%2.bmp").arg(base).arg(f.numero));
      if (!nom.isEmpty()) chemin = Dossiers::dossier(QStringLiteral("jaquettes")) + QLatin1Char('/') + nom;
    }
  }
  return f;
}

FilmAEcrire BasePresaisie::versFiche(const FichePresaisie& s) {
  // The file's texts as the catalogue keeps them: without control characters.
  std::array<QString, 14> saisie;
  std::array<QStringList, 14> liste;
  for (size_t i = 0; i < saisie.size(); ++i) {
    saisie[i] = General::SansControles(s.saisie[i]);
    for (const QString& l : s.liste[i]) liste[i] << General::SansControles(l);
  }
  FilmAEcrire f = EcrivainFilm::depuisFeuille(saisie, liste, s.jaquette);
  for (const QString& p : saisie[5].split(QLatin1Char(','), Qt::SkipEmptyParts)) f.noms[SorteValeur::Pays] << p;
  return f;
}

OptionsEcriture BasePresaisie::options() const {
  OptionsEcriture o;
  o.typeSupport = base_ == BaseFichier::Films ? 1 : 8;
  o.zone = base_ == BaseFichier::Zone1 ? 1 : base_ == BaseFichier::Zone2 ? 2 : 0;
  o.equipe = base_ != BaseFichier::Zone1;
  o.photo2 = true;
  return o;
}

namespace {

// The jacket an export made for a film it read (none when the film has none, or when its file was
// there before the export with the same bytes): on the disk while its film is written or tried,
// removed while its film is left out, so that the room it takes goes to the films tried. Until its
// film is committed it is on the list of files the start removes after a stopped run; its bytes wait
// beside the file when a file of other bytes was there before, which takes them only once the film
// is committed, and otherwise stays as it was.
struct JaquetteFaite {
  qint64 numero = 0;
  QString titre;   // as listed, for the message
  QString chemin;  // the film's jacket file; empty: nothing of this export's making
  QString ecrite;  // where its bytes are: `chemin`, or beside it until the commit
  bool presente = false;
};

// The jackets of an export's films, by film read.
class JaquettesFaites {
 public:
  // Writes the jacket of the film read last, at `chemin` (none: no picture). An empty text, or the
  // French cause.
  QString ajouter(qint64 numero, const QString& titre, const QString& chemin, const QByteArray& octets) {
    JaquetteFaite j{numero, titre, chemin, chemin, false};
    if (!chemin.isEmpty() && memesOctets(chemin, octets)) j.chemin.clear();
    if (!j.chemin.isEmpty() && QFileInfo::exists(chemin)) j.ecrite = chemin + QStringLiteral(".provisoire");
    t_.append(j);
    if (j.chemin.isEmpty()) return {};
    return ecrire(int(t_.size()) - 1, octets);
  }

  // Writes the bytes of jacket i where they wait for the commit, remembered first.
  QString ecrire(int i, const QByteArray& octets) {
    JaquetteFaite& j = t_[i];
    FichierEntier::retenir(j.ecrite);
    const QString raison = ecrireFichierEntier(j.ecrite, octets);
    if (raison.isEmpty())
      j.presente = true;
    else
      FichierEntier::oublier({j.ecrite});
    return raison;
  }

  const JaquetteFaite& operator[](int i) const { return t_[i]; }
  int taille() const { return int(t_.size()); }

  // Removes the jackets made for the films from `debut` on.
  void retirerDepuis(int debut) {
    for (int i = debut; i < t_.size(); ++i) {
      JaquetteFaite& j = t_[i];
      if (j.presente && QFile::remove(j.ecrite)) {
        j.presente = false;
        FichierEntier::oublier({j.ecrite});
      }
    }
  }

  // Commits `t`, which holds films [debut, fin) with their jackets. A jacket at its own name is
  // let go first: a run stopped as the commit ends never loses the jacket of a film kept (it
  // would rather leave one too many); one waiting beside its file takes that file's place after.
  void valider(Transaction& t, int debut, int fin) {
    QStringList nouvelles;
    for (int i = debut; i < fin && i < t_.size(); ++i)
      if (t_[i].presente && t_[i].ecrite == t_[i].chemin) nouvelles << t_[i].ecrite;
    FichierEntier::oublier(nouvelles);
    try {
      t.valider();
    } catch (const ErreurCatalogue&) {
      for (const QString& n : std::as_const(nouvelles)) FichierEntier::retenir(n);
      throw;
    }
    for (int i = debut; i < fin && i < t_.size(); ++i) {
      JaquetteFaite& j = t_[i];
      if (!j.presente || j.ecrite == j.chemin) continue;
      if (std::rename(QFile::encodeName(j.ecrite).constData(), QFile::encodeName(j.chemin).constData()) != 0)
        QFile::remove(j.ecrite);
      FichierEntier::oublier({j.ecrite});
      j.ecrite = j.chemin;
    }
  }

 private:
  QVector<JaquetteFaite> t_;
};

// The films of an export written again after it could not be committed whole (a full disk).
class Reprise {
 public:
  // `octets` reads a jacket's bytes again (empty: it no longer reads).
  Reprise(const QVector<FilmAEcrire>& fiches, JaquettesFaites& jaquettes, const OptionsEcriture& o,
          std::function<QByteArray(qint64)> octets)
      : fiches_(fiches), jaquettes_(jaquettes), o_(o), octets_(std::move(octets)) {}

  // Writes fiches[debut, fin) again, each with its jacket, as one transaction; when they cannot be
  // written whole, as two halves, each the same way, in order. The jackets of the films after
  // `fin` are removed before each try: the films tried have all the room the export may take.
  // Returns the end of what was written: there, `erreur` receives the failure of that film, naming
  // it (tried alone, with nothing after it on the disk).
  int ecrire(int debut, int fin, std::optional<ErreurCatalogue>& erreur) {
    if (debut >= fin) return fin;
    jaquettes_.retirerDepuis(fin);
    {
      EcrivainFilm::Lot lot(fin - debut > 1, EcrivainFilm::Lot::Portee::Appelant);
      Transaction tout;
      int i = debut;
      try {
        for (; i < fin; ++i) {
          remettre(i);
          lot.ecrire(fiches_[i], o_);
        }
        jaquettes_.valider(tout, debut, fin);
        return fin;
      } catch (const ErreurCatalogue& e) {
        // The writer names its film; a refused commit is the film's own when it is alone.
        if (fin - debut == 1) {
          erreur = i < fin ? e : EcrivainFilm::echecFilm(fiches_[debut], e);
          return debut;
        }
      }
    }
    const int milieu = debut + (fin - debut) / 2;
    const int n = ecrire(debut, milieu, erreur);
    return n < milieu ? n : ecrire(milieu, fin, erreur);
  }

 private:
  // The jacket of film i on the disk again, when the export made it and it was removed since.
  void remettre(int i) {
    if (i >= jaquettes_.taille()) return;
    const JaquetteFaite& j = jaquettes_[i];
    if (j.chemin.isEmpty() || j.presente) return;
    const QByteArray octets = octets_(j.numero);
    const QString raison =
        octets.isEmpty() ? QStringLiteral("elle ne se lit plus dans la base de films.") : jaquettes_.ecrire(i, octets);
    if (!raison.isEmpty()) throw filmSansJaquette(jaquetteNonEcrite(j.titre, j.chemin, raison));
  }

  const QVector<FilmAEcrire>& fiches_;
  JaquettesFaites& jaquettes_;
  const OptionsEcriture& o_;
  std::function<QByteArray(qint64)> octets_;
};

}  // namespace

int BasePresaisie::exporter(const QVector<QPair<qint64, QString>>& films, const std::function<void(int)>& avant,
                            const std::function<void(int)>& apres,
                            const std::function<void(int, const FichePresaisie&)>& montrer) {
  // One transaction for the whole export, committed once, each film joining it without a
  // savepoint of its own. A film that fails half written, or a commit the disk refuses, undoes
  // the whole transaction; the films before the failure are then written again (from the
  // catalogue as it was, so with the same rows and keys), in halves whenever a part cannot be
  // committed, each part with the jackets of its own films only: every film the disk holds stays,
  // the first that cannot be written is named, and the jackets this export wrote for films left
  // out are removed.
  QVector<int> ecrits;
  QVector<FilmAEcrire> fiches;  // the films written, kept for writing them again
  JaquettesFaites jaquettes;    // by film read
  const OptionsEcriture o = options();
  std::optional<ErreurCatalogue> arret;
  bool aDefaire = false;
  bool valide = false;
  {
    EcrivainFilm::Lot lot(films.size() > 1, EcrivainFilm::Lot::Portee::Appelant);
    Transaction tout;
    try {
      for (int i = 0; i < films.size(); ++i) {
        if (avant) avant(i);
        QByteArray octets;
        QString chemin;
        FichePresaisie s = lire(films[i].first, films[i].second, octets, chemin);
        if (const QString raison = jaquettes.ajouter(films[i].first, films[i].second, chemin, octets); !raison.isEmpty())
          s.erreurJaquette = jaquetteNonEcrite(films[i].second, chemin, raison);
        else if (!chemin.isEmpty())
          s.jaquette = chemin;
        if (!s.trouve)
          throw ErreurCatalogue(QStringLiteral("Le film « %1 » est introuvable dans la base de films : il n'a pas été ajouté.")
                                    .arg(films[i].second));
        if (base_ != BaseFichier::Zone1 && !s.erreurJaquette.isEmpty()) throw filmSansJaquette(s.erreurJaquette);
        if (montrer) montrer(i, s);
        FilmAEcrire f = versFiche(s);
        if (base_ == BaseFichier::Zone1) f.jaquette.clear();
        aDefaire = true;
        lot.ecrire(f, o);
        aDefaire = false;
        fiches << std::move(f);
        ecrits << i;
      }
    } catch (const ErreurCatalogue& e) {
      arret = e;
    }
    // A film stopped before anything of it was written leaves the ones before it to commit. A
    // commit that fails is met again below, by the film it falls on.
    if (!aDefaire) {
      try {
        jaquettes.valider(tout, 0, int(fiches.size()));
        valide = true;
      } catch (const ErreurCatalogue&) {
      }
    }
  }
  Reprise reprise(fiches, jaquettes, o, [this](qint64 numero) {
    Requete r(*c_, QStringLiteral("SELECT CAST(crypt AS BLOB) FROM dvd WHERE NFilm = ?1"), {numero});
    return r.suivante() ? Presaisis::decoderCrypt(QByteArrayView(r.valeur(0).toByteArray())) : QByteArray();
  });
  if (!valide) {
    std::optional<ErreurCatalogue> erreur;
    const int n = reprise.ecrire(0, int(fiches.size()), erreur);
    if (n < fiches.size()) {
      ecrits.resize(n);
      arret = erreur;
    }
  }
  jaquettes.retirerDepuis(int(ecrits.size()));
  if (apres)
    for (int i : std::as_const(ecrits)) apres(i);
  if (arret) throw *arret;
  return int(ecrits.size());
}

}  // namespace kinorell
