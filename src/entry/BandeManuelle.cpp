#include "entry/BandeManuelle.h"

#include <algorithm>

namespace kinorell {

QString BandeManuelle::texteMinutes(int minutes) {
  return (minutes < 0 ? QString() : QStringLiteral(" ")) + QString::number(minutes) + QStringLiteral(" min");
}

int BandeManuelle::lireMinutes(const QString& texte) {
  if (texte.size() <= 3) return 0;
  bool ok = false;
  const int n = texte.left(texte.size() - 3).trimmed().toInt(&ok);
  return ok ? n : 0;
}

int BandeManuelle::tempsPris(int duree, bool vitesseDouble) { return vitesseDouble ? duree / 2 : duree; }

BandeManuelle::Sorte BandeManuelle::sorte(const QString& typeSupport) {
  const QString t = typeSupport.trimmed();
  if (t == QLatin1String("DVD")) return Sorte::Dvd;
  if (t == QLatin1String("LASER DISC")) return Sorte::LaserDisc;
  if (t == QStringLiteral("Vidéo CD").toUpper()) return Sorte::VideoCd;
  if (t == QStringLiteral("Super Vidéo CD").toUpper()) return Sorte::SuperVideoCd;
  return Sorte::Autre;
}

bool BandeManuelle::plafonne() {
  const bool p = plafond_;
  plafond_ = false;
  return p;
}

void BandeManuelle::choisirDuree(int minutes) {
  duree_ = std::clamp(minutes, 0, kMaximum);
  surDuree();
}

void BandeManuelle::choisirTotale(int minutes) {
  totale_ = std::clamp(minutes, 0, kMaximum);
  surTotale();
}

void BandeManuelle::choisirVitesse(bool vitesseDouble) {
  double_ = vitesseDouble;
  surTotale();
}

void BandeManuelle::choisirType(const QString& texte) {
  type_ = texte;
  restante_ = 0;
  // The base goes back to 0 first: the earlier medium's minutes must not hold the total up.
  base_ = 0;
  selectionnerDuree(0);
  selectionnerTotale(0);
}

void BandeManuelle::rendreUtilisable() { cassette_ = vitesse_ = actifs_ = true; }

void BandeManuelle::appliquerDisque(bool cassette) {
  cassette_ = cassette;
  vitesse_ = false;
  actifs_ = false;
  restante_ = 0;
  base_ = 0;
  selectionnerTotale(0);
  selectionnerDuree(0);
}

void BandeManuelle::choisirMedia(std::optional<qint64> totale, std::optional<qint64> restante) {
  qint64 t = totale.value_or(0);
  if (t < 0 || t > kMaximum) {
    if (t > kMaximum) plafond_ = true;
    t = kMaximum;
  }
  selectionnerTotale(int(t));
  base_ = int(t);
  restante_ = int(std::clamp<qint64>(restante.value_or(0), -kMaximum, kMaximum));
  selectionnerDuree(0);
}

void BandeManuelle::selectionnerDuree(int minutes) {
  minutes = std::clamp(minutes, 0, kMaximum);
  if (minutes == duree_) return;
  duree_ = minutes;
  surDuree();
}

void BandeManuelle::selectionnerTotale(int minutes) {
  if (minutes > kMaximum) {
    minutes = kMaximum;
    plafond_ = true;
  }
  minutes = std::max(minutes, 0);
  if (minutes == totale_) return;
  totale_ = minutes;
  surTotale();
}

void BandeManuelle::surDuree() {
  // A new DVD or laser disc: its total is the film's duration.
  if ((type_ == QLatin1String("DVD") || type_ == QLatin1String("LASER DISC")) && nomMedia_.isEmpty()) {
    selectionnerTotale(duree_);
    base_ = duree_;
  }
  CliquerDureeFilm();
}

void BandeManuelle::CliquerDureeFilm() {
  const Sorte s = sorte(type_);
  if (s == Sorte::Dvd || s == Sorte::LaserDisc || s == Sorte::VideoCd || type_.trimmed().isEmpty()) return;
  if (double_) {
    // At double speed an odd duration is first lowered by one minute.
    if (duree_ % 2) selectionnerDuree(duree_ - 1);
    selectionnerTotale(base_ + duree_ / 2);
  } else {
    selectionnerTotale(base_ + duree_);
  }
}

void BandeManuelle::surTotale() {
  const int pris = tempsPris(duree_, double_);
  if (totale_ - base_ - pris < 0) {
    // Too short: back to the last total that held the film, else the smallest that holds it.
    int cible = derniere_ - base_ - pris < 0 ? base_ + pris : derniere_;
    if (cible > kMaximum) {
      cible = kMaximum;
      plafond_ = true;
    }
    if (cible != totale_) {
      selectionnerTotale(cible);
      return;
    }
    // Even the longest tape is too short: it stays at 1200 minutes, nothing left.
    restante_ = 0;
    plafond_ = true;
    return;
  }
  restante_ = totale_ - base_ - pris;
  derniere_ = totale_;
}

}  // namespace kinorell
