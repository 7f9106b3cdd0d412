// Names of snapshot files: "Снимок_DDMMYYYY_HHMMSS.jpg" in the snapshot folder,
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

} // namespace SnapshotFiles
