#pragma once
// The base of every secondary window: frameless, its skin picture (small or large) in the stored
// skin mode, the shadowed double title `Titre`, the minimise `Mini` and close `Quit` buttons, a
// background panel `Fond` painted with the chosen texture, drag by the title band, modal show
// with exec(), and the minimise protocol with the window's restore code.
//
// A window declares its restore code (CodeFenetre), its size class and its client size in twips,
// then places its own controls with placer(). Its minimise button records the code and registers
// the window for the task-bar window's restore; its close button destroys it and, for windows
// opened from the launcher, shows the launcher again.

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <array>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace kinorell {

class BoutonImage;

// A panel painted with a background picture, tiled: by default the main window's texture.
class PanneauFond : public QWidget {
  Q_OBJECT
 public:
  explicit PanneauFond(QWidget* parent = nullptr);
  // A picture of its own (a preview); a null picture goes back to the common background.
  void definirImage(const QPixmap& image);
  bool aImagePropre() const { return !propre_.isNull(); }
  QPixmap image() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPixmap propre_;
};

class FenetreSecondaire : public QDialog {
  Q_OBJECT
 public:
  // The skin picture: the task-bar window's PetitEcran for small windows, GrandEcran for large.
  enum class Taille { Petite, Grande };

  FenetreSecondaire(int code, Taille taille, int largeurTwips, int hauteurTwips, QWidget* parent = nullptr);
  ~FenetreSecondaire() override;

  // The restore code recorded by the minimise button (a window with several modes overrides it).
  virtual int code() const { return code_; }
  Taille taille() const { return taille_; }
  QString imagePeau() const;
  // The skin mode of the frame (Splash/Splash, read when the window is built and shown).
  int modeHabillage() const { return mode_; }
  // A window with text of its own on the frame recolours it too (after this base).
  virtual void appliquerHabillage(int mode);

  // The common background of every window: the main window's texture, or our own when there is
  // no main window (or it has no picture).
  static QPixmap imageFondCommune();
  // Repaints the background of every open window (after a new texture was applied).
  static void rafraichirFonds();

  // A picture button of the windows' common look with a caption in cream.
  static BoutonImage* boutonTexte(QWidget* parent, const QString& texte, int points = 8);
  // A header strip (above a list, under a title).
  static QLabel* bandeau(QWidget* parent);
  // The white bold caption written on a header strip.
  static QLabel* titreBandeau(QWidget* parent, const QString& texte);
  // A check box on the background panel: dark text on a cream plate, readable on any texture.
  static QCheckBox* caseACocher(QWidget* parent, const QString& texte);
  // An option button on the same plate.
  static QRadioButton* option(QWidget* parent, const QString& texte);
  // A list painted with the common background under a cream veil, so that its text stays
  // readable on dark textures.
  static void peindreFondListe(QWidget* liste);

  // The colour of a label's text.
  static void colorerTexte(QWidget* w, const QColor& couleur);
  // Text written straight on the texture: `voulue`, or the readable shade of its hue on the
  // texture under it (chosen again whenever the window shows or the texture changes).
  static void colorerSurTexture(QWidget* w, const QColor& voulue);
  // Chooses that shade again for every such text under `racine`.
  static void recolorerSurTexture(QWidget* racine);
  // Places a control in twips, relative to its container.
  static void placer(QWidget* w, int left, int top, int largeur, int hauteur);
  // The window's own title beside the program's: Titre(3) dark grey under Titre(2) light yellow.
  void definirSousTitre(const QString& texte, int left, int top, int largeur);

  // Minimise button: the task-bar window is minimised, this window and the main window hidden,
  // FenetreReduite = code(), the window marked for the restore, the task-bar window visible.
  void Mini_Click();
  // Close button: the window is destroyed, then the launcher is shown again
  // when the window returns to it.
  virtual void Quit_Click();
  // The restore shows the window again modally (nothing when it is already shown).
  virtual void reafficher();

  // Escape and the window manager's close go through Quit_Click.
  void reject() override;
  // Closed by its close button: on its way to destruction.
  bool estFermee() const { return fermee_; }
  // Whether closing shows the launcher again (the windows that the launcher opens).
  void definirRetourLanceur(bool oui) { retourLanceur_ = oui; }
  bool retourLanceur() const { return retourLanceur_; }

  std::array<QLabel*, 4> Titre{};
  BoutonImage* Mini = nullptr;
  BoutonImage* Quit = nullptr;
  PanneauFond* Fond = nullptr;

 protected:
  // Ends the modal display and destroys the window (once its caller has gone on).
  void fermer();
  // Ends the modal display but keeps the window loaded, its content there at the next opening.
  void cacher();
  // Shows the launcher again once the caller has gone on, when this window came from it.
  void revenirAuLanceur();

  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  void retirerEnregistrements();
  int code_;
  Taille taille_;
  int mode_ = 0;
  bool reduite_ = false;  // minimised at least once: marked for the restore until it closes
  bool retourLanceur_ = true;
  bool fermee_ = false;
  QPoint prise_;  // drag start when the window system cannot move the window itself
  bool glisse_ = false;
};

// The default instance of a window class: created on first use, until its close destroys it.
template <class T>
QPointer<T>& pointeurDe() {
  static QPointer<T> p;
  return p;
}
template <class T>
T* instanceDe() {
  QPointer<T>& p = pointeurDe<T>();
  if (!p || p->estFermee()) p = new T();
  return p;
}
// The default instance when it exists, else nullptr.
template <class T>
T* instanceExistante() {
  return pointeurDe<T>().data();
}

}  // namespace kinorell
