#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString WithTrailingSlash(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

QString AppPath() {
    return WithTrailingSlash(QCoreApplication::applicationDirPath());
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

QString ScreenshotTempPath(const QString& appPath) {
    return WithTrailingSlash(appPath) + QStringLiteral("~screenshot.jpg");
}

QString GetUserPath(const QString& appPath) {
    return GetUserPath(appPath,
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString GetUserPath(const QString& appPath, const QString& documentsPath) {
    if (documentsPath.isEmpty())
        return appPath;
    QString documents = documentsPath;
    while (documents.size() > 1 && documents.endsWith(QLatin1Char('/')))
        documents.chop(1);
    const QString own = documents + QStringLiteral("/Древар");
    if (QFileInfo(own).isDir() || QDir().mkdir(own))
        return own;
    return documents;
}

QString GetAppVersion() {
    return QStringLiteral("2.0.2");
}
