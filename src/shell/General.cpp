/*
 * Fills and reads the shared text tables of General, and prepares texts for display and storage.
 * ChargerLibelles and ChargerMessages copy fixed French texts into Libelle and MessageImport,
 * which ModeLibelle searches; Reinitialiser empties them again along with the other shared
 * variables. The text helpers return their input untouched when there is nothing to change.
 */
#include "shell/General.h"

#include "shell/Dialogues.h"

#include <algorithm>

namespace kinorell::General {

const QString& MarqueurVide() {
  static const QString m(855, QLatin1Char('.'));
  return m;
}

bool EstVide(const QString& legende) { return legende == MarqueurVide(); }

bool EstVidePourMenu(const QString& legende) {
  return EstVide(legende) || legende.startsWith(QString(10, QLatin1Char('.')));
}

void ChargerLibelles() {
  static const char* const textes[] = {
      "",
      "Bonus (Remplacement)",
      "Durée ",
      "Année ",
      "Genre (Remplacement)",
      "Pays (Remplacement)",
      "Collection (Remplacement)",
      "Acteur (Remplacement)",
      "Réalisateur (Remplacement)",
      "Musicien (Remplacement)",
      "Scénariste (Remplacement)",
      "Monteur (Remplacement)",
      "Décorateur (Remplacement)",
      "Costumier (Remplacement)",
      "Effets spéciaux (Remplacement)",
      "Date de Prêt",
      "Prêt ",
      "Date Achat",
      "Prix Achat",
      "Sous Titre (Remplacement)",
      "Pistes Audios (Remplacement)",
      "Format Cinéma (Remplacement)",
      "Distributeur (Remplacement)",
      "Date de Naissance",
      "Producteur (Remplacement)",
      "Genre (Remplacement)",
      "Médias (Remplacement)",
      "Type de Support",
      "Type Sonore (Remplacement)",
  };
  // Entry 0 of the table is never copied, so Libelle stays empty there and past 28.
  for (int i = 1; i <= 28; ++i) Libelle[size_t(i)] = QString::fromUtf8(textes[i]);
}

void ChargerMessages() {
  static const char* const textes[] = {
      "L'impression est lancée !",
      "Arrêt du programme en cours ...",
      "Chargement de la liste des films de www.moviecovers.com ...",
      "Voulez vous vraiment supprimer la fiche film : ",
      "",
      " Le chemin d'accès complet est : ",
      "Connection ...",
      "Veuillez recommencer plus tard ! ",
      "Le téléchargement du fichier ",
      ".ZIP a échoué !!!  ",
      "Chargement Terminé ...",
      " chargement de ... ",
      "' terminé ...",
      "Décompression de ",
      " a échoué !!!",
      "Début de Chargement ...",
      "La mise à jour de la liste a échoué !!!  ",
      "Début de Décompression ...",
      " Rechargement de la liste ...",
      " chargement du fichier Movies.txt terminé ...",
      "Rechercher des fichiers .ZIP (de moviecovers)",
      "Veuillez d'abord saisir un titre de film",
      "Voulez vous sauvegarder votre fichier ",
      "Ouvrir un fichier d'enregistrement",
      "Fichier d'enregistrement incorrect !",
  };
  // Only the 25 texts given are copied; entries 25 to 30 keep what they held.
  for (size_t i = 0; i < std::size(textes); ++i) MessageImport[i] = QString::fromUtf8(textes[i]);
}

int ModeLibelle(const QString& titre) {
  // Empty entries are skipped, because every title contains the empty text. The first match wins,
  // so a title holding "Genre (Remplacement)" gives 4, never 25.
  for (int i = 1; i <= 28; ++i)
    if (!Libelle[size_t(i)].isEmpty() && titre.contains(Libelle[size_t(i)])) return i;
  return 0;
}

void OuvrirFichier(const QString& filtre, const QString& titre, QString& fichier) {
  fichier.clear();
  fichier = Dialogues::courant().ouvrirFichier(titre, filtre, QString());
}

QString TexteBorne(const QString& texte, qsizetype longueur) {
  if (texte.size() <= longueur) return texte;
  qsizetype n = qMax<qsizetype>(0, longueur - 1);
  // With longueur 255, a 300-character text becomes 254 characters plus the ellipsis. It becomes
  // 253 plus the ellipsis when the 254th character is the first half of a surrogate pair.
  if (n > 0 && texte.at(n - 1).isHighSurrogate()) --n;  // never half a character
  return texte.left(n) + QChar(0x2026);
}

QString SansControles(const QString& texte) {
  const auto controle = [](char16_t c) {
    return (c < 0x20 && c != u'\n' && c != u'\r') || (c >= 0x7F && c < 0xA0);
  };
  // This first scan looks for any control character, so a text without one comes back without a
  // copy being built.
  qsizetype i = 0;
  while (i < texte.size() && !controle(texte[i].unicode())) ++i;
  if (i == texte.size()) return texte;
  QString t;
  t.reserve(texte.size());
  for (const QChar c : texte) {
    // A tab is a control character too, so it is tested first; it becomes a blank instead of being
    // dropped.
    if (c == QLatin1Char('\t'))
      t += QLatin1Char(' ');
    else if (!controle(c.unicode()))
      t += c;
  }
  return t;
}

QString SurUneLigne(const QString& texte) {
  const auto coupure = [](QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028) || c == QChar(0x2029);
  };
  const auto blanc = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
  if (std::none_of(texte.cbegin(), texte.cend(), coupure)) return texte;
  QString t;
  t.reserve(texte.size());
  // Example: "a  \r\n  b" gives "a b". CR LF counts as one break because every following break is
  // swallowed too. A break at the end still leaves one trailing blank, which NomDeListe trims.
  for (qsizetype i = 0; i < texte.size();) {
    if (!coupure(texte[i])) {
      t += texte[i++];
      continue;
    }
    // The break, the breaks and blanks after it and the blanks before it: one blank.
    while (!t.isEmpty() && blanc(t.back())) t.chop(1);
    while (i < texte.size() && (coupure(texte[i]) || blanc(texte[i]))) ++i;
    t += QLatin1Char(' ');
  }
  return t;
}

QString NomDeListe(const QString& saisi) { return SurUneLigne(saisi).trimmed(); }

QString CleElement(qint32 numero) { return QStringLiteral("N ") + QString::number(numero); }

qint32 NumeroCle(const QString& cle) {
  bool ok = false;
  // mid(1) drops the N and trimmed() drops the blank, so "N 42" gives 42. Reading 64 bits first
  // lets an out-of-range number give 0 instead of wrapping.
  const qint64 n = cle.mid(1).trimmed().toLongLong(&ok);
  return ok && n >= INT32_MIN && n <= INT32_MAX ? qint32(n) : 0;
}

void Reinitialiser() {
  FenetreReduite = 0;
  AffichageHaut = true;
  CouleurSelection = 255;
  TexteSelection.clear();
  NumSelection = 0;
  TypeFiche.clear();
  TableListe.clear();
  TypePopup.clear();
  CleSelection.clear();
  Libelle.fill(QString());
  MessageImport.fill(QString());
}

}  // namespace kinorell::General
