// File steps of the database update that must survive a process killed at any moment or
// a power cut: moves that never replace an existing file, an atomic replace, a hard link
// that sets a file aside without copying it, and flushing a file or folder to the disk.
#pragma once

#include <QString>

namespace updatefiles {

// base + separator + n for the smallest n >= 1 whose name is free (no file, no link).
QString NextNumberedName(const QString& base, const QString& separator);
// base + "_old_" + n for the smallest n >= 1 whose file does not exist.
QString NextOldDataBaseName(const QString& base);

// Moves from to to within one folder; fails (and leaves both names as they were) when to
// exists. False with the system's reason in *error.
bool RenameNoReplace(const QString& from, const QString& to, QString* error);
// Moves from over to in one atomic step: to names either its old file or from's.
bool ReplaceFile(const QString& from, const QString& to, QString* error);
// Gives the file at from the second name to (a hard link; a full copy written to a
// temporary name and moved into place where the file system has no hard links). Fails
// when to exists.
bool SetAside(const QString& from, const QString& to, QString* error);
// Copies from to to through a temporary name, so to is either missing or complete;
// an existing to is replaced.
bool CopyFileSafely(const QString& from, const QString& to, QString* error);
bool RemoveFile(const QString& path, QString* error);
// A text that changes when another file takes the name: device, inode, size and time of
// the last change; empty when the file does not exist.
QString FileIdentity(const QString& path);
// Whether both names lead to the same file (one of them a hard link of the other).
bool SameFile(const QString& a, const QString& b);

// Writes the file's data (or the folder's entries) through to the disk.
bool SyncFile(const QString& path);
bool SyncFolderOf(const QString& path);

} // namespace updatefiles
