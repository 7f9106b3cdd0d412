// Program folders for the database update tests: a shipped New.db and an old Data.db with
// the user's customers, archive and catalog edits, and a progress recorder.
#pragma once

#include "data/UpdateProgress.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace updatefixture {

// Records what the update showed; questions are answered with abortAnswer.
class RecordingProgress : public UpdateProgress {
public:
    void IncProgr() override { ++steps; }
    void RowProgress(qint64 done, qint64 total) override {
        lastRow = done;
        lastTotal = total;
    }
    void ShowLogMessage(const QString& text) override { shown.push_back(text); }
    void ErrProgr() override { ++errors; }
    void EndProgr() override { ++ends; }
    void ShowCritical(const QString& text) override { critical.push_back(text); }
    bool AskAbortAfterMergeError() override {
        ++questions;
        return abortAnswer;
    }
    void LetMessagesThrough() override {}

    int steps = 0, errors = 0, ends = 0, questions = 0;
    qint64 lastRow = 0, lastTotal = 0;
    bool abortAnswer = true;
    std::vector<QString> shown, critical;
};

// Runs SQL on a database file; fails the current test on an error.
void Exec(const QString& path, const QStringList& statements);
// Writes the default database at path, then runs statements on it.
void WriteDataBase(const QString& path, const QStringList& statements = {});
// A column of a table, row by row in key order.
std::vector<QVariant> Column(const QString& path, const QString& sql);
QByteArray FileBytes(const QString& path);

// Archive rows "Заказчик N" with a record of bytes bytes each, customers "Клиент N".
QStringList ArchiveRows(int first, int count, int bytes);
QStringList CostumerRows(int first, int count);

// The log of the last update, messages in file order.
QStringList LogMessages(const QString& logPath);
QStringList LogKeys(const QString& logPath);

} // namespace updatefixture
