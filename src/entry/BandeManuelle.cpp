#include "entry/BandeManuelle.h"

#include "catalogue/TempsBande.h"

#include <algorithm>
#include <utility>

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

int BandeManuelle::tempsPris(int duree, bool vitesseDouble) { return int(TempsBande::pris(duree, vitesseDouble)); }

BandeManuelle::Sorte BandeManuelle::sorte(const QString& typeSupport) {
  const QString t = typeSupport.trimmed();
  if (t == QLatin1String("DVD")) return Sorte::Dvd;
  if (t == QLatin1String("LASER DISC")) return Sorte::LaserDisc;
  if (t == QStringLiteral("Vidéo CD").toUpper()) return Sorte::VideoCd;
  if (t == QStringLiteral("Super Vidéo CD").toUpper()) return Sorte::SuperVideoCd;
  return Sorte::Autre;
}

BandeManuelle::Famille BandeManuelle::famille(const QString& typeSupport) {
  const QString t = typeSupport.trimmed().toUpper();
  if (sorte(t) != Sorte::Autre) return Famille::Disque;
  for (const char* disque : {"BLU-RAY", "HD DVD", "DVD ENREGISTRABLE"})
    if (t == QLatin1String(disque)) return Famille::Disque;
  return Famille::Bande;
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

void BandeManuelle::definirNomMedia(const QString& texte) {
  nomMedia_ = texte;
  if (!existant_ || texte.trimmed().compare(nomExistant_.trimmed(), Qt::CaseInsensitive) == 0) return;
  existant_ = false;
  const std::optional<Avant> avant = std::exchange(avantSaisie_, std::nullopt);
  if (avant && avant->duree == duree_ && avant->vitesseDouble == double_) {
    // Typed on past the name that found a medium: the figures from before it was found.
    totale_ = avant->totale;
    base_ = avant->base;
    restante_ = avant->restante;
    derniere_ = avant->derniere;
    return;
  }
  // Another name: a new medium, whose total follows the film again.
  base_ = 0;
  CliquerDureeFilm();
}

void BandeManuelle::saisirNomMedia(const QString& texte, const std::optional<Figures>& media) {
  definirNomMedia(texte);
  if (existant_ || !media) return;
  const Avant avant{duree_, totale_, base_, restante_, derniere_, double_};
  choisirMedia(media->totale, media->restante);
  choisirDuree(avant.duree);
  avantSaisie_ = avant;
}

void BandeManuelle::choisirType(const QString& texte) {
  type_ = texte;
  existant_ = false;
  avantSaisie_.reset();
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
  existant_ = false;
  avantSaisie_.reset();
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
  // The figures of the medium as stored, set together: no handler runs on the way.
  const int reste = int(std::clamp<qint64>(restante.value_or(0), 0, t));
  existant_ = true;
  avantSaisie_.reset();
  nomExistant_ = nomMedia_;
  duree_ = 0;
  totale_ = int(t);
  base_ = actifs_ ? totale_ - reste : totale_;
  restante_ = reste;
  derniere_ = totale_;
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
  // An existing tape keeps its length: only the minutes left follow the film.
  if (existant_ && actifs_) return surTotale();
  selectionnerTotale(base_ + tempsPris(duree_, vitesseDouble()));
}

void BandeManuelle::surTotale() {
  const int pris = tempsPris(duree_, vitesseDouble());
  if (existant_ && actifs_) {
    // Nothing moves the total of an existing tape: below 0, the film does not fit on it.
    restante_ = totale_ - base_ - pris;
    if (restante_ >= 0) derniere_ = totale_;
    return;
  }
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
