#pragma once
// Applies the saved list font and text colour to windows' controls. Each call reads the settings
// again and sets General::CouleurSelection from the text colour.

class QAbstractItemView;
class QWidget;

namespace kinorell {

// A list: text colour and font; the item numbered `surligne` (from 1; 0 or beyond the last item
// for none) takes the highlight colour. Works on the main window's lists and on any list whose
// model takes a per-item text colour (QListWidget, QTreeWidget, QStandardItemModel).
void AppliquerPoliceListe(QAbstractItemView* liste, int surligne);

// Any control: text colour and font.
void AppliquerPolice(QWidget* controle);

// The same without the font size.
void AppliquerPoliceSansTaille(QWidget* controle);

}  // namespace kinorell
