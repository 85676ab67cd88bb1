#pragma once
// The model behind the main window's two lists: one row per record, its key "N " + number, its
// text and the icon of its list kind. One row at most is highlighted (the record shown in the
// detail panel): it is drawn in the highlight colour and in bold, every other row in the list's
// text colour. A list of the catalogue is read in steps (LectureListe): the rows a view asks for
// first, the rest a step at a time while the program is idle; every row asked for by number is
// read before it is answered, so the rows always read as the whole list.

#include "mainwindow/lists/RequetesListes.h"

#include <QAbstractListModel>
#include <QColor>
#include <QIcon>
#include <QSet>
#include <QTimer>
#include <memory>

namespace kinorell {

class ModeleListe : public QAbstractListModel {
  Q_OBJECT
 public:
  // The record number and key of a row.
  enum Role { NumeroRole = Qt::UserRole + 1, CleRole, SurligneRole };

  explicit ModeleListe(QObject* parent = nullptr);

  // Replaces every row; nothing is highlighted afterwards.
  void remplir(const LignesListe& lignes, const QIcon& icone);
  // The same with the rows of `lecture`, read as they are needed.
  void remplir(std::unique_ptr<LectureListe> lecture, const QIcon& icone);
  void vider();
  // Reads every row not read yet.
  void toutLire();

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // An edit of a row's text is not taken at once: renommageDemande() is sent, and the window
  // changes the text with definirTexte() once the catalogue took it.
  bool setData(const QModelIndex& index, const QVariant& valeur, int role) override;

  qint32 numero(int ligne) const {
    assurer(ligne);
    return lignes_.numero(ligne);
  }
  QString texte(int ligne) const {
    assurer(ligne);
    return lignes_.texte(ligne);
  }
  QString cle(int ligne) const;
  void definirTexte(int ligne, const QString& texte);
  // Removes a row (a deleted record); the highlight stays on its record.
  void supprimerLigne(int ligne);
  // Row of the record `numero`, or -1.
  int ligneDe(qint32 numero) const;

  // The highlighted row (-1: none).
  int surligne() const { return surligne_; }
  void surligner(int ligne);
  bool estSurligne(int ligne) const { return ligne >= 0 && ligne == surligne_; }
  // Rows read so far.
  int lignesLues() const { return lignes_.taille(); }

  // Colours and font of the rows (the list's text colour and the highlight colour).
  void definirCouleurs(const QColor& texte, const QColor& surlignage);
  QColor couleurTexte() const { return couleurTexte_; }
  QColor couleurSurlignage() const { return couleurSurlignage_; }
  // The colour of a row as drawn.
  QColor couleur(int ligne) const { return estSurligne(ligne) ? couleurSurlignage_ : couleurTexte_; }

 signals:
  void renommageDemande(int ligne, const QString& texte);

 private:
  void changerLigne(int ligne);
  // Reads the rows up to `ligne`.
  void assurer(int ligne) const;
  // Brings the number of rows to what was read, once the reading shows more or fewer rows than
  // counted at its start (rows added or removed meanwhile by another window).
  void ajusterTaille();
  void lireUnPas();
  mutable LignesCompactes lignes_;
  mutable std::unique_ptr<LectureListe> lecture_;
  // Rows while the list is being read: the count at the start of the reading.
  int taille_ = 0;
  // Records renamed while the list is still being read, already among the rows read.
  mutable QSet<qint32> deplaces_;
  QTimer* lectureEnFond_ = nullptr;
  QIcon icone_;
  int surligne_ = -1;
  QColor couleurTexte_{Qt::black};
  QColor couleurSurlignage_{Qt::red};
};

}  // namespace kinorell
