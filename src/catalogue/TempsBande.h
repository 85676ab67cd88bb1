#pragma once
// The minutes of tape a film takes on its medium, from its duration and its recording speed: the
// one rule of manual entry (the figures it shows and stores) and of the repair (the minutes it
// counts again from the films), in C++ and in SQL.

#include <QString>
#include <QtGlobal>

namespace kinorell::TempsBande {

// The tape a film of `duree` minutes takes: all of it at normal speed; at double speed (long
// play) half of it, a minute begun counting whole (a 91-minute film takes 46 minutes).
qint64 pris(qint64 duree, bool vitesseDouble);

// The same rule as an SQL expression over a film's duration and speed (`Film`.`Duree` and
// `Film`.`Vitesse`, as SQL terms such as "f.Duree"): a speed of 0 is normal, any other value (no
// value included) double. On whole numbers it gives what pris() gives.
QString sql(const QString& duree, const QString& vitesse);

}  // namespace kinorell::TempsBande
