#include "web/SourceTmdb.h"

#include "catalogue/ErreurCatalogue.h"
#include "shell/Dossiers.h"
#include "shell/Reglages.h"
#include "web/FichierFilm.h"
#include "web/Telechargeur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kinorell {

namespace {

QString base(Reglage r) {
  QString a = Reglages::texte(r).trimmed();
  while (a.endsWith(QLatin1Char('/'))) a.chop(1);
  return a;
}

QByteArray encoder(const QString& valeur) { return QUrl::toPercentEncoding(valeur); }

// An API address: the base, the path, then the key, the language and the other query values.
QUrl adresseApi(const QString& chemin, const QByteArray& suite = {}) {
  QByteArray a = QUrl(base(Reglage::WebTmdbApi)).toEncoded() + chemin.toUtf8() + "?api_key=" +
                 encoder(SourceTmdb::cle()) + "&language=fr" + suite;
  return QUrl::fromEncoded(a, QUrl::StrictMode);
}

const QString kSansReponse = QStringLiteral("La réponse de TMDb n'a pas la forme attendue (%1) : rien n'a été enregistré.");

}  // namespace

QString SourceTmdb::cle() {
  QString c = Reglages::texte(Reglage::TmdbCle).trimmed();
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
QString SourceTmdb::cheminFiche(const QString& nom) {
  return Dossiers::fichier(QStringLiteral("movies/") + nom + QStringLiteral(".film"));
}
QString SourceTmdb::cheminCouverture(const QString& nom) {
  return Dossiers::fichier(QStringLiteral("covers/") + nom + QStringLiteral(".jpg"));
}
QString SourceTmdb::cheminVignette(const QString& nom) {
  return Dossiers::fichier(QStringLiteral("covers/") + nom + QStringLiteral("_thumb.jpg"));
}

QStringList SourceTmdb::fichesEnregistrees() {
  QStringList noms;
  const QDir d(Dossiers::fichier(QStringLiteral("movies")));
  for (const QString& f : d.entryList(QDir::Files)) {
    if (f.size() > 5 && f.endsWith(QLatin1String(".film"), Qt::CaseInsensitive)) noms << f.left(f.size() - 5);
  }
  noms.sort(Qt::CaseInsensitive);
  return noms;
}

IssueTmdb SourceTmdb::Rechercher(const QString& texte, QVector<LectureTmdb::Resultat>& resultats) const {
  IssueTmdb issue;
  const QString t = texte.trimmed();
  if (t.isEmpty()) {
    issue.message = QStringLiteral("Tapez le titre du film à chercher.");
    return issue;
  }
  if (cle().isEmpty()) {
    issue.message = messageSansCle();
    return issue;
  }
  afficher(50, QStringLiteral("Début Recherche ..."));
  const ReponseWeb r = Telechargeur(delaiMs).telecharger(adresseRecherche(t));
  if (!r.ok) {
    issue.message = r.description;
    return issue;
  }
  const auto lus = LectureTmdb::lireResultats(r.corps);
  if (!lus) {
    issue.message = kSansReponse.arg(QStringLiteral("liste de films"));
    return issue;
  }
  resultats = *lus;
  afficher(100, QStringLiteral("Fin Recherche ..."));
  issue.ok = true;
  return issue;
}

IssueTmdb SourceTmdb::recupererCouvertures(const QString& affiche, const QString& nom) const {
  IssueTmdb issue;
  afficher(30, QStringLiteral("Récupération Photo du film ...."));
  const Telechargeur t(delaiMs);
  const ReponseWeb grande = t.telecharger(adresseImage(QStringLiteral("original"), affiche));
  if (!grande.ok) {
    issue.message = grande.description;
    return issue;
  }
  afficher(50, QStringLiteral("Récupération Photo du film ...."));
  const ReponseWeb petite = t.telecharger(adresseImage(QStringLiteral("w185"), affiche));
  if (!petite.ok) {
    issue.message = petite.description;
    return issue;
  }
  afficher(70, QStringLiteral("Récupération Photo du film ...."));
  if (!FichierFilm::ecrireOctets(cheminCouverture(nom), grande.corps, &issue.message) ||
      !FichierFilm::ecrireOctets(cheminVignette(nom), petite.corps, &issue.message))
    return issue;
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
  const QString nom = LectureTmdb::NettoyerNomFichier(res.titre);
  if (nom.isEmpty()) {
    issue.message = QStringLiteral("Le titre de ce film ne peut pas servir de nom de fichier : sa fiche ne peut pas "
                                   "être enregistrée.");
    return issue;
  }
  for (const char* d : {"Xml", "movies", "covers"}) QDir().mkpath(Dossiers::fichier(QString::fromLatin1(d)));
  const QString chemin = cheminFiche(nom);
  couverture = cheminCouverture(nom);

  int lignes = 0;
  if (QFileInfo::exists(chemin)) {
    LectureTmdb::Fiche lue = LectureTmdb::lireFichierFilm(chemin, &lignes);
    // A sheet of another layout (fewer lines) gets its covers and is saved again in full.
    if (lignes < LectureTmdb::kLignesFiche && !res.affiche.isEmpty()) {
      IssueTmdb c = recupererCouvertures(res.affiche, nom);
      if (!c.ok) return c;
      lue.Datas[10] = nom + QStringLiteral(".jpg");
      afficher(90, QStringLiteral("Récupération Infos Fichier ...."));
      if (!FichierFilm::ecrireLignes(chemin, LectureTmdb::lignesFiche(lue), &issue.message)) return issue;
    }
    fiche = lue;
  } else {
    if (cle().isEmpty()) {
      issue.message = messageSansCle();
      return issue;
    }
    const Telechargeur t(delaiMs);
    LectureTmdb::Fiche lue;
    // The details: from the answer kept earlier when it reads as a film, else from the API.
    const QString xml = cheminXml(res.id);
    bool lu = false;
    {
      QFile f(xml);
      if (f.open(QIODevice::ReadOnly)) lu = LectureTmdb::lireDetails(f.readAll(), lue);
    }
    if (!lu) {
      QFile::remove(xml);
      const ReponseWeb r = t.telecharger(adresseFilm(res.id));
      if (!r.ok) {
        issue.message = r.description;
        return issue;
      }
      if (!LectureTmdb::lireDetails(r.corps, lue)) {
        issue.message = kSansReponse.arg(QStringLiteral("fiche du film"));
        return issue;
      }
      if (!FichierFilm::ecrireOctets(xml, r.corps, &issue.message)) return issue;
    }
    afficher(20, QStringLiteral("Début chargement Fiche ..."));
    const ReponseWeb c = t.telecharger(adresseCasting(res.id));
    if (!c.ok) {
      issue.message = c.description;
      return issue;
    }
    if (!LectureTmdb::lireCasting(c.corps, lue)) {
      issue.message = kSansReponse.arg(QStringLiteral("acteurs et équipe"));
      return issue;
    }
    if (!res.affiche.isEmpty()) {
      IssueTmdb ic = recupererCouvertures(res.affiche, nom);
      if (!ic.ok) return ic;
      lue.Datas[10] = nom + QStringLiteral(".jpg");
    }
    afficher(90, QStringLiteral("Récupération Infos Fichier ...."));
    if (!FichierFilm::ecrireLignes(chemin, LectureTmdb::lignesFiche(lue), &issue.message)) return issue;
    fiche = lue;
  }
  afficher(100, QStringLiteral("Fin chargement Fiche ..."));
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
    r.film = qint32(EcrivainFilm::ecrire(LectureTmdb::versFilmAEcrire(fiche, couverture), LectureTmdb::optionsEcriture()));
    r.ok = true;
  } catch (const ErreurCatalogue& e) {
    r.message = e.message();
  }
  return r;
}

}  // namespace kinorell
