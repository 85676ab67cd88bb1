#include "entry/SaisieManuelle.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ErreurCatalogue.h"
#include "catalogue/Schema.h"
#include "importing/EcrivainFilm.h"
#include "shell/General.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <vector>

namespace kinorell::SaisieManuelle {

namespace {

// French order, letter case ignored: each text's sort key made once, one sort.
void trier(QStringList& noms) {
  QCollator collateur{QLocale(QLocale::French, QLocale::France)};
  collateur.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<std::pair<QCollatorSortKey, int>> cles;
  cles.reserve(size_t(noms.size()));
  for (int i = 0; i < noms.size(); ++i) cles.emplace_back(collateur.sortKey(noms[i]), i);
  std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
  QStringList tries;
  tries.reserve(noms.size());
  for (const auto& c : cles) tries.append(std::move(noms[c.second]));
  noms = std::move(tries);
}

// The key of the first row of a lookup table bearing `nom`.
std::optional<qint64> cle(const QString& table, const QString& nom) {
  const QString t = Schema::sqlTable(table);
  const QString c = Schema::sqlColonne(table, Schema::cle(table));
  Requete r(QStringLiteral("SELECT %1 FROM %2 WHERE \"Nom\" = ?1 ORDER BY %1 LIMIT 1").arg(c, t), {nom});
  if (r.suivante() && !r.estNul(0)) return r.entier(0);
  return std::nullopt;
}

QString majuscules(const QString& t) { return t.toUpper(); }

QString enveloppe(const QString& titre, const QString& raison) {
  return QStringLiteral("Le film « %1 » n'a pas pu être ajouté au catalogue : rien n'a été enregistré pour lui.\n%2")
      .arg(titre.isEmpty() ? QStringLiteral("(sans titre)") : titre, raison);
}

}  // namespace

int positionRestauree(const QString& texte, int nombre) {
  bool ok = false;
  const double v = texte.trimmed().toDouble(&ok);
  int p = 0;
  if (ok && v >= 0) p = v >= double(nombre) ? nombre : int(v + 0.5);
  return p < nombre ? p : -1;
}

int choixRestaure(const QStringList& items, const QString& position, const std::optional<QString>& nom) {
  if (nom) return nom->isEmpty() ? -1 : int(items.indexOf(*nom));
  return positionRestauree(position, int(items.size()));
}

void retenirChoix(const Position& p, int index, const QString& texte) {
  Reglages::ecrire(p.reglage, index);
  Reglages::ecrire(p.nom, index < 0 ? QString() : texte);
}

QStringList nomsListe(const QString& table) {
  QStringList noms;
  Requete r(QStringLiteral("SELECT \"Nom\" FROM %1").arg(Schema::sqlTable(table)));
  while (r.suivante()) {
    if (r.estNul(0)) continue;
    const QString nom = r.texte(0);
    if (nom.trimmed().isEmpty()) continue;
    noms << majuscules(nom);
  }
  trier(noms);
  return noms;
}

QStringList formatsCinema() {
  QStringList noms;
  Requete r(QStringLiteral("SELECT \"Nom\" FROM \"FormatCinema\""));
  while (r.suivante()) {
    if (r.estNul(0)) continue;
    const QString nom = r.texte(0).trimmed();
    if (!nom.isEmpty()) noms << nom;
  }
  trier(noms);
  return noms;
}

QStringList annees(int anneeCourante) {
  QStringList l;
  for (int a = 1900; a < anneeCourante + 11; ++a) l << QStringLiteral(" ") + QString::number(a);
  return l;
}

MediasDuType medias(const QString& typeSupport) {
  MediasDuType m;
  const QString type = typeSupport.trimmed();
  if (type.isEmpty()) return m;
  const auto n = cle(QStringLiteral("TSupport"), type);
  if (!n) return m;
  m.typeTrouve = true;
  Requete r(QStringLiteral("SELECT \"Nom\" FROM \"Support\" WHERE \"NTSupport\" = ?1"), {*n});
  while (r.suivante()) {
    ++m.nombre;
    if (r.estNul(0)) continue;
    const QString nom = r.texte(0).trimmed();
    if (!nom.isEmpty()) m.noms << majuscules(nom);
  }
  trier(m.noms);
  return m;
}

std::optional<FiguresMedia> figuresMedia(const QString& nom) {
  Requete r(QStringLiteral("SELECT \"dtotale\", \"drestante\" FROM \"Support\" WHERE \"Nom\" = ?1 ORDER BY \"nsupport\" LIMIT 1"),
            {nom.trimmed()});
  if (!r.suivante()) return std::nullopt;
  const auto chiffre = [&r](int i) -> std::optional<qint64> {
    const QVariant v = r.valeur(i);
    if (v.isNull() || v.toString().trimmed().isEmpty()) return std::nullopt;
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok ? n : -1;
  };
  return FiguresMedia{chiffre(0), chiffre(1)};
}

QString verifier(const FicheManuelle& f, Champ* champ) {
  const auto refus = [champ](Champ c, const QString& message) {
    if (champ) *champ = c;
    return message;
  };
  if (f.titre.trimmed().isEmpty()) return refus(Champ::Titre, kMessageTitre);
  if (f.nomMedia.trimmed().isEmpty()) return refus(Champ::Media, kMessageMedia);
  if (!f.couleur && !f.noirEtBlanc) return refus(Champ::Couleur, kMessageCouleur);
  if (champ) *champ = Champ::Aucun;
  return {};
}

int codeCouleur(bool couleur, bool noirEtBlanc, bool colorise) {
  return (couleur ? 1 : 0) + (noirEtBlanc ? 2 : 0) + (colorise ? 4 : 0);
}

Morceaux decouper(const QString& texte) {
  const QString t = texte.trimmed();
  const int l = int(t.size());
  Morceaux m;
  if (l < 256) {
    m.pieces << t;
  } else if (l < 511) {
    m.pieces << t.left(255) << t.mid(255);
  } else if (l < 736) {
    m.pieces << t.left(255) << t.mid(255, 255) << t.mid(510);
  } else {
    m.pieces << t.left(255) << t.mid(255, 255) << t.mid(510, 255) << t.mid(765, 255);
    m.suite = t.mid(1020);
  }
  return m;
}

Creation creer(const FicheManuelle& saisie) {
  // What was typed as the catalogue keeps it: without control characters (pasted ones).
  FicheManuelle s = saisie;
  for (QString* t : {&s.titre, &s.titreOriginal, &s.nomMedia, &s.histoire, &s.infos}) *t = General::SansControles(*t);
  const QString titre = s.titre.trimmed().toUpper().left(50);
  Creation c;

  FilmAEcrire f;
  f.titre = titre;
  f.titreOriginal = s.titreOriginal.trimmed().toUpper();
  f.duree = QString::number(s.duree);
  f.annee = QString::number(s.annee);
  f.standard = s.standard;
  f.original = s.originale ? 1 : 0;
  f.vitesse = s.vitesseDouble ? 1 : 0;
  f.formatVideo = s.format43 ? 1 : 0;
  f.couleur = codeCouleur(s.couleur, s.noirEtBlanc, s.colorise);
  f.qualite = 5;

  // The story's columns all receive a text; the comment's only for the pieces there are.
  const Morceaux histoire = decouper(s.histoire);
  const Morceaux infos = decouper(s.infos);
  const char* const colonnesHistoire[] = {"histoire1", "histoire2", "histoire3", "histoire4"};
  const char* const colonnesInfos[] = {"commentaire1", "commentaire2", "commentaire3", "commentaire4"};
  for (int i = 0; i < 4; ++i) {
    f.colonnesFilm.insert(QString::fromLatin1(colonnesHistoire[i]), i < histoire.pieces.size() ? histoire.pieces[i] : QString(""));
    f.colonnesFilm.insert(QString::fromLatin1(colonnesInfos[i]), i < infos.pieces.size() ? QVariant(infos.pieces[i]) : QVariant());
  }
  // What passes the four pieces goes, whole, to the memo columns the detail panel appends.
  f.histoire = histoire.suite;
  f.commentaire = infos.suite;

  f.noms[SorteValeur::Genre] = {s.genre};
  f.noms[SorteValeur::Pays] = {s.pays};
  if (!s.sousTitre.trimmed().isEmpty()) f.noms[SorteValeur::SousTitre] = {s.sousTitre};
  f.noms[SorteValeur::FormatCinema] = {s.formatCinema};
  f.pistes = {{s.langue, s.son}};

  OptionsEcriture o;
  o.zone = 0;
  o.photo2 = false;
  o.ajouterNoms = false;

  bool dansEcrivain = false;
  try {
    Transaction transaction;
    // The support type, looked up afresh.
    const QString type = s.typeSupport.trimmed();
    const auto nType = type.isEmpty() ? std::nullopt : cle(QStringLiteral("TSupport"), type);
    if (!type.isEmpty() && !nType) c.laisses << QStringLiteral("TSupport « %1 »").arg(type);
    o.typeSupport = int(nType.value_or(0));

    // The medium: the first of that name gets the tape figures, or a new one is made.
    {
      Requete r(QStringLiteral("SELECT \"nsupport\" FROM \"Support\" WHERE \"Nom\" = ?1 ORDER BY \"nsupport\" LIMIT 1"),
                {s.nomMedia});
      if (r.suivante()) f.support.existant = r.entier(0);
    }
    if (f.support.existant) {
      Requete(QStringLiteral("UPDATE \"Support\" SET \"dtotale\" = ?1, \"drestante\" = ?2, \"Standard\" = ?3 WHERE \"nsupport\" = ?4"),
              {s.totale, s.restante, EcrivainFilm::codeStandard(s.standard), *f.support.existant})
          .executer();
    } else {
      f.support.nom = s.nomMedia;
      f.support.dtotale = s.totale;
      f.support.drestante = s.restante;
      f.support.nbDisks = f.support.nbFaces = f.support.nbCouche = 0;
      f.support.ccaption = false;
      f.support.cavclv = false;
    }

    dansEcrivain = true;
    c.film = EcrivainFilm::ecrire(f, o, &c.laisses);
    dansEcrivain = false;
    if (f.support.existant) {
      c.support = *f.support.existant;
    } else {
      Requete r(QStringLiteral("SELECT \"NSupport\" FROM \"SupportFilms\" WHERE \"NFilm\" = ?1"), {c.film});
      if (r.suivante()) c.support = r.entier(0);
      c.nouveauSupport = true;
    }
    transaction.valider();
  } catch (const ErreurCatalogue& e) {
    if (dansEcrivain) throw;
    throw ErreurCatalogue(enveloppe(titre, e.message()), e.code());
  }
  return c;
}

QString messageLaisses(const QStringList& laisses) {
  if (laisses.isEmpty()) return {};
  // The tables as the window names them.
  static const QPair<const char*, const char*> kNoms[] = {{"TSupport «", "Type de support «"},
                                                          {"TSonore «", "Type du son «"},
                                                          {"Pays «", "Pays ou langue «"},
                                                          {"FormatCinema «", "Format cinéma «"},
                                                          {"Genre «", "Genre de film «"}};
  QStringList lignes;
  for (QString l : laisses) {
    for (const auto& n : kNoms)
      if (l.startsWith(QLatin1String(n.first))) {
        l = QString::fromUtf8(n.second) + l.mid(int(qstrlen(n.first)));
        break;
      }
    lignes << QStringLiteral("  - ") + l;
  }
  return QStringLiteral("Le film a été créé, mais ces valeurs ont disparu du catalogue depuis l'ouverture de la "
                        "fenêtre ; elles ne lui ont pas été liées :\n") +
         lignes.join(QLatin1Char('\n'));
}

}  // namespace kinorell::SaisieManuelle
