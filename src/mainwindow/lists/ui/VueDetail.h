#pragma once
// What the main window asks of its detail panel (the tab bar and the seven detail pages on the
// right-hand side): load a film or a person, empty itself, switch pages, lay itself out. The
// panel covers the whole right-hand region and draws its header and footer strips; the main
// window writes the header's caption (the record shown).
//
// The main window holds a VueDetail; DetailAdapte wraps any panel class that offers these
// calls, signals and the header label LTDroit, so the panel itself need not derive from
// VueDetail. Tests give the window a recording VueDetail of their own.

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace kinorell {

class VueDetail : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

  virtual void ChargerFilm(qint32 nfilm) = 0;
  // table "Acteur" or "Realis".
  virtual void ChargerPersonne(const QString& table, qint32 numero) = 0;
  // Nothing shown: every value emptied, every page and the tab bar hidden; the header's caption
  // is emptied too.
  virtual void Vider() = 0;
  virtual void AfficherPage(int page) = 0;
  virtual int pageCourante() const = 0;
  // The size of the whole right-hand region, in twips.
  virtual void ReTailler(int largeurTwips, int hauteurTwips) = 0;
  virtual void AppliquerPolices() = 0;
  virtual void Rectoverso_Click(int index, bool valeur) = 0;
  virtual void Loops_Click() = 0;
  // The photo brought to the front and painted again (a window that covered it has closed).
  virtual void RepeindrePhoto() {}
  // The window's background texture, for the pages behind their scroll containers.
  virtual void definirFond(const QPixmap&) {}
  // The header label; its caption is the text of the record shown. A panel without a header of
  // its own gets a hidden label that only holds the caption.
  virtual QLabel* enTete() {
    if (!enTete_) {
      enTete_ = new QLabel(this);
      enTete_->hide();
    }
    return enTete_;
  }

 signals:
  void pageChangee(int page);
  void champClique(const QString& champ, int index, Qt::MouseButton bouton);

 private:
  QLabel* enTete_ = nullptr;
};

template <class Panneau>
class DetailAdapte : public VueDetail {
 public:
  explicit DetailAdapte(QWidget* parent = nullptr) : VueDetail(parent), panneau_(new Panneau(this)) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(panneau_);
    connect(panneau_, &Panneau::pageChangee, this, &VueDetail::pageChangee);
    connect(panneau_, &Panneau::champClique, this, &VueDetail::champClique);
  }

  Panneau* panneau() const { return panneau_; }

  void ChargerFilm(qint32 nfilm) override { panneau_->ChargerFilm(nfilm); }
  void ChargerPersonne(const QString& table, qint32 numero) override { panneau_->ChargerPersonne(table, numero); }
  void Vider() override {
    panneau_->Vider();
    panneau_->CacherPages();
  }
  void AfficherPage(int page) override { panneau_->AfficherPage(page); }
  int pageCourante() const override { return panneau_->pageCourante(); }
  void ReTailler(int largeurTwips, int hauteurTwips) override { panneau_->ReTailler(largeurTwips, hauteurTwips); }
  void AppliquerPolices() override { panneau_->AppliquerPolices(); }
  void Rectoverso_Click(int index, bool valeur) override { panneau_->Rectoverso_Click(index, valeur); }
  void Loops_Click() override { panneau_->Loops_Click(); }
  void RepeindrePhoto() override { panneau_->RepeindrePhoto(); }
  void definirFond(const QPixmap& fond) override { panneau_->definirFond(fond); }
  QLabel* enTete() override { return panneau_->LTDroit; }

 private:
  Panneau* panneau_;
};

}  // namespace kinorell
