/*
 * Converts every stored purchase price from francs to whole euros once. ControlerEuros first
 * checks for the marker row in Divers and stops if it finds one. Otherwise it counts the media,
 * registers the SQL function kinorell_euros on the catalogue connection for the scope of one
 * UPDATE, rewrites each price that function converts, inserts the marker and commits. enEuros and
 * prixEnFrancs do the arithmetic and the parsing for each row. An ErreurCatalogue leaves a Bilan
 * that holds only its message.
 */
#include "mainwindow/editing/ConversionEuro.h"

#include "catalogue/Catalogue.h"
#include "detail/ChargerData.h"

#include <cmath>
#include <sqlcipher/sqlite3.h>

namespace kinorell::ConversionEuro {

// Worked cases: 10 francs gives 1.524…, a fraction above one half, so 2. 100 francs gives 15.24…,
// so 15.
qint64 enEuros(double francs) {
  const double x = francs / kTaux;
  const double entier = std::floor(x);
  return qint64(x - entier > 0.5 ? entier + 1 : entier);
}

std::optional<double> prixEnFrancs(const QString& prix) {
  QString p = prix.trimmed();
  // The chooser's form is tested on the trimmed text, so blanks around it do not make it count as
  // francs.
  if (p.isEmpty() || ChargerData::PrixDuChoix(p)) return std::nullopt;
  // A decimal comma reads as a point, so "12,50" gives 12.5.
  p.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = p.toDouble(&ok);
  // Infinite, NaN and negative values are left as they are, as are unparsable ones.
  if (!ok || !std::isfinite(v) || v < 0) return std::nullopt;
  return v;
}

namespace {

// The SQL function the conversion runs in one statement: the whole euros, as text, of a stored
// price in francs; nothing (NULL) for a price left as it is.
void eurosSql(sqlite3_context* contexte, int, sqlite3_value** valeurs) {
  // A NULL price stays NULL, so the UPDATE's WHERE skips its row.
  if (sqlite3_value_type(valeurs[0]) == SQLITE_NULL) return sqlite3_result_null(contexte);
  const auto* texte = reinterpret_cast<const char*>(sqlite3_value_text(valeurs[0]));
  // The text is read before its byte count, so the count is the UTF-8 text's length.
  const std::optional<double> francs = prixEnFrancs(QString::fromUtf8(texte, sqlite3_value_bytes(valeurs[0])));
  if (!francs) return sqlite3_result_null(contexte);
  const QByteArray euros = QByteArray::number(enEuros(*francs));
  // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because `euros` is destroyed when
  // this function returns.
  sqlite3_result_text(contexte, euros.constData(), int(euros.size()), SQLITE_TRANSIENT);
}

constexpr char kFonction[] = "kinorell_euros";

// The function known to the catalogue's connection for the life of the scope.
class FonctionEuros {
 public:
  // The function takes one argument and is declared deterministic. A failed registration throws,
  // so ControlerEuros reports it and commits nothing.
  FonctionEuros() : db_(Catalogue::instance().connexion()) {
    const int rc = sqlite3_create_function_v2(db_, kFonction, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                              &eurosSql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw Catalogue::instance().erreur(rc);
  }
  // Null function pointers unregister the name when the scope ends; the result is ignored.
  ~FonctionEuros() { sqlite3_create_function_v2(db_, kFonction, 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr); }
  FonctionEuros(const FonctionEuros&) = delete;
  FonctionEuros& operator=(const FonctionEuros&) = delete;

 private:
  sqlite3* db_;
};

}  // namespace

Bilan ControlerEuros() {
  Bilan b;
  try {
    Transaction t;
    // The marker is checked inside the same transaction that later writes it.
    if (Requete(QStringLiteral("SELECT 1 FROM \"Divers\" WHERE \"NDivers\" = 10")).suivante()) {
      b.dejaFait = true;
      return b;
    }
    qint64 medias = 0;
    {
      Requete r(QStringLiteral("SELECT count(*) FROM \"Support\""));
      // The count of all media gives the ignored count below.
      if (r.suivante()) medias = r.entier(0);
    }
    int convertis = 0;
    {
      // Every price in one statement.
      const FonctionEuros fonction;
      // The function appears twice: the WHERE keeps only the rows it converts, so the change count
      // equals the prices converted, and every other price keeps its value.
      Requete r(QStringLiteral("UPDATE \"Support\" SET \"PrixAchat\" = kinorell_euros(\"PrixAchat\") "
                               "WHERE kinorell_euros(\"PrixAchat\") IS NOT NULL"));
      r.executer();
      convertis = r.modifications();
    }
    // The marker is written in the same transaction, so a failed UPDATE leaves no marker and the
    // next call tries again.
    Requete(QStringLiteral("INSERT INTO \"Divers\" (\"NDivers\", \"Valeur\") VALUES (10, 'Euros')")).executer();
    t.valider();
    b.fait = true;
    b.convertis = convertis;
    // Worked case: 40 media with 35 converted gives 5 ignored.
    b.ignores = int(medias - convertis);
  } catch (const ErreurCatalogue& e) {
    // The reset keeps a failed run from reporting partial counts.
    b = Bilan();
    b.message = QStringLiteral("Les prix n'ont pas été convertis en euros : ") + e.message();
  }
  return b;
}

}  // namespace kinorell::ConversionEuro
