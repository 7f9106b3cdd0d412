// Letter-case rules for the database that fold every alphabet, Cyrillic included:
// SQLite's own lower(), upper() and LIKE fold ASCII letters only.
#pragma once

#include <QChar>
#include <QSqlDatabase>
#include <QString>

// Pattern match of LIKE ignoring letter case: '%' any text, '_' one character, the
// escape character (when not null) makes the next pattern character literal.
bool UnicodeLike(const QString& pattern, const QString& text, QChar escape = QChar());

// Replaces lower(), upper() and like() (the LIKE operator) on an open SQLite connection.
bool RegisterUnicodeSqlFunctions(const QSqlDatabase& db);
