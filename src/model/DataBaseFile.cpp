/*
 * Classifies a database path once, at construction, by looking at the file system. The state and
 * the link target never change afterwards. Callers open FilePath() and show UnreachableText() when
 * the state is Unreachable.
 */
#include "DataBaseFile.h"

#include <QFileInfo>

DataBaseFile::DataBaseFile(const QString& path) : FPath(path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        FTarget = info.symLinkTarget();
    // exists() follows a link, so a dangling link reports false here while isSymLink() stays true.
    if (info.exists())
        FState = State::Present;
    else if (info.isSymLink())
        FState = State::Unreachable;
    else
        FState = State::Missing;
}

QString DataBaseFile::FilePath() const {
    return FTarget.isEmpty() ? FPath : FTarget;
}

QString DataBaseFile::UnreachableText() const {
    QString text = QStringLiteral("Файл базы данных недоступен: \"") + FPath + QStringLiteral("\"");
    if (!FTarget.isEmpty())
        text += QStringLiteral(" (ссылка на \"") + FTarget +
                QStringLiteral("\", которого нет: проверьте, подключён ли этот диск)");
    return text;
}
