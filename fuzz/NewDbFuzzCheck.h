// The bench of the update fuzz program: a working database with the user's customers,
// archive and catalog edits, and a shipped database damaged as the input says (tables
// dropped or replaced, columns renamed or added, rows of wrong types, NULLs and long blobs,
// rows deleted, bytes of the file overwritten, the file cut short), merged by the update as
// at a start of the program. Whatever the damage, the user's database must survive: an
// update that stops leaves Data.db byte for byte as it was, one that completes keeps the
// old file beside the new one. Shared by the fuzz program and the corpus replay test.
#pragma once

#include <QByteArray>
#include <QString>

class NewDbFuzzCheck {
public:
    // The check works in a folder of its own under scratch.
    explicit NewDbFuzzCheck(const QString& scratch);

    // Damages a fresh New.db as the input says and runs the update. Empty when the outcome
    // was sound, otherwise what is wrong.
    QString Check(const QByteArray& input);

    // Updates that completed so far, and those that stopped.
    int64_t Completed() const { return FCompleted; }
    int64_t Stopped() const { return FStopped; }

private:
    QString Damage(const QByteArray& input, bool& abortOnMergeError);

    QString FAppPath;
    QByteArray FShipped;
    QByteArray FOld;
    QString FSetupError;
    int64_t FCompleted = 0;
    int64_t FStopped = 0;
};
