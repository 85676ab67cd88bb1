#include "shell/ui/Pop.h"

#include "shell/General.h"
#include "shell/Programme.h"
#include "shell/Unites.h"
#include "shell/ui/Principale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QTimer>

namespace kinorell {

Pop* Pop::instance() {
  static Pop* p = nullptr;
  if (!p) {
    p = new Pop();
    Restauration::installer(p);
  }
  return p;
}

Pop::Pop() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  wayland_ = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  setWindowTitle(QStringLiteral(" ") + General::TitreProgramme);
  setWindowIcon(QIcon(QStringLiteral(":/images/commun/icone.svg")));
  // Out of sight: a pixel above and left of the screen.
  setGeometry(twips(-1000), twips(-1000), 1, 1);
  // It stands for the program on the task bar and never takes the keyboard from the window on
  // view when it is shown.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // The program ends only through the quit question.
  QApplication::setQuitOnLastWindowClosed(false);
}

QString Pop::PetitEcran() { return QStringLiteral(":/images/commun/petit_ecran.svg"); }
QString Pop::GrandEcran() { return QStringLiteral(":/images/commun/grand_ecran.svg"); }

QWidget* Pop::principale() const {
  Principale* p = Principale::instance();
  return p ? p->fenetre() : nullptr;
}

bool Pop::estReduite() const {
  if (wayland_) {
    QWidget* m = principale();
    return m && m->isMinimized();
  }
  return isMinimized();
}

void Pop::montrerNormal() {
  if (wayland_) return;
  setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  show();
}

void Pop::reduireBarre() {
  if (wayland_) {
    if (QWidget* m = principale()) {
      if (surveillee_ != m) {
        m->installEventFilter(this);
        surveillee_ = m;
      }
      normal_ = false;
      m->showMinimized();
    }
    return;
  }
  setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
}

void Pop::afficherBarre() {
  if (wayland_) return;
  if (!isVisible()) show();
}

void Pop::cacherPrincipale() {
  // Under Wayland the minimised main window is the task-bar entry: it stays.
  if (wayland_) return;
  if (QWidget* m = principale()) m->hide();
}

void Pop::montrerPrincipale() {
  QWidget* m = principale();
  if (!m) return;
  if (m->isMinimized())
    m->showNormal();
  else
    m->show();
}

void Pop::etatChange(bool normal) {
  if (normal == normal_) return;
  normal_ = normal;
  // After the state change has been handled: the restore may show a window modally.
  QTimer::singleShot(0, this, [normal] { Restauration::etatBarreChange(normal); });
}

void Pop::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange && !wayland_)
    etatChange(!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)));
  QWidget::changeEvent(e);
}

bool Pop::eventFilter(QObject* o, QEvent* e) {
  if (wayland_ && o == surveillee_ && e->type() == QEvent::WindowStateChange)
    etatChange(!static_cast<QWidget*>(o)->isMinimized());
  return QWidget::eventFilter(o, e);
}

void Pop::closeEvent(QCloseEvent* e) {
  // On Yes the process ends inside; on No the task-bar window stays as it was.
  QuitterProgramme();
  e->ignore();
}

}  // namespace kinorell
