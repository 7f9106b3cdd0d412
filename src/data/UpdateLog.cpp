/*
 * Writes the update log: Open empties the file and writes the "[Log]" header. Each Add counts the
 * message, builds its key from the current time and the counter, and appends "key=message" as a
 * single line.
 */
#include "UpdateLog.h"

namespace {

// An INI value is one line: line breaks inside a message become blanks.
QByteArray OneLine(const QString& text) {
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QChar('\r'), QChar(' '));
    line.replace(QChar('\n'), QChar(' '));
    return line.toUtf8();
}

} // namespace

bool UpdateLog::Open(const QString& path) {
    Close();
    // The counter restarts with each Open, so the first message's key ends in ".1".
    FCounter = 0;
    FFile.setFileName(path);
    if (!FFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (FFile.write("[Log]\n") < 0 || !FFile.flush()) {
        FFile.close();
        return false;
    }
    return true;
}

void UpdateLog::Close() {
    if (FFile.isOpen())
        FFile.close();
}

QString UpdateLog::Key(const QDateTime& time, quint32 counter) {
    // For example, 12:30:05.007 with counter 3 gives a key ending "12:30:05:007.3".
    return time.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss:zzz.")) + QString::number(counter);
}

QString UpdateLog::Add(const QString& message) {
    ++FCounter;
    const QString key = Key(QDateTime::currentDateTime(), FCounter);
    if (FFile.isOpen()) {
        QByteArray entry = key.toUtf8();
        entry += '=';
        entry += OneLine(message);
        entry += '\n';
        FFile.write(entry);
        // Flushed after every entry, so the lines written so far are in the file even when the
        // process stops.
        FFile.flush();
    }
    return key;
}
