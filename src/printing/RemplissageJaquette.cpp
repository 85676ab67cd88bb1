#include "printing/RemplissageJaquette.h"

#include "detail/Enregistrements.h"
#include "shell/General.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <cmath>

namespace kinorell::Remplissage {

namespace {

// The values of a list that are not the empty slot, each followed by a line break.
QString lignes(const ListeValeurs& l) {
  QString r;
  for (const ValeurListe& v : l)
    if (!General::EstVide(v.legende)) r += v.legende + QLatin1Char('\n');
  return r;
}

std::optional<QString> premiere(const ListeValeurs& l) {
  if (l.empty() || General::EstVide(l.front().legende)) return std::nullopt;
  return l.front().legende;
}

std::optional<QString> valeur(const QString& legende) {
  if (General::EstVide(legende)) return std::nullopt;
  return legende;
}

const QString kPoints = QStringLiteral("\u2026");

// `ligne` shortened at a whole word until it and "…" pass `tient`; a first word that does not pass
// alone is cut at a character by `auCaractere` instead.
template <class Tient, class AuCaractere>
QString couperAvecPoints(QString ligne, Tient&& tient, AuCaractere&& auCaractere) {
  ligne = ligne.trimmed();
  while (!ligne.isEmpty() && !tient(ligne + kPoints)) {
    const int blanc = ligne.lastIndexOf(QLatin1Char(' '));
    if (blanc <= 0) return auCaractere(ligne);
    ligne = ligne.left(blanc).trimmed();
  }
  return ligne + kPoints;
}

// The same within `largeur` pixels of `fm`'s font.
QString couperAvecPoints(const QString& ligne, const QFontMetricsF& fm, qreal largeur) {
  return couperAvecPoints(
      ligne, [&](const QString& l) { return fm.horizontalAdvance(l) <= largeur; },
      [&](const QString& l) { return fm.elidedText(l + kPoints, Qt::ElideRight, largeur); });
}

}  // namespace

QString ajuster(const QString& texte, const QFont& police, const QSize& place, bool retour) {
  const QFontMetricsF fm(police);
  const qreal largeur = place.width();
  // A label lays its lines out on whole pixels: each takes its spacing rounded up, so the last
  // line's descenders stay inside the label.
  const int maximum = std::max(1, int(place.height() / std::ceil(fm.lineSpacing())));
  QStringList paragraphes = texte.split(QLatin1Char('\n'));
  while (!paragraphes.isEmpty() && paragraphes.last().isEmpty()) paragraphes.removeLast();
  // The lines the label shows, as it breaks them.
  QStringList lignes;
  bool coupe = false;  // a line had to be shortened
  for (const QString& p : paragraphes) {
    if (!retour) {
      if (fm.horizontalAdvance(p) > largeur) {
        lignes << couperAvecPoints(p, fm, largeur);
        coupe = true;
      } else {
        lignes << p;
      }
      continue;
    }
    QTextLayout mise(p, police);
    QTextOption o;
    o.setWrapMode(QTextOption::WordWrap);
    mise.setTextOption(o);
    const qsizetype avant = lignes.size();
    mise.beginLayout();
    for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine()) {
      l.setLineWidth(largeur);
      QString ligne = p.mid(l.textStart(), l.textLength());
      // A word longer than the whole line: the label would run it past its edge.
      if (l.naturalTextWidth() > largeur) {
        ligne = fm.elidedText(ligne.trimmed(), Qt::ElideRight, largeur);
        coupe = true;
      }
      lignes << ligne;
    }
    mise.endLayout();
    if (lignes.size() == avant) lignes << QString();
  }
  if (lignes.size() <= maximum && !coupe) return texte;
  if (lignes.size() > maximum) {
    lignes = lignes.mid(0, maximum);
    QString& derniere = lignes.last();
    if (derniere.endsWith(kPoints)) {
      // Already shortened: it says that more follows.
    } else if (!retour && fm.horizontalAdvance(derniere + QLatin1Char(' ') + kPoints) <= largeur) {
      // A list: the names that follow are left out, the last one shown stays whole.
      derniere += QLatin1Char(' ') + kPoints;
    } else {
      derniere = couperAvecPoints(derniere, fm, largeur);
    }
  }
  if (retour)
    for (QString& l : lignes) l = l.trimmed();
  return lignes.join(QLatin1Char('\n'));
}

QString titreVertical(const QString& titre) {
  QString r;
  r.reserve(titre.size() * 2);
  for (const QChar c : titre) {
    r += c;
    r += QLatin1Char('\n');
  }
  return r;
}

QString ajusterTitre(const QString& vertical, const QFont& police, int hauteur) {
  const qsizetype places = std::max(1, int(hauteur / QFontMetricsF(police).lineSpacing()));
  if (vertical.size() / 2 <= places) return vertical;
  QString titre;
  titre.reserve(vertical.size() / 2);
  for (qsizetype i = 0; i < vertical.size(); i += 2) titre += vertical[i];
  return titreVertical(couperAvecPoints(
      titre, [&](const QString& l) { return l.size() <= places; },
      [&](const QString& l) { return l.left(places - 1) + kPoints; }));
}

RemplissageJaquette depuisFilm(const ChargerData::Film& f, const QString& histoire, const QString& texteSelection) {
  RemplissageJaquette r;
  r.film = true;
  r.titreDvd = titreVertical(texteSelection);
  r.titreVcd = r.titreDvd;
  // Big jacket target, then CD preview target.
  auto poser = [&r](int dvd, int vcd, const std::optional<QString>& v) {
    if (!v) return;
    r.dataa[size_t(dvd)] = v;
    r.dataa[size_t(vcd)] = v;
  };
  poser(0, 8, premiere(f.Real));
  poser(4, 11, valeur(f.infos.Duree));
  poser(1, 9, valeur(f.infos.Annee));
  poser(3, 10, premiere(f.infos.Genre));
  r.comb[1] = r.comb[3] = lignes(f.Acteur);
  r.comb[0] = r.comb[2] = lignes(f.infos.Pays);
  r.dataa[5] = r.dataa[6] = histoire;
  poser(2, 7, premiere(f.equipe.Dist));
  r.photos = {f.extras.photoRecto, f.extras.photoVerso};
  return r;
}

RemplissageJaquette lire(const QString& typeFiche, qint32 numero, const QString& texteSelection) {
  if (typeFiche != QLatin1String("Film")) {
    RemplissageJaquette r;
    for (auto& d : r.dataa) d = QString();
    return r;
  }
  const EnregistrementFilm e = Enregistrements::LireFilm(numero);
  return depuisFilm(ChargerData::FilmDepuis(e), e.histoireComplete(), texteSelection);
}

}  // namespace kinorell::Remplissage
