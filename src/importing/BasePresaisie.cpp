#include "importing/BasePresaisie.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ErreurCatalogue.h"
#include "shell/Dossiers.h"

#include <QCollator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>

namespace kinorell {

namespace Presaisis {

QString chemin(BaseFichier b) { return Dossiers::fichier(QString::fromLatin1(FormatPresaisi::fichier(b).nom)); }
QString motDePasse(BaseFichier b) { return Reglages::texte(FormatPresaisi::fichier(b).motDePasse); }

std::unique_ptr<Connexion> ouvrir(BaseFichier b, const QString& chemin) {
  auto c = std::make_unique<Connexion>(chemin, motDePasse(b), Connexion::Acces::LectureSeule, FormatPresaisi::tables(b));
  c->connexion();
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

QByteArray decoderCrypt(const QString& crypt) {
  if (!crypt.contains(QLatin1Char('#'))) return {};
  QByteArray octets;
  octets.reserve(crypt.size() / 3 + 1);
  int valeur = 0;
  bool chiffres = false, mauvais = false;
  const QChar* p = crypt.constData();
  const QChar* fin = p + crypt.size();
  for (;; ++p) {
    if (p == fin || *p == QLatin1Char('#')) {
      octets.append(char(chiffres && !mauvais && valeur <= 255 ? valeur : 0));
      if (p == fin) break;
      valeur = 0;
      chiffres = mauvais = false;
      continue;
    }
    const ushort u = p->unicode();
    if (u >= '0' && u <= '9') {
      chiffres = true;
      if (valeur <= 255) valeur = valeur * 10 + (u - '0');
    } else {
      mauvais = true;
    }
  }
  return octets;
}

qint64 numeroCle(const QString& cle) { return cle.mid(1).trimmed().toLongLong(); }

}  // namespace Presaisis

BasePresaisie::BasePresaisie(BaseFichier base) : BasePresaisie(base, Presaisis::chemin(base)) {}

BasePresaisie::BasePresaisie(BaseFichier base, const QString& chemin)
    : base_(base),
      c_(Presaisis::ouvrir(base, chemin)) {}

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
      const QString titre = r.texte(1);
      cles.emplace_back(collateur.sortKey(titre), int(lus.size()));
      lus.append({n, Presaisis::casPropre(titre.trimmed()), prefixe + QString::number(n)});
    }
  }
  std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) { return b.first.compare(a.first) < 0; });
  for (const auto& c : cles) t.append(std::move(lus[c.second]));
  if (progression) progression(100);
  return t;
}

FichePresaisie BasePresaisie::film(qint64 numero, const QString& titreListe) {
  FichePresaisie f;
  const bool zone1 = base_ == BaseFichier::Zone1;
  if (base_ != BaseFichier::Films) {
    f.saisie[1] = QStringLiteral("DVD");
    f.saisie[2] = zone1 ? QStringLiteral("1") : QStringLiteral("2");
  }
  f.saisie[9] = zone1 ? QStringLiteral("NTSC") : QStringLiteral("PAL");
  const bool jaquettes = FormatPresaisi::fichier(base_).jaquettes;
  const QVariant cleLien = FormatPresaisi::fichier(base_).lienTexte ? QVariant(QString::number(numero)) : QVariant(numero);

  QString crypt;
  {
    Requete r(*c_, jaquettes ? QStringLiteral("SELECT NFilm, Duree, TitreOriginal, sortie, histoire1, histoire2, crypt "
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
      crypt = r.texte(6);
    }
  }

  for (const auto& l : FormatPresaisi::liens()) {
    const char* cle = FormatPresaisi::cle(l, base_);
    if (!cle) continue;
    const QString sql = QStringLiteral("SELECT (SELECT v.Nom FROM %2 v WHERE v.%3 = l.Num ORDER BY v.Nom LIMIT 1) "
                                       "FROM %1 l WHERE l.NFilm = ?1 ORDER BY l.rowid%4")
                            .arg(c_->tableConnue(QString::fromLatin1(l.lien)).nom, c_->tableConnue(QString::fromLatin1(l.table)).nom,
                                 QString::fromLatin1(cle), l.tous ? QString() : QStringLiteral(" LIMIT 1"));
    Requete r(*c_, sql, {cleLien});
    QStringList noms;
    bool genreNul = false;
    while (r.suivante()) {
      if (r.estNul(0)) {
        genreNul = true;
        continue;
      }
      noms << (l.rogne ? r.texte(0).trimmed() : r.texte(0));
    }
    if (l.cible == FormatPresaisi::Cible::Liste)
      f.liste[size_t(l.index)] << noms;
    else if (!noms.isEmpty() || genreNul)
      f.saisie[size_t(l.index)] = noms.join(QLatin1Char(','));
  }

  // The jacket: temp.bmp, then its own file named by database and film number.
  const QByteArray octets = Presaisis::decoderCrypt(crypt);
  if (!octets.isEmpty()) {
    QFile temp(Dossiers::fichier(QStringLiteral("temp.bmp")));
    if (temp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      temp.write(octets);
      temp.close();
    }
    if (f.image.loadFromData(octets, "BMP")) {
      const QString base = QFileInfo(c_->fichier()).completeBaseName();
      const QString nom = Dossiers::nomSur(QStringLiteral("%1-%2.bmp").arg(base).arg(f.numero));
      const QString chemin = Dossiers::dossier(QStringLiteral("jaquettes")) + QLatin1Char('/') + nom;
      // Written beside, then renamed: a reader never sees half a picture.
      QFile sortie(chemin + QStringLiteral(".part"));
      bool ecrit = !nom.isEmpty() && sortie.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   sortie.write(octets) == octets.size();
      sortie.close();
      if (ecrit) {
        QFile::remove(chemin);
        ecrit = QFile::rename(sortie.fileName(), chemin);
      }
      if (ecrit)
        f.jaquette = chemin;
      else
        QFile::remove(sortie.fileName());
    }
  }
  return f;
}

FicheFilm BasePresaisie::versFiche(const FichePresaisie& s) {
  FicheFilm f = EcrivainFilm::depuisFeuille(s.saisie, s.liste, s.jaquette);
  for (const QString& p : s.saisie[5].split(QLatin1Char(','), Qt::SkipEmptyParts)) f.noms[SorteValeur::Pays] << p;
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

int BasePresaisie::exporter(const QVector<QPair<qint64, QString>>& films, const std::function<void(int)>& avant,
                            const std::function<void(int)>& apres,
                            const std::function<void(int, const FichePresaisie&)>& montrer) {
  int ecrits = 0;
  for (int i = 0; i < films.size(); ++i) {
    if (avant) avant(i);
    const FichePresaisie s = film(films[i].first, films[i].second);
    if (!s.trouve)
      throw ErreurCatalogue(QStringLiteral("Le film « %1 » est introuvable dans la base de films : il n'a pas été ajouté.")
                                .arg(films[i].second));
    if (montrer) montrer(i, s);
    FicheFilm f = versFiche(s);
    if (base_ == BaseFichier::Zone1) f.jaquette.clear();
    EcrivainFilm::ecrire(f, options());
    ++ecrits;
    if (apres) apres(i);
  }
  return ecrits;
}

}  // namespace kinorell
