#pragma once
// Editing the record shown in the main window's detail panel: the in-place editors laid over
// their field (PlacerSaisie) and their commit (Valider_Click), the clicks and right presses on the
// fields, the cycling fields and the quality bar, the text boxes saved when they lose the focus,
// the photo chosen for a face, and the actions of the field popup (modify, add, delete, consult,
// open). The writes themselves are EditionChamps', Suppressions' and the value chooser's.

#include <QHash>
#include <QObject>
#include <QString>
#include <vector>

class QPlainTextEdit;

namespace kinorell {

class BoutonImage;
class CadrePopup;
class PanneauDetail;
class Principale;

class EditionDetail : public QObject {
  Q_OBJECT
 public:
  // Edits the records shown in `detail`, with the field popup `popup`, for the main window
  // `principale` (its lists, its close button's tag), whose window owns it.
  EditionDetail(Principale* principale, PanneauDetail* detail, CadrePopup* popup);

  // Lays editor `slot` over `champ` (shown or hidden) and records the popup context
  // (`index`, `nom`; an empty name closes the editor without naming a field).
  void PlacerSaisie(BoutonImage* champ, int slot, bool montrer, const QString& index, const QString& nom);
  void CacherSaisie(int slot, BoutonImage* champ, const QString& index);
  // The editor's commit (confirm button, Enter).
  void Valider_Click(int slot);

  // A left click (photo: double click) or a right press on field `champ`, element `index`.
  void champClique(const QString& champ, int index, Qt::MouseButton bouton);

  void Couleur_Click();
  void FVideo_Click();
  void Standard_Click();
  void Zone_Click();
  void Qualite_Click();
  void Qualit_Click(int index);
  void Photo_DblClick();

  // The popup's actions on its context.
  void Modif_Click();
  void Ajout_Click();
  void Supp_Click();
  void Consult_Click();
  void Ouvrir(const QString& texte);

  // Saves a text box being edited (before another record is shown in the panel).
  void enregistrerTextes();

  // Element `index` of field `nom` (a single button for index 0), nullptr when none.
  BoutonImage* element(const QString& nom, int index) const;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  struct Memo {
    QString tag;       // the text when the box took the focus
    QString typeFiche;  // the record shown then
    qint32 numero = 0;
  };
  PanneauDetail* panneau() const;
  QString typeFiche() const;
  qint32 numero() const;
  void ouvrirEditeur(BoutonImage* b, int slot, const QString& nom, bool fichier);
  void cycler(const QString& controle);
  void cycle(BoutonImage* b, const QString& controle, int code, const QString& legende);
  void supprimerDeListe(bool haut);
  // The value chooser on field element `b` (`ajout`: to insert a value), through the registry.
  void ouvrirChoix(BoutonImage* b, bool ajout);
  void ouvrirManuelle();
  void memoQuitte(QPlainTextEdit* t);
  void ecrireMemo(QPlainTextEdit* t, Memo& m);

  Principale* principale_;
  PanneauDetail* panneau_;
  CadrePopup* popup_;
  QHash<QPlainTextEdit*, Memo> memos_;
};

}  // namespace kinorell
