/*
 * Adds to an existing catalogue file each schema column flagged ajouteeParMiseAJour that its
 * stored table lacks, one ALTER TABLE per column. A missing file, a failed connection or a failed
 * step ends or skips without a word.
 */
#include "catalogue/MiseAJour.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"

#include <QFileInfo>

namespace kinorell {

void MettreAJourBase() {
  if (!QFileInfo::exists(Catalogue::chemin())) return;
  Catalogue& c = Catalogue::instance();
  try {
    c.connexion();
  } catch (const ErreurCatalogue&) {
    return;
  }
  for (const auto& t : Schema::tables())
    for (const auto& col : t.colonnes) {
      if (!col.ajouteeParMiseAJour) continue;
      try {
        // A column already stored, compared case-insensitively, is skipped, so a second run adds
        // nothing.
        if (c.colonnesStockees(t.nom).contains(col.nom, Qt::CaseInsensitive)) continue;
        c.executer(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"%2\" TEXT COLLATE %3")
                       .arg(t.nom, col.nom, QString::fromLatin1(Schema::collation())));
        c.oublierStructure();
      } catch (const ErreurCatalogue&) {
      }
    }
}

}  // namespace kinorell
