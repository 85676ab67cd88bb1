/*
 * Keeps one opening function per window code in a hash that lives for the whole process, filled by
 * enregistrer() and read by ouvrir() and ouvrirAvec() through one shared path. Functions without
 * parameters are stored wrapped, so both kinds share the table; nomFenetre() supplies the name the
 * missing-window message uses.
 */
#include "shell/RegistreFenetres.h"

#include "shell/Dialogues.h"
#include "shell/Restauration.h"

#include <QHash>

namespace kinorell::RegistreFenetres {

namespace {
using Ouverture = std::function<void(const QVariantMap&)>;

QHash<int, Ouverture>& table() {
  static QHash<int, Ouverture> t;
  return t;
}
}  // namespace

void enregistrer(int code, std::function<void()> ouvrir) {
  // The wrapper drops whatever parameters ouvrirAvec() passes, so such a window opens the same way
  // whichever call reaches it.
  if (ouvrir)
    table().insert(code, [o = std::move(ouvrir)](const QVariantMap&) { o(); });
  else
    table().remove(code);
}

void enregistrer(int code, std::function<void(const QVariantMap&)> ouvrir) {
  if (ouvrir)
    table().insert(code, std::move(ouvrir));
  else
    table().remove(code);
}

bool estEnregistre(int code) { return table().contains(code); }

namespace {
// Shared by both openers: ouvrir() gives a name and no parameters, ouvrirAvec() parameters and no
// name, so its message always falls back to nomFenetre().
bool ouvrirNomme(int code, const QString& nom, const QVariantMap& parametres) {
  // A copy: the window shown may register again (or withdraw) while it is open.
  const Ouverture o = table().value(code);
  // An unknown code, or one withdrawn with an empty function, reads back from value() as an empty
  // function.
  if (!o) {
    Dialogues::information(
        QStringLiteral("La fenêtre « %1 » n'est pas encore disponible.").arg(nom.isEmpty() ? nomFenetre(code) : nom));
    return false;
  }
  o(parametres);
  return true;
}
}  // namespace

bool ouvrir(int code, const QString& nom) { return ouvrirNomme(code, nom, {}); }

bool ouvrirAvec(int code, const QVariantMap& parametres) { return ouvrirNomme(code, {}, parametres); }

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
    case CodeFenetre::Choix: return QStringLiteral("Modification");
    case CodeFenetre::MovieCovers: return QStringLiteral("Base de jaquettes en ligne");
    case CodeFenetre::Lanceur: return QStringLiteral("Accueil");
    // Any code outside the list is named by its number: code N gives "n° N".
    default: return QStringLiteral("n° %1").arg(code);
  }
}

}  // namespace kinorell::RegistreFenetres
