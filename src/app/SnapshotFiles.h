// Names and moves of snapshot files: "Снимок_DDMMYYYY_HHMMSS.jpg" in the snapshot folder,
// with "_2", "_3", … before ".jpg" when a snapshot of the same second is already there.
#pragma once

#include <QDateTime>
#include <QString>

namespace SnapshotFiles {

// "Снимок_" + day, month, four-digit year + "_" + hours, minutes, seconds + ".jpg".
QString SnapshotName(const QDateTime& moment);

// name when folder holds no such file, otherwise the first free of name_2, name_3, …
// (the suffix goes before the extension).
QString FreeName(const QString& folder, const QString& name);

// folder + "/" + name, without doubling a separator the folder already ends with.
QString JoinPath(const QString& folder, const QString& name);

// Moves the file from into folder (created when missing) under name, or under the first
// free suffixed name when name is taken. The name used, or empty when the move failed (the
// file from then stays where it was).
QString MoveIntoFolder(const QString& from, const QString& folder, const QString& name);

// Moves the file from to the path to, replacing a file already there (its folder is created
// when missing). False when the move failed; from then stays where it was.
bool MoveReplacing(const QString& from, const QString& to);

} // namespace SnapshotFiles
