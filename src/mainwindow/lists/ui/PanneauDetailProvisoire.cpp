/*
 * Shows a film or a person's name, read from the catalogue by number, under a kind label, painted
 * on a rounded card. afficher sets both labels and clears the empty flag, and Vider hides them and
 * sets it, so paintEvent draws the card only while something is shown. AfficherPage keeps a page
 * index and signals only real changes, and ReTailler does nothing.
 */
#include "mainwindow/lists/ui/PanneauDetailProvisoire.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"
#include "mainwindow/lists/ui/AppliquerPolices.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kinorell {

namespace {
// Selects one column by key, with table and column names mapped through Schema and the number
// bound as the query's only parameter. It returns the first row's text, or an empty string when no
// row matches or the catalogue raises ErreurCatalogue.
QString lireNom(const QString& table, const QString& cle, const QString& colonne, qint32 numero) {
  try {
    Requete r(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                  .arg(Schema::sqlColonne(table, colonne), Schema::sqlTable(table), Schema::sqlColonne(table, cle)),
              {numero});
    return r.suivante() ? r.texte(0) : QString();
  } catch (const ErreurCatalogue&) {
    return {};
  }
}
}  // namespace

PanneauDetailProvisoire::PanneauDetailProvisoire(QWidget* parent)
    : QWidget(parent), genre_(new QLabel(this)), nom_(new QLabel(this)) {
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(24, 24, 24, 24);
  l->addWidget(genre_);
  l->addWidget(nom_);
  l->addStretch(1);
  nom_->setWordWrap(true);
  for (QLabel* e : {genre_, nom_}) e->setStyleSheet(QStringLiteral("color: #2a2422;"));
  // The panel starts empty, with both labels hidden and no card drawn until afficher is called.
  Vider();
}

void PanneauDetailProvisoire::afficher(const QString& genre, const QString& nom) {
  vide_ = false;
  genre_->setText(genre);
  nom_->setText(nom);
  genre_->show();
  nom_->show();
  update();
}

void PanneauDetailProvisoire::ChargerFilm(qint32 nfilm) {
  afficher(QStringLiteral("Film"), lireNom(QStringLiteral("LFilms"), QStringLiteral("NFilm"), QStringLiteral("TFilm"), nfilm));
}

void PanneauDetailProvisoire::ChargerPersonne(const QString& table, qint32 numero) {
  // The match ignores case. Any other table name counts as a director and is read from Realis by
  // NReal.
  const bool acteur = table.compare(QLatin1String("Acteur"), Qt::CaseInsensitive) == 0;
  afficher(acteur ? QStringLiteral("Acteur") : QStringLiteral("Réalisateur"),
           lireNom(acteur ? QStringLiteral("Acteur") : QStringLiteral("Realis"),
                   acteur ? QStringLiteral("NActeur") : QStringLiteral("NReal"), QStringLiteral("Nom"), numero));
}

void PanneauDetailProvisoire::Vider() {
  vide_ = true;
  genre_->hide();
  nom_->hide();
  update();
}

void PanneauDetailProvisoire::AfficherPage(int page) {
  // Only pages 0 to 6 are taken. A page out of range, or the current one, changes nothing and
  // emits no signal.
  if (page < 0 || page > 6 || page == page_) return;
  page_ = page;
  emit pageChangee(page);
}

void PanneauDetailProvisoire::ReTailler(int, int) {}

void PanneauDetailProvisoire::AppliquerPolices() {
  AppliquerPolice(nom_);
  QFont f = nom_->font();
  // The name is scaled after the shared font is applied, so a 10 pt font becomes 16 pt.
  f.setPointSizeF(f.pointSizeF() * 1.6);
  nom_->setFont(f);
}

void PanneauDetailProvisoire::paintEvent(QPaintEvent*) {
  // The card is inset 8 px on every side and has 10 px corners.
  if (vide_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0xc9, 0xa2, 0x27), 2));
  p.setBrush(QColor(0xf3, 0xea, 0xd6, 235));
  p.drawRoundedRect(QRectF(rect()).adjusted(8, 8, -8, -8), 10, 10);
}

}  // namespace kinorell
