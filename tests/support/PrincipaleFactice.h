#pragma once
// Stand-ins for the main window in the windows' tests: they record the list kinds they are asked
// to reload and do nothing else. A test that needs more derives from them. A stand-in still
// installed when it goes (a test that failed before uninstalling it) uninstalls itself, so the
// tests after it do not reach a destroyed window. Header only (the tests that use them link the
// widgets).

#include "shell/ui/Principale.h"

#include <QList>
#include <QWidget>

namespace kinorell::test {

struct PrincipaleFactice : Principale {
  QWidget w;
  QList<int> listes;
  ~PrincipaleFactice() override {
    if (Principale::instance() == this) Principale::installer(nullptr);
  }
  QWidget* fenetre() override { return &w; }
  void ChargerTypeListe(int tris) override { listes << tris; }
  void Raffraichir() override {}
  QPixmap imageFond() const override { return {}; }
  void ChargerFond(const QString&) override {}
  void AppliquerPolicesPrincipal() override {}
  QString tagQuitter() const override { return {}; }
  void definirTagQuitter(const QString&) override {}
  // Both lists empty.
  int nombreLignes(bool) const override { return 0; }
  int ligneSelectionnee(bool) const override { return -1; }
  qint32 numeroLigne(bool, int) const override { return 0; }
  QString texteLigne(bool, int) const override { return {}; }
  QString titreAffiche() const override { return {}; }
  void montrerLigne(bool, int) override {}
  void montrerNumero(qint32) override {}
  void ListeHaute() override {}
  void definirTexteLigne(bool, int, const QString&) override {}
  void retirerLigne(bool, int) override {}
  void afficherPagePhoto() override {}
};

// The same without a window of its own: the windows it opens have no parent.
struct PrincipaleTemoin : PrincipaleFactice {
  QWidget* fenetre() override { return nullptr; }
};

}  // namespace kinorell::test
