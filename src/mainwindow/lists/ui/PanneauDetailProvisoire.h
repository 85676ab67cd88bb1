#pragma once
// A plain detail panel that shows the name of the record on view, in the place of the full
// detail pages (same calls and signals, so the main window takes either).

#include <QWidget>

class QLabel;

namespace kinorell {

class PanneauDetailProvisoire : public QWidget {
  Q_OBJECT
 public:
  explicit PanneauDetailProvisoire(QWidget* parent = nullptr);

  void ChargerFilm(qint32 nfilm);
  void ChargerPersonne(const QString& table, qint32 numero);
  void Vider();
  void AfficherPage(int page);
  int pageCourante() const { return page_; }
  void ReTailler(int largeurTwips, int hauteurTwips);
  void AppliquerPolices();
  void Rectoverso_Click(int, bool) {}
  void Loops_Click() {}

 signals:
  void pageChangee(int page);
  void champClique(const QString& champ, int index, Qt::MouseButton bouton);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void afficher(const QString& genre, const QString& nom);
  QLabel* genre_;
  QLabel* nom_;
  int page_ = 0;
  bool vide_ = true;
};

}  // namespace kinorell
