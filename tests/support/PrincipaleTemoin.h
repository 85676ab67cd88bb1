#pragma once
// A stand-in for the main window as the secondary windows see it: records each reload of the
// upper list. For tests that link the windows.

#include "shell/ui/Principale.h"

#include <QList>

namespace kinorell::test {

class PrincipaleTemoin : public Principale {
 public:
  QWidget* fenetre() override { return nullptr; }
  void ChargerTypeListe(int tris) override { rechargements << tris; }
  void Raffraichir() override {}
  QPixmap imageFond() const override { return {}; }
  void ChargerFond(const QString&) override {}
  void AppliquerPolicesPrincipal() override {}
  QString tagQuitter() const override { return {}; }
  QList<int> rechargements;
};

}  // namespace kinorell::test
