#pragma once
// What the print system (CUPS) says of a queue: whether it takes jobs now, and whether the last
// job handed to it was refused. The print library's own writer ignores a refusal, so the print
// command asks here before and after a page. The library is looked up when the program runs:
// without it (no CUPS on the machine) nothing is reported.

#include <QString>

namespace kinorell::FileCups {

// The French reason why queue `imprimante` ("name" or "name/instance") refuses jobs now, or an
// empty text when it takes them (or cannot be asked).
QString refus(const QString& imprimante);

// After a job was handed to queue `imprimante`: the French reason why it was refused, or an empty
// text when it was taken.
QString refusDernierTravail(const QString& imprimante);

}  // namespace kinorell::FileCups
