#pragma once
// The detail panel of the main window (the right-hand region `droit`): header strip, the tab bar
// BarreVert with Btn_Detail_Film(0..6) and the seven pages Detail_Film(0..6) showing one film or
// one person. The data comes from ChargerData; the flow layout from PreparerInfos; this class
// only applies them to its controls.
//
// Control arrays are vectors whose size is the element count; the last element of every value
// list is the empty slot (caption MarqueurVide). A control's tag (key of the value, photo path,
// face shown, page on view) is its "tag" property: tag() / definirTag().

#include "detail/ChargerData.h"
#include "detail/PreparerInfos.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

namespace kinorell {

class BorneSaisie;
class BoutonImage;
class PageDetail;

QString tag(const QObject* o);
void definirTag(QObject* o, const QString& valeur);

class PanneauDetail : public QWidget {
  Q_OBJECT
 public:
  explicit PanneauDetail(QWidget* parent = nullptr);

  // Every film loader in the fixed order, then the page layouts; shows the film's pages.
  // A catalogue failure shows a French message and leaves the panel as it was.
  void ChargerFilm(qint32 nfilm);
  // `table` "Acteur" or "Realis": the person's page 6 and photos; pages 1 to 5 are not offered.
  void ChargerPersonne(const QString& table, qint32 numero);
  // Nothing selected: every value shows MarqueurVide, the photo the placeholder, the header's
  // caption is emptied.
  void Vider();
  // Vider, then the pages and the tab bar hidden (nothing on view).
  void ViderEtCacher();
  // The record on view: "Film", "Acteur" or "Realis" and its number; an empty table when none.
  const QString& tableAffichee() const { return tableAffichee_; }
  qint32 numeroAffiche() const { return numeroAffiche_; }
  // Hides the pages and the tab bar (the upper list is empty or holds lookup values).
  void CacherPages();
  // The tab buttons: shows page 0..6, puts every in-place editor away.
  void AfficherPage(int page);
  int pageCourante() const;
  QWidget* controleClique() const { return controleClique_; }
  QPoint pointClique() const { return pointClique_; }
  // Whether the record shown is a person (page 6 shows the person block).
  bool personneAffichee() const { return personne_; }

  // The region's size, in twips: lays out header, tab bar, pages, photo page and flows.
  void ReTailler(int largeurTwips, int hauteurTwips);
  // The saved list font and text colour on the panel's labels, values and editors.
  void AppliquerPolices();

  // Front/back photo buttons: shows the face whose path is the button's tag (the placeholder
  // when there is none or it cannot be read), fitted in Cadre; Cadre's tag becomes the face.
  void Rectoverso_Click(int index, bool valeur);
  // The zoom toggle: tooltip, setting Settings/Loop, photo fitted again.
  void Loops_Click();
  // The background texture of the pages, under their scroll containers (null: parchment).
  void definirFond(const QPixmap& fond);
  // The photo brought to the front and painted again (a window that covered it has closed).
  void RepeindrePhoto();
  // Fits the current photo into Cadre.
  void AjusterPhoto();
  // The quality bar's width (twips) and tool tip.
  void definirQualite(int largeur, const QString& bulle);
  // Puts `texte` in the memo box `t`, shown from its start.
  static void texteMemo(QPlainTextEdit* t, const QString& texte);
  // The in-place editor of slot `k` takes, as it is typed or pasted, no more than `limite`
  // characters besides the blanks around them (0: no limit).
  void limiterSaisie(int k, int limite);

  // The page layouts; they read no catalogue data and can run again at any moment.
  void PlacerDetailFilm();
  void PlacerDetailSupport();
  void PlacerDetailEquipe();
  void PlacerDetailAnnexes();

  // Width of a detail page, twips.
  double largeurPage() const { return region_.Detail_Film.width; }
  // Geometry of a control in twips, as the layout last set it.
  Boite boite(const QWidget* w) const;
  // The scroll extent (content height, twips) of SSScroll(k).
  double etendue(int k) const;

  // ---- Controls, by their names ----
  QWidget* TDroit = nullptr;
  QLabel* LTDroit = nullptr;
  QWidget* BDroit = nullptr;
  QWidget* BarreVert = nullptr;
  std::vector<BoutonImage*> Btn_Detail_Film;
  std::vector<QFrame*> Detail_Film;
  std::vector<QScrollArea*> SSScroll;
  std::vector<QFrame*> Saisie;
  std::vector<QLineEdit*> TSaisie;
  std::vector<BoutonImage*> Valider;

  // Page 0
  QWidget* Cadre = nullptr;
  QLabel* Photo = nullptr;
  QWidget* CadreBouton = nullptr;
  std::vector<BoutonImage*> Rectoverso;
  BoutonImage* Loops = nullptr;
  QImage PasPhoto;  // the picture shown when a record has no photo
  QImage fond_;      // the texture of the pages, before its veil

  // Page 1
  QLabel *LTOriginal, *LDuree, *LAnnee, *LGenre, *LHist, *LInfos, *LPays, *LColl;
  BoutonImage *TOriginal, *Duree, *Annee, *Qualite;
  std::vector<BoutonImage*> Genre, Pays, Coll;
  QPlainTextEdit *Hist, *Infos;

  // Page 2
  QLabel *LNom, *LTSupport, *LZone, *LDPret, *LNPret, *LDA, *LPrixA, *LStandard, *LCouleur, *LFVideo,
      *LFCinema, *LSTitre, *LPiste;
  BoutonImage *Nom, *TSupport, *Zone, *DPret, *NPret, *DA, *PrixA, *Standard, *Couleur, *FVideo, *FCinema;
  std::vector<BoutonImage*> STitre, Piste;

  // Pages 3 and 4
  std::vector<BoutonImage*> Acteur, Real;

  // Page 5
  QLabel *LDist, *LMusic, *LScen, *LMont, *LProd, *LDecor, *LEff, *LCost;
  std::vector<BoutonImage*> Dist, Music, Scen, Mont, Prod, Decor, Eff, Cost;

  // Page 6
  QLabel *LLiens, *LBA, *LMus, *LBonus, *LDNaiss, *LLieu, *LBiog, *LObs;
  std::vector<BoutonImage*> Liens, BA, Mus, Bonus;
  BoutonImage* DNaiss;
  QPlainTextEdit *Lieu, *Biog, *Obs;

  // Element `index` of field `controle` (a control name of ChampsDetail; its one button for index
  // 0), nullptr when none or when the field is not a value button.
  BoutonImage* element(const QString& controle, int index) const;

  // The panel's controls in their Tab order: the page buttons from the top of the bar, then each
  // page's fields as they read (only the page on view is reached) and its in-place editor.
  // Elements added to a list later follow its last one.
  QList<QWidget*> ordreTabulation() const;

 signals:
  void pageChangee(int page);
  // A record was put on view (ChargerFilm, ChargerPersonne), or the panel emptied (empty table).
  void ficheAffichee(const QString& table, qint32 numero);
  // A value button was clicked (left or right button; the photo: double click or right press);
  // `index` is its element index. For a right press, controleClique() and pointClique() tell the
  // control and the point pressed in it.
  void champClique(const QString& champ, int index, Qt::MouseButton bouton);
  // The Menu key (or Shift+F10) on a value button, or on the photo page's buttons for the photo
  // ("Photo"); controleClique() and pointClique() tell the control and its middle.
  void menuClavier(const QString& champ, int index);

 protected:
  void resizeEvent(QResizeEvent*) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void construirePages();
  QLabel* creerLabel(QWidget* parent, const QString& nom, const QString& legende, double largeur, double hauteur);
  BoutonImage* creerValeur(QWidget* parent, const QString& nom, int index, double largeur, double hauteur);
  QPlainTextEdit* creerTexte(QWidget* parent, const QString& nom, double largeur, double hauteur);
  // The element array of field `controle`, nullptr when it has none.
  const std::vector<BoutonImage*>* tableau(const QString& controle) const;
  void remplir(std::vector<BoutonImage*>& tableau, const ListeValeurs& valeurs);
  void placer(QWidget* w, const Boite& b);
  void placerGeometrie();
  void placerFlux();
  void definirEtendue(int k, double etendue);
  void montrerSuite(std::vector<BoutonImage*>& tableau);
  void blocPersonne(bool personne);
  void montrerPages(bool personne);
  void montrerFace();
  void ajusterLabels();
  void appliquerFilm(const ChargerData::Film& f);
  void appliquerPersonne(const ChargerData::Personne& p);
  void affiche(const QString& table, qint32 numero);

  PreparerInfos::RegionDetail region_;
  QHash<const QWidget*, Boite> boites_;      // twips geometry of every control
  QHash<const QWidget*, Boite> conception_;  // design sizes
  QHash<const BoutonImage*, std::vector<BoutonImage*>> reserve_;  // spare elements, by element 0
  std::vector<PageDetail*> pages_;
  std::vector<BorneSaisie*> bornes_;  // the limits of the in-place editors, by slot
  std::vector<QWidget*> contenus_;
  std::vector<double> etendues_;
  QImage imagePhoto_;
  bool personne_ = false;
  QString tableAffichee_;
  qint32 numeroAffiche_ = 0;
  QWidget* controleClique_ = nullptr;
  QPoint pointClique_;
};

}  // namespace kinorell
