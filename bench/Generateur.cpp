/*
 * Builds the catalogue the benchmarks read, and keeps it on disk so later runs can reuse it.
 * preparerCatalogue finds the cached folder for a film count through dossierCatalogue and
 * dossierCache. If that folder is missing, faireUneFois fills a folder named after this process
 * instead: utiliser points the program there, the base is prepared and updated, and generer
 * inserts seeded pseudo-random films. A rename then puts that folder in place. utiliser and the
 * Catalogue singleton are shared state, so every switch closes the connection before the
 * environment changes and reopens afterwards. CopieCatalogue copies the cached files into a
 * temporary folder for benchmarks that write.
 */
#include "Generateur.h"

#include "Constructeur.h"
#include "catalogue/Catalogue.h"
#include "catalogue/MiseAJour.h"
#include "shell/Dossiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThreadPool>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace kinorell::bench {

namespace {

// Word pools for titles and names; un draws each entry with equal chance, and its template takes
// the count from the array itself.
const char* const kMots[] = {
    "amour",   "nuit",     "été",      "mémoire", "l'aube",   "rivière", "château", "dernier", "étrange", "voyage",
    "cœur",    "fenêtre",  "d'hiver",  "océan",   "forêt",    "ombre",   "lumière", "secret",  "retour",  "rêve",
    "île",     "frères",   "sœurs",    "éternel", "promesse", "train",   "ville",   "désert",  "tempête", "silence",
    "matin",   "soleil",   "ciel",     "mer",     "prisonnier", "l'été", "jardin",  "chemin",  "héros",   "mystère"};
const char* const kDebuts[] = {"Le ", "La ", "Les ", "L'", "Un ", "Une ", "", "Au-delà du ", "Quand vient ",
                               "Il était une fois ", "À la recherche du ", "Sous le "};
const char* const kPrenoms[] = {"Jean", "Marie", "Pierre", "Anne", "Louis", "Élodie", "François", "Hélène", "Jacques",
                                "Catherine", "Gérard", "Isabelle", "Michel", "Sophie", "André", "Brigitte", "Noël",
                                "Agnès", "Rémi", "Chloé", "Yves", "Zoé", "Benoît", "Léa", "Théo", "Maëlle", "Raphaël",
                                "Inès", "Jérôme", "Cécile"};
const char* const kNoms[] = {"Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit", "Durand", "Leroy",
                             "Moreau", "Simon", "Laurent", "Lefèvre", "Michel", "Garcia", "David", "Bertrand", "Roux",
                             "Vincent", "Fournier", "Morel", "Girard", "André", "Lefebvre", "Mercier", "Dupont",
                             "Lambert", "Bonnet", "François", "Martinez", "D'Artois", "Le Goff", "Ménard", "Séguin",
                             "Côté", "Bélanger", "Gagné", "Pelletier", "Lévesque", "Beaulieu"};

// The tables hold UTF-8 literals with accents and ligatures, so every entry goes through fromUtf8
// rather than a Latin-1 conversion.
QString S(const char* t) { return QString::fromUtf8(t); }

template <size_t N>
QString un(QRandomGenerator& g, const char* const (&t)[N]) {
  return S(t[g.bounded(int(N))]);
}

// Index i in [0, pool) becomes first name i % 30 and last name (i / 30) % 40, so 1200 pairs exist.
// Beyond that a suffix is added: i = 1234 gives kPrenoms[4], kNoms[1] and " 1". The same index
// always yields the same name, so films that draw it share one person.
QString personne(QRandomGenerator& g, int pool) {
  const int i = g.bounded(pool);
  const int np = int(std::size(kPrenoms)), nn = int(std::size(kNoms));
  QString n = S(kPrenoms[i % np]) + QLatin1Char(' ') + S(kNoms[(i / np) % nn]);
  if (i >= np * nn) n += QStringLiteral(" %1").arg(i / (np * nn));  // keeps names apart in big pools
  return n;
}

// Title is a start and one to four words, with a number from 2 to 4 one time in five, then " (n)".
QString titre(QRandomGenerator& g, int n) {
  QString t = un(g, kDebuts) + un(g, kMots);
  const int suite = g.bounded(4);
  for (int i = 0; i < suite; ++i) t += QLatin1Char(' ') + un(g, kMots);
  if (g.bounded(5) == 0) t += QStringLiteral(" %1").arg(g.bounded(2, 5));
  // The empty start leaves a lowercase word first, for example "été", which this turns into "Été".
  t[0] = t[0].toUpper();
  // The cut to 50 characters comes after the film number is added, so a long title can lose part
  // or all of " (n)".
  return (t + QStringLiteral(" (%1)").arg(n)).left(50);
}

}  // namespace

// The fixed seed makes every run with the same count produce the same catalogue. Every draw
// depends on the ones before it, so adding or reordering a bounded() call changes all later films.
// The cached folder's name stays the same unless its version part in dossierCatalogue changes.
void generer(int films) {
  QRandomGenerator g(20261212);
  test::Constructeur c;
  const QStringList genres = {S("Action"), S("Aventure"), S("Comédie"), S("Policier"), S("Thriller"),
                              S("Western"), S("Science-fiction"), S("Horreur"), S("Animation"), S("Documentaire"),
                              S("Romance"), S("Guerre"), S("Fantastique"), S("Historique")};
  const QStringList pays = {S("France"), S("Etats Unis"), S("Italie"), S("Angleterre"), S("Allemagne"), S("Espagne"),
                            S("Japon"), S("Canada"), S("Belgique"), S("Suisse")};
  const QStringList langues = {S("Français"), S("Anglais"), S("Allemand"), S("Espagnol"), S("Italien")};
  const QStringList sons = {S("Dolby Digital 5.1"), S("Dolby Digital 2.0"), S("DTS 5.1"), S("Mono"), S("Stéréo")};
  const QStringList crew = {S("Prod"), S("Scen"), S("Musicien"), S("Costume"), S("Effets"), S("Decor"), S("Monteur"),
                            S("Distr")};
  // Pool sizes grow with the count: 10000 films gives 30000 actor indexes, 2510 directors and 5010
  // crew names, so names repeat across films as in a real catalogue.
  const int acteurs = films * 3, realisateurs = films / 4 + 10, equipe = films / 2 + 10;

  // One transaction wraps every insertion, committed only after the last film.
  Transaction t;
  for (int n = 1; n <= films; ++n) {
    test::DescFilm f(titre(g, n));
    QStringList noms;
    for (int i = 0, k = 6 + g.bounded(5); i < k; ++i) noms << personne(g, acteurs);
    f.avec(S("Acteur"), noms);
    noms.clear();
    for (int i = 0, k = 1 + g.bounded(2); i < k; ++i) noms << personne(g, realisateurs);
    f.avec(S("Realis"), noms);
    noms.clear();
    // A fifth of the films are dramas: the lower list of a genre linked to 20,000 films.
    if (g.bounded(5) == 0) noms << QStringLiteral("Drame");
    for (int i = 0, k = 1 + g.bounded(2); i < k; ++i) noms << genres[g.bounded(genres.size())];
    f.avec(S("Genre"), noms);
    noms.clear();
    for (int i = 0, k = 1 + g.bounded(2); i < k; ++i) noms << pays[g.bounded(pays.size())];
    f.avec(S("Pays"), noms);
    // Each crew table gets one name per film, all drawn from the single shared equipe pool.
    for (const QString& table : crew) f.avec(table, {personne(g, equipe)});
    // One film in four joins a collection numbered from 0 to films / 20.
    if (g.bounded(4) == 0) f.avec(S("Coll"), {QStringLiteral("Collection %1").arg(g.bounded(films / 20 + 1))});
    for (int i = 0, k = 1 + g.bounded(3); i < k; ++i)
      f.piste(langues[g.bounded(langues.size())], sons[g.bounded(sons.size())]);
    for (int i = 0, k = g.bounded(3); i < k; ++i) f.sousTitre(langues[g.bounded(langues.size())]);
    // bounded(3) is non-zero two times in three, so about two thirds of the media are DVDs.
    f.surSupport(QStringLiteral("Boîte %1").arg(n), g.bounded(3) ? S("DVD") : S("VHS"));
    // Running time 80 to 169, release year 1930 to 2024.
    f.champ(S("Duree"), 80 + g.bounded(90)).champ(S("DSalle"), 1930 + g.bounded(95));
    // The original title uses fresh draws, so it usually differs from the title. The story is 200
    // to 799 'x' characters.
    f.champ(S("TOriginal"), titre(g, n)).champ(S("Histoire"), QString(200 + g.bounded(600), QLatin1Char('x')));
    c.ajouter(f);
  }
  t.valider();
}

QString dossierCache(const QString& nom) {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  // With no user cache, a static temporary folder serves instead; it is removed at exit, so
  // nothing is kept between runs then.
  if (base.isEmpty()) {
    static QTemporaryDir run;
    base = run.path();
  }
  return base + QStringLiteral("/kinorell-bench/") + nom;
}

void faireUneFois(const QString& dossier, const std::function<void(const QString& enCours)>& remplir) {
  // Only the rename below creates this folder, so its presence alone means it is complete.
  if (QFileInfo::exists(dossier)) return;
  const QFileInfo final(dossier);
  QDir parent = final.absoluteDir();
  parent.mkpath(QStringLiteral("."));
  // The folders of runs that stopped while they filled theirs (the number is their process's).
  const QString prefixe = final.fileName() + QStringLiteral(".en-cours-");
  // For a leftover folder, kill with signal 0 failing with ESRCH means no process has that pid. A
  // living process, or one that gives EPERM, keeps its folder.
  for (const QString& reste : parent.entryList({prefixe + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden)) {
    bool lu = false;
    const qint64 pid = reste.mid(prefixe.size()).toLongLong(&lu);
    if (lu && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH) QDir(parent.filePath(reste)).removeRecursively();
  }
  const QString enCours = parent.filePath(prefixe + QString::number(QCoreApplication::applicationPid()));
  // Clears what an earlier process with the same pid may have left under this name.
  QDir(enCours).removeRecursively();
  if (!QDir().mkpath(enCours)) qFatal("dossier impossible à créer : %s", qPrintable(enCours));
  remplir(enCours);
  // Another run that put its own folder in place first wins.
  if (std::rename(QFile::encodeName(enCours).constData(), QFile::encodeName(dossier).constData()) != 0) {
    QDir(enCours).removeRecursively();
    if (!QFileInfo::exists(dossier)) qFatal("dossier impossible à mettre en place : %s", qPrintable(dossier));
  }
}

// The film count is part of the path, so each size is generated and cached separately.
QString dossierCatalogue(int films) { return dossierCache(QStringLiteral("catalogue-v4/%1").arg(films)); }

namespace {

// Points the program at the data folder `dossier` (its settings inside it).
void utiliser(const QString& dossier) {
  // The data home and the settings both move into the folder. The connection is closed first, so
  // the next connexion() opens the catalogue found there.
  qputenv("KINORELL_HOME", QFile::encodeName(dossier));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossier + QStringLiteral("/config")));
  Catalogue::instance().fermer();
  Dossiers::configurerCatalogue();
}

}  // namespace

void preparerCatalogue(int films) {
  const QString dossier = dossierCatalogue(films);
  faireUneFois(dossier, [films](const QString& enCours) {
    utiliser(enCours);
    QString erreur;
    if (!Dossiers::preparer(&erreur)) qFatal("%s", qPrintable(erreur));
    MettreAJourBase();
    std::fprintf(stderr, "Génération d'un catalogue de %d films…\n", films);
    generer(films);
    // Whole in its file, its journal folded back, and nothing of the start still running there.
    Catalogue::instance().fermer();
    QThreadPool::globalInstance()->waitForDone();
  });
  // Runs whether this process or another filled the folder; from here on the benchmark reads the
  // cached catalogue.
  utiliser(dossier);
  Catalogue::instance().connexion();
}

CopieCatalogue::CopieCatalogue(int films) {
  preparerCatalogue(films);
  // Closes the cached catalogue before its files are copied, so the copy does not race an open
  // connection.
  Catalogue::instance().fermer();
  const QString source = dossierCatalogue(films) + QStringLiteral("/Video.mdb");
  if (!dossier_.isValid()) qFatal("dossier temporaire: %s", qPrintable(dossier_.errorString()));
  // A failed copy would leave the benchmark timing an empty catalogue.
  for (const char* suffixe : {"", "-wal"})
    if (QFile::exists(source + QLatin1String(suffixe)) &&
        !QFile::copy(source + QLatin1String(suffixe), dossier_.path() + QStringLiteral("/Video.mdb") + QLatin1String(suffixe)))
      qFatal("copie du catalogue impossible: %s", qPrintable(source));
  // All later reads and writes go to the copy, so the cached file stays untouched.
  utiliser(dossier_.path());
  Catalogue::instance().connexion();
}

// The body runs before the member QTemporaryDir is destroyed, so the connection closes before the
// folder is removed.
CopieCatalogue::~CopieCatalogue() { Catalogue::instance().fermer(); }

}  // namespace kinorell::bench
