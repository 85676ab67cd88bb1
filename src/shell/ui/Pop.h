#pragma once
// The task-bar window: it stands for the program on the task bar while the windows are hidden.
// Minimising any window minimises it; restoring it from the task bar shows the main window again
// and re-opens the window that was minimised. Closing it asks whether to quit.
//
// On X11 it is a real top-level window kept out of sight. Under Wayland a program cannot place
// its windows nor hear that a hidden one is restored, so the main window itself is minimised and
// stands for the program on the task bar.

#include "shell/Restauration.h"

#include <QWidget>

namespace kinorell {

class Pop : public QWidget, public BarreDesTaches {
  Q_OBJECT
 public:
  // Created on first use; installs itself as the restore protocol's task bar.
  static Pop* instance();

  // The skin pictures that the windows take: small and large.
  static QString PetitEcran();
  static QString GrandEcran();

  // The main window's layout pass: normal state, shown.
  void montrerNormal();

  bool estReduite() const;

  void reduireBarre() override;
  void afficherBarre() override;
  void cacherPrincipale() override;
  void montrerPrincipale() override;

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  Pop();
  void etatChange(bool normal);
  QWidget* principale() const;
  bool wayland_;
  bool normal_ = true;
  QObject* surveillee_ = nullptr;
};

}  // namespace kinorell
