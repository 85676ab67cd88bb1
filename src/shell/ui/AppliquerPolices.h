#pragma once
// Applies the saved list font and text colour (StyleListe) to windows' controls. Each call reads
// the settings again and sets General::CouleurSelection from the text colour.

class QAbstractItemView;
class QColor;
class QFont;
class QString;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace kinorell {

// Any control: text colour and font. A control that draws its text on a ground of its own (a
// list, a drop-down, a field) takes the colour's readable shade on that ground (its palette's
// base, or its button face for a drop-down that cannot be typed into): set the ground first.
void AppliquerPolice(QWidget* controle);
// The same for a caption (a frame's title, an option button, a check box) on a plate of one colour
// that its window paints: the chosen colour or its readable shade on `plaque`.
void AppliquerPolice(QWidget* controle, const QColor& plaque);
// The same without the font size.
void AppliquerPoliceSansTaille(QWidget* controle);

// A caption (check box, option button, group box title, one-line label) too wide for its control
// at the control's font takes a smaller size, down to 6 points, so that it shows whole. The two
// calls above do it after setting the font.
void AjusterALaLargeur(QWidget* controle);
// The room a control leaves for its caption, in pixels (-1 when it has none or wraps it); the
// caption it shows.
int placePourTexte(const QWidget* controle);
QString texteAffiche(const QWidget* controle);
// The width of a caption at `police`: its widest line.
double largeurLegende(const QFont& police, const QString& texte);

// A short list: text colour and font; the item numbered `surligne` (from 1; 0 or beyond the last
// item for none) is drawn highlighted. The main window's catalogue-size lists have their own
// (VueListe.h).
void AppliquerPoliceListe(QTreeWidget* liste, int surligne);
// The column headings of the windows' lists: bold burgundy on cream, a gold rule beneath.
void styliserEnTete(QTreeView* liste);
// The selected row of a list on the light gold band, its text in CouleurSelection, whether the
// list has the focus or not (in place of the platform's selection bar).
void colorerSelection(QAbstractItemView* liste);
// Draws `item` highlighted (bold, in CouleurSelection) or plain (the list's text colour).
void surligner(QTreeWidgetItem* item, bool oui);

}  // namespace kinorell
