#pragma once
// The main window: a frameless window that draws its own frame (textured background, title bar
// with its minimise, maximise/restore and close buttons, menu bar, bottom bar), the list column
// on the left (the upper list of one list kind and the films linked to its selected item), and
// the detail panel on the right.
//
// Controls keep the names the rest of the program knows them by. Geometry is computed in twips
// (Disposition.h) and turned into pixels here.

#include "shell/ui/Principale.h"

#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QProgressBar;

namespace kinorell {

class BoutonImage;
class ImageEtiree;
class ModeleListe;
class VueDetail;
class VueListe;

// The popup frame of field actions: its tag holds the popup's context (a field name, "Liste1"
// for the upper list, "Liste2" for the lower list) and its caption the index of the field element.
class CadrePopup : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  QString tag;
  QString legende;

 protected:
  void paintEvent(QPaintEvent*) override;
};

class Frmmain : public QWidget, public Principale {
  Q_OBJECT
 public:
  using FabriqueDetail = std::function<VueDetail*(QWidget* parent)>;

  // `fabrique` builds the detail panel (the program's own when empty).
  explicit Frmmain(FabriqueDetail fabrique = {}, QWidget* parent = nullptr);
  ~Frmmain() override;

  // Start-up: settings, schema upgrade, fonts, background, size and place; ends with the first
  // layout pass, which shows the window.
  void Form_Load();

  // Principale
  QWidget* fenetre() override { return this; }
  void ChargerTypeListe(int tris) override;
  void Raffraichir() override;
  QPixmap imageFond() const override { return imageFond_; }
  void ChargerFond(const QString& chemin) override;
  void AppliquerPolicesPrincipal() override;
  QString tagQuitter() const override { return tagQuitter_; }
  QString tagFenetre() const override { return tag; }
  void effacerTag() override { tag.clear(); }
  void ViderDetailSiListeVide() override;

  // Lays every region out for the window's size, then reloads the upper list with the stored
  // list kind and shows the selected record again.
  void ReTailler();
  // Shows the selected item of the upper list / the lower list.
  void ListeHaute();
  void ListeBasse();
  // Fills the lower list with the films of the selected upper item (kinds 1 to 8).
  void ChargerFilmsLies(int tris);

  // The popup of field actions, at X, Y (twips inside the clicked control) plus the control's
  // offset inside the window, kept inside the window.
  void AfficherPopMenus(double x, double y, double offTop, double offLeft, const QString& champ,
                        const QString& valeur, const QString& index);
  void Modif_Click();

  // Frame handlers.
  void Btn_Max_Click();
  void Btn_Min_Click();
  void Btn_Quit_Click();
  void Menu_Click(int index);
  void Coin_DblClick();

  // The window covers the screen (its width is the screen's).
  bool estMaximisee() const;
  // The screen area the window uses, in pixels.
  QRect ecran() const;
  // List kind shown by the upper list (-1 before the first load).
  int trisListe() const { return trisListe_; }
  VueDetail* detail() const { return detail_; }
  ModeleListe* modeleHaut() const { return modeleHaut_; }
  ModeleListe* modeleBas() const { return modeleBas_; }

  // The window's tag: "Main" while the print window is open from the menu.
  QString tag;

  // Controls.
  ImageEtiree* Fond;
  ImageEtiree* CoinGauche;
  QLabel* Icone_DEco;
  ImageEtiree* Anim;
  ImageEtiree* Coin;
  BoutonImage* Btn_Min;
  BoutonImage* Btn_Max;
  BoutonImage* Btn_Quit;
  QWidget* Gauche;
  ImageEtiree* TGauche;
  QLabel* LTGauche;
  VueListe* Liste;
  ImageEtiree* TCentre;
  QLabel* LTCentre;
  VueListe* LFilms;
  ImageEtiree* BGauche;
  QLabel* LBGauche;
  QWidget* droit;
  QLabel* LTDroit;  // the detail panel's header label
  ImageEtiree* BarreHor;
  std::array<QLabel*, 2> Titre{};
  std::vector<BoutonImage*> Menu;
  CadrePopup* PopMenus;
  std::vector<QFrame*> Panneau;
  QPushButton* Ajout;
  QPushButton* Modif;
  QPushButton* Supp;
  QPushButton* Consult;
  QPushButton* Visu;
  QPushButton* Voir;
  QPushButton* Ecoute;
  QFrame* Chargement;
  // Shown over the detail side while the upper list is empty.
  QLabel* AideListeVide;
  QProgressBar* Pb;
  QLabel* Label1;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void construire(FabriqueDetail fabrique);
  void construirePopup();
  void disposer();
  void disposerColonne(int tris);
  void RemplirListe(int tris);
  void deplacer();
  // The upper list: mouse down and up, click, keys, rename.
  void Liste_MouseDown(Qt::MouseButton bouton, QPoint position);
  void Liste_MouseUp(Qt::MouseButton bouton, QPoint position);
  void Liste_Click();
  void Liste_KeyUp(int touche);
  void Liste_AfterLabelEdit(int ligne, const QString& texte);
  // The lower list.
  void LFilms_MouseDown(Qt::MouseButton bouton, QPoint position);
  void LFilms_MouseUp(Qt::MouseButton bouton, QPoint position);
  void LFilms_Click();
  void LFilms_KeyUp(int touche);
  void LFilms_AfterLabelEdit(int ligne, const QString& texte);
  void enregistrerSelectionBas();
  void testPopup(VueListe* liste, Qt::MouseButton bouton, QPoint position, const QString& contexte);
  void cacherPopup();
  void curseurListes();
  void montrerAideListeVide();

  VueDetail* detail_ = nullptr;
  ModeleListe* modeleHaut_;
  ModeleListe* modeleBas_;
  QPixmap imageFond_;
  QString tagQuitter_;
  int trisListe_ = -1;
  bool dejaAffiche_ = false;
  bool redimensionneur_ = true;  // the window's regions follow the window's size changes
  bool enDisposition_ = false;
  bool deplacement_ = false;
};

}  // namespace kinorell
