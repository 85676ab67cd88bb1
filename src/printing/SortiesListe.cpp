/*
 * Writes the film list as an HTML page, a text file and a spreadsheet from a ContenuListe, and
 * writes whole files. The HTML and text writers push everything through a PageTexte on the given
 * device. For each row of the standard list they write a title block and then one block per
 * column, each cell split at ';' into pieces; the title lists get one title per line. cellules
 * walks the same content as UTF-8 cells for classeur, which drives libxlsxwriter loaded at run
 * time and writes through FichierEntier, so the file is replaced only on success.
 */
#include "printing/SortiesListe.h"

#include "catalogue/Connexion.h"
#include "shell/Bibliotheque.h"
#include "shell/Code1252.h"
#include "shell/FichierEntier.h"
#include "shell/PageTexte.h"
#include "shell/Reglages.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>
#include <algorithm>
#include <cerrno>
#include <xlsxwriter.h>

namespace kinorell {

// The footer for this program: a fixed publisher address, the author page from the settings and a
// fixed site name.
PiedListe PiedListe::duProgramme() {
  return {QStringLiteral("https://www.velmora.fr"), Reglages::texte(Reglage::WebPageAuteur), QStringLiteral("Kinorell")};
}

namespace SortiesListe {

namespace {

// Markup fragments joined by string-literal concatenation into the blocks below; OUVRIR8 and
// OUVRIR16 add eight or sixteen non-breaking spaces after the opening font tags.
#define TABLE "<table width='100%' border='0' cellspacing='0' cellpadding='0'>"
#define OUVRIR "<p><font face='verdana,arial,helvetica' size='2'><b>"
#define BLANCS8 "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"
#define OUVRIR8 OUVRIR BLANCS8
#define OUVRIR16 OUVRIR BLANCS8 BLANCS8

// Lines of our own joined in advance, each with its CR LF: a block of the page is then one copy
// before and one after the text it frames.
QByteArray bloc(std::initializer_list<const char*> lignes) {
  QByteArray b;
  for (const char* l : lignes) b.append(l).append("\r\n");
  return b;
}

void teteHtml(PageTexte& l) {
  // Built once, at the first call, and then copied unchanged into each page; the charset it
  // declares matches the Windows-1252 encoding that html opens its PageTexte with.
  static const QByteArray b = bloc({"<html><head>",
                                    "<meta http-equiv='Content-Type' content='text/html; charset=windows-1252'>",
                                    "<title>Liste des films</title>", "</head>",
                                    "<body topmargin='0' leftmargin='0' bgcolor='#333399' text='#FFFFFF'>"});
  l.brut(b);
}

void banniereHtml(PageTexte& l, const ContenuListe& c) {
  static const QByteArray avant = bloc({TABLE, "<tr bgcolor='#6666CC' valign='top' align='left'>",
                                        "    <td colspan='2' height='25'>", "      " OUVRIR8});
  static const QByteArray simple = bloc({"        Titre du film </b></font></p>"});
  static const QByteArray apres = bloc({"    </td>", "  </tr>", "</table>"});
  l.brut(avant);
  // Only the list by support type names the support in the banner, escaped because it comes from
  // the catalogue; the other lists share the fixed line.
  if (c.type == TypeListe::ParSupport) {
    l.texte(u"        Titre du film (trié par type de support : ").echappe(c.typeSupport) << ")</b></font></p>";
    l.fin();
  } else {
    l.brut(simple);
  }
  l.brut(apres);
}

// A row of the page around one text from the catalogue.
void rangeeHtml(PageTexte& l, const QByteArray& avant, QStringView texte, const QByteArray& apres) {
  l.brut(avant);
  l.echappe(texte);
  l.brut(apres);
}

void titreHtml(PageTexte& l, QStringView titre) {
  static const QByteArray avant =
      bloc({TABLE, "  <tr bgcolor='#CCCCCC' valign='top' align='left'>", "    <td colspan='2' height='25'>",
            "      " OUVRIR8, "        </b><font color='#000000'>"});
  // The apres blocks begin with their own CR LF, which ends the escaped text's line before the
  // closing tags.
  static const QByteArray apres =
      "\r\n" + bloc({"                </font></font></p>", "    </td>", "  </tr>", "</table>"});
  rangeeHtml(l, avant, titre, apres);
}

void enteteHtml(PageTexte& l, QStringView entete) {
  static const QByteArray avant = bloc({TABLE, "<tr bgcolor='#6666CC' valign='top' align='left'>",
                                        "<td colspan='2' height='25'>", OUVRIR16, "</b><font color='#FFCC66'><b>"});
  static const QByteArray apres = "\r\n" + bloc({"</b></font></font></p>", "</td>", "</tr>", "</table>"});
  rangeeHtml(l, avant, entete, apres);
}

void valeurHtml(PageTexte& l, QStringView valeur) {
  static const QByteArray avant = bloc({TABLE, "<tr bgcolor='#FFFFFF' valign='top' align='left'>",
                                        "<td colspan='2' height='25'>", OUVRIR16 ">" BLANCS8, "</b><font color='#000066'>"});
  static const QByteArray apres = "\r\n" + bloc({"</font></font></p>", "</td>", "</tr>", "</table>"});
  rangeeHtml(l, avant, valeur, apres);
}

void espaceHtml(PageTexte& l) {
  static const QByteArray b =
      bloc({TABLE, "<tr bgcolor='#0' valign='top' align='left'>", "    <td colspan='2' height='25'>",
            "      <p><font face='verdana,arial,helvetica' size='2'>", "</font></p>", "    </td>", "  </tr>", "</table>"});
  l.brut(b);
}

void piedHtml(PageTexte& l, const PiedListe& p) {
  l.brut(bloc({TABLE, "<tr bgcolor='#6666CC' valign='top' align='left'>", "<td colspan='2' height='25'>", OUVRIR8,
               "</b><font color='#FFCC66'><b>"}));
  l.texte(u"<center>L'Url de l'éditeur : <a href='").echappe(p.editeur) << "'>Velmora</a>";
  l.fin();
  l << "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;L'Url de l'auteur  : <a href='";
  l.echappe(p.auteur) << "'>";
  l.echappe(p.site) << "</a></center>";
  l.fin();
  l.brut(bloc({"</b></font></font></p>", "</td>", "</tr>", "</table>", "</body>"}));
}

// Calls `f` with each piece of a cell, without copying it.
template <class F>
void pourChaqueMorceau(QStringView v, F&& f) {
  qsizetype debut = 0;
  for (;;) {
    // Example: "a; b;" gives "a", "b" and then an empty last piece; a cell without ';' gives one
    // trimmed piece, and an empty cell gives one empty piece.
    const qsizetype p = v.indexOf(QLatin1Char(';'), debut);
    f(v.mid(debut, p < 0 ? -1 : p - debut).trimmed());
    if (p < 0) break;
    debut = p + 1;
  }
}

const char kRetrait[] = "         ";  // the indent of the text file's column lines

void tirets(PageTexte& l, int n) {
  // Every dash rule is cut from one line of 89 dashes, so any n above 89 still gives 89 dashes.
  static const QByteArray t(89, '-');
  l << t.left(n).constData();
  l.fin();
}

}  // namespace

QStringList morceaux(const QString& cellule) {
  QStringList l;
  pourChaqueMorceau(cellule, [&](QStringView m) { l.append(m.toString()); });
  return l;
}

namespace {

// `texte` in UTF-8 into `b` (its storage reused from cell to cell), with its nul.
void versUtf8(QByteArray& b, QStringView texte) {
  // One stateless encoder per thread. requiredSpace leaves room for the worst case, and the array
  // is then shrunk to the bytes written, with QByteArray keeping its nul after them.
  static thread_local QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
  b.resize(utf8.requiredSpace(texte.size()));
  char* fin = utf8.appendToBuffer(b.data(), texte);
  b.resize(fin - b.data());
}

// A cell as the spreadsheet holds it, in UTF-8 (";" is one byte there, never part of another
// character).
void classeurUtf8(QByteArray& b, QStringView cellule) {
  versUtf8(b, cellule.trimmed());
  for (char& o : b)
    if (o == ';') o = '-';
}

}  // namespace

QString celluleClasseur(const QString& cellule) {
  QByteArray b;
  classeurUtf8(b, cellule);
  return QString::fromUtf8(b);
}

bool html(QIODevice& sortie, const ContenuListe& c, const PiedListe& pied) {
  PageTexte l(sortie, PageTexte::Codage::Windows1252);
  teteHtml(l);
  if (c.type == TypeListe::Standard) {
    const TableauListe& t = c.tableau;
    // Standard list: each row is a full block of banner, then the title from cell 0, then for
    // every other column its header and one value row per piece of the cell, then a spacer.
    for (const LigneListe& ligne : t.lignes) {
      banniereHtml(l, c);
      titreHtml(l, ligne.cellule(0));
      for (int j = 1; j < t.entetes.size(); ++j) {
        enteteHtml(l, t.entetes[j]);
        pourChaqueMorceau(ligne.cellule(j), [&](QStringView m) { valeurHtml(l, m); });
      }
      espaceHtml(l);
    }
  } else {
    // Title lists: one banner, then one title row per title.
    banniereHtml(l, c);
    for (const QString& titre : c.titres) titreHtml(l, titre);
  }
  piedHtml(l, pied);
  return l.vider();
}

namespace {

// Whether everything the text list writes fits Windows-1252 (our own texts do).
bool listeTient1252(const ContenuListe& c, const PiedListe& pied) {
  auto tient = [](const QStringList& l) {
    return std::all_of(l.cbegin(), l.cend(), [](const QString& t) { return Code1252::tient1252(t); });
  };
  // A single footer address or support name outside the code page is enough to switch the whole
  // file to UTF-8.
  if (!Code1252::tient1252(c.typeSupport) || !Code1252::tient1252(pied.editeur) || !Code1252::tient1252(pied.auteur))
    return false;
  if (c.type != TypeListe::Standard) return tient(c.titres);
  return std::all_of(c.tableau.lignes.cbegin(), c.tableau.lignes.cend(), [&](const LigneListe& l) { return tient(l.cellules); });
}

}  // namespace

bool texte(QIODevice& sortie, const ContenuListe& c, const PiedListe& pied) {
  // Windows-1252, or UTF-8 after its byte-order mark when a name needs a character the code
  // page lacks (as the sheet files are written): no letter becomes "?".
  const bool cp1252 = listeTient1252(c, pied);
  PageTexte l(sortie, cp1252 ? PageTexte::Codage::Windows1252 : PageTexte::Codage::Utf8);
  // The byte-order mark is written raw before any text, so readers detect UTF-8 from the first
  // bytes.
  if (!cp1252) l.brut("\xEF\xBB\xBF");
  // n is the length of the footer's dash rule: 89 for the standard list, 39 for the simple list,
  // 43 for the list by support type.
  int n = 89;
  if (c.type == TypeListe::Standard) {
    const TableauListe& t = c.tableau;
    QVector<int> boites;
    // Header positions are looked up once; a header with no known column gets a negative box,
    // which means no label block, only its values.
    for (const QString& e : t.entetes) boites << ColonnesListe::boiteDe(e);
    for (const LigneListe& ligne : t.lignes) {
      l.fin();
      l.ligne("Titre du film ");
      tirets(l, 89);
      l.texte(ligne.cellule(0)).fin();
      for (int j = 1; j < t.entetes.size(); ++j) {
        // For a known column: a line holding only the indent, then the indented label, then an
        // indented dash rule as long as the column's souligne.
        if (boites[j] >= 0) {
          const ColonneListe& col = ColonnesListe::colonne(boites[j]);
          l.ligne(kRetrait);
          (l << kRetrait).texte(col.etiquette).fin();
          l << kRetrait;
          tirets(l, col.souligne);
        }
        pourChaqueMorceau(ligne.cellule(j), [&](QStringView m) { (l << kRetrait).texte(m).fin(); });
      }
    }
  } else {
    n = c.type == TypeListe::Simple ? 39 : 43;
    l.fin();
    if (c.type == TypeListe::Simple)
      l.ligne("Titre du film ");
    else
      l.texte(QStringLiteral("Titre du film (trié par Type de support : ") + c.typeSupport + QLatin1Char(')')).fin();
    tirets(l, n);
    for (const QString& titre : c.titres) l.texte(titre).fin();
  }
  l.fin();
  l.fin();
  tirets(l, n);
  l.texte(QStringLiteral("L'Url de l'éditeur : ") + pied.editeur).fin();
  l.texte(QStringLiteral("L'Url de l'auteur  : ") + pied.auteur).fin();
  return l.vider();
}

void cellules(const ContenuListe& c, const std::function<void(const Cellule&)>& ecrire) {
  QByteArray b;
  // Empty texts are skipped, which leaves row 1 and any blank cell unwritten; b is reused, so the
  // pointer passed is valid only during that call of ecrire.
  auto cellule = [&](int ligne, int colonne) {
    if (!b.isEmpty()) ecrire({ligne, colonne, b.constData()});
  };
  if (c.type == TypeListe::Standard) {
    const TableauListe& t = c.tableau;
    const int colonnes = int(t.entetes.size());
    for (int j = 0; j < colonnes; ++j) {
      versUtf8(b, t.entetes[j]);
      cellule(0, j);
    }
    for (int i = 0; i < t.lignes.size(); ++i) {
      const QStringList& cel = t.lignes[i].cellules;
      // A row with more cells than headers is cut to the header count; a shorter row writes only
      // its own cells.
      const int n = int(qMin<qsizetype>(cel.size(), colonnes));
      for (int j = 0; j < n; ++j) {
        // Column 0, the title, goes in as UTF-8 unchanged; every other cell is trimmed and its ';'
        // turned into '-'.
        if (j == 0)
          versUtf8(b, cel[0]);
        else
          classeurUtf8(b, cel[j]);
        // Data rows start at row 2: row 0 holds the headers and row 1 stays empty.
        cellule(i + 2, j);
      }
    }
    return;
  }
  // Title lists: one header in column 0, which for the list by support type also names the
  // support, then each title from row 2 down.
  versUtf8(b, c.type == TypeListe::Simple ? ColonnesListe::titre()
                                          : ColonnesListe::titre() + QStringLiteral(" (Trié par type de support : ") +
                                                c.typeSupport + QLatin1Char(')'));
  cellule(0, 0);
  for (int k = 0; k < c.titres.size(); ++k) {
    versUtf8(b, c.titres[k]);
    cellule(k + 2, 0);
  }
}

namespace {
// libxlsxwriter, loaded at the first workbook rather than at every start.
struct BibliothequeXlsx {
  decltype(&::workbook_new_opt) workbook_new_opt;
  decltype(&::workbook_add_worksheet) workbook_add_worksheet;
  decltype(&::worksheet_write_string) worksheet_write_string;
  decltype(&::workbook_close) workbook_close;
};
// nullptr when it cannot be loaded.
const BibliothequeXlsx* xlsx() {
  // Binds the four entry points by their C names into one BibliothequeXlsx.
  return Bibliotheque::fonctions<BibliothequeXlsx>(QStringLiteral("xlsxwriter"), 4, [](Bibliotheque& l, BibliothequeXlsx& x) {
    l.lier(x.workbook_new_opt, "workbook_new_opt");
    l.lier(x.workbook_add_worksheet, "workbook_add_worksheet");
    l.lier(x.worksheet_write_string, "worksheet_write_string");
    l.lier(x.workbook_close, "workbook_close");
  });
}
}  // namespace

bool classeur(const QString& chemin, const ContenuListe& c, QString* erreur) {
  const BibliothequeXlsx* x = xlsx();
  if (!x) {
    if (erreur)
      *erreur = QStringLiteral("Le classeur %1 n'a pas pu être écrit (la bibliothèque libxlsxwriter est introuvable).")
                    .arg(QDir::toNativeSeparators(chemin));
    return false;
  }
  // The library writes the workbook by its name: the one writer of whole files names it, then
  // puts it in place.
  FichierEntier sortie(chemin);
  const QByteArray nom = QFile::encodeName(sortie.ouvrirPourBibliotheque());
  lxw_workbook_options options = {};
  // In constant_memory mode the library writes rows as they come instead of holding the sheet in
  // memory, so they must arrive in increasing order, as cellules emits them.
  options.constant_memory = LXW_TRUE;
  // errno is cleared so that after workbook_close it holds only a system cause from this
  // workbook's file operations.
  errno = 0;
  lxw_workbook* wb = x->workbook_new_opt(nom.constData(), &options);
  lxw_worksheet* ws = wb ? x->workbook_add_worksheet(wb, nullptr) : nullptr;
  // A null workbook or worksheet is treated as an allocation failure.
  lxw_error e = wb && ws ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
  if (e == LXW_NO_ERROR) {
    cellules(c, [&](const Cellule& cel) {
      // After the first failed write the remaining cells are skipped, but the workbook is still
      // closed below.
      if (e == LXW_NO_ERROR) e = x->worksheet_write_string(ws, lxw_row_t(cel.ligne), lxw_col_t(cel.colonne), cel.utf8, nullptr);
    });
  }
  // The workbook is closed whenever one exists, so its memory is released even after a write
  // error; a write error takes precedence over the result of the close.
  const lxw_error fermeture = wb ? x->workbook_close(wb) : LXW_NO_ERROR;
  const int systeme = errno;
  if (e == LXW_NO_ERROR) e = fermeture;
  QString raison;
  if (e == LXW_NO_ERROR) {
    if (sortie.valider()) return true;
    raison = sortie.raison();
  } else {
    sortie.abandonner();
    // The library's own words are English: for a file it could not write, the system's cause.
    const bool fichier = e >= LXW_ERROR_CREATING_XLSX_FILE && e <= LXW_ERROR_ZIP_CLOSE;
    if (e == LXW_ERROR_MEMORY_MALLOC_FAILED)
      raison = raisonSysteme(ENOMEM);
    else if (fichier && systeme)
      raison = raisonSysteme(systeme, Operation::Ecriture);
    else if (e == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
      raison = QStringLiteral("un texte dépasse les 32 767 caractères qu'une cellule peut tenir.");
    else
      raison = QStringLiteral("la bibliothèque libxlsxwriter a signalé l'erreur n° %1.").arg(int(e));
  }
  if (erreur) *erreur = QStringLiteral("Le classeur %1 n'a pas pu être écrit : %2").arg(QDir::toNativeSeparators(chemin), raison);
  return false;
}

bool ecrireFichier(const QString& chemin, const std::function<bool(QIODevice&)>& ecrire, QString* erreur) {
  FichierEntier f(chemin);
  // Short-circuit order: the writer runs only on an open file, and valider runs only after the
  // writer succeeded.
  if (f.ouvrir() && ecrire(f) && f.valider()) return true;
  // A writer that stopped without a refused write.
  const QString raison = f.code() ? f.raison() : QStringLiteral("l'écriture de la liste a été interrompue.");
  f.abandonner();
  if (erreur) *erreur = QStringLiteral("Le fichier %1 n'a pas pu être écrit : %2").arg(QDir::toNativeSeparators(chemin), raison);
  return false;
}

}  // namespace SortiesListe
}  // namespace kinorell
