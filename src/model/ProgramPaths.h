// The files of the program folder by name: every path the program builds from the program
// folder (AppPath, a trailing '/' added when missing) is built here and nowhere else. An
// empty program folder gives paths relative to the working folder, never below the root.
#pragma once

#include <QString>

QString WithTrailingSlash(const QString& path);

QString DataBasePath(const QString& appPath);    // the working database
QString NewDataBasePath(const QString& appPath); // the shipped database to merge in
QString ConfigPath(const QString& appPath);      // window state and preferences
QString PropertiesPath(const QString& appPath);  // per-type defaults and naming masks
QString DescriptionPath(const QString& appPath); // text of the features window
QString ReportFolder(const QString& appPath);    // report templates and pictures, ending with '/'
QString IconFilesPath(const QString& appPath, const QString& BID); // a box type's pictures
