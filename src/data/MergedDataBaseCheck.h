// Whether a database may become the working one: it passes SQLite's own integrity check,
// holds the four tables with every column the program reads, and at least as many
// archive rows and customers as the database it replaces. The update runs it on the
// merged file before any rename, so nothing worse ever takes the place of Data.db.
#pragma once

#include <QString>

class MergedDataBaseCheck {
public:
    // Empty when the file at candidatePath may replace the one at oldPath (no old path: a
    // first installation), otherwise what is wrong, in the program's words.
    static QString Problem(const QString& candidatePath, const QString& oldPath);
};
