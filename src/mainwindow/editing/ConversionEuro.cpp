#include "mainwindow/editing/ConversionEuro.h"

#include "catalogue/Catalogue.h"

#include <QRegularExpression>
#include <cmath>
#include <vector>

namespace kinorell::ConversionEuro {

qint64 enEuros(double francs) {
  const double x = francs / kTaux;
  const double entier = std::floor(x);
  return qint64(x - entier > 0.5 ? entier + 1 : entier);
}

std::optional<double> prixEnFrancs(const QString& prix) {
  QString p = prix.trimmed();
  if (p.isEmpty()) return std::nullopt;
  static const QRegularExpression chiffres(QStringLiteral("^\\d+$"));
  if (p.size() > 3 && chiffres.match(p).hasMatch()) return std::nullopt;
  p.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = p.toDouble(&ok);
  if (!ok || !std::isfinite(v) || v < 0) return std::nullopt;
  return v;
}

Bilan ControlerEuros() {
  Bilan b;
  try {
    Transaction t;
    if (Requete(QStringLiteral("SELECT 1 FROM \"Divers\" WHERE \"NDivers\" = 10")).suivante()) {
      b.dejaFait = true;
      return b;
    }
    std::vector<std::pair<qint64, qint64>> nouveaux;
    {
      Requete r(QStringLiteral("SELECT rowid, \"PrixAchat\" FROM \"Support\""));
      while (r.suivante()) {
        const std::optional<double> f = r.estNul(1) ? std::nullopt : prixEnFrancs(r.texte(1));
        if (f)
          nouveaux.emplace_back(r.entier(0), enEuros(*f));
        else
          ++b.ignores;
      }
    }
    const QString sql = QStringLiteral("UPDATE \"Support\" SET \"PrixAchat\" = ? WHERE rowid = ?");
    for (const auto& [ligne, euros] : nouveaux) Requete(sql, {QString::number(euros), ligne}).executer();
    Requete(QStringLiteral("INSERT INTO \"Divers\" (\"NDivers\", \"Valeur\") VALUES (10, 'Euros')")).executer();
    t.valider();
    b.fait = true;
    b.convertis = int(nouveaux.size());
  } catch (const ErreurCatalogue& e) {
    b = Bilan();
    b.message = QStringLiteral("Les prix n'ont pas été convertis en euros : ") + e.message();
  }
  return b;
}

}  // namespace kinorell::ConversionEuro
