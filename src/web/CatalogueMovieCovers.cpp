#include "web/CatalogueMovieCovers.h"

#include "shell/Dossiers.h"
#include "web/ConvUtf.h"

#include <QDir>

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

bool estBlanc(const QString& l) {
  for (const QChar c : l)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

}  // namespace

QString titreSpecial(const QString& ligne) {
  if (ligne == QLatin1String("HULK REVIENT")) return QStringLiteral("HULK REVIENT ! (1978)");
  if (ligne == QLatin1String("I E LONG ISLAND EXPRESSWAY (L)")) return QStringLiteral("L I E LONG ISLAND EXPRESSWAY");
  if (ligne == QLatin1String("DESTINATION : GRACELAND")) return QStringLiteral("DESTINATION _ GRACELAND");
  return ligne;
}

QString appliquerMarqueur(const QString& titre) {
  const qsizetype premiere = titre.indexOf(QLatin1Char('('));
  if (premiere < 0) return titre;
  for (const Marqueur& m : kMarqueurs) {
    // A marker begins with "(": looked for only where one stands.
    const QLatin1String marqueur(m.marqueur);
    qsizetype p = premiere;
    while (p >= 0 && !QStringView(titre).sliced(p).startsWith(marqueur)) p = titre.indexOf(QLatin1Char('('), p + 1);
    if (p < 0) continue;
    // The text before the marker less its last character (normally the blank before it); a
    // marker at the very beginning leaves the title as it is.
    if (p == 0) return titre;
    return QLatin1String(m.devant) + titre.left(p - 1);
  }
  return titre;
}

QString defaireEchappements(const QString& titre) {
  if (!titre.contains(QLatin1Char('%'))) return titre;
  QString t = titre;
  t.replace(QLatin1String("%2b"), QLatin1String("+"));
  t.replace(QLatin1String("%25"), QLatin1String("%"));
  t.replace(QLatin1String("%b0"), QStringLiteral("°"));
  t.replace(QLatin1String("%26"), QLatin1String("&"));
  return t;
}

QString titreDepuisLigne(const QString& ligne) {
  const QString l = titreSpecial(ligne);
  // Blanks only: spaces, as the file writes them.
  qsizetype d = 0, f = l.size();
  while (d < f && l[d] == QLatin1Char(' ')) ++d;
  while (f > d && l[f - 1] == QLatin1Char(' ')) --f;
  return defaireEchappements(appliquerMarqueur(l.mid(d, f - d)));
}

QStringList analyser(const QByteArray& contenu, const std::function<void(int)>& progression) {
  const QStringList lignes = ConvUtf::lignes(ConvUtf::depuis1252(contenu));
  QStringList titres;
  QSet<QString> vus;
  vus.reserve(lignes.size());
  titres.reserve(lignes.size());
  bool entete = true;
  qint64 lus = 0;
  int dernier = -1;
  for (const QString& ligne : lignes) {
    if (progression) {
      lus += ligne.size();
      const int p = contenu.isEmpty() ? 100 : int(qMin<qint64>(100, 10 + 100 * lus / contenu.size()));
      if (p != dernier) progression(dernier = p);
    }
    if (estBlanc(ligne)) continue;
    const QString titre = titreDepuisLigne(ligne);
    if (entete) {
      entete = false;
      continue;
    }
    if (vus.contains(titre)) continue;
    vus.insert(titre);
    titres << titre;
  }
  if (progression && dernier != 100) progression(100);
  return titres;
}

QString nomFichier(const QString& titre) { return Dossiers::nomSur(titre, Dossiers::kNomMovieCovers); }

QSet<QString> fichesPresentes(const QString& dossierMovies) {
  QSet<QString> s;
  const QStringList noms = QDir(dossierMovies).entryList(QDir::Files | QDir::Hidden);
  s.reserve(noms.size());
  for (const QString& n : noms)
    if (n.endsWith(QLatin1String(".film"), Qt::CaseInsensitive)) s.insert(n.toLower());
  return s;
}

bool fichePresente(const QSet<QString>& fiches, const QString& titre) {
  if (fiches.isEmpty()) return false;
  const QString nom = nomFichier(titre);
  return !nom.isEmpty() && fiches.contains((nom + QLatin1String(".film")).toLower());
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
