/*
 * Turns records read by ChargerData into the text the film and person sheets show, lays out the
 * film sheet's stacked lines in twips, and decides list navigation and which sheet the consult
 * action opens. joindre and lignes cut every value list at its first empty marker, and CopierFilm
 * uses them for each list field. CopierPersonne starts from LirePersonne and swaps in the raw
 * captions. No function here touches a window or keeps state, so each result depends only on its
 * arguments.
 */
#include "search/Fiches.h"

#include "shell/General.h"

#include <algorithm>

namespace kinorell::Fiches {

namespace {
// A value of the panel that shows the empty marker, read as no value.
QString sansMarqueur(const QString& s) { return General::EstVide(s) ? QString() : s; }
}  // namespace

// Values after the first empty marker are dropped, so ["A", marker, "C"] gives "A".
QString joindre(const ListeValeurs& valeurs) {
  QString s;
  for (const ValeurListe& v : valeurs) {
    if (v.legende == General::MarqueurVide()) break;
    // The separator goes before every value except the first one in the list, even when the first
    // caption was empty.
    if (!s.isEmpty() || &v != &valeurs.front()) s += QStringLiteral(", ");
    s += v.legende;
  }
  return s;
}

QStringList lignes(const ListeValeurs& valeurs) {
  QStringList l;
  for (const ValeurListe& v : valeurs) {
    if (v.legende == General::MarqueurVide()) break;
    l << v.legende;
  }
  // The placeholder line keeps the sheet showing one empty row when the list has no value before
  // its marker.
  if (l.isEmpty()) l << QString();
  return l;
}

ContenuFilm CopierFilm(const ChargerData::Film& f, const QString& titre) {
  ContenuFilm c;
  const auto& i = f.infos;
  c.TitreFilm = titre;
  c.TOriginal = i.TOriginal;
  c.Real = joindre(f.Real);
  c.Act = joindre(f.Acteur);
  c.Pays = joindre(i.Pays);
  c.Genre = joindre(i.Genre);
  c.Studio = joindre(f.equipe.Dist);
  c.Prix = f.support.PrixA;
  c.Duree = i.Duree;
  c.Annee = i.Annee;
  // The panel's story and comments: the older text columns, then the memos.
  c.Hist = i.Hist + f.extras.histoire;
  c.Compl = i.Infos + f.extras.commentaire;
  c.Audio = lignes(f.support.Piste);
  c.STitre = lignes(f.support.STitre);
  c.Bonus = lignes(f.Bonus);
  c.Standard = f.support.Standard.trimmed();
  c.Couleur = i.Couleur.trimmed();
  // Only the first 50 characters of each format are kept, after the fixed caption.
  c.FVideo = QStringLiteral("Format Vidéo : ") + i.FVideo.left(50);
  c.FCinema = QStringLiteral("Format Cinéma : ") + f.support.FCinema.left(50);
  c.photos = {f.extras.photoRecto, f.extras.photoVerso};
  return c;
}

DispositionFilm DisposerFilm(int audio, int sousTitres, int bonus, int largeurStandard, int hauteurTexte) {
  DispositionFilm d;
  auto suite = [](std::vector<int>& tops, int premier, int n) {
    tops.clear();
    for (int i = 0; i < std::max(1, n); ++i) tops.push_back(i == 0 ? premier : tops.back() + kHautLigne + 100);
    return tops.back() + kHautLigne;  // bottom of the last line
  };
  int bas = suite(d.Audio, kHautAudio0, audio);
  // Each heading sits 400 below the block above it. For example, audio = 2 gives tops 11010 and
  // 11425, bottom 11740, so Libelle13 is 12140 and the first subtitle top is 12570.
  d.Libelle13 = bas + 400;
  bas = suite(d.STitre, d.Libelle13 + kHautTitre + 100, sousTitres);
  d.Libelle14 = bas + 400;
  bas = suite(d.Bonus, d.Libelle14 + kHautTitre + 100, bonus);
  d.Libelle10 = bas + 400;
  d.Duree = d.Libelle10 + 40;
  d.Libelle11 = d.Libelle10 + kHautTitre + 600;
  d.Standard = d.Libelle11 + kHautTitre + 150;
  // The colour label is placed to the right of the standard label, which is why its width is
  // passed in.
  d.CouleurLeft = kGaucheCorps + largeurStandard + 50;
  d.FVideo = d.Standard + hauteurTexte + 150;
  d.FCinema = d.FVideo + kHautFormat + 150;
  d.etendue = d.FCinema + kHautFormat + 500;
  return d;
}

Navigation navigation(int index, int nombre) {
  Navigation n;
  // With a single item (index 1, nombre 1), neither button group shows.
  n.precedents = index != 1;
  n.suivants = index != nombre;
  return n;
}

int ligneCible(const QString& direction, int ligne, int nombre) {
  int l = ligne;
  if (direction == QLatin1String("PP"))
    l = 0;
  else if (direction == QLatin1String("P"))
    l = ligne - 1;
  else if (direction == QLatin1String("N"))
    l = ligne + 1;
  else if (direction == QLatin1String("NN"))
    l = nombre - 1;
  // A move off either end is refused, for example "N" on row nombre - 1. With an empty list
  // (nombre 0), even "PP" stays put.
  return l >= 0 && l < nombre ? l : ligne;
}

// Only the birth date, links and trailers get the empty marker cleared; the place, biography and
// notes are copied as stored.
ContenuPersonne LirePersonne(const ChargerData::Personne& p, const QString& nom) {
  ContenuPersonne c;
  c.Nom = nom;
  c.Naiss = sansMarqueur(p.DNaiss);
  c.LNaiss = p.Lieu;
  for (size_t k = 0; k < 2; ++k) {
    c.Liens[k] = sansMarqueur(p.Liens[k]);
    c.BA[k] = sansMarqueur(p.BA[k]);
  }
  c.Bio = p.Biog;
  c.Obs = p.Obs;
  c.photos = {p.photoRecto, p.photoVerso};
  return c;
}

// Photos, place, biography and notes come from LirePersonne; the date and captions are then
// overwritten with the raw values, markers included.
ContenuPersonne CopierPersonne(const ChargerData::Personne& p, const QString& nom) {
  ContenuPersonne c = LirePersonne(p, nom);
  c.Naiss = p.DNaiss;
  for (size_t k = 0; k < 2; ++k) {
    c.Liens[k] = QLatin1Char(' ') + p.Liens[k];
    c.BA[k] = QLatin1Char(' ') + p.BA[k];
  }
  return c;
}

// Trimming undoes the leading blank that CopierPersonne adds to link and trailer captions.
QString cibleLien(const QString& legende) {
  const QString s = legende.trimmed();
  return General::EstVide(s) ? QString() : s;
}

// Index 1 gives photo 2; any other index falls back to photo 1.
QString legendePhoto(int index) { return index == 1 ? QStringLiteral("Photo N° 02") : QStringLiteral("Photo N° 01"); }

ChoixFiche choisirFiche(const QString& tagPopup, int tris, const QString& typePopup) {
  const ChoixFiche film{GenreFiche::Film, {}, false};
  const bool acteur = typePopup == QLatin1String("Acteur"), real = typePopup == QLatin1String("Real");
  const ChoixFiche ficheActeur{GenreFiche::Acteur, QStringLiteral("La fiche de l'acteur"), acteur || real};
  const ChoixFiche ficheReal{GenreFiche::Realis, QStringLiteral("La fiche du réalisateur"), acteur || real};
  // The lower list always opens the film sheet, whatever the list kind or popup type.
  if (tagPopup == QLatin1String("Liste2")) return film;
  switch (tris) {
    case 1:
      // List kind 1 opens the director sheet only for a "Real" popup; every other popup type, even
      // one naming no person, gets the actor sheet.
      return real ? ficheReal : ficheActeur;
    case 2:
      // List kind 2 is the mirror case: only an "Acteur" popup gets the actor sheet.
      return acteur ? ficheActeur : ficheReal;
    default:
      // The films, and the other kinds, whose panel shows a film from the lower list.
      return acteur ? ficheActeur : real ? ficheReal : film;
  }
}

}  // namespace kinorell::Fiches
