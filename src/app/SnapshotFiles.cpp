#include "SnapshotFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SnapshotFiles {

namespace {

constexpr int kMaxSuffix = 10000;

bool MakeFolder(const QString& folder) {
    return !folder.isEmpty() && QDir().mkpath(folder);
}

} // namespace

QString SnapshotName(const QDateTime& moment) {
    return QStringLiteral("Снимок_") + moment.toString(QStringLiteral("ddMMyyyy_HHmmss")) +
           QStringLiteral(".jpg");
}

QString JoinPath(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString FreeName(const QString& folder, const QString& name) {
    if (!QFileInfo::exists(JoinPath(folder, name)))
        return name;
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2; n < kMaxSuffix; ++n) {
        const QString candidate = base + QLatin1Char('_') + QString::number(n) + suffix;
        if (!QFileInfo::exists(JoinPath(folder, candidate)))
            return candidate;
    }
    return QString();
}

QString MoveIntoFolder(const QString& from, const QString& folder, const QString& name) {
    if (!QFileInfo::exists(from) || !MakeFolder(folder))
        return QString();
    const QString free = FreeName(folder, name);
    if (free.isEmpty() || !QFile::rename(from, JoinPath(folder, free)))
        return QString();
    return free;
}

bool MoveReplacing(const QString& from, const QString& to) {
    if (!QFileInfo::exists(from) || !MakeFolder(QFileInfo(to).absolutePath()))
        return false;
    if (QFileInfo(from).absoluteFilePath() == QFileInfo(to).absoluteFilePath())
        return true;
    if (!QFileInfo::exists(to))
        return QFile::rename(from, to);
    // The old file is kept aside until the new one is in place.
    const QString aside = to + QStringLiteral(".old");
    QFile::remove(aside);
    if (!QFile::rename(to, aside))
        return false;
    if (!QFile::rename(from, to)) {
        QFile::rename(aside, to);
        return false;
    }
    QFile::remove(aside);
    return true;
}

} // namespace SnapshotFiles
