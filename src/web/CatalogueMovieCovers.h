#pragma once
// The MovieCovers service's list of titles ("movies.txt", Windows-1252): a header line, then one
// title per line, with an article marker at its end ("AMANTS (LES)") and a few escapes. Titles
// become the names of the sheet, cover and archive files only through nomFichier().

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace kinorell::CatalogueMovieCovers {

// The three whole lines the service writes differently from the sheet's title.
QString titreSpecial(const QString& ligne);
// The article marker moved to the front ("AMANTS (LES)" gives "LES AMANTS"); what follows the
// marker is dropped. Unchanged when the title holds none.
QString appliquerMarqueur(const QString& titre);
// The four escapes undone, in their order ("%2b", "%25", "%b0", "%26"; lower case only).
QString defaireEchappements(const QString& titre);
// One line of the file as the list shows it: special titles, trim, marker, escapes.
QString titreDepuisLigne(const QString& ligne);

// The titles of a whole file, in order, header and blank lines left out, each once.
// `progression` (may be empty) receives the share read, 0 to 100.
QStringList analyser(const QByteArray& contenu, const std::function<void(int)>& progression = {});

// The base of every file named after a title (sheet, cover, archive): ":" becomes "-", then the
// one sanitiser of outside names. Empty when nothing usable is left.
QString nomFichier(const QString& titre);
// A character of a file name in lower case where it lowers alone (below U+0130); 0 otherwise.
inline char16_t minuscule(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80) return u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u;
  return u < 0x130 ? c.toLower().unicode() : char16_t(0);
}
// A file name in lower case, as the set of sheets holds it.
QString minuscules(QStringView nom);
// The names (lower case) of the ".film" files of a folder, read once.
QSet<QString> fichesPresentes(const QString& dossierMovies);
// Whether the title's sheet is among them.
bool fichePresente(const QSet<QString>& fiches, const QString& titre);

// The title as it goes into the archive's address: trimmed, its Windows-1252 bytes
// percent-encoded except letters, digits and "-._~" (so "&", "#", "?", "/", "%" and blanks too).
QByteArray titreEchappe(const QString& titre);

}  // namespace kinorell::CatalogueMovieCovers
