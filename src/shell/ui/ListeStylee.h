#pragma once
// The saved list style on the short lists of the shell windows: text colour, font, and the
// highlighted item drawn bold in the highlight colour.

class QTreeWidget;
class QTreeWidgetItem;

namespace kinorell {

// Gives `liste` the saved font and text colour and sets CouleurSelection from that colour; the
// item numbered `surligne` (from 1; 0 for none) is drawn in the highlight colour.
void AppliquerPoliceListe(QTreeWidget* liste, int surligne);
// Draws `item` highlighted (bold, in CouleurSelection) or plain (the list's text colour).
void surligner(QTreeWidgetItem* item, bool oui);

}  // namespace kinorell
