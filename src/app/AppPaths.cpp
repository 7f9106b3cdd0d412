/*
 * Derives the program folder, the snapshot folder inside the user's documents, and the version
 * text.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString AppPath() {
    return WithTrailingSlash(QCoreApplication::applicationDirPath());
}

QString GetUserPath(const QString& appPath) {
    return GetUserPath(appPath,
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString GetUserPath(const QString& appPath, const QString& documentsPath) {
    if (documentsPath.isEmpty())
        return appPath;
    QString documents = documentsPath;
    // Trailing slashes are dropped but a lone "/" is kept, so "/home/u/Docs/" becomes
    // "/home/u/Docs".
    while (documents.size() > 1 && documents.endsWith(QLatin1Char('/')))
        documents.chop(1);
    const QString own = documents + QStringLiteral("/Древар");
    // Uses the folder when it already exists and creates it otherwise; if that fails, the
    // documents folder itself is used.
    if (QFileInfo(own).isDir() || QDir().mkdir(own))
        return own;
    return documents;
}

QString GetAppVersion() {
    return QStringLiteral(DREVAR_VERSION);
}
