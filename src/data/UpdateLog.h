// The log of the last database update, "updatedata.log": an INI file with the one section
// [Log], one entry per message. The key is the local time as "DD.MM.YYYY HH:MM:SS:ZZZ."
// followed by the message counter, so two messages of one millisecond still differ. Each
// entry is appended to the file, so a long update never rewrites what it wrote before.
#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

class UpdateLog {
public:
    // Creates the file (or empties it) and writes the section header. False when the file
    // cannot be created; messages are then counted but not written.
    bool Open(const QString& path);
    void Close();
    bool IsOpen() const { return FFile.isOpen(); }

    // Counts the message and appends its entry; returns the entry's key.
    QString Add(const QString& message);
    quint32 Counter() const { return FCounter; }

    // The key of the counter-th message written at time.
    static QString Key(const QDateTime& time, quint32 counter);

private:
    QFile FFile;
    quint32 FCounter = 0;
};
