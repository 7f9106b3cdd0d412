// Where the program finds its files: everything derives from the program folder
// (AppPath, ending with '/'), and snapshots go to a folder in the user's documents.
#pragma once

#include <QString>

// The folder of the running program file, with a trailing '/'.
QString AppPath();

QString DataBasePath(const QString& appPath);    // the working database
QString NewDataBasePath(const QString& appPath); // the shipped database to merge in
QString ConfigPath(const QString& appPath);      // window state and preferences
QString PropertiesPath(const QString& appPath);  // per-type defaults and naming masks
QString DescriptionPath(const QString& appPath); // text of the features window
QString ReportFolder(const QString& appPath);    // report templates and pictures, ending with '/'
QString ScreenshotTempPath(const QString& appPath);

// The snapshot folder: "Древар" inside the user's documents, created when missing; the
// documents folder itself when that cannot be created; AppPath when there is none.
QString GetUserPath(const QString& appPath);
// The same rule for a given documents folder (empty: none).
QString GetUserPath(const QString& appPath, const QString& documentsPath);

QString GetAppVersion();
