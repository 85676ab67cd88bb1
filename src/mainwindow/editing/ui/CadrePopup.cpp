#include "mainwindow/editing/ui/CadrePopup.h"

#include "mainwindow/editing/PlacementPopup.h"
#include "mainwindow/lists/Disposition.h"
#include "shell/Unites.h"

#include <QFrame>
#include <QPainter>

namespace kinorell {

namespace {
void placer(QWidget* w, const QRect& twips) { w->setGeometry(enPixels(twips)); }
}  // namespace

CadrePopup::CadrePopup(QWidget* parent) : QWidget(parent) {
  hide();
  struct Groupe {
    int haut, hauteur;
  };
  const Groupe groupes[] = {{0, 1635}, {1620, 615}, {2220, 615}, {2820, 615}, {3405, 615}, {4005, 1650}};
  for (const Groupe& g : groupes) {
    auto* f = new QFrame(this);
    placer(f, QRect(0, g.haut, 2900, g.hauteur));
    Panneau.push_back(f);
  }
  auto bouton = [](QFrame* groupe, const QString& texte, int haut) {
    auto* b = new QPushButton(texte, groupe);
    placer(b, QRect(60, haut, 2745, 495));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral(
        "QPushButton { color: #f3ead6; border: 1px solid #c9a227; border-radius: 5px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a2a3c, stop:1 #5c1020); }"
        "QPushButton:hover { border: 2px solid #e0c050; background: #9a3448; }"
        "QPushButton:pressed { background: #4a0c18; }"
        "QPushButton:disabled { color: #a08080; border-color: #806030; }"));
    return b;
  };
  Ajout = bouton(Panneau[0], QStringLiteral("Ajouter"), 45);
  Modif = bouton(Panneau[0], QStringLiteral("Modifier"), 555);
  Supp = bouton(Panneau[0], QStringLiteral("Supprimer"), 1080);
  Consult = bouton(Panneau[1], QStringLiteral("Consulter"), 45);
  Visu = bouton(Panneau[2], QStringLiteral("Visualiser"), 45);
  Voir = bouton(Panneau[3], QStringLiteral("Voir"), 45);
  Ecoute = bouton(Panneau[4], QStringLiteral("Écouter"), 45);
  // The four one-button groups share one place.
  for (int i = 2; i <= 4; ++i) Panneau[size_t(i)]->move(Panneau[1]->pos());
  connect(Modif, &QPushButton::clicked, this, &CadrePopup::Modif_Click);
}

void CadrePopup::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(0x7a, 0x1c, 0x2e));
  g.setColorAt(1, QColor(0x5c, 0x10, 0x20));
  p.setBrush(g);
  p.setPen(QPen(QColor(0xc9, 0xa2, 0x27), 2));
  p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

void CadrePopup::definirFond(const QPixmap& fond) {
  for (QFrame* f : Panneau) {
    QPalette pal = f->palette();
    pal.setBrush(QPalette::Window, QBrush(fond));
    f->setPalette(pal);
    f->setAutoFillBackground(true);
  }
}

void CadrePopup::AfficherPopMenus(double x, double y, double offTop, double offLeft, const QString& champ,
                                  const QString&, const QString& index) {
  tag = champ;
  legende = index;
  const bool liste = champ == QLatin1String("Liste1") || champ == QLatin1String("Liste2");
  // A list item can only be given a new name from here.
  Ajout->setEnabled(!liste);
  Supp->setEnabled(!liste);
  Modif->setEnabled(true);
  Panneau[0]->show();
  for (size_t i = 1; i < Panneau.size(); ++i) Panneau[i]->setVisible(!liste);
  QRect cadre;
  for (QFrame* p : Panneau)
    if (!p->isHidden()) cadre |= p->geometry();
  resize(cadre.right() + 1, cadre.bottom() + 1);
  const QWidget* fenetre = parentWidget();
  const auto place =
      PlacementPopup::placer(twips(x + offLeft), twips(y + offTop), width(), height(), fenetre->width(), fenetre->height());
  move(place.gauche, place.haut);
  raise();
  show();
}

void CadrePopup::Modif_Click() {
  hide();
  if ((tag == QLatin1String("Liste1") || tag == QLatin1String("Liste2")) && renommerListe) renommerListe(tag);
}

}  // namespace kinorell
