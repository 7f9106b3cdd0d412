/*
 * Builds snapshot file names from a moment and picks one not yet present in a folder; FreeName
 * checks each candidate path through JoinPath.
 */
#include "SnapshotFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SnapshotFiles {

namespace {

constexpr int kMaxSuffix = 10000;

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
    // For "a.b.jpg" the base is "a.b" and the suffix ".jpg", so the candidates are "a.b_2.jpg",
    // "a.b_3.jpg" and so on; a name without an extension gets no trailing dot.
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2; n < kMaxSuffix; ++n) {
        const QString candidate = base + QLatin1Char('_') + QString::number(n) + suffix;
        if (!QFileInfo::exists(JoinPath(folder, candidate)))
            return candidate;
    }
    // When every numbered variant below kMaxSuffix exists, the result is an empty name.
    return QString();
}

} // namespace SnapshotFiles
