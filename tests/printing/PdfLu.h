#pragma once
// Where the pictures of a PDF page are drawn: the page's content streams are inflated and their
// transformation operators followed, so that each drawn picture gives its rectangle in
// millimetres from the page's top-left corner and its size in pixels.

#include <QFile>
#include <QRegularExpression>
#include <QRectF>
#include <QSize>
#include <QStack>
#include <QTransform>
#include <QVector>

namespace kinorell::test {

struct PagePdf {
  QSizeF taille;  // mm
  struct Image {
    QRectF mm;
    QSize pixels;
  };
  QVector<Image> images;  // in drawing order
  bool lue = false;
};

inline QByteArray inflater(const QByteArray& zlib) {
  // qUncompress wants the expected size first, big-endian.
  for (quint32 taille = quint32(zlib.size()) * 8; taille < (1u << 28); taille *= 4) {
    QByteArray b(4, '\0');
    b[0] = char(taille >> 24);
    b[1] = char(taille >> 16);
    b[2] = char(taille >> 8);
    b[3] = char(taille);
    const QByteArray r = qUncompress(b + zlib);
    if (!r.isEmpty()) return r;
  }
  return {};
}

inline PagePdf lirePdf(const QString& chemin) {
  PagePdf page;
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return page;
  const QByteArray pdf = f.readAll();
  constexpr double kPt = 25.4 / 72;
  QRegularExpression media(QStringLiteral("/MediaBox\\s*\\[\\s*0 0 ([\\d.]+) ([\\d.]+)\\s*\\]"));
  const auto m = media.match(QString::fromLatin1(pdf));
  if (!m.hasMatch()) return page;
  const double hauteurPt = m.captured(2).toDouble();
  page.taille = QSizeF(m.captured(1).toDouble() * kPt, hauteurPt * kPt);

  // Every object: its dictionary and its (inflated) stream.
  QHash<int, QByteArray> dicts, flux;
  QRegularExpression obj(QStringLiteral("(\\d+) 0 obj\\s*<<"));
  auto it = obj.globalMatch(QString::fromLatin1(pdf));
  while (it.hasNext()) {
    const auto o = it.next();
    const int n = o.captured(1).toInt();
    const qsizetype debut = o.capturedEnd();
    const qsizetype fin = pdf.indexOf("endobj", debut);
    const QByteArray corps = pdf.mid(debut, fin - debut);
    const qsizetype s = corps.indexOf("stream");
    dicts.insert(n, s < 0 ? corps : corps.left(s));
    if (s >= 0) {
      qsizetype d = s + 6;
      if (corps[d] == '\r') ++d;
      if (corps[d] == '\n') ++d;
      const qsizetype e = corps.lastIndexOf("endstream");
      QByteArray brut = corps.mid(d, e - d);
      flux.insert(n, dicts[n].contains("/FlateDecode") ? inflater(brut) : brut);
    }
  }
  // The page's contents.
  QRegularExpression contenu(QStringLiteral("/Contents\\s+(\\d+) 0 R"));
  QByteArray texte;
  for (auto i = dicts.cbegin(); i != dicts.cend(); ++i) {
    if (!i.value().contains("/Type /Page") || i.value().contains("/Type /Pages")) continue;
    const auto c = contenu.match(QString::fromLatin1(i.value()));
    if (c.hasMatch()) texte += flux.value(c.captured(1).toInt()) + '\n';
  }
  QRegularExpression largeur(QStringLiteral("/Width\\s+(\\d+)")), hauteur(QStringLiteral("/Height\\s+(\\d+)"));
  // Follow q, Q, cm and Do.
  QStack<QTransform> pile;
  QTransform ctm;
  QVector<double> nombres;
  const QList<QByteArray> mots = texte.simplified().split(' ');
  for (const QByteArray& mot : mots) {
    bool ok = false;
    const double v = mot.toDouble(&ok);
    if (ok) {
      nombres << v;
      continue;
    }
    if (mot == "q") {
      pile.push(ctm);
    } else if (mot == "Q") {
      if (!pile.isEmpty()) ctm = pile.pop();
    } else if (mot == "cm" && nombres.size() >= 6) {
      const auto* n = nombres.constData() + nombres.size() - 6;
      ctm = QTransform(n[0], n[1], n[2], n[3], n[4], n[5]) * ctm;
    } else if (mot == "Do" && !nombres.isEmpty()) {
      // handled through the name before it
    } else if (mot.startsWith("/Im")) {
      const int n = mot.mid(3).toInt();
      const QRectF r = ctm.mapRect(QRectF(0, 0, 1, 1));
      PagePdf::Image im;
      im.mm = QRectF(r.left() * kPt, (hauteurPt - r.bottom()) * kPt, r.width() * kPt, r.height() * kPt);
      const QString d = QString::fromLatin1(dicts.value(n));
      im.pixels = QSize(largeur.match(d).captured(1).toInt(), hauteur.match(d).captured(1).toInt());
      page.images << im;
    }
    nombres.clear();
  }
  page.lue = true;
  return page;
}

}  // namespace kinorell::test
