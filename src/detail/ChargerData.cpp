/*
 * Turns the typed records that Enregistrements reads into the captions and tags the detail panel
 * shows. Each loader uses listesSeules to choose which parts to read (the record row, some linked
 * lists, the audio tracks), calls Enregistrements::LireFilm once, and builds its part with
 * infosDepuis, extrasDepuis, supportDepuis and legendes. FilmDepuis joins all of these parts into
 * one Film. Absent values become General::MarqueurVide, and each list ends with one element that
 * shows that marker. The Texte* functions map stored codes to shown text and fall back to the
 * marker, or to a default, for a code that is out of range or not a number.
 */
#include "detail/ChargerData.h"

#include "shell/General.h"
#include "shell/Reglages.h"

#include <QRegularExpression>
#include <QStringList>

namespace kinorell::ChargerData {

namespace {

// Most absent values in this file show this marker instead of an empty string.
const QString& vide() { return General::MarqueurVide(); }

// A column without value, or holding only blanks.
bool estVide(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// A whole number stored in a column, when it is one.
bool entier(const QVariant& v, qint64* n) {
  // Null fails at once. Otherwise the text form is trimmed and parsed, so " 12 " gives 12, while
  // "12a" or "" fails and leaves *n at 0, as toLongLong returns on failure.
  if (v.isNull()) return false;
  bool ok = false;
  *n = v.toString().trimmed().toLongLong(&ok);
  return ok;
}

// Outer blanks are dropped, and a blank-only text becomes the marker: " " gives the marker, "
// a.txt " gives "a.txt".
QString extra(const QString& v) { return v.trimmed().isEmpty() ? vide() : v.trimmed(); }

// An absent Nombre becomes a null QVariant, which entier refuses, so each Texte* function shows
// its fallback for it.
QVariant valeur(const Nombre& n) { return n ? QVariant(*n) : QVariant(); }

// Closes a list: the trailing empty element, or element 0 alone showing the marker.
void terminer(ListeValeurs& l) { l.push_back({vide(), QString()}); }

// Each linked value becomes its name, with its key as decimal text in the tag: {12, "Drame"} gives
// ("Drame", "12"). The marker slot with an empty tag follows, which is why one extra element is
// reserved.
ListeValeurs legendes(const std::vector<ValeurLiee>& valeurs) {
  ListeValeurs l;
  l.reserve(valeurs.size() + 1);
  for (const ValeurLiee& v : valeurs) l.push_back({v.nom, QString::number(v.cle)});
  terminer(l);
  return l;
}

ListeValeurs legendes(const std::vector<PisteEnregistree>& pistes) {
  ListeValeurs l;
  l.reserve(pistes.size() + 1);
  // Language 33 with sound type 2 gives the tag " 33- 2".
  for (const PisteEnregistree& p : pistes) l.push_back({LegendePiste(p.nomLangue, p.nomSon), TagPiste(p.langue, p.son)});
  terminer(l);
  return l;
}

ListeValeurs legendes(const EnregistrementFilm& f, ListeFilm l) { return legendes(f.liste(l)); }

// The four legacy pieces are concatenated in column order, with no separator.
QString joindre(const std::array<QString, 4>& pieces) { return pieces[0] + pieces[1] + pieces[2] + pieces[3]; }

InfosFilm infosDepuis(const EnregistrementFilm& f) {
  InfosFilm i;
  i.Duree = i.TOriginal = i.Annee = vide();
  i.trouve = f.aFilm;
  // A film without record shows no quality, colour or format: the marker and the lowest bar.
  i.largeurQualite = LargeurQualite(valeur(f.QualiteFilm));
  i.texteQualite = TexteQualite(valeur(f.QualiteFilm));
  i.Couleur = TexteCouleur(valeur(f.Couleur));
  i.FVideo = TexteFormatVideo(valeur(f.FormatVideo));
  // Without a Film row, duration, original title and year keep the marker, and Infos and Hist stay
  // empty.
  if (!i.trouve) return i;
  i.Duree = TexteDuree(valeur(f.Duree));
  // A blank original title keeps the marker.
  if (!f.TOriginal.trimmed().isEmpty()) i.TOriginal = f.TOriginal;
  // An emptied year is kept as an empty text in its number column.
  if (f.DSalle) i.Annee = QString::number(*f.DSalle);
  i.Infos = joindre(f.commentaire);
  i.Hist = joindre(f.histoire);
  return i;
}

ExtrasFilm extrasDepuis(const EnregistrementFilm& f) {
  ExtrasFilm x;
  // The memos are copied as they are and the photo paths are trimmed, so both are empty strings
  // when the film has no LFilms row.
  x.trouve = f.aLFilms;
  x.histoire = f.Histoire;
  x.commentaire = f.Commentaire;
  x.photoRecto = f.Photo1.trimmed();
  x.photoVerso = f.Photo2.trimmed();
  // A film without list row shows no extras (never those of the film shown before).
  x.Liens = {extra(f.Lien1), extra(f.Lien2)};
  x.BA = {extra(f.BandeAnnonce1), extra(f.BandeAnnonce2)};
  x.Mus = {extra(f.Musique1), extra(f.Musique2)};
  return x;
}

SupportFilm supportDepuis(const EnregistrementFilm& f) {
  SupportFilm s;
  // The support type tag starts at "0" and is replaced only when the medium has a type key.
  s.Nom = s.DA = s.PrixA = s.Zone = s.TSupport = vide();
  s.Standard = TexteStandard(QVariant());
  s.tagTSupport = QStringLiteral("0");
  // Set only when the film has a medium row, so without one every medium caption keeps the marker
  // and Standard shows PAL.
  if (f.support) {
    const SupportEnregistre& m = *f.support;
    if (!m.Nom.isEmpty()) s.Nom = m.Nom;
    s.Standard = TexteStandard(valeur(m.Standard));
    if (!m.DateAchat.vide()) s.DA = m.DateAchat.texte.trimmed();
    s.PrixA = TextePrixAchat(m.PrixAchat, Reglages::texte(Reglage::TMonnaie));
    if (m.NTSupport) s.tagTSupport = QString::number(*m.NTSupport);
    s.Zone = TexteZone(valeur(m.Zone));
    if (!m.nomTSupport.isEmpty()) s.TSupport = m.nomTSupport;
  }
  // The comparison is exact and case-sensitive: only "DVD" shows the zone.
  s.zoneVisible = s.TSupport == QLatin1String("DVD");

  // Loan: the marker when the film has no record or is not lent.
  s.DPret = s.NPret = vide();
  // Loan captions need the Film row; the loan's name comes only when its Pret row exists.
  if (f.aFilm) {
    if (!f.DPret.vide()) s.DPret = f.DPret.texte;
    if (!f.nomPret.isEmpty()) s.NPret = f.nomPret;
  }

  s.FCinema = vide();
  // tagFCinema stays empty when the film has no cinema format.
  if (f.formatCinema) {
    s.FCinema = f.formatCinema->nom;
    s.tagFCinema = QString::number(f.formatCinema->cle);
  }
  return s;
}

// Builds read parts with the record row off and one bit per list at its enum value. Callers that
// also need the row set fiche afterwards.
Enregistrements::PartiesFilm listesSeules(std::initializer_list<ListeFilm> listes, bool pistes = false) {
  Enregistrements::PartiesFilm p;
  p.fiche = false;
  p.pistes = pistes;
  p.listes = 0;
  for (ListeFilm l : listes) p.listes |= 1u << unsigned(l);
  return p;
}

}  // namespace

// ---- Shown forms ------------------------------------------------------------------------

QString TexteDuree(const QVariant& duree) {
  qint64 n = 0;
  // " 95" gives "95 min"; null or a non-number gives the marker.
  return entier(duree, &n) ? QString::number(n) + QStringLiteral(" min") : vide();
}

namespace {
int codeQualite(const QVariant& q) {
  qint64 n = 0;
  // Only codes 2 to 5 are kept. Null, 0, 6 or any text become 1, so index 0 of the tables below is
  // never used.
  return entier(q, &n) && n >= 2 && n <= 5 ? int(n) : 1;
}
}  // namespace

int LargeurQualite(const QVariant& qualite) {
  // Widths in twips, indexed by code: code 3 gives 700, and the default code 1 gives 250.
  static const int largeurs[] = {0, 250, 500, 700, 950, 1155};
  return largeurs[codeQualite(qualite)];
}

QString TexteQualite(const QVariant& qualite) {
  static const char* const textes[] = {"", " Très Mauvaise ", " Mauvaise ", " Moyenne ", " Passable ",
                                       "Excellente "};
  // Code 5 gives "Excellente ", and the default code 1 gives " Très Mauvaise ".
  return QString::fromUtf8(textes[codeQualite(qualite)]);
}

QString TexteCouleur(const QVariant& couleur) {
  static const char* const textes[] = {"",
                                       "Couleur",
                                       "Noir & Blanc",
                                       "Couleur, Noir et Blanc",
                                       "Colorisé",
                                       "Colorisé, Couleur",
                                       "Colorisé, Noir et Blanc",
                                       "Colorisé, Couleur, Noir et Blanc"};
  qint64 n = 0;
  // Codes 1 to 7 index the table. Codes 0 and 8, null and non-numbers show the marker.
  return entier(couleur, &n) && n >= 1 && n <= 7 ? QString::fromUtf8(textes[n]) : vide();
}

QString TexteFormatVideo(const QVariant& format) {
  // Null, a non-number, or any code other than 0 or 1 gives the marker.
  qint64 n = -1;
  if (!entier(format, &n)) return vide();
  if (n == 0) return QStringLiteral("16/9 compatible 4/3");
  if (n == 1) return QStringLiteral("4/3");
  return vide();
}

QString TexteStandard(const QVariant& standard) {
  qint64 n = 0;
  // The result is ignored. Null leaves n at 0 and a failed parse sets it to 0, so anything but 2
  // or 3 shows PAL.
  entier(standard, &n);
  if (n == 2) return QStringLiteral("  SECAM");
  if (n == 3) return QStringLiteral("  NTSC");
  return QStringLiteral("  PAL");
}

QString TexteZone(const QVariant& zone) {
  if (estVide(zone)) return vide();
  const QString z = zone.toString().trimmed();
  // "0" shows "All"; any other value is shown trimmed.
  return z == QLatin1String("0") ? QStringLiteral("All") : z;
}

QString TextePrixAchat(const QString& prix, const QString& monnaie) {
  const QString p = prix.trimmed();
  if (p.isEmpty()) return vide();
  // The numeric value of the leading digits (blanks ignored), as the stored forms are read.
  static const QRegularExpression tete(QStringLiteral("^[+-]?\\d*(\\.\\d*)?"));
  QString sansBlancs = p;
  sansBlancs.remove(QLatin1Char(' '));
  const QString nombre = tete.match(sansBlancs).captured(0);
  // "0", "0.00" and "abc" all show the marker here.
  if (nombre.toDouble() == 0.0) return vide();
  if (PrixDuChoix(p))
    return QStringLiteral("%1,%2 (%3)").arg(p.mid(1, 3).toInt(), 2, 10, QLatin1Char('0')).arg(p.right(2), monnaie);
  // Whole euros, as the conversion from francs writes them.
  static const QRegularExpression chiffres(QStringLiteral("^\\d+$"));
  // "1524" is all digits and gives "1524€ Euro". "1.5" has at most three characters and gives
  // "1.5€ Euro". "12.5" is shown as it is.
  if (p.size() <= 3 || chiffres.match(p).hasMatch()) return p + QStringLiteral("€ Euro");
  return p;  // not a stored form: shown as it is
}

bool PrixDuChoix(const QString& prix) {
  static const QRegularExpression forme(QStringLiteral("^1\\d{5}$"));
  // "1" followed by exactly five digits: "101250" matches, while "01250" and "1012500" do not.
  return forme.match(prix.trimmed()).hasMatch();
}

QString LegendePiste(const QString& langue, const QString& son) {
  // ("fr", "stereo") gives "(FR) - (STEREO)".
  return QStringLiteral("(") + langue.toUpper() + QStringLiteral(") - (") + son.toUpper() + QLatin1Char(')');
}

QString TagPiste(qint64 langue, qint64 son) {
  return QLatin1Char(' ') + QString::number(langue) + QStringLiteral("- ") + QString::number(son);
}

// ---- Loaders ----------------------------------------------------------------------------

Film FilmDepuis(const EnregistrementFilm& e) {
  Film f;
  f.numero = e.NFilm;
  // Every list is read from e, so a record read without some lists leaves those lists as the
  // marker slot alone.
  f.infos = infosDepuis(e);
  f.infos.Genre = legendes(e, ListeFilm::Genre);
  f.infos.Pays = legendes(e, ListeFilm::Pays);
  f.infos.Coll = legendes(e, ListeFilm::Coll);
  f.extras = extrasDepuis(e);
  f.Acteur = legendes(e, ListeFilm::Acteur);
  f.Real = legendes(e, ListeFilm::Realis);
  f.equipe = {legendes(e, ListeFilm::Distr),   legendes(e, ListeFilm::Musicien), legendes(e, ListeFilm::Scen),
              legendes(e, ListeFilm::Prod),    legendes(e, ListeFilm::Monteur),  legendes(e, ListeFilm::Decor),
              legendes(e, ListeFilm::Costume), legendes(e, ListeFilm::Effets)};
  f.Bonus = legendes(e, ListeFilm::Bonus);
  f.support = supportDepuis(e);
  f.support.STitre = legendes(e, ListeFilm::SousTitre);
  f.support.Piste = legendes(e.pistes);
  return f;
}

Film ChargerFilm(qint32 nfilm) { return FilmDepuis(Enregistrements::LireFilm(nfilm)); }

// A default record has no Film row, no list row and no medium, so every caption falls back to its
// marker or default.
Film FilmVide() { return FilmDepuis(EnregistrementFilm{}); }

InfosFilm ChargerInfosFilm(qint32 nfilm) {
  // Three lists plus the record row, read in one LireFilm call.
  Enregistrements::PartiesFilm p = listesSeules({ListeFilm::Genre, ListeFilm::Pays, ListeFilm::Coll});
  p.fiche = true;
  const EnregistrementFilm e = Enregistrements::LireFilm(nfilm, p);
  InfosFilm i = infosDepuis(e);
  i.Genre = legendes(e, ListeFilm::Genre);
  i.Pays = legendes(e, ListeFilm::Pays);
  i.Coll = legendes(e, ListeFilm::Coll);
  return i;
}

ExtrasFilm ChargerLFilms(qint32 nfilm) {
  // No list is requested; only the record row is read.
  Enregistrements::PartiesFilm p = listesSeules({});
  p.fiche = true;
  return extrasDepuis(Enregistrements::LireFilm(nfilm, p));
}

ListeValeurs ChargerActeurs(qint32 nfilm) {
  // Only the actor list is read; the record statement is not run.
  return legendes(Enregistrements::LireFilm(nfilm, listesSeules({ListeFilm::Acteur})), ListeFilm::Acteur);
}

ListeValeurs ChargerRealisateurs(qint32 nfilm) {
  return legendes(Enregistrements::LireFilm(nfilm, listesSeules({ListeFilm::Realis})), ListeFilm::Realis);
}

ListeValeurs ChargerBonus(qint32 nfilm) {
  return legendes(Enregistrements::LireFilm(nfilm, listesSeules({ListeFilm::Bonus})), ListeFilm::Bonus);
}

Intervenants ChargerIntervenants(qint32 nfilm) {
  // All eight crew lists come from one combined list statement.
  const EnregistrementFilm e = Enregistrements::LireFilm(
      nfilm, listesSeules({ListeFilm::Distr, ListeFilm::Musicien, ListeFilm::Scen, ListeFilm::Prod, ListeFilm::Monteur,
                           ListeFilm::Decor, ListeFilm::Costume, ListeFilm::Effets}));
  return {legendes(e, ListeFilm::Distr),   legendes(e, ListeFilm::Musicien), legendes(e, ListeFilm::Scen),
          legendes(e, ListeFilm::Prod),    legendes(e, ListeFilm::Monteur),  legendes(e, ListeFilm::Decor),
          legendes(e, ListeFilm::Costume), legendes(e, ListeFilm::Effets)};
}

SupportFilm ChargerSupportFilm(qint32 nfilm) {
  // The subtitles and the audio tracks are requested together with the record row, which
  // supportDepuis needs.
  Enregistrements::PartiesFilm p = listesSeules({ListeFilm::SousTitre}, true);
  p.fiche = true;
  const EnregistrementFilm e = Enregistrements::LireFilm(nfilm, p);
  SupportFilm s = supportDepuis(e);
  s.STitre = legendes(e, ListeFilm::SousTitre);
  s.Piste = legendes(e.pistes);
  return s;
}

Personne PersonneDepuis(const EnregistrementPersonne& e) {
  Personne p;
  // A person without record shows every value empty (never those of the record shown before).
  p.DNaiss = vide();
  p.Liens = {vide(), vide()};
  p.BA = {vide(), vide()};
  // Without a record, Lieu, Biog, Obs and the photo paths stay empty strings and trouve stays
  // false.
  if (!e.trouve) return p;
  p.trouve = true;
  if (!e.DateNaiss.vide()) p.DNaiss = e.DateNaiss.texte;
  p.Lieu = e.LieuNaiss;
  p.photoRecto = e.Photo1.trimmed();
  p.photoVerso = e.Photo2.trimmed();
  p.Liens = {extra(e.Lien1), extra(e.Lien2)};
  p.BA = {extra(e.BandeAnnonce1), extra(e.BandeAnnonce2)};
  p.Biog = e.biographieComplete();
  p.Obs = e.observationsCompletes();
  return p;
}

Personne ChargerPersonne(const QString& table, qint32 numero) {
  // The table name is checked by LirePersonne, which throws before any read for a name other than
  // the two person tables.
  return PersonneDepuis(Enregistrements::LirePersonne(table, numero));
}

}  // namespace kinorell::ChargerData
