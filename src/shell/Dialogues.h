#pragma once
// Message boxes, input boxes and file, colour and font dialogs go through this interface, so
// that tests can answer them with a script. The windows install the real dialogs at start-up.

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

namespace kinorell {

class Dialogues {
 public:
  enum class Icone { Aucune, Information, Question, Exclamation, Critique };
  enum class Boutons { Ok, OuiNon, OkAnnuler, OuiNonAnnuler };
  enum class Reponse { Ok, Oui, Non, Annuler };

  virtual ~Dialogues() = default;

  virtual Reponse message(const QString& texte, Icone icone, Boutons boutons, const QString& titre) = 0;
  // Input box; std::nullopt when cancelled.
  virtual std::optional<QString> saisie(const QString& invite, const QString& titre, const QString& defaut) = 0;
  // File choosers; an empty path when cancelled. `filtre` in Qt's form ("Images (*.jpg *.png)").
  virtual QString ouvrirFichier(const QString& titre, const QString& filtre, const QString& dossier) = 0;
  // The save chooser does not ask about replacing an existing file: fichierAEcrire() does, once
  // the program has checked that it may write there.
  virtual QString enregistrerFichier(const QString& titre, const QString& filtre, const QString& nom) = 0;
  virtual std::optional<QColor> choisirCouleur(const QColor& initiale, const QString& titre) = 0;
  virtual std::optional<QFont> choisirPolice(const QFont& initiale, const QString& titre) = 0;

  // The dialogs in use. Until the windows install theirs, every question is answered "No",
  // every choice cancelled.
  static Dialogues& courant();
  static void installer(Dialogues* d);  // not owned

  // A filter in the older "Label|*.ext;*.ext2|Label2|*.ext3" form turned into Qt's form
  // ("Label (*.ext *.ext2);;Label2 (*.ext3)"); a label that already shows its patterns in
  // parentheses keeps them once. A filter without "|" is already in Qt's form.
  static QString filtreQt(const QString& filtre);

  // Asks for a file to write: a name that `refus` refuses (it returns the French reason) is
  // refused at once with that reason, before any question; an existing file is replaced only
  // when the user says so (otherwise the chooser opens again). Empty when cancelled or refused.
  // `extension` (without its dot) is added to a name typed without one, before anything else.
  static QString fichierAEcrire(const QString& titre, const QString& filtre, const QString& nom,
                                const std::function<QString(const QString&)>& refus = {},
                                const QString& extension = {});
  // `chemin` with ".extension" added when its file name has no extension (nor a final dot).
  static QString avecExtension(const QString& chemin, const QString& extension);

  // Shortcuts with the program's title as caption.
  static void information(const QString& texte);
  static void erreur(const QString& texte);
  static bool question(const QString& texte);
};

}  // namespace kinorell
