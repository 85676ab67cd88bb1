/*
 * Parses TMDb JSON answers into search results and the numbered fields of a Fiche, and converts
 * that Fiche to and from its eleven-line file and the film writer's input. Every answer goes
 * through objet, so a text that is not a JSON object is refused before any field is touched.
 * Values then pass through texte, noms and identifiant, which turn strings, numbers and arrays
 * into one-line sheet text. lireDetails and lireCasting fill separate fields of the same Fiche, so
 * they can run in either order.
 */
#include "web/LectureTmdb.h"

#include "shell/Dossiers.h"
#include "shell/General.h"
#include "web/ConvUtf.h"
#include "web/FichierFilm.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <functional>

namespace kinorell::LectureTmdb {

namespace {

std::optional<QJsonObject> objet(const QByteArray& json) {
  QJsonParseError e;
  const QJsonDocument d = QJsonDocument::fromJson(json, &e);
  // A parse error and a top-level array both give nothing, as do an HTML page or a cut answer.
  if (e.error != QJsonParseError::NoError || !d.isObject()) return std::nullopt;
  return d.object();
}

// A value as the sheet shows it: a text without its control characters, on one line unless
// `lignes` (the story), a number in digits, null or missing empty.
QString texte(const QJsonValue& v, bool lignes = false) {
  if (v.isString()) {
    const QString t = General::SansControles(v.toString());
    return lignes ? t : General::SurUneLigne(t);
  }
  if (v.isDouble()) {
    const double d = v.toDouble();
    // A whole number is written without a decimal part: a runtime of 120.0 gives "120", 7.5 gives
    // "7.5"; booleans, arrays, objects and null fall through to the empty text.
    if (d == double(qint64(d))) return QString::number(qint64(d));
    return QString::number(d);
  }
  return {};
}

// The "name" of every entry of an array, joined by ", ".
QString noms(const QJsonValue& tableau, QStringList* liste = nullptr,
             const std::function<bool(const QJsonObject&)>& retenir = {}) {
  QStringList l;
  for (const QJsonValue& e : tableau.toArray()) {
    const QJsonObject o = e.toObject();
    if (retenir && !retenir(o)) continue;
    const QString n = texte(o.value(QLatin1String("name"))).trimmed();
    if (!n.isEmpty()) l << n;
  }
  if (liste) *liste = l;
  return l.join(QStringLiteral(", "));
}

// An identifier as TMDb sends it (a number; a text of digits accepted too).
QString identifiant(const QJsonValue& v) {
  if (v.isDouble()) {
    const double d = v.toDouble();
    // The 1e15 bound keeps the value well inside the range where a double holds every integer
    // exactly: 603 gives "603", while -1, 3.5 or 2e15 give nothing.
    if (d >= 0 && d < 1e15 && d == double(qint64(d))) return QString::number(qint64(d));
    return {};
  }
  const QString t = v.toString().trimmed();
  return identifiantValide(t) ? t : QString();
}

}  // namespace

std::optional<QVector<Resultat>> lireResultats(const QByteArray& json) {
  const auto o = objet(json);
  if (!o || !o->value(QLatin1String("results")).isArray()) return std::nullopt;
  QVector<Resultat> r;
  for (const QJsonValue& e : o->value(QLatin1String("results")).toArray()) {
    const QJsonObject film = e.toObject();
    Resultat res;
    res.id = identifiant(film.value(QLatin1String("id")));
    if (res.id.isEmpty()) continue;
    res.titre = texte(film.value(QLatin1String("title")));
    res.affiche = texte(film.value(QLatin1String("poster_path"))).trimmed();
    r << res;
  }
  return r;
}

bool lireDetails(const QByteArray& json, Fiche& f) {
  const auto o = objet(json);
  // The id is checked before any field is written, so a refused answer leaves the sheet as it was;
  // an accepted one overwrites all eight fields, with empty text for missing keys.
  if (!o || identifiant(o->value(QLatin1String("id"))).isEmpty()) return false;
  f.Datas[0] = texte(o->value(QLatin1String("title")));
  f.Datas[2] = dateFr(texte(o->value(QLatin1String("release_date"))));
  f.Datas[3] = noms(o->value(QLatin1String("production_countries")));
  f.Datas[4] = noms(o->value(QLatin1String("genres")));
  f.Datas[5] = texte(o->value(QLatin1String("runtime")));
  f.Datas[7] = texte(o->value(QLatin1String("overview")), true);
  f.Datas[8] = noms(o->value(QLatin1String("production_companies")));
  f.Datas[9] = texte(o->value(QLatin1String("original_title")));
  return true;
}

bool lireCasting(const QByteArray& json, Fiche& f) {
  const auto o = objet(json);
  // One of the two arrays is enough; the missing one yields an empty field and an empty list.
  if (!o || !(o->value(QLatin1String("cast")).isArray() || o->value(QLatin1String("crew")).isArray())) return false;
  f.Datas[6] = noms(o->value(QLatin1String("cast")), &f.acteurs);
  f.Datas[1] = noms(o->value(QLatin1String("crew")), &f.realisateurs, [](const QJsonObject& e) {
    // The job must be exactly "Director", letter case included; every other crew member is left
    // out.
    return e.value(QLatin1String("job")).toString() == QLatin1String("Director");
  });
  return true;
}

QString dateFr(const QString& date) {
  const QDate d = QDate::fromString(date.trimmed(), Qt::ISODate);
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : date;
}

QStringList morceaux(const QString& t) {
  QStringList l;
  for (const QString& m : t.split(QLatin1Char(','))) {
    const QString n = m.trimmed();
    if (!n.isEmpty()) l << n;
  }
  return l;
}

bool identifiantValide(const QString& id) {
  // At most 18 digits, so any accepted id fits in a qint64; the test is on ASCII codes, so digits
  // of other scripts are refused.
  if (id.isEmpty() || id.size() > 18) return false;
  for (const QChar c : id)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

QString NettoyerNomFichier(const QString& titre) { return Dossiers::nomSur(titre, Dossiers::kNomTmdb); }

QString annee(const QString& date) {
  // The day and month need two digits each: "04/05/2012" gives "2012", while "4/5/2012" is
  // returned trimmed as it stands.
  const QDate sortie = QDate::fromString(date.trimmed(), QStringLiteral("dd/MM/yyyy"));
  return sortie.isValid() ? QString::number(sortie.year()) : date.trimmed();
}

QStringList lignesFiche(const Fiche& f) {
  QStringList l;
  for (const QString& d : f.Datas) {
    QString t = d;
    // Removing both characters keeps each field on one file line, so the file always has exactly
    // eleven lines.
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    l << t;
  }
  return l;
}

Fiche lireFichierFilm(const QString& chemin, int* nombre) {
  Fiche f;
  const QStringList l = FichierFilm::lireLignes(chemin, kLignesFiche);
  // The read is capped at eleven lines, so the index never passes the end of Datas; missing lines
  // leave their fields empty.
  for (int i = 0; i < l.size(); ++i) f.Datas[size_t(i)] = l[i];
  // The lists are split again at every comma, so a name that itself holds a comma comes back as
  // two entries.
  f.realisateurs = morceaux(f.Datas[1]);
  f.acteurs = morceaux(f.Datas[6]);
  if (nombre) *nombre = int(l.size());
  return f;
}

FilmAEcrire versFilmAEcrire(const Fiche& s, const QString& couverture) {
  FilmAEcrire f;
  f.titre = s.Datas[0].trimmed();
  f.titreOriginal = s.Datas[9].trimmed();
  f.annee = annee(s.Datas[2]);
  f.duree = s.Datas[5].trimmed();
  f.standard = QStringLiteral("PAL");
  f.histoire = s.Datas[7].trimmed();
  f.jaquette = couverture;
  // Countries are split back into separate values; actors and directors come from the lists, not
  // from fields 1 and 6.
  f.noms[SorteValeur::Pays] = morceaux(s.Datas[3]);
  // The companies and the genres each make one value named by their whole text.
  f.noms[SorteValeur::Distr] = QStringList{s.Datas[8].trimmed()};
  f.noms[SorteValeur::Genre] = QStringList{s.Datas[4].trimmed()};
  f.noms[SorteValeur::Acteur] = s.acteurs;
  f.noms[SorteValeur::Realis] = s.realisateurs;
  return f;
}

OptionsEcriture optionsEcriture() {
  OptionsEcriture o;
  o.typeSupport = 8;
  o.zone = 0;
  o.photo2 = true;
  o.vide = QStringLiteral(" ");
  return o;
}

}  // namespace kinorell::LectureTmdb
