#pragma once
// The three films of the list tests, and the spreadsheet read back from its zip.

#include "Constructeur.h"
#include "catalogue/Catalogue.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <zip.h>

namespace kinorell::test {

// An apostrophe and accents, a "<" and a "&", a track whose sound type is not in the catalogue;
// cast given out of alphabetical order, tracks out of sound-type order.
inline void semerTroisFilms() {
  Constructeur c;
  const qint32 zazie = c.ajouter(DescFilm(QStringLiteral("Zazie dans le métro"))
                .champ(QStringLiteral("Duree"), 92)
                .surSupport(QStringLiteral("Boîte 2"), QStringLiteral("Vidéo CD")));
  c.ajouter(DescFilm(QStringLiteral("L'Été meurtrier"))
                .champ(QStringLiteral("Duree"), 130)
                .avec(QStringLiteral("Acteur"), {QStringLiteral("Isabelle Adjani"), QStringLiteral("Alain Souchon")})
                .piste(QStringLiteral("Français"), QStringLiteral("Dolby Digital 5.1"))
                .surSupport(QStringLiteral("Boîte 1"), QStringLiteral("Vidéo CD")));
  c.ajouter(DescFilm(QStringLiteral("Moi < Toi & Lui"))
                .champ(QStringLiteral("Duree"), 95)
                .avec(QStringLiteral("Acteur"), {QStringLiteral("Jean-Pierre Léaud")})
                .piste(QStringLiteral("Français"), QStringLiteral("Stéréo"))
                .piste(QStringLiteral("Anglais"), QStringLiteral("Mono"))
                .surSupport(QStringLiteral("DVD 7"), QStringLiteral("DVD")));
  // Zazie: one track in French whose sound type no longer exists.
  const qint32 francais = c.valeur(QStringLiteral("Pays"), QStringLiteral("Français"));
  Requete(QStringLiteral("INSERT INTO TSonoreFilms VALUES (9999, ?, ?)"), {zazie, francais}).executer();
}

inline QByteArray lireMembre(zip_t* z, const char* nom) {
  zip_stat_t st;
  if (zip_stat(z, nom, 0, &st) != 0) return {};
  zip_file_t* f = zip_fopen(z, nom, 0);
  if (!f) return {};
  QByteArray b(qsizetype(st.size), Qt::Uninitialized);
  const zip_int64_t n = zip_fread(f, b.data(), st.size);
  zip_fclose(f);
  return n == zip_int64_t(st.size) ? b : QByteArray();
}

// The text of every cell of the first sheet, by its A1 reference.
inline QHash<QString, QString> lireClasseur(const QString& chemin) {
  QHash<QString, QString> cellules;
  int err = 0;
  zip_t* z = zip_open(QFile::encodeName(chemin).constData(), ZIP_RDONLY, &err);
  if (!z) return cellules;
  QStringList partagees;
  {
    QXmlStreamReader x(lireMembre(z, "xl/sharedStrings.xml"));
    QString courant;
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement() && x.name() == QLatin1String("si")) courant.clear();
      if (x.isStartElement() && x.name() == QLatin1String("t")) courant += x.readElementText();
      if (x.isEndElement() && x.name() == QLatin1String("si")) partagees << courant;
    }
  }
  QXmlStreamReader x(lireMembre(z, "xl/worksheets/sheet1.xml"));
  QString ref, type;
  while (!x.atEnd()) {
    x.readNext();
    if (!x.isStartElement()) continue;
    if (x.name() == QLatin1String("c")) {
      ref = x.attributes().value(QLatin1String("r")).toString();
      type = x.attributes().value(QLatin1String("t")).toString();
    } else if (x.name() == QLatin1String("v")) {
      const QString v = x.readElementText();
      cellules.insert(ref, type == QLatin1String("s") ? partagees.value(v.toInt()) : v);
    } else if (x.name() == QLatin1String("t")) {  // inline string
      cellules.insert(ref, x.readElementText());
    }
  }
  zip_close(z);
  return cellules;
}

}  // namespace kinorell::test
