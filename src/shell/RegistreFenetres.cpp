#include "shell/RegistreFenetres.h"

#include "shell/Dialogues.h"
#include "shell/Restauration.h"

#include <QHash>

namespace kinorell::RegistreFenetres {

namespace {
QHash<int, std::function<void()>>& table() {
  static QHash<int, std::function<void()>> t;
  return t;
}
}  // namespace

void enregistrer(int code, std::function<void()> ouvrir) {
  if (ouvrir)
    table().insert(code, std::move(ouvrir));
  else
    table().remove(code);
}

bool estEnregistre(int code) { return table().contains(code); }

bool ouvrir(int code, const QString& nom) {
  // A copy: the window shown may register again (or withdraw) while it is open.
  const std::function<void()> o = table().value(code);
  if (!o) {
    Dialogues::information(
        QStringLiteral("La fenêtre « %1 » n'est pas encore disponible.").arg(nom.isEmpty() ? nomFenetre(code) : nom));
    return false;
  }
  o();
  return true;
}

void retirer(int code) { table().remove(code); }

void oublier() { table().clear(); }

QString nomFenetre(int code) {
  switch (code) {
    case CodeFenetre::Manuelle: return QStringLiteral("Création manuelle");
    case CodeFenetre::FacileZone1: return QStringLiteral("Base de DVD Zone 1");
    case CodeFenetre::FacileZone2: return QStringLiteral("Base de DVD Zone 2");
    case CodeFenetre::Pret: return QStringLiteral("Gestion des Prêts");
    case CodeFenetre::Stats: return QStringLiteral("Statistiques");
    case CodeFenetre::Reparation: return QStringLiteral("Réparation des données");
    case CodeFenetre::Impression: return QStringLiteral("Impression");
    case CodeFenetre::Acquisition: return QStringLiteral("Acquisition");
    case CodeFenetre::Recherche: return QStringLiteral("Recherche");
    case CodeFenetre::Polices: return QStringLiteral("Polices");
    case CodeFenetre::FicheFilm: return QStringLiteral("Fiche du film");
    case CodeFenetre::FicheActReal: return QStringLiteral("Fiche de la personne");
    case CodeFenetre::Tmdb: return QStringLiteral("Base de films en ligne");
    case CodeFenetre::Textures: return QStringLiteral("Textures");
    case CodeFenetre::MovieCovers: return QStringLiteral("Base de jaquettes en ligne");
    case CodeFenetre::Lanceur: return QStringLiteral("Accueil");
    default: return QStringLiteral("n° %1").arg(code);
  }
}

}  // namespace kinorell::RegistreFenetres
