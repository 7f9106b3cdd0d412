// Where the program finds its files: everything derives from the program folder
// (AppPath, ending with '/'), and snapshots go to a folder in the user's documents.
#pragma once

#include "model/ProgramPaths.h"

#include <QString>

// The folder of the running program file, with a trailing '/'.
QString AppPath();

// The snapshot folder: "Древар" inside the user's documents, created when missing; the
// documents folder itself when that cannot be created; AppPath when there is none.
QString GetUserPath(const QString& appPath);
// The same rule for a given documents folder (empty: none).
QString GetUserPath(const QString& appPath, const QString& documentsPath);

// The program version, the CMake project version.
QString GetAppVersion();
