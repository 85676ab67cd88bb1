#pragma once
// A stand-in for the main window in the windows' tests: it records the list kinds it is asked to
// reload and does nothing else. Header only (the tests that use it link the widgets).

#include "shell/ui/Principale.h"

#include <QList>
#include <QWidget>

namespace kinorell::test {

struct PrincipaleFactice : Principale {
  QWidget w;
  QList<int> listes;
  QWidget* fenetre() override { return &w; }
  void ChargerTypeListe(int tris) override { listes << tris; }
  void Raffraichir() override {}
  QPixmap imageFond() const override { return {}; }
  void ChargerFond(const QString&) override {}
  void AppliquerPolicesPrincipal() override {}
  QString tagQuitter() const override { return {}; }
};

}  // namespace kinorell::test
