#pragma once
// The main window: a frameless window that draws its own frame (textured background, title bar
// with its minimise, maximise/restore and close buttons, menu bar, bottom bar), the list column
// on the left (the upper list of one list kind and the films linked to its selected item), and
// the detail panel on the right.
//
// Controls keep the names the rest of the program knows them by. Geometry is computed in twips
// (Disposition.h) and turned into pixels here.

#include "mainwindow/lists/RequetesListes.h"
#include "shell/ui/Principale.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <vector>

class QFrame;
class QLabel;
class QProgressBar;

namespace kinorell {

class BoutonImage;
class CadrePopup;
class EditionDetail;
class ImageEtiree;
class ModeleListe;
class PanneauDetail;
class VueListe;

class Frmmain : public QWidget, public Principale {
  Q_OBJECT
 public:
  explicit Frmmain(QWidget* parent = nullptr);
  ~Frmmain() override;

  // Start-up: settings, fonts, background, size and place; ends with the first
  // layout pass, which shows the window.
  void Form_Load();
  // The texture shown when none has been chosen.
  static QPixmap textureParDefaut();

  // Principale
  QWidget* fenetre() override { return this; }
  void ChargerTypeListe(int tris) override;
  void Raffraichir() override;
  void AfficherCle(const QString& cle) override;
  QPixmap imageFond() const override { return imageFond_; }
  void ChargerFond(const QString& chemin) override;
  void AppliquerPolicesPrincipal() override;
  QString tagQuitter() const override { return tagQuitter_; }
  void definirTagQuitter(const QString& t) override { tagQuitter_ = t; }
  QString tagFenetre() const override { return tag; }
  void effacerTag() override { tag.clear(); }
  void ViderDetailSiListeVide() override;
  int nombreLignes(bool haut) const override;
  int ligneSelectionnee(bool haut) const override;
  qint32 numeroLigne(bool haut, int ligne) const override;
  QString texteLigne(bool haut, int ligne) const override;
  QString titreAffiche() const override;
  void montrerLigne(bool haut, int ligne) override;
  void montrerNumero(qint32 numero) override;
  void afficherPagePhoto() override;
  void definirTexteLigne(bool haut, int ligne, const QString& texte) override;
  void retirerLigne(bool haut, int ligne) override;

  // Lays every region out for the window's size, then reloads the upper list with the stored
  // list kind and shows the selected record again.
  void ReTailler();
  // Shows the selected item of the upper list / the lower list.
  void ListeHaute() override;
  void ListeBasse();
  // Fills the lower list with the films of the selected upper item (kinds 1 to 8).
  void ChargerFilmsLies(int tris);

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
  // The detail panel (right-hand region): header and footer strips, tab bar, seven pages.
  PanneauDetail* detail() const { return detail_; }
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
  // The popup of field actions (editing/ui/CadrePopup).
  CadrePopup* PopMenus;
  // Editing of the record shown (editing/ui/EditionDetail).
  EditionDetail* edition() const { return edition_; }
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
  void construire();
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
  // A rename's outcome shown: the row (and the header when it names that row), or why not.
  void apresRenommage(const RequetesListes::Renommage& r, bool haut, int ligne);
  void enregistrerSelectionBas();
  void testPopup(VueListe* liste, Qt::MouseButton bouton, QPoint position, const QString& contexte);
  // The Menu key on a list: what a right click on its selected row does, the keyboard then in the
  // popup.
  void menuClavier(VueListe* liste);
  void cacherPopup();
  void curseurListes();
  void montrerAideListeVide();
  // Why the catalogue could not be read at the last list load (empty once a list loads).
  QString catalogueIllisible_;

  PanneauDetail* detail_ = nullptr;
  EditionDetail* edition_ = nullptr;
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
