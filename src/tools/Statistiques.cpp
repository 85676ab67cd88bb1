#include "tools/Statistiques.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"
#include "shell/Dossiers.h"
#include "shell/FichierEntier.h"
#include "shell/General.h"
#include "shell/PageTexte.h"
#include "shell/Reglages.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <charconv>
#include <QIODevice>
#include <QThreadPool>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace kinorell::Statistiques {

namespace {

// One section per table of values; its key and its link to the films come from the schema.
struct Genre {
  const char* titre;
  const char* entete;
  const char* table;
};

const Genre kGenres[] = {
    {"Nombre D'Acteurs : ", "Nom de l'acteur", "Acteur"},
    {"Nombre De Réalisateurs : ", "Nom du réalisateur", "Realis"},
    {"Nombre De Pays : ", "Pays", "Pays"},
    {"Nombre De Genres : ", "Genre de Films", "Genre"},
    {"Nombre De Supports : ", "Nom du Support", "Support"},
    {"Nombre De Types sonores : ", "Type Sonore", "TSonore"},
    {"Nombre De Types de supports : ", "Type de Support", "TSupport"},
};

qint64 compter(const QString& sql) {
  Requete r(sql);
  return r.suivante() ? r.entier(0) : 0;
}

// A number as the page writes it: one blank, then its digits (the sign in place of the blank).
void texteNombre(QByteArray& page, qint64 n) {
  char chiffres[24];
  chiffres[0] = ' ';
  const auto fin = std::to_chars(chiffres + (n < 0 ? 0 : 1), chiffres + sizeof chiffres, n).ptr;
  page.append(chiffres, fin - chiffres);
}

QByteArray texteNombre(qint64 n) {
  QByteArray r;
  texteNombre(r, n);
  return r;
}

// One row of the page, itself a table of one row: slots 6 to 15 of the page's template, with the
// fixed texts between the three cells prepared once per colour.
class Rangee {
 public:
  Rangee(const char* fond, const char* couleur) {
    const QByteArray cellule = QByteArrayLiteral("<td width='20%'><b><font color='") + couleur +
                               "' size='2' face='Arial, Helvetica, sans-serif'>";
    debut_ = QByteArrayLiteral("<table width='100%' border='0' cellpadding='0' cellspacing='0' bgcolor='") + fond +
             "'><tr> \r\n<td width='2%'><div align='left'><b></b></div></td><td width='58%'><b><font color='" +
             couleur + "' size='2' face='Arial, Helvetica, sans-serif'>\r\n";
    entre_ = QByteArrayLiteral("\r\n</font></b></td>\r\n") + cellule + "\r\n";
    fin_ = QByteArrayLiteral("\r\n</font></b></td></tr></table>");
  }
  void ecrire(PageTexte& p, QByteArrayView t1, QByteArrayView t2, QByteArrayView t3) const {
    QByteArray& b = p.tampon();
    b += debut_;
    b += t1;
    b += entre_;
    b += t2;
    b += entre_;
    b += t3;
    b += fin_;
    p.fin();
  }
  // An entry's row: its name escaped, its number of films, its share.
  void ecrire(PageTexte& p, QByteArrayView nom, qint64 films, QByteArrayView part) const {
    QByteArray& b = p.tampon();
    b += debut_;
    p.echappe(nom);
    b += entre_;
    texteNombre(b, films);
    b += entre_;
    b += part;
    b += fin_;
    p.fin();
  }

 private:
  QByteArray debut_, entre_, fin_;
};

}  // namespace

QString pourcentage(qint64 films, qint64 total, const QLocale& locale) {
  if (total == 0) return {};
  // Hundredths of a per cent, rounded half away from zero, in whole numbers.
  const qint64 n = films * 20000 / total;
  const qint64 centiemes = (n >= 0 ? n + 1 : n - 1) / 2;
  const qint64 a = centiemes < 0 ? -centiemes : centiemes;
  QString t = QString::number(a / 100) + locale.decimalPoint() + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
  if (centiemes < 0) t.prepend(QLatin1Char('-'));
  return t + QStringLiteral(" %  ");
}

Donnees lire() {
  Donnees d;
  d.films = compter(QStringLiteral("SELECT count(*) FROM Film WHERE NFilm > 0"));
  // Kept from one section to the next: their room is reused.
  std::vector<std::pair<qint64, qint64>> films;
  std::vector<qint64> parCle;
  for (const Genre& g : kGenres) {
    Section s;
    s.titre = QString::fromUtf8(g.titre);
    s.entete = QString::fromUtf8(g.entete);
    const LienValeurs* valeurs = Schema::lienDe(QString::fromLatin1(g.table));
    const QString& table = valeurs->table;
    const QString& lien = valeurs->lien;
    const QString& cleLien = valeurs->cleLien;
    const QString& cle = valeurs->cle;
    // The films of every entry at once, by key (in key order: the link table's index is read).
    films.clear();
    {
      Requete r(QStringLiteral("SELECT %1, count(*) FROM %2 WHERE %1 IS NOT NULL GROUP BY %1").arg(cleLien, lien));
      while (r.suivante()) films.emplace_back(r.entier(0), r.entier(1));
    }
    if (!std::is_sorted(films.begin(), films.end())) std::sort(films.begin(), films.end());
    // Keys are mostly 1 to the number of entries: then a table by key finds each entry's films at
    // once; far-apart keys are searched for.
    const qint64 plusGrande = films.empty() ? -1 : films.back().first;
    parCle.clear();
    if (!films.empty() && films.front().first >= 0 && plusGrande <= 4 * qint64(films.size()) + (1 << 20)) {
      parCle.assign(size_t(plusGrande + 1), 0);
      for (const auto& [k, n] : films) parCle[size_t(k)] = n;
    }
    auto filmsDe = [&](qint64 k) -> qint64 {
      if (!parCle.empty()) return k >= 0 && k <= plusGrande ? parCle[size_t(k)] : 0;
      const auto it = std::lower_bound(films.begin(), films.end(), std::make_pair(k, qint64(0)));
      return it != films.end() && it->first == k ? it->second : 0;
    };
    // Most entries have films: room for them, the others are added as they come.
    s.entrees.reserve(films.size());
    s.noms.reserve(qsizetype(films.size()) * 24);
    Requete r(QStringLiteral("SELECT %1, Nom FROM %2 ORDER BY Nom, %1").arg(cle, table));
    while (r.suivante()) {
      const qint64 k = r.entier(0);
      if (k > 0) ++s.nombre;
      const QByteArrayView nom = r.octets(1);
      s.entrees.push_back({filmsDe(k), s.noms.size(), nom.size()});
      s.noms += nom;
    }
    d.sections.push_back(std::move(s));
  }
  return d;
}

bool ecrire(QIODevice& sortie, const Donnees& d, const QString& titre, const QString& fond, const QLocale& locale) {
  PageTexte p(sortie, PageTexte::Codage::Utf8);
  p << "<HTML><HEAD><meta http-equiv='Content-Type' content='text/html; charset=utf-8'><title>";
  p.echappe(QStringView(titre)) << ", Le gestionnaire de votre Kinorell</title></HEAD><body bgcolor='#6699CC' background='";
  p.echappe(QStringView(fond)) << "'>";
  p.fin();
  p.ligne("<table width='100%' border='01' cellpadding='0' cellspacing='0' ><tr bgcolor='#006FCC' ><td><div "
          "align='center'><b><font color='#FFFFFF' size='3' face='Arial, Helvetica, sans-serif'>    "
          "<p>Statistiques ...</p></font></b></div></td></tr></table>");
  p.ligne("<table width='100%' border='0'><tr>&nbsp;</tr></table>");

  const QByteArray entete3 = QByteArrayLiteral("% /") + texteNombre(d.films) + " film(s)";
  QHash<qint64, QByteArray> parts;  // share text by film count
  const Rangee entete("#66CCFF", "#330099"), blanche("#FFFFFF", "#000000"), grise("#CCCCCC", "#000000");
  bool premiere = true;
  for (const Section& s : d.sections) {
    if (!premiere) p.ligne("</table></table><p></p>");
    premiere = false;
    p.ligne("<table width='100%' border='0' cellpadding='0' cellspacing='0' ><tr bgcolor='#3399CC' valign='top' "
            "align='center'><td>");
    p.ligne("<table width='100%' border='0' cellpadding='0' cellspacing='0' ><tr bgcolor='#FFFFCC'><td><div "
            "align='center'><b><font color='#000000' size='2' face='Arial, Helvetica, sans-serif'>");
    p.ligne(s.titre.toUtf8() + texteNombre(s.nombre));
    p.ligne("</font></b></div></td></tr></table>");
    p.ligne("");
    entete.ecrire(p, s.entete.toUtf8(), QByteArrayLiteral("Nombre de Films"), entete3);
    if (d.films == 0) continue;
    bool blanc = true;
    for (const Entree& e : s.entrees) {
      auto it = parts.find(e.films);
      if (it == parts.end()) it = parts.insert(e.films, pourcentage(e.films, d.films, locale).toUtf8());
      (blanc ? blanche : grise).ecrire(p, s.nomUtf8(e), e.films, *it);
      blanc = !blanc;
    }
  }
  p.ligne("</td></tr></table></HTML>");
  return p.vider();
}

QString chemin() { return Dossiers::fichier(QStringLiteral("Stats/Statistiques.htm")); }

QString Statistiques(Donnees* lues) {
  Donnees d;
  try {
    d = lire();
  } catch (const ErreurCatalogue& e) {
    return QStringLiteral("Les statistiques n'ont pas pu être lues dans le catalogue : %1").arg(e.message());
  }
  const QString c = chemin();
  const QString echec = QStringLiteral("La page des statistiques « %1 » n'a pas pu être écrite : %2");
  const QString dossier = QFileInfo(c).absolutePath();
  if (!QDir().mkpath(dossier))
    return echec.arg(QDir::toNativeSeparators(c),
                     QStringLiteral("le dossier « %1 » n'a pas pu être créé.").arg(QDir::toNativeSeparators(dossier)));
  // Written whole beside the page, then put in its place by one rename. The page is rebuilt at
  // every request, so it is not forced to the disk first (a large catalogue's page is hundreds of
  // megabytes).
  FichierEntier f(c, FichierEntier::Disque::SansForcer);
  bool ok = f.ouvrir() && ecrire(f, d, General::TitreProgramme, Reglages::texte(Reglage::FondScreen));
  QString raison = ok ? QString() : f.code() ? f.raison() : QStringLiteral("l'écriture de la page a été interrompue.");
  // The earlier page, when there is one, keeps a second name while the new one takes its place,
  // and a worker lets it go: freeing hundreds of megabytes takes the system a while that nobody
  // needs to wait for. Where the second name cannot be made, the earlier page goes at once.
  const QString ancienne = c + QStringLiteral(".ancienne");
  QFile::remove(ancienne);
  const bool gardee = ok && ::link(QFile::encodeName(c).constData(), QFile::encodeName(ancienne).constData()) == 0;
  if (ok && !f.valider()) {
    ok = false;
    raison = f.raison();
  }
  if (gardee) QThreadPool::globalInstance()->start([ancienne] { QFile::remove(ancienne); });
  if (!ok) return echec.arg(QDir::toNativeSeparators(c), raison);
  if (lues) *lues = std::move(d);
  return {};
}

}  // namespace kinorell::Statistiques
