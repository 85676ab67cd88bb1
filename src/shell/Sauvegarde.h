#pragma once
// Backup and restore of the catalogue file. Both are file copies made with the connection closed;
// it reopens on the next use.

#include <QString>

namespace kinorell {

// Copies the live catalogue to `destination`, replacing a file of that name only once the copy
// is whole. Refuses the live catalogue's own name (any spelling of it). Returns an empty text on
// success, otherwise the French reason.
QString SauvegarderBase(const QString& destination);

// Asks for the backup file's name and saves there; a refusal or a failure is told to the user.
void SauvegarderBase();

// Replaces the live catalogue with `source`, after checking that it opens with the password, is
// whole and holds the catalogue's tables and columns (the upgrade's memo columns may be missing).
// `source` is only read, refused or restored: its copy beside the catalogue, with the write-ahead
// journal left beside it if any, is checked in its place, and put in place.
// When `Video.mdb` is a link, the file it leads to is replaced and the link kept. The previous
// catalogue is kept beside that file as `Video.mdb.bak`; the new one is upgraded (MettreAJourBase).
// Returns an empty text on success, else the French reason of the refusal or the failure, which
// always ends by saying that the live catalogue is as it was (nothing replaced, `.bak` included).
QString RestaurerBase(const QString& source);

// Removes what a restore stopped in the middle left behind: its copies beside the catalogue's file
// (the file its link leads to); when the restored file was already in place, its copy of the
// replaced catalogue becomes `Video.mdb.bak`, as the restore would have made it. Called at every
// start, which also removes, through the whole-file writer, the partial copy a stopped backup left
// at its destination.
void retirerRestesSauvegarde();

// Asks for the file to restore and restores it; a refusal or a failure is told to the user.
// True when a catalogue was restored.
bool RestaurerBase();

// Copies a file through a temporary file that replaces `destination` only when complete. The copy
// takes the permissions of `droitsDe` when given, else those of the file it replaces. Returns an
// empty text on success, else the French reason.
QString copierFichier(const QString& source, const QString& destination, const QString& droitsDe = {});

// Whether two paths name the same existing file, whatever their spelling (links, "..", "./").
bool memeFichier(const QString& a, const QString& b);

}  // namespace kinorell
