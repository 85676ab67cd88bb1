/*
 * Fetches films from TMDb and keeps them on disk. Addresses come from the settings' base addresses
 * and the key, and each transfer goes through a Telechargeur that shares this object's delay and
 * cancel flag. ChargerFiche works in a fixed order: a saved sheet if there is one, else the
 * details (from the kept Xml answer when it reads, else from the API), then the cast, then the
 * covers. It writes the answer and the sheet only after every transfer. fichesEnregistrees labels
 * the saved sheets of both folders, and exporterFicheTmdb hands a sheet to the film writer.
 */
#include "web/SourceTmdb.h"

#include "catalogue/ErreurCatalogue.h"
#include "shell/Dossiers.h"
#include "shell/Reglages.h"
#include "web/FichierFilm.h"
#include "web/Telechargeur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace kinorell {

namespace {

QString base(Reglage r) {
  // Trailing slashes are dropped so that a base ending in "/" or "//" joined to a path starting
  // with "/" never yields a doubled slash.
  QString a = Reglages::texte(r).trimmed();
  while (a.endsWith(QLatin1Char('/'))) a.chop(1);
  return a;
}

// Every character except letters, digits and "-._~" is escaped, so an "&", "=" or space in a key
// or query cannot split the query apart.
QByteArray encoder(const QString& valeur) { return QUrl::toPercentEncoding(valeur); }

// An API address: the base, the path, then the key, the language and the other query values.
QUrl adresseApi(const QString& chemin, const QByteArray& suite = {}) {
  // The pieces are joined as encoded bytes and parsed with fromEncoded, so the escapes made by
  // encoder stay as they are instead of being escaped again; the path itself is not escaped.
  QByteArray a = QUrl(base(Reglage::WebTmdbApi)).toEncoded() + chemin.toUtf8() + "?api_key=" +
                 encoder(SourceTmdb::cle()) + "&language=fr" + suite;
  return QUrl::fromEncoded(a, QUrl::StrictMode);
}

const QString kFormeInattendue = QStringLiteral("La réponse de TMDb n'a pas la forme attendue (%1)");
const QString kSansReponse = kFormeInattendue + QStringLiteral(" : rien n'a été enregistré.");
// Said after what a sheet lacks: a sheet is kept only whole.
const QString kNonEnregistree = QStringLiteral("La fiche n'a pas été enregistrée : elle sera demandée de nouveau à TMDb "
                                               "la prochaine fois.");

}  // namespace

QString SourceTmdb::cle() {
  QString c = Reglages::texte(Reglage::TmdbCle).trimmed();
  // The settings come first; the environment variable is read only when no key is set there, and
  // an all-blank key counts as none.
  if (c.isEmpty()) c = qEnvironmentVariable("KINORELL_TMDB_KEY").trimmed();
  return c;
}

QString SourceTmdb::messageSansCle() {
  return QStringLiteral(
      "Aucune clé d'API TMDb n'est définie : rien n'est envoyé au service.\n\n"
      "Demandez une clé (gratuite) sur le site de TMDb, dans les réglages de votre compte, rubrique « API », "
      "puis inscrivez-la dans le fichier de réglages de Kinorell, section [Web], sous la forme\n"
      "TmdbCle=votre clé\n"
      "ou donnez-la dans la variable d'environnement KINORELL_TMDB_KEY avant de lancer Kinorell.");
}

QUrl SourceTmdb::adresseRecherche(const QString& texte) {
  return adresseApi(QStringLiteral("/search/movie"), "&query=" + encoder(texte));
}

QUrl SourceTmdb::adresseFilm(const QString& id) { return adresseApi(QStringLiteral("/movie/") + id); }

QUrl SourceTmdb::adresseCasting(const QString& id) {
  return adresseApi(QStringLiteral("/movie/") + id + QStringLiteral("/casts"));
}

QUrl SourceTmdb::adresseImage(const QString& taille, const QString& affiche) {
  // The size is escaped whole, while the poster path keeps its "/": size "w185" with "/abc.jpg"
  // gives the image base, then "/w185", then "/abc.jpg".
  return QUrl::fromEncoded(QUrl(base(Reglage::WebTmdbImages)).toEncoded() + '/' + encoder(taille) +
                               QUrl::toPercentEncoding(affiche, "/"),
                           QUrl::StrictMode);
}

QString SourceTmdb::modeleImage(const QString& affiche) {
  if (affiche.isEmpty()) return {};
  return base(Reglage::WebTmdbImages) + QStringLiteral("/XXX") + affiche;
}

QString SourceTmdb::cheminXml(const QString& id) {
  return Dossiers::fichier(QStringLiteral("Xml/") + id + QStringLiteral(".xml"));
}
QString SourceTmdb::cheminFiche(const QString& id) {
  return Dossiers::fichier(QStringLiteral("Tmdb/") + id + QStringLiteral(".film"));
}
// The sheet, the kept answer and both covers are named after the id: 603 gives Tmdb/603.film,
// Xml/603.xml, covers/tmdb-603.jpg and covers/tmdb-603_thumb.jpg.
QString SourceTmdb::nomCouverture(const QString& id) { return QStringLiteral("tmdb-") + id + QStringLiteral(".jpg"); }
QString SourceTmdb::cheminCouverture(const QString& id) {
  return Dossiers::fichier(QStringLiteral("covers/") + nomCouverture(id));
}
QString SourceTmdb::cheminVignette(const QString& id) {
  return Dossiers::fichier(QStringLiteral("covers/tmdb-") + id + QStringLiteral("_thumb.jpg"));
}
QString SourceTmdb::cheminAncienneFiche(const QString& nom) {
  return Dossiers::fichier(QStringLiteral("movies/") + nom + QStringLiteral(".film"));
}

QVector<FicheEnregistree> SourceTmdb::fichesEnregistrees() {
  QVector<FicheEnregistree> fiches;
  const auto ajouter = [&](const QString& dossier, bool anciennes) {
    const QDir d(Dossiers::fichier(dossier));
    for (const QString& f : d.entryList(QDir::Files)) {
      if (f.size() <= 5 || !f.endsWith(QLatin1String(".film"), Qt::CaseInsensitive)) continue;
      const QString chemin = d.filePath(f);
      // A MovieCovers sheet has nine lines: only the TMDb layout is listed.
      const QStringList l = FichierFilm::lireLignes(chemin, LectureTmdb::kLignesFiche);
      // Only the movies folder holds both layouts, so the line-count filter applies there; a sheet
      // in Tmdb is listed whatever its length.
      if (anciennes && l.size() < LectureTmdb::kLignesFiche) continue;
      const QString titre = l.value(0).trimmed();
      QString annee = LectureTmdb::annee(l.value(2));
      // Only one to four digits pass: "04/05/2012" becomes "2012", while "mai 2012" or "20120"
      // leave the year empty.
      if (annee.size() > 4 || !LectureTmdb::identifiantValide(annee)) annee.clear();  // a year or nothing
      fiches.push_back({titre.isEmpty() ? f.left(f.size() - 5) : titre, chemin, annee, QString()});
    }
  };
  ajouter(QStringLiteral("Tmdb"), false);
  ajouter(QStringLiteral("movies"), true);
  const auto memeTitre = [](const FicheEnregistree& a, const FicheEnregistree& b) {
    return a.titre.compare(b.titre, Qt::CaseInsensitive) == 0;
  };
  // Equal titles are ordered by year as text, with an empty year first; stable_sort keeps Tmdb
  // sheets ahead of movies ones when title and year match, because Tmdb was scanned first.
  std::stable_sort(fiches.begin(), fiches.end(), [](const FicheEnregistree& a, const FicheEnregistree& b) {
    const int t = a.titre.compare(b.titre, Qt::CaseInsensitive);
    return t != 0 ? t < 0 : a.annee < b.annee;
  });
  // Sheets of one title (next to each other now) are told apart by their year, and by their id
  // where the year does not do it.
  for (qsizetype debut = 0, fin = 0; debut < fiches.size(); debut = fin) {
    fin = debut + 1;
    while (fin < fiches.size() && memeTitre(fiches[debut], fiches[fin])) ++fin;
    for (qsizetype i = debut; i < fin; ++i) {
      FicheEnregistree& f = fiches[i];
      f.libelle = f.titre;
      if (fin - debut == 1) continue;
      QStringList marques;
      if (!f.annee.isEmpty()) marques << f.annee;
      // The year is enough only when no other sheet of the group shares it. Two "Alien" sheets of
      // 1979 and 1986 become "Alien (1979)" and "Alien (1986)", while two of 1979 in Tmdb named
      // 348 and 999 become "Alien (1979, n° 348)" and "Alien (1979, n° 999)".
      const bool anneeSeule = !f.annee.isEmpty() && std::count_if(fiches.begin() + debut, fiches.begin() + fin,
                                                                  [&](const FicheEnregistree& g) { return g.annee == f.annee; }) == 1;
      if (!anneeSeule) {
        const QFileInfo fichier(f.chemin);
        const bool tmdb = fichier.dir().dirName().compare(QLatin1String("Tmdb"), Qt::CaseInsensitive) == 0;
        // A sheet without a year always gets this mark, so it reads "Alien (n° 348)" or "Alien
        // (ancienne fiche)".
        marques << (tmdb ? QStringLiteral("n° ") + fichier.completeBaseName() : QStringLiteral("ancienne fiche"));
      }
      f.libelle += QStringLiteral(" (") + marques.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
  }
  return fiches;
}

QString SourceTmdb::couvertureDe(const LectureTmdb::Fiche& fiche, const QString& cheminFiche) {
  const QString nom = Dossiers::nomSur(fiche.Datas[10].trimmed());
  // A stored cover name is made safe and used without checking that the file exists.
  if (!nom.isEmpty()) return Dossiers::fichier(QStringLiteral("covers/") + nom);
  // A sheet of an earlier version without its cover's name: the cover named after the sheet.
  if (QFileInfo(cheminFiche).dir().dirName().compare(QLatin1String("movies"), Qt::CaseInsensitive) != 0) return {};
  // Only a sheet in the movies folder falls back to a cover named after itself, and only when that
  // file exists; a Tmdb sheet without a cover name gets none.
  const QString propre = Dossiers::fichier(QStringLiteral("covers/") + QFileInfo(cheminFiche).completeBaseName() +
                                           QStringLiteral(".jpg"));
  return QFileInfo::exists(propre) ? propre : QString();
}

namespace {

// What the user is told of a failed transfer; a refused key says so.
QString raison(const ReponseWeb& r) {
  if (r.statut == 401)
    return QStringLiteral("Le serveur de TMDb a refusé la clé d'API (erreur 401) : vérifiez la clé inscrite dans les "
                          "réglages (section [Web], TmdbCle) ou dans la variable KINORELL_TMDB_KEY.");
  return r.description;
}

IssueTmdb echec(const ReponseWeb& r) {
  IssueTmdb issue;
  issue.annule = r.annule;
  // A cancelled transfer carries no message, so the caller can stop without reporting an error; ok
  // stays false in both cases.
  if (!r.annule) issue.message = raison(r);
  return issue;
}

// A sheet an earlier version saved under the title is this film's when the details kept for its
// id bear that title: it is then filed under the id.
void adopterAncienneFiche(const LectureTmdb::Resultat& res, const QString& chemin) {
  const QString nom = LectureTmdb::NettoyerNomFichier(res.titre);
  if (nom.isEmpty()) return;
  const QString ancienne = SourceTmdb::cheminAncienneFiche(nom);
  if (!QFileInfo::exists(ancienne)) return;
  QFile x(SourceTmdb::cheminXml(res.id));
  LectureTmdb::Fiche details;
  if (!x.open(QIODevice::ReadOnly) || !LectureTmdb::lireDetails(x.readAll(), details)) return;
  // Both titles must map to the same safe file name; without a readable kept answer for the id, no
  // sheet is adopted.
  if (LectureTmdb::NettoyerNomFichier(details.Datas[0]) != nom) return;
  // A nine-line MovieCovers sheet with the same name is left in place; only a full TMDb layout is
  // moved.
  if (FichierFilm::lireLignes(ancienne, LectureTmdb::kLignesFiche).size() < LectureTmdb::kLignesFiche) return;
  QFile::rename(ancienne, chemin);
}

}  // namespace

Telechargeur SourceTmdb::telechargeur(qint64 tailleMaximum) const {
  // Each call builds a new downloader with this source's delay and cancel flag; API answers use
  // the kTailleReponseApi cap, and images use the call's default.
  Telechargeur t(delaiMs);
  t.definirAnnulation(annulation);
  t.definirTailleMaximum(tailleMaximum);
  return t;
}

IssueTmdb SourceTmdb::Rechercher(const QString& texte, QVector<LectureTmdb::Resultat>& resultats) const {
  IssueTmdb issue;
  const QString t = texte.trimmed();
  // Both refusals happen before any transfer, so a blank text or a missing key never reaches the
  // service.
  if (t.isEmpty()) {
    issue.message = QStringLiteral("Tapez le titre du film à chercher.");
    return issue;
  }
  if (cle().isEmpty()) {
    issue.message = messageSansCle();
    return issue;
  }
  afficher(50, QStringLiteral("Début Recherche ..."));
  const ReponseWeb r = telechargeur(kTailleReponseApi).telecharger(adresseRecherche(t));
  if (!r.ok) return echec(r);
  const auto lus = LectureTmdb::lireResultats(r.corps);
  // An answer that is not a result list is an error, while an empty list is a success with no
  // results.
  if (!lus) {
    issue.message = kSansReponse.arg(QStringLiteral("liste de films"));
    return issue;
  }
  resultats = *lus;
  afficher(100, QStringLiteral("Fin Recherche ..."));
  issue.ok = true;
  return issue;
}

IssueTmdb SourceTmdb::recupererCouvertures(const QString& affiche, QByteArray& grande, QByteArray& petite) const {
  afficher(30, QStringLiteral("Récupération Photo du film ...."));
  const Telechargeur t = telechargeur();
  const ReponseWeb g = t.telecharger(adresseImage(QStringLiteral("original"), affiche));
  // Both sizes must arrive; the outputs are assigned only after both transfers, so a failure
  // leaves them unchanged.
  if (!g.ok) return echec(g);
  afficher(50, QStringLiteral("Récupération Photo du film ...."));
  const ReponseWeb p = t.telecharger(adresseImage(QStringLiteral("w185"), affiche));
  if (!p.ok) return echec(p);
  afficher(70, QStringLiteral("Récupération Photo du film ...."));
  grande = g.corps;
  petite = p.corps;
  IssueTmdb issue;
  issue.ok = true;
  return issue;
}

IssueTmdb SourceTmdb::ChargerFiche(const LectureTmdb::Resultat& res, LectureTmdb::Fiche& fiche, QString& couverture) const {
  IssueTmdb issue;
  afficher(10, QStringLiteral("Début chargement Fiche ..."));
  if (!LectureTmdb::identifiantValide(res.id)) {
    issue.message = QStringLiteral("Ce résultat n'a pas d'identifiant TMDb valable : sa fiche ne peut pas être chargée.");
    return issue;
  }
  for (const char* d : {"Xml", "Tmdb", "covers"}) QDir().mkpath(Dossiers::fichier(QString::fromLatin1(d)));
  const QString chemin = cheminFiche(res.id);
  if (!QFileInfo::exists(chemin)) adopterAncienneFiche(res, chemin);

  QStringList manques;  // the parts that could not be fetched, said to the user
  const auto couvertures = [&](LectureTmdb::Fiche& lue) {
    // Returns false only on cancel; a film without a poster, or whose transfer or write fails,
    // returns true and the sheet goes on without a cover.
    if (res.affiche.isEmpty()) return true;
    QByteArray grande, petite;
    const IssueTmdb c = recupererCouvertures(res.affiche, grande, petite);
    if (c.annule) return false;
    if (!c.ok) {
      issue.sansCouverture = true;
      manques << QStringLiteral("La couverture n'a pas pu être récupérée : ") + c.message;
      return true;
    }
    QString erreur;
    if (FichierFilm::ecrireOctets(cheminCouverture(res.id), grande, &erreur) &&
        FichierFilm::ecrireOctets(cheminVignette(res.id), petite, &erreur)) {
      // The cover's name is set only when both files are written, so a sheet never names a cover
      // that failed.
      lue.Datas[10] = nomCouverture(res.id);
    } else {
      issue.sansCouverture = true;
      manques << erreur;
    }
    return true;
  };

  LectureTmdb::Fiche lue;
  if (QFileInfo::exists(chemin)) {
    int lignes = 0;
    // A full eleven-line sheet needs no transfer at all and loads without a key; a shorter one
    // without a poster is used as it stands.
    lue = LectureTmdb::lireFichierFilm(chemin, &lignes);
    // A sheet of another layout (fewer lines) gets its covers and is saved again in full.
    if (lignes < LectureTmdb::kLignesFiche && !res.affiche.isEmpty()) {
      if (!couvertures(lue)) {
        issue.annule = true;
        return issue;
      }
      afficher(90, QStringLiteral("Récupération Infos Fichier ...."));
      // When the covers failed, the sheet is not rewritten, so the next load tries again; a write
      // failure returns its reason with ok false.
      if (manques.isEmpty() && !FichierFilm::ecrireLignes(chemin, LectureTmdb::lignesFiche(lue), &issue.message))
        return issue;
    }
  } else {
    if (cle().isEmpty()) {
      issue.message = messageSansCle();
      return issue;
    }
    const Telechargeur api = telechargeur(kTailleReponseApi);
    // The details: from the answer kept earlier when it reads as a film, else from the API.
    const QString xml = cheminXml(res.id);
    QByteArray details;
    bool lu = false;
    {
      QFile f(xml);
      // A kept answer that does not read as a film's details is ignored and fetched again.
      if (f.open(QIODevice::ReadOnly)) lu = LectureTmdb::lireDetails(f.readAll(), lue);
    }
    if (!lu) {
      const ReponseWeb r = api.telecharger(adresseFilm(res.id));
      if (!r.ok) return echec(r);
      if (!LectureTmdb::lireDetails(r.corps, lue)) {
        issue.message = kSansReponse.arg(QStringLiteral("fiche du film"));
        return issue;
      }
      details = r.corps;
    }
    afficher(20, QStringLiteral("Début chargement Fiche ..."));
    // A missing cast leaves both lists empty; a missing cover leaves the sheet without one.
    const ReponseWeb c = api.telecharger(adresseCasting(res.id));
    // Cancel is tested before failure: a cancelled cast transfer ends the load, while any other
    // failure only adds to manques.
    if (c.annule) return echec(c);
    if (!c.ok)
      manques << QStringLiteral("Les acteurs et les réalisateurs n'ont pas pu être récupérés : ") + raison(c);
    else if (!LectureTmdb::lireCasting(c.corps, lue))
      manques << QStringLiteral("Les acteurs et les réalisateurs n'ont pas pu être récupérés : ") +
                     kFormeInattendue.arg(QStringLiteral("acteurs et équipe")) + QLatin1Char('.');
    // Files are written once every transfer is over, so that a cancel leaves none.
    if (!couvertures(lue)) {
      issue.annule = true;
      return issue;
    }
    // The answer kept earlier stays until the new one is in place.
    if (!details.isEmpty() && !FichierFilm::ecrireOctets(xml, details, &issue.message)) return issue;
    afficher(90, QStringLiteral("Récupération Infos Fichier ...."));
    // A sheet that lacks a part is shown but not kept: the next load asks the service again.
    if (manques.isEmpty() && !FichierFilm::ecrireLignes(chemin, LectureTmdb::lignesFiche(lue), &issue.message))
      return issue;
  }
  if (!manques.isEmpty()) manques << kNonEnregistree;
  fiche = lue;
  couverture = couvertureDe(lue, chemin);
  // When no cover is found, the path the TMDb cover would have is returned, even if that file does
  // not exist.
  if (couverture.isEmpty()) couverture = cheminCouverture(res.id);
  afficher(100, QStringLiteral("Fin chargement Fiche ..."));
  // The load counts as a success even with missing parts; the message then lists them and the
  // closing sentence, one per line, and is empty when nothing is missing.
  issue.message = manques.join(QLatin1Char('\n'));
  issue.ok = true;
  return issue;
}

ResultatExport exporterFicheTmdb(const LectureTmdb::Fiche& fiche) {
  ResultatExport r;
  if (fiche.Datas[0].trimmed().isEmpty()) {
    r.message = QStringLiteral("Cette fiche n'a pas de titre : le film n'est pas ajouté au catalogue.");
    return r;
  }
  const QString nomCouverture = Dossiers::nomSur(fiche.Datas[10]);
  const QString couverture =
      nomCouverture.isEmpty() ? QString() : Dossiers::fichier(QStringLiteral("covers/") + nomCouverture);
  try {
    // Only ErreurCatalogue is caught here; its message becomes the result's message, and ok stays
    // false.
    r.film = qint32(EcrivainFilm::ecrire(LectureTmdb::versFilmAEcrire(fiche, couverture), LectureTmdb::optionsEcriture()));
    r.ok = true;
  } catch (const ErreurCatalogue& e) {
    r.message = e.message();
  }
  return r;
}

}  // namespace kinorell
