#include "tools/ui/Stats.h"

#include "shell/Restauration.h"
#include "tools/Statistiques.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QTextBrowser>
#include <QUrl>

namespace kinorell {

namespace {

class Navigateur : public QTextBrowser {
 public:
  Navigateur(QWidget* parent, std::function<void()> ouvrir) : QTextBrowser(parent), ouvrir_(std::move(ouvrir)) {}

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override {
    QMenu* menu = createStandardContextMenu(e->pos());
    menu->addSeparator();
    menu->addAction(QStringLiteral("Ouvrir dans le navigateur"), this, [this] { ouvrir_(); });
    menu->exec(e->globalPos());
    delete menu;
  }

 private:
  std::function<void()> ouvrir_;
};

}  // namespace

Stats::Stats() : FenetreSecondaire(CodeFenetre::Stats, Taille::Grande, 12000, 9000) {
  definirSousTitre(QStringLiteral("Statistiques"), 7030, 80, 2400);
  placer(Fond, 120, 405, 11760, 8470);
  WebBrowser1 = new Navigateur(Fond, [this] { ouvrirDansNavigateur(); });
  placer(WebBrowser1, 120, 105, 11505, 8175);
  WebBrowser1->setToolTip(QStringLiteral("Cliquez sur le bouton droit de la souris pour accéder au menu contextuel."));
  WebBrowser1->setOpenLinks(false);
  connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [this](const QUrl&) { ouvrirDansNavigateur(); });
}

QString Stats::Statistiques() {
  WebBrowser1->clear();
  const QString erreur = kinorell::Statistiques::Statistiques();
  if (!erreur.isEmpty()) return erreur;
  const QString chemin = kinorell::Statistiques::chemin();
  const qint64 taille = QFileInfo(chemin).size();
  if (taille <= kTailleMaxAffichee) {
    QFile page(chemin);
    if (!page.open(QIODevice::ReadOnly))
      return QStringLiteral("La page des statistiques « %1 » n'a pas pu être relue : %2")
          .arg(QDir::toNativeSeparators(chemin), page.errorString());
    WebBrowser1->setHtml(QString::fromUtf8(page.readAll()));
  } else {
    WebBrowser1->setHtml(
        QStringLiteral("<body bgcolor='#6699CC'><p align='center'><br><br><b>La page des statistiques (%1) est trop "
                       "grande pour être affichée ici.</b></p><p align='center'><a href='%2'>Ouvrir la page dans le "
                       "navigateur</a></p></body>")
            .arg(QLocale().formattedDataSize(taille), QUrl::fromLocalFile(chemin).toString().toHtmlEscaped()));
  }
  return {};
}

void Stats::ouvrirDansNavigateur() {
  QDesktopServices::openUrl(QUrl::fromLocalFile(kinorell::Statistiques::chemin()));
}

}  // namespace kinorell
