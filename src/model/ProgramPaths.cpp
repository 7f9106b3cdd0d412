/*
 * Builds each program file path by joining the program folder, given a trailing slash, with a
 * fixed relative name.
 */
#include "ProgramPaths.h"

QString WithTrailingSlash(const QString& path) {
    // An empty folder stays empty, so the paths become relative to the working folder instead of
    // "/Data.db".
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString DataBasePath(const QString& appPath) {
    return WithTrailingSlash(appPath) + QStringLiteral("Data.db");
}

QString NewDataBasePath(const QString& appPath) {
    return WithTrailingSlash(appPath) + QStringLiteral("New.db");
}

QString ConfigPath(const QString& appPath) {
    return WithTrailingSlash(appPath) + QStringLiteral("config.ini");
}

QString PropertiesPath(const QString& appPath) {
    return WithTrailingSlash(appPath) + QStringLiteral("Data/Properties.ini");
}

QString DescriptionPath(const QString& appPath) {
    return WithTrailingSlash(appPath) + QStringLiteral("Description.rtf");
}

QString ReportFolder(const QString& appPath) {
    return WithTrailingSlash(appPath) + QStringLiteral("Report/");
}

// The box type's BID is appended as given, so the result names an entry under Data/ with no
// trailing slash.
QString IconFilesPath(const QString& appPath, const QString& BID) {
    return WithTrailingSlash(appPath) + QStringLiteral("Data/") + BID;
}
