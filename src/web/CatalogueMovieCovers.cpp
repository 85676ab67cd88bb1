#include "web/CatalogueMovieCovers.h"

#include "shell/Dossiers.h"
#include "web/ConvUtf.h"

#include <QDir>
#include <QDirIterator>
#include <utility>

namespace kinorell::CatalogueMovieCovers {

namespace {

struct Marqueur {
  const char* marqueur;
  const char* devant;
};
constexpr Marqueur kMarqueurs[] = {
    {"(LES)", "LES "}, {"(LE)", "LE "},   {"(LA)", "LA "},   {"(L')", "L'"},    {"(UNE)", "UNE "},
    {"(UN)", "UN "},   {"(THE)", "THE "}, {"(AN)", "AN "},   {"(EL)", "EL "},   {"(C7A)", "C7A "},
    {"(CCM)", "CCM "}, {"(CDM)", "CDM "}, {"(CIM)", "CIM "}, {"(VRM)", "VRM "},
};

bool estBlanc(QStringView l) {
  for (const QChar c : l)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

QStringView special(QStringView ligne) {
  static constexpr std::pair<QStringView, QStringView> kSpeciaux[] = {
      {u"HULK REVIENT", u"HULK REVIENT ! (1978)"},
      {u"I E LONG ISLAND EXPRESSWAY (L)", u"L I E LONG ISLAND EXPRESSWAY"},
      {u"DESTINATION : GRACELAND", u"DESTINATION _ GRACELAND"},
  };
  for (const auto& [ligneSpeciale, titre] : kSpeciaux)
    if (ligne.size() == ligneSpeciale.size() && ligne == ligneSpeciale) return titre;
  return ligne;
}

// Whether `texte` begins with the marker (plain ASCII).
bool commencePar(QStringView texte, const char* marqueur) {
  qsizetype i = 0;
  for (; marqueur[i]; ++i)
    if (i == texte.size() || texte[i].unicode() != char16_t(uchar(marqueur[i]))) return false;
  return true;
}

// The marker a title holds: the first of the list found anywhere in it, at its first place
// (nullptr when none).
const Marqueur* marqueurDe(QStringView titre, qsizetype* place) {
  const Marqueur* trouve = nullptr;
  // A marker begins with "(": looked for only where one stands. No marker begins another (each
  // ends with ")"), so at most one stands at each place.
  for (qsizetype p = titre.indexOf(QLatin1Char('(')); p >= 0; p = titre.indexOf(QLatin1Char('('), p + 1)) {
    const QStringView reste = titre.sliced(p);
    for (const Marqueur& m : kMarqueurs) {
      if (trouve && &m >= trouve) break;
      if (commencePar(reste, m.marqueur)) {
        trouve = &m;
        *place = p;
        break;
      }
    }
    if (trouve == kMarqueurs) break;
  }
  return trouve;
}

// The marker moved to the front, `titre` already as the list shows it but for the marker and
// the escapes.
QString avecMarqueur(QStringView titre) {
  qsizetype p = 0;
  const Marqueur* m = marqueurDe(titre, &p);
  // The text before the marker less its last character (normally the blank before it); a
  // marker at the very beginning leaves the title as it is.
  if (!m || p == 0) return titre.toString();
  const QLatin1String devant(m->devant);
  QString t;
  t.reserve(devant.size() + p - 1);
  t.append(devant);
  t.append(titre.first(p - 1));
  return t;
}

QString depuisLigne(QStringView ligne) {
  QStringView l = special(ligne);
  // Blanks only: spaces, as the file writes them.
  while (!l.isEmpty() && l.front() == QLatin1Char(' ')) l = l.sliced(1);
  while (!l.isEmpty() && l.back() == QLatin1Char(' ')) l.chop(1);
  return defaireEchappements(avecMarqueur(l));
}

}  // namespace

QString titreSpecial(const QString& ligne) {
  const QStringView s = special(ligne);
  return s.data() == ligne.constData() ? ligne : s.toString();
}

QString appliquerMarqueur(const QString& titre) {
  qsizetype p = 0;
  if (!marqueurDe(titre, &p) || p == 0) return titre;
  return avecMarqueur(titre);
}

QString defaireEchappements(const QString& titre) {
  if (!titre.contains(QLatin1Char('%'))) return titre;
  static constexpr std::pair<const char16_t*, char16_t> kEchappements[] = {
      {u"%2b", u'+'}, {u"%25", u'%'}, {u"%b0", u'°'}, {u"%26", u'&'}};
  QString t = titre;
  // Each escape in turn, left to right, as a text replacement would (a "%" the second gives
  // back may begin an escape of the third or fourth).
  for (const auto& [echappement, caractere] : kEchappements) {
    char16_t* d = reinterpret_cast<char16_t*>(t.data());
    const qsizetype n = t.size();
    qsizetype e = 0;
    for (qsizetype l = 0; l < n;) {
      if (d[l] == u'%' && l + 2 < n && d[l + 1] == echappement[1] && d[l + 2] == echappement[2]) {
        d[e++] = caractere;
        l += 3;
      } else {
        d[e++] = d[l++];
      }
    }
    t.truncate(e);
  }
  return t;
}

QString titreDepuisLigne(const QString& ligne) { return depuisLigne(ligne); }

QStringList analyser(const QByteArray& contenu, const std::function<void(int)>& progression) {
  const QString texte = ConvUtf::depuis1252(contenu);
  const QList<QStringView> lignes = ConvUtf::vuesLignes(texte);
  QStringList titres;
  QSet<QString> vus;
  vus.reserve(lignes.size());
  titres.reserve(lignes.size());
  bool entete = true;
  qint64 lus = 0;
  int dernier = -1;
  for (const QStringView ligne : lignes) {
    if (progression) {
      lus += ligne.size();
      const int p = contenu.isEmpty() ? 100 : int(qMin<qint64>(100, 10 + 100 * lus / contenu.size()));
      if (p != dernier) progression(dernier = p);
    }
    if (estBlanc(ligne)) continue;
    QString titre = depuisLigne(ligne);
    if (entete) {
      entete = false;
      continue;
    }
    // Listed once: a title already met leaves the set as it was.
    const qsizetype avant = vus.size();
    vus.insert(titre);
    if (vus.size() == avant) continue;
    titres << std::move(titre);
  }
  if (progression && dernier != 100) progression(100);
  return titres;
}

QString nomFichier(const QString& titre) { return Dossiers::nomSur(titre, Dossiers::kNomMovieCovers); }

QString minuscules(QStringView nom) {
  QString t(nom.size(), Qt::Uninitialized);
  char16_t* d = reinterpret_cast<char16_t*>(t.data());
  for (const QChar c : nom) {
    const char16_t m = minuscule(c);
    if (!m) return nom.toString().toLower();
    *d++ = m;
  }
  return t;
}

QSet<QString> fichesPresentes(const QString& dossierMovies) {
  QSet<QString> s;
  // Walked once in the folder's own order: the names need no sorting.
  QDirIterator it(dossierMovies, QDir::Files | QDir::Hidden);
  while (it.hasNext()) {
    const QString n = it.nextFileInfo().fileName();
    if (n.endsWith(QLatin1String(".film"), Qt::CaseInsensitive)) s.insert(minuscules(n));
  }
  return s;
}

bool fichePresente(const QSet<QString>& fiches, const QString& titre) {
  if (fiches.isEmpty()) return false;
  const QString nom = nomFichier(titre);
  return !nom.isEmpty() && fiches.contains(minuscules(QString(nom + QLatin1String(".film"))));
}

QByteArray titreEchappe(const QString& titre) {
  // The service names its files in Windows-1252, so the title's bytes in that code page are sent.
  static const char hex[] = "0123456789ABCDEF";
  QByteArray sortie;
  for (const char o : ConvUtf::vers1252(titre.trimmed())) {
    const uchar c = uchar(o);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      sortie += char(c);
    } else {
      sortie += '%';
      sortie += hex[c >> 4];
      sortie += hex[c & 15];
    }
  }
  return sortie;
}

}  // namespace kinorell::CatalogueMovieCovers
