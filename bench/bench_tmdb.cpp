// The TMDb source: a film's details and a 60-name cast read and its sheet written; a film with 60
// names exported into a copy of the 100,000-film catalogue. Each beside its floor: the answers
// only parsed and the same bytes written; the same lookups read by bare prepared statements.

#include "Generateur.h"
#include "Plancher.h"
#include "web/FichierFilm.h"
#include "web/LectureTmdb.h"
#include "web/SourceTmdb.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kinorell;

namespace {

// Size of the generated cast, read through casting() by both the sheet and the export benchmarks.
constexpr int kNoms = 60;

// A details answer with TMDb's field names: three genres, two countries and two companies,
// serialised compactly.
QByteArray details() {
  QJsonObject o;
  o.insert(QStringLiteral("id"), 424242);
  o.insert(QStringLiteral("title"), QStringLiteral("Le Voyage « inachevé », deuxième partie"));
  o.insert(QStringLiteral("original_title"), QStringLiteral("The Unfinished Journey, Part Two"));
  o.insert(QStringLiteral("release_date"), QStringLiteral("2012-05-04"));
  o.insert(QStringLiteral("runtime"), 108);
  o.insert(QStringLiteral("overview"), QString(QStringLiteral("Une famille traverse l'Europe en train, de gare en gare.\n")).repeated(12));
  o.insert(QStringLiteral("poster_path"), QStringLiteral("/kXpT3pQ5Ryvv8Nrl0aK4s7yIq0n.jpg"));
  QJsonArray genres, pays, societes;
  for (const char* g : {"Drame", "Aventure", "Comédie"}) genres.append(QJsonObject{{"id", 18}, {"name", g}});
  for (const char* p : {"France", "Belgique"}) pays.append(QJsonObject{{"iso_3166_1", "FR"}, {"name", p}});
  for (const char* s : {"Les Films du Quai", "Studio Marée"})
    societes.append(QJsonObject{{"id", 7}, {"logo_path", QJsonValue::Null}, {"name", s}, {"origin_country", "FR"}});
  o.insert(QStringLiteral("genres"), genres);
  o.insert(QStringLiteral("production_countries"), pays);
  o.insert(QStringLiteral("production_companies"), societes);
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// A credits answer: kNoms cast entries numbered from 0, and twelve crew entries, of which the
// first two have the job Director.
QByteArray casting() {
  QJsonArray cast, crew;
  for (int i = 0; i < kNoms; ++i)
    cast.append(QJsonObject{{"adult", false}, {"gender", 2}, {"id", 5000 + i}, {"known_for_department", "Acting"},
                            {"name", QStringLiteral("Comédien Numéro %1 d'Arcy").arg(i)},
                            {"original_name", QStringLiteral("Comédien Numéro %1 d'Arcy").arg(i)},
                            {"character", QStringLiteral("Rôle %1").arg(i)}, {"order", i}});
  for (int i = 0; i < 12; ++i)
    crew.append(QJsonObject{{"id", 9000 + i}, {"name", QStringLiteral("Technicien %1").arg(i)},
                            {"department", i < 2 ? "Directing" : "Crew"}, {"job", i < 2 ? "Director" : "Grip"}});
  return QJsonDocument(QJsonObject{{"id", 424242}, {"cast", cast}, {"crew", crew}}).toJson(QJsonDocument::Compact);
}

// Each iteration parses both answers into a fresh sheet and overwrites the same file, so the time
// covers parsing, line building and one write. The counter reports the actors read.
void Tmdb_LectureEtFiche(benchmark::State& s) {
  const QByteArray d = details(), c = casting();
  QTemporaryDir dir;
  const QString chemin = dir.path() + QStringLiteral("/fiche.film");
  for (auto _ : s) {
    LectureTmdb::Fiche f;
    LectureTmdb::lireDetails(d, f);
    LectureTmdb::lireCasting(c, f);
    FichierFilm::ecrireLignes(chemin, LectureTmdb::lignesFiche(f));
    s.counters["acteurs"] = f.acteurs.size();
  }
}

// Parses the same bytes into JSON objects without reading any field, then rewrites a fixed
// 4000-byte block to the same path; WriteOnly truncates the file each time.
void Tmdb_LectureEtFiche_Plancher(benchmark::State& s) {
  const QByteArray d = details(), c = casting();
  QTemporaryDir dir;
  const QString chemin = dir.path() + QStringLiteral("/fiche.film");
  QByteArray octets(4000, 'x');
  for (auto _ : s) {
    benchmark::DoNotOptimize(QJsonDocument::fromJson(d).object().size());
    benchmark::DoNotOptimize(QJsonDocument::fromJson(c).object().size());
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(octets);
  }
}

// Built once, outside the timed loop; entry 10 of Datas is replaced by a plain file name before
// export.
LectureTmdb::Fiche ficheSoixante() {
  LectureTmdb::Fiche f;
  LectureTmdb::lireDetails(details(), f);
  LectureTmdb::lireCasting(casting(), f);
  f.Datas[10] = QStringLiteral("Le Voyage.jpg");
  return f;
}

// Each iteration exports the same sheet into the same copy; an export failure stops the benchmark
// and reports its message.
void Tmdb_Export(benchmark::State& s) {
  bench::CopieCatalogue copie(100000);  // the cached file is never written
  const LectureTmdb::Fiche f = ficheSoixante();
  for (auto _ : s) {
    const ResultatExport r = exporterFicheTmdb(f);
    if (!r.ok) s.SkipWithError(qPrintable(r.message));
  }
}

// The floor: every name of the sheet looked up by a bare statement, and the largest keys read.
void Tmdb_Export_Plancher(benchmark::State& s) {
  bench::CopieCatalogue copie(100000);  // the cached file is never written
  const LectureTmdb::Fiche f = ficheSoixante();
  bench::Brut acteur("SELECT max(NActeur) FROM Acteur WHERE Nom = ?1");
  bench::Brut realis("SELECT max(NReal) FROM Realis WHERE Nom = ?1");
  bench::Brut pays("SELECT max(NPays) FROM Pays WHERE Nom = ?1");
  bench::Brut film("SELECT max(NFilm) FROM Film");
  bench::Brut support("SELECT max(nsupport) FROM Support");
  // Binds the UTF-8 name as a copied text, steps once, and reads the max(...), which is NULL and
  // so 0 when no row matches. It then resets the statement for the next name.
  auto chercher = [](bench::Brut& b, const QString& nom) {
    const QByteArray n = nom.toUtf8();
    sqlite3_bind_text(*b, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
    b.pas();
    benchmark::DoNotOptimize(b.entier(0));
    b.reinit();
  };
  // Per iteration: the two largest keys, then one lookup per actor, per director and per piece of
  // Datas[3] as morceaux() cuts it.
  for (auto _ : s) {
    film.pas();
    film.reinit();
    support.pas();
    support.reinit();
    for (const QString& a : f.acteurs) chercher(acteur, a);
    for (const QString& r : f.realisateurs) chercher(realis, r);
    for (const QString& p : LectureTmdb::morceaux(f.Datas[3])) chercher(pays, p);
  }
}

}  // namespace

// No Arg: each runs at its built-in sizes, in microseconds for the sheet and milliseconds for the
// export.
BENCHMARK(Tmdb_LectureEtFiche)->Name("Tmdb/LectureEtFiche")->Unit(benchmark::kMicrosecond);
BENCHMARK(Tmdb_LectureEtFiche_Plancher)->Name("Tmdb/LectureEtFiche_Plancher")->Unit(benchmark::kMicrosecond);
BENCHMARK(Tmdb_Export)->Name("Tmdb/Export")->Unit(benchmark::kMillisecond);
BENCHMARK(Tmdb_Export_Plancher)->Name("Tmdb/Export_Plancher")->Unit(benchmark::kMillisecond);
