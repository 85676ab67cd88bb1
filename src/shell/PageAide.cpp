/*
 * Supplies the program's help as one fixed French HTML document held in a string literal: the main
 * window, editing a record, adding films and backing up the catalogue, styled by a small inline
 * stylesheet. Nothing in it is computed; a change to the help is a change to this text.
 */
#include "shell/PageAide.h"

namespace kinorell::PageAide {

// Builds a new QString on each call; the page declares its charset as UTF-8 in its meta tag, so
// whoever writes it to a file must encode it as UTF-8 or the accented letters show wrongly.
QString contenu() {
  // A raw literal: quotes and backslashes need no escaping, but a close parenthesis followed by a
  // double quote in the text would end it early.
  return QStringLiteral(R"(<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<title>Kinorell V2.0 — Aide</title>
<style>
body { font-family: "DejaVu Sans", Verdana, sans-serif; margin: 2em auto; max-width: 46em; color: #222; line-height: 1.45; }
h1 { color: #7a1f1f; border-bottom: 2px solid #c9a45c; padding-bottom: .2em; }
h2 { color: #7a1f1f; margin-top: 1.6em; }
kbd { border: 1px solid #999; border-radius: 3px; padding: 0 .3em; background: #f4f4f4; }
</style>
</head>
<body>
<h1>Kinorell V2.0</h1>
<p>Kinorell tient le catalogue de vos films sur support physique : DVD, cassettes, laser discs,
vidéo CD… Chaque film a sa fiche (titre, durée, année, genres, pays, acteurs, réalisateurs, équipe
technique, support, pistes audio, sous-titres, jaquettes), et vos acteurs et réalisateurs ont la leur.</p>

<h2>La fenêtre principale</h2>
<p>La liste du haut montre tous les éléments d'un type de liste : films, acteurs, réalisateurs, pays,
collections, genres, médias, types sonores ou types de support. Choisissez le type depuis la
fenêtre de démarrage. La liste du bas montre les films liés à l'élément choisi.</p>
<p>Cliquez sur un élément pour afficher sa fiche dans le panneau de détail. Les flèches
<kbd>↑</kbd> et <kbd>↓</kbd> parcourent les listes ; un clic droit ouvre le menu des actions.</p>

<h2>Modifier une fiche</h2>
<p>Cliquez sur un champ pour le modifier : une liste de choix s'ouvre pour les genres, pays,
acteurs et autres listes ; une zone de saisie pour les textes. Une valeur vide est affichée en
pointillés ; cliquez sur les pointillés d'une liste pour y ajouter une valeur.</p>

<h2>Ajouter des films</h2>
<p>Depuis la fenêtre de démarrage, créez une fiche à la main, ou importez-la depuis les bases
pré-saisies, le site MovieCovers ou TMDb.</p>

<h2>Sauvegarde</h2>
<p>Le catalogue est le fichier <code>Video.mdb</code> du dossier des données de Kinorell. Il est
chiffré. Utilisez les boutons Sauvegarder et Restaurer de la fenêtre de démarrage pour en garder
une copie ; la restauration conserve l'ancien catalogue sous le nom <code>Video.mdb.bak</code>.</p>
</body>
</html>
)");
}

}  // namespace kinorell::PageAide
