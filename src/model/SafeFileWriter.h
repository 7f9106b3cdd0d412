// The one way the program writes a whole file: the bytes go to a temporary file in the
// target's folder, every write, the sync and the close are checked, and only then is the
// temporary file renamed over the target. On any failure the temporary file is removed,
// the old target stays as it was, and the reason is given in the program's words.
#pragma once

#include <QByteArray>
#include <QString>

class SafeFileWriter {
public:
    // Writes data as the whole content of path. False, with a Russian reason in error
    // ("Не удалось записать файл «…»: на диске недостаточно места."), when the target was
    // not replaced.
    static bool Write(const QString& path, const QByteArray& data, QString* error = nullptr);

    // The reason for a system error code in the program's words ("на диске недостаточно места").
    static QString ReasonText(int errorCode);

private:
    static bool Fail(const QString& path, int errorCode, QString* error);
};
