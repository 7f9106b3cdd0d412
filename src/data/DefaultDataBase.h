// The database a new installation starts with: the four tables, the default catalog in
// "data", the other tables empty.
#pragma once

#include <QString>

// Writes the default database to path (through a temporary file renamed into place, so a
// failure never leaves half a database behind). False with the reason in *error.
bool RestoreDefaultDataBase(const QString& path, QString* error = nullptr);
