/*
 * Reads sheet files as decoded lines stripped of control characters, writes them back as whole
 * files, and turns a MovieCovers sheet into its numbered fields. LireFichier reads at most nine
 * lines through lireLignes, spreads them over Saisie and Liste, then takes the cover path from
 * cheminCouverture. Writing goes through ecrireOctets, whose whole-file writer returns an empty
 * reason on success.
 */
#include "web/FichierFilm.h"

#include "shell/Dossiers.h"
#include "shell/FichierEntier.h"
#include "shell/General.h"
#include "web/CatalogueMovieCovers.h"
#include "web/ConvUtf.h"

#include <QFile>
#include <QFileInfo>

namespace kinorell::FichierFilm {

QStringList lireLignes(const QString& chemin, int maximum, bool* existe) {
  QFile f(chemin);
  const bool ouvert = f.open(QIODevice::ReadOnly);
  if (existe) *existe = ouvert;
  if (!ouvert) return {};
  QStringList l = ConvUtf::lignes(ConvUtf::lireTexte(f.readAll()));
  // The cap is applied after the whole file is decoded and split, so a longer file is still read
  // in full; 0 or a negative maximum keeps every line.
  if (maximum > 0 && l.size() > maximum) l = l.mid(0, maximum);
  for (QString& ligne : l) ligne = General::SansControles(ligne);
  return l;
}

bool ecrireLignes(const QString& chemin, const QStringList& lignes, QString* erreur) {
  return ecrireOctets(chemin, ConvUtf::ecrireLignes(lignes), erreur);
}

bool ecrireOctets(const QString& chemin, const QByteArray& octets, QString* erreur) {
  const QString raison = ecrireFichierEntier(chemin, octets);
  if (raison.isEmpty()) return true;
  // Only the file name, without its folder, goes into the French message, followed by the writer's
  // own reason.
  if (erreur) *erreur = QStringLiteral("Le fichier « %1 » ne peut pas être écrit : %2").arg(QFileInfo(chemin).fileName(), raison);
  return false;
}

FeuilleMovieCovers::FeuilleMovieCovers() {
  Saisie[1] = QStringLiteral("DVD");
  Saisie[2] = QStringLiteral("2");
  Saisie[9] = QStringLiteral("PAL");
}

namespace {
QStringList morceaux(const QString& ligne, QChar separateur) {
  // QString::split on an empty line would give one empty piece, so an empty directors or actors
  // line gives an empty list instead; "A/B" gives two pieces, "A//B" three with an empty middle
  // one.
  if (ligne.isEmpty()) return {};
  return ligne.split(separateur);
}
}  // namespace

FeuilleMovieCovers LireFichier(const QString& chemin, const QString& titreSelection) {
  FeuilleMovieCovers f;
  bool existe = false;
  const QStringList lignes = lireLignes(chemin, 9, &existe);
  if (!existe) return f;
  f.nomFichier = QFileInfo(chemin).fileName();
  for (int i = 0; i < lignes.size(); ++i) {
    const QString& l = lignes[i];
    switch (i) {
      case 0: f.Saisie[0] = l; break;
      case 1: f.Liste[1] = morceaux(l, QLatin1Char('/')); break;
      case 2: f.Saisie[10] = l; break;
      case 3: f.Saisie[5] = l; break;
      case 4: f.Saisie[7] = l; break;
      case 5: f.Saisie[12] = l; break;
      case 6: f.Liste[3] = morceaux(l, QLatin1Char(';')); break;
      case 7: f.Saisie[13] = l; break;
      case 8: f.Saisie[6] = l; break;
      default: break;
    }
  }
  // A file that exists but is empty keeps its file name and the defaults, but gets no cover path.
  if (lignes.isEmpty()) return f;
  // The cover's path is kept even when the picture is missing (it may come later).
  f.photo = cheminCouverture(titreSelection);
  return f;
}

QString cheminFiche(const QString& titre) {
  // An empty name gives an empty path, never the bare folder path "movies/.film".
  if (CatalogueMovieCovers::nomFichier(titre).isEmpty()) return {};
  return Dossiers::fichier(QStringLiteral("movies/") + CatalogueMovieCovers::nomFichier(titre) + QStringLiteral(".film"));
}

QString cheminCouverture(const QString& titre) {
  if (CatalogueMovieCovers::nomFichier(titre).isEmpty()) return {};
  return Dossiers::fichier(QStringLiteral("covers/") + CatalogueMovieCovers::nomFichier(titre) + QStringLiteral(".jpg"));
}

}  // namespace kinorell::FichierFilm
